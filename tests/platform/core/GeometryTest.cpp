/*
 * Pins the rectangle and point arithmetic. Left and top edges belong to a rectangle while right
 * and bottom do not, and a rectangle without positive width and height is empty. The steps in the
 * normalizing test build on each other's result.
 */
#include "platform/core/Geometry.h"

#include <gtest/gtest.h>

TEST(Geometry, PointInRectIsHalfOpen)
{
    const CRect r(10, 20, 30, 40);
    EXPECT_TRUE(r.PtInRect({10, 20}));
    EXPECT_TRUE(r.PtInRect({29, 39}));
    EXPECT_FALSE(r.PtInRect({30, 25}));
    EXPECT_FALSE(r.PtInRect({15, 40}));
    EXPECT_FALSE(r.PtInRect({9, 25}));
    EXPECT_FALSE(CRect(5, 5, 5, 10).PtInRect({5, 5}));
}

TEST(Geometry, NormalizeOffsetInflate)
{
    CRect r(30, 40, 10, 20);
    EXPECT_TRUE(r.IsRectEmpty());
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(10, 20, 30, 40));
    r.OffsetRect(5, -5);
    EXPECT_EQ(r, CRect(15, 15, 35, 35));
    r.InflateRect(2, 3);
    EXPECT_EQ(r, CRect(13, 12, 37, 38));
    // The four amounts apply to left, top, right and bottom: 13+1, 12+2, 37-3 and 38-4 give (14,
    // 14, 34, 34).
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(r, CRect(14, 14, 34, 34));
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.CenterPoint(), CPoint(24, 24));
}

TEST(Geometry, IntersectAndUnion)
{
    CRect out;
    const CRect a(0, 0, 10, 10), b(5, 5, 20, 20), far(50, 50, 60, 60), empty(3, 3, 3, 3);
    EXPECT_TRUE(out.IntersectRect(&a, &b));
    EXPECT_EQ(out, CRect(5, 5, 10, 10));
    EXPECT_FALSE(out.IntersectRect(&a, &far));
    EXPECT_TRUE(out.IsRectNull()) << "an empty intersection is the null rectangle";
    EXPECT_TRUE(out.UnionRect(&a, &b));
    EXPECT_EQ(out, CRect(0, 0, 20, 20));
    EXPECT_TRUE(out.UnionRect(&empty, &far));
    EXPECT_EQ(out, far) << "empty rectangles take no part in a union";
    EXPECT_EQ(a & b, CRect(5, 5, 10, 10));
    EXPECT_EQ(a | far, CRect(0, 0, 60, 60));
}

TEST(Geometry, PointFromMessageParameterIsSigned)
{
    // As a WORD, -5 becomes 65531. The point must read each half as signed to get -5 back.
    const CPoint p(MAKELPARAM(static_cast<WORD>(-5), 300));
    EXPECT_EQ(p, CPoint(-5, 300));
}
