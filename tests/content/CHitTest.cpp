/*
 * Checks that a hit packs part, offset and length into one 32-bit word and that a list of hits
 * walks, copies and resizes correctly. Values too large for their field lose the high bits without
 * an error. The list keeps its own cursor, which GetFirst resets and GetNext advances.
 */
#include "content/CHITLST.h"

#include <gtest/gtest.h>

namespace {

TEST(CHitTest, FieldsAreCutToTheirWidths)
{
    // The widths are 8, 17 and 7 bits, 32 together. So 300 becomes 300 - 256 = 44 and 130 becomes
    // 130 - 128 = 2.
    const struct {
        UINT part, offset, length;
        UINT wantPart, wantOffset, wantLength;
    } cases[] = {
        {205, 70'000, 12, 205, 70'000, 12},
        {4, 131'072, 5, 4, 0, 5},       // offset overflows 17 bits
        {4, 131'071, 127, 4, 131'071, 127},
        {4, 10, 130, 4, 10, 2},         // length loses its high bits
        {300, 1, 1, 44, 1, 1},          // part cut to 8 bits
    };
    for (const auto& c : cases) {
        const CHit hit(c.part, c.offset, c.length);
        EXPECT_EQ(hit.GetPart(), c.wantPart);
        EXPECT_EQ(hit.GetOffset(), c.wantOffset);
        EXPECT_EQ(hit.GetLength(), c.wantLength);
    }
}

TEST(CHitTest, SettersReplaceOneFieldAndThePackedWordRoundTrips)
{
    CHit hit(205, 70'000, 12);
    // The part fills bits 0 to 7, the offset 8 to 24 and the length 25 to 31.
    EXPECT_EQ(hit.GetValue(), 205u | (70'000u << 8) | (12u << 25));
    hit.SetOffset(200'000); // cut to 17 bits
    EXPECT_EQ(hit.GetOffset(), 200'000u & 0x1FFFF);
    hit.SetLength(200);
    hit.SetPart(7);
    EXPECT_EQ(hit.GetLength(), 200u & 0x7F);
    EXPECT_EQ(hit.GetPart(), 7u);
    EXPECT_EQ(hit.GetOffset(), 200'000u & 0x1FFFF);
    EXPECT_EQ(CHit(hit.GetValue()), hit);
    EXPECT_EQ(*hit.Clone(), hit);
    EXPECT_FALSE(CHit(1, 2, 3) == CHit(1, 2, 4));
}

TEST(CHitListTest, CursorWalksOnceAndStopsAtTheEnd)
{
    CHitList list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    list.Add(CHit(1, 0, 0));
    list.Add(CHit(2, 0, 0));
    ASSERT_NE(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetNext()->GetPart(), 2u);
    EXPECT_EQ(list.GetNext(), nullptr);
    // Asking again past the end stays null; only GetFirst starts over.
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetFirst()->GetPart(), 1u);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(2), nullptr);
    EXPECT_EQ(list.GetHitCount(), 2);
}

TEST(CHitListTest, CopyToReplacesTheOtherListsHits)
{
    CHitList source;
    source.Add(CHit(3, 4, 5));
    CHitList target;
    target.Add(CHit(9, 9, 9));
    target.Add(CHit(8, 8, 8));
    source.CopyTo(&target);
    ASSERT_EQ(target.GetCount(), 1);
    EXPECT_EQ(*target.GetAt(0), CHit(3, 4, 5));
    source.CopyTo(nullptr);
    // Growing from one hit to three fills the new places with zero hits.
    source.SetSize(3);
    EXPECT_EQ(source.GetCount(), 3);
    EXPECT_EQ(source.GetAt(2)->GetValue(), 0u);
    source.RemoveAll();
    EXPECT_EQ(source.GetCount(), 0);
}

} // namespace
