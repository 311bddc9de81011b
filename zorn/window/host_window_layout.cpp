/*
 * Shares out the rows by priority: the prompt first, then the history, and the drawing area gets
 * what is left.
 */
#include "host_window_layout.h"

#include <algorithm>

namespace zorn {
namespace {

constexpr int kHistoryRows = 3;
constexpr int kSmallestDrawing = 3; // a frame and one row inside it

} // namespace

HostWindowLayout LayoutHostWindow(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int promptRows = std::min(height, 1);
    int historyRows = std::min(kHistoryRows, height - promptRows);
    int drawingRows = height - promptRows - historyRows;
    // At height 6 the prompt takes 1 row and the history 3; the 2 left are too few, so the history
    // grows to 5.
    if (drawingRows < kSmallestDrawing) {
        historyRows += drawingRows;
        drawingRows = 0;
    }
    HostWindowLayout layout;
    layout.drawing = RECT{0, 0, width, drawingRows};
    layout.history = RECT{0, drawingRows, width, drawingRows + historyRows};
    layout.prompt = RECT{0, height - promptRows, width, height};
    return layout;
}

} // namespace zorn
