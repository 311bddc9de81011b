#include "drawing_area.h"

#include <string>

namespace zorn {
namespace {

using platform::ui::CellStyle;
using platform::ui::Colour;

constexpr CellStyle kFrameStyle{Colour::Default, Colour::Default, platform::ui::kAttrDim};
constexpr CellStyle kTitleStyle{Colour::Default, Colour::Default, platform::ui::kAttrBold};
constexpr CellStyle kGridStyle{Colour::Blue, Colour::Default, platform::ui::kAttrDim};
constexpr CellStyle kAxisX{Colour::Red, Colour::Default, platform::ui::kAttrBold};
constexpr CellStyle kAxisY{Colour::Green, Colour::Default, platform::ui::kAttrBold};

// Ten columns and five rows: about square on a terminal's cells.
constexpr int kGridColumns = 10;
constexpr int kGridRows = 5;
constexpr int kIconArm = 5;

// The origin of the drawing's coordinates: at the lower left, one column in.
POINT OriginOf(const RECT& inside) {
    return POINT{inside.left + 1, inside.bottom - 1};
}

// Grid points through the origin, every ten columns and five rows.
void PaintGrid(platform::ui::Painter& painter, const RECT& inside) {
    const POINT origin = OriginOf(inside);
    const int left = origin.x - (origin.x - inside.left) / kGridColumns * kGridColumns;
    for (int y = origin.y; y >= inside.top; y -= kGridRows) {
        for (int x = left; x < inside.right; x += kGridColumns) {
            painter.Put(x, y, U'·', kGridStyle);
        }
    }
}

// The coordinate system's icon at the origin: X to the right, Y up.
void PaintIcon(platform::ui::Painter& painter, const RECT& inside) {
    const POINT origin = OriginOf(inside);
    const int ox = origin.x;
    const int oy = origin.y;
    if (oy - 3 < inside.top || ox + kIconArm + 1 >= inside.right) {
        return;
    }
    painter.Put(ox, oy, U'└', kAxisX);
    for (int i = 1; i <= kIconArm; ++i) {
        painter.Put(ox + i, oy, U'─', kAxisX);
    }
    painter.Put(ox + kIconArm + 1, oy, U'X', kAxisX);
    painter.Put(ox, oy - 1, U'│', kAxisY);
    painter.Put(ox, oy - 2, U'│', kAxisY);
    painter.Put(ox, oy - 3, U'Y', kAxisY);
}

} // namespace

void PaintDrawingArea(platform::ui::Painter& painter, std::wstring_view drawingName) {
    const RECT all = painter.Bounds();
    painter.Fill(all, CellStyle{});
    painter.Frame(all, platform::ui::FrameKind::Single, kFrameStyle);
    const RECT inside{all.left + 1, all.top + 1, all.right - 1, all.bottom - 1};
    if (inside.right <= inside.left || inside.bottom <= inside.top) {
        return;
    }
    PaintGrid(painter, inside);
    PaintIcon(painter, inside);
    if (!drawingName.empty()) {
        const std::wstring title = L" " + std::wstring(drawingName) + L" ";
        painter.Text(all.left + 2, all.top, title, kTitleStyle, inside.right - inside.left - 2);
    }
}

} // namespace zorn
