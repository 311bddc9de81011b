/*
 * Rectangle arithmetic on half-open rectangles: left and top belong to the rectangle, right and
 * bottom lie just past it. The functions work on the caller's memory alone and answer a null
 * pointer with FALSE, except IsRectEmpty, which counts null as empty.
 */
#include "win/window.h"

#include <algorithm>

BOOL PtInRect(const RECT* rect, POINT point) {
    if (rect == nullptr) {
        return FALSE;
    }
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
                   point.y < rect->bottom
               ? TRUE
               : FALSE;
}

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (rect == nullptr) {
        return FALSE;
    }
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) {
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL IsRectEmpty(const RECT* rect) {
    // Crossed edges count as empty too: {5, 0, 3, 4} is empty because right 3 <= left 5.
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top ? TRUE : FALSE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
    if (rect == nullptr) {
        return FALSE;
    }
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy) {
    if (rect == nullptr) {
        return FALSE;
    }
    // Both sides move, so the width grows by 2 * dx; negative values shrink it and can leave the
    // edges crossed.
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(LPRECT result, const RECT* a, const RECT* b) {
    if (result == nullptr || a == nullptr || b == nullptr) {
        return FALSE;
    }
    *result = RECT{std::max(a->left, b->left), std::max(a->top, b->top),
                   std::min(a->right, b->right), std::min(a->bottom, b->bottom)};
    // {0, 0, 4, 4} and {6, 0, 9, 4} give {6, 0, 4, 4}, which is crossed and therefore stored as
    // all zeros.
    if (IsRectEmpty(result)) {
        SetRectEmpty(result);
        return FALSE;
    }
    return TRUE;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
    return a != nullptr && b != nullptr && a->left == b->left && a->top == b->top &&
                   a->right == b->right && a->bottom == b->bottom
               ? TRUE
               : FALSE;
}
