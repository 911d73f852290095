/*
 * Provides plain coordinate structs and classes derived from them that add arithmetic, comparison
 * and rectangle operations. The classes add no fields, so values pass freely between both forms,
 * and the free functions at the end do their work through a temporary CRect. Edges are stored as
 * given: a rectangle may be reversed, which the tests treat as empty until NormalizeRect orders
 * it. The arithmetic has no overflow checks.
 */
#pragma once
// POINT, SIZE and RECT with the framework's CPoint, CSize and CRect.
// Rectangles are half-open: the right and bottom edges lie outside.

#include "platform/core/Types.h"

#include <algorithm>

struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

class CSize : public SIZE {
public:
    constexpr CSize() = default;
    constexpr CSize(int x, int y) : SIZE{x, y} {}
    constexpr CSize(SIZE s) : SIZE(s) {}
    constexpr bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
    constexpr CSize operator+(SIZE o) const { return {cx + o.cx, cy + o.cy}; }
    constexpr CSize operator-(SIZE o) const { return {cx - o.cx, cy - o.cy}; }
    constexpr CSize operator-() const { return {-cx, -cy}; }
};

class CPoint : public POINT {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int x0, int y0) : POINT{x0, y0} {}
    constexpr CPoint(POINT p) : POINT(p) {}
    // Explicit, so that a size is not taken for a position by accident.
    constexpr explicit CPoint(SIZE s) : POINT{s.cx, s.cy} {}
    // Coordinates packed in a message parameter (signed 16-bit halves).
    constexpr explicit CPoint(LPARAM lp) : POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)} {}

    constexpr void Offset(int dx, int dy) { x += dx, y += dy; }
    constexpr void Offset(POINT p) { Offset(p.x, p.y); }
    constexpr void Offset(SIZE s) { Offset(s.cx, s.cy); }
    constexpr bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    // An exact match for two CPoints; without it, C++20's reversed form of the POINT comparison
    // would compete with the normal one.
    constexpr bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    constexpr CPoint operator+(SIZE s) const { return {x + s.cx, y + s.cy}; }
    constexpr CPoint operator-(SIZE s) const { return {x - s.cx, y - s.cy}; }
    constexpr CPoint operator+(POINT p) const { return {x + p.x, y + p.y}; }
    // The difference of two points is a distance, hence a CSize, while moving a point by a size
    // gives a point again.
    constexpr CSize operator-(POINT p) const { return {x - p.x, y - p.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
    constexpr CPoint& operator+=(SIZE s) { Offset(s); return *this; }
    constexpr CPoint& operator-=(SIZE s) { Offset(-s.cx, -s.cy); return *this; }
    constexpr CPoint& operator+=(POINT p) { Offset(p); return *this; }
    constexpr CPoint& operator-=(POINT p) { Offset(-p.x, -p.y); return *this; }
};

class CRect : public RECT {
public:
    constexpr CRect() = default;
    // The corners are not put in order: CRect(10, 0, 0, 5) has a width of -10.
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& r) : RECT(r) {}
    // A null pointer gives the null rectangle, which UnionRect relies on for absent operands.
    constexpr CRect(const RECT* r) : RECT(r ? *r : RECT{}) {}
    constexpr CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Negative when the edges are reversed.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    // The division cuts towards zero: edges 0 and 5 give 2, edges -5 and 0 give -2. The sum is
    // formed first and must fit the type.
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    // Empty: no area (width or height zero or negative). Null: all zero.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Stricter than empty: (5, 5, 5, 5) is empty but not null.
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // With left 0 and right 10, x = 0 is inside and x = 10 is not, so adjacent rectangles do not
    // share a point. An empty or reversed rectangle contains none.
    constexpr bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // Swaps each reversed pair on its own: (10, 0, 0, 5) becomes (0, 0, 10, 5).
    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    constexpr void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    constexpr void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    constexpr void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
    // Both edges shift by the same distance, so the size stays: moving left from 10 to 25 adds 15
    // to left and right.
    constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    // Each side moves by the amount, so the width grows by twice dx: (10, 10, 20, 20) inflated by
    // 2 and 3 becomes (8, 7, 22, 23).
    constexpr void InflateRect(int dx, int dy) { left -= dx, top -= dy, right += dx, bottom += dy; }
    constexpr void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
    constexpr void InflateRect(int l, int t, int r, int b) { left -= l, top -= t, right += r, bottom += b; }
    // Nothing stops at zero: a width of 10 deflated by 6 on each side becomes -2, an empty
    // rectangle with reversed edges.
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(SIZE s) { InflateRect(-s.cx, -s.cy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }

    // Intersection; an empty result becomes the null rectangle, as on Windows.
    constexpr bool IntersectRect(const RECT* a, const RECT* b)
    {
        // The larger of the left and top edges and the smaller of the right and bottom ones bound
        // the overlap: 0 to 10 with 5 to 15 gives 5 to 10, while 0 to 10 with 10 to 20 gives no
        // width. Both pointers must be valid. Building the result in a local lets either of them
        // point to this rectangle, as operator&= does.
        CRect r(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                std::min(a->bottom, b->bottom));
        if (r.IsRectEmpty())
            r.SetRectEmpty();
        *this = r;
        return !IsRectEmpty();
    }
    // Union of the non-empty ones of the two.
    constexpr bool UnionRect(const RECT* a, const RECT* b)
    {
        // The copies allow an operand to be this rectangle, as in operator|=, and turn a null
        // pointer into an empty one.
        const CRect ra(a), rb(b);
        if (ra.IsRectEmpty() && rb.IsRectEmpty())
            SetRectEmpty();
        else if (ra.IsRectEmpty())
            *this = rb;
        else if (rb.IsRectEmpty())
            *this = ra;
        else
            SetRect(std::min(ra.left, rb.left), std::min(ra.top, rb.top), std::max(ra.right, rb.right),
                    std::max(ra.bottom, rb.bottom));
        return !IsRectEmpty();
    }

    constexpr bool operator==(const RECT& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    // Two CRects compare through this one, not through RECT either way round.
    constexpr bool operator==(const CRect& o) const { return *this == static_cast<const RECT&>(o); }
    // The bool result is dropped; a caller who needs it can test IsRectEmpty afterwards.
    constexpr CRect& operator&=(const RECT& o) { IntersectRect(this, &o); return *this; }
    constexpr CRect& operator|=(const RECT& o) { UnionRect(this, &o); return *this; }
    constexpr CRect operator&(const RECT& o) const { CRect r; r.IntersectRect(this, &o); return r; }
    constexpr CRect operator|(const RECT& o) const { CRect r; r.UnionRect(this, &o); return r; }
    constexpr CRect operator+(POINT p) const { CRect r(*this); r.OffsetRect(p); return r; }
    constexpr CRect operator-(POINT p) const { CRect r(*this); r.OffsetRect(-p.x, -p.y); return r; }
    constexpr CRect& operator+=(POINT p) { OffsetRect(p); return *this; }
    constexpr CRect& operator-=(POINT p) { OffsetRect(-p.x, -p.y); return *this; }

    // Lets a CRect be passed where a RECT pointer is expected. The pointer refers to this object
    // and must not outlive it.
    constexpr operator RECT*() { return this; }
    constexpr operator const RECT*() const { return this; }
};

// This test and IsRectEmpty accept null, as no point inside and as empty; the functions below that
// change a rectangle need a valid pointer.
inline bool PtInRect(const RECT* r, POINT p) { return r && CRect(*r).PtInRect(p); }
inline bool IsRectEmpty(const RECT* r) { return !r || CRect(*r).IsRectEmpty(); }
inline void SetRect(RECT* r, int l, int t, int ri, int b) { *r = CRect(l, t, ri, b); }
// Works on a copy and assigns only the four edges back.
inline void OffsetRect(RECT* r, int dx, int dy) { CRect c(*r); c.OffsetRect(dx, dy); *r = c; }
inline void InflateRect(RECT* r, int dx, int dy) { CRect c(*r); c.InflateRect(dx, dy); *r = c; }
// The output is written last, so it may be the same rectangle as an input. The inputs must not be
// null here, whereas UnionRect takes null as empty.
inline bool IntersectRect(RECT* out, const RECT* a, const RECT* b) { CRect c; bool any = c.IntersectRect(a, b); *out = c; return any; }
inline bool UnionRect(RECT* out, const RECT* a, const RECT* b) { CRect c; bool any = c.UnionRect(a, b); *out = c; return any; }
