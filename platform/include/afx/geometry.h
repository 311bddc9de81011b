// The class library's point, size and rectangle: the platform's POINT, SIZE and RECT with
// members.
#pragma once

#include "win/types.h"
#include "win/window.h"

// Adds constructors, comparison and arithmetic to the platform's plain structs by deriving from
// them. The classes hold no data of their own, so their objects can be passed where the platform
// takes a POINT, SIZE or RECT. CRect hands most of its work to the platform's rectangle functions
// and gives its corners and centre as CPoint.
class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x, int y) : POINT{x, y} {}
    CPoint(POINT p) : POINT(p) {}
    // A point packed in an LPARAM (low word x, high word y, both signed).
    explicit CPoint(LPARAM packed) : POINT{GET_X_LPARAM(packed), GET_Y_LPARAM(packed)} {}
    void Offset(int dx, int dy) {
        x += dx;
        y += dy;
    }
    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int cx, int cy) : SIZE{cx, cy} {}
};

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
    // Negative when right is less than left, since nothing here puts the edges in order.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division drops the fraction toward zero: edges 0 and 5 give 2, edges -5 and 0 give
    // -2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // The leading :: is needed, because the member's own name would otherwise hide the platform
    // function.
    BOOL PtInRect(POINT p) const { return ::PtInRect(this, p); }
    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
    void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
    bool operator==(const CRect& other) const { return ::EqualRect(this, &other) != FALSE; }
};
