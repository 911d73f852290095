/*
 * Checks the translation between content numbers and file names. A number is matched against a
 * table of masks, and the row found gives its name prefix and kind flags; a marker of 10,000,000
 * says the item is online. Parsing goes the other way, from a name and the marker back to the
 * number. Failures are told apart by cause: 0 for a name that fits no row, 1 for a number that
 * fits none.
 */
#include "content/crin.h"

#include "ContentTestSupport.h"

#include <gtest/gtest.h>

namespace {

// One number with its expected decoding. The name never shows the online marker, so it has to be
// checked separately, and the row counts from 0.
struct KindCase {
    DWORD rin;
    int row;
    const char* name;
    BOOL online;
    const char* flags; // T text, G grf, P picture, M map, V movie, S sound, I simulation
};

// Appends the letters in a fixed order, so the result can be compared as one string. A number
// outside the table makes the first kind test throw.
std::string FlagsOf(const CRin& rin)
{
    std::string flags;
    if (rin.IsTextKind()) flags += 'T';
    if (rin.IsGrfKind()) flags += 'G';
    if (rin.IsPictureKind()) flags += 'P';
    if (rin.IsMapKind()) flags += 'M';
    if (rin.IsMovieKind()) flags += 'V';
    if (rin.IsSoundKind()) flags += 'S';
    if (rin.IsSimulationKind()) flags += 'I';
    return flags;
}

TEST(CRinTest, KindRowNameAndOnlineMarkerFollowTheTable)
{
    // The name holds what is left above the base of the row: 4,020,019 - 4,020,000 = 19 gives
    // vd000019. Being large does not make a number online: 100,000,000 is not, while 110,000,000
    // is the same item with the marker added.
    const KindCase cases[] = {
        {123, 0, "000123", FALSE, "T"},
        {999'999, 0, "999999", FALSE, "T"},
        {1'000'000, 1, "pc000000", FALSE, "GP"},
        {1'001'234, 1, "pc001234", FALSE, "GP"},
        {11'001'234, 1, "pc001234", TRUE, "GP"},
        {10'000'123, 0, "000123", TRUE, "T"},
        {2'000'461, 2, "lr000461", FALSE, "GP"},
        {3'000'258, 3, "mp000258", FALSE, "PM"},
        {4'010'010, 4, "am000010", FALSE, "GV"},
        {4'020'019, 5, "vd000019", FALSE, "GV"},
        {4'030'001, 6, "si000001", FALSE, "GI"},
        {4'040'006, 7, "qr000006", FALSE, "GV"},
        {5'000'001, 8, "yb000001", FALSE, "T"},
        {6'000'002, 9, "au000002", FALSE, "GS"},
        {7'000'003, 10, "sy000003", FALSE, "T"},
        {8'000'004, 11, "ma000004", FALSE, "T"},
        {9'000'005, 12, "in000005", FALSE, "P"},
        {100'000'000, 13, "ws000000", FALSE, ""},
        {110'000'000, 13, "ws000000", TRUE, ""},
        {101'000'007, 14, "up000007", FALSE, ""},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.rin);
        const CRin rin(c.rin);
        EXPECT_EQ(rin.FindRow(), c.row);
        // Kind numbers count from 1, rows from 0.
        EXPECT_EQ(rin.GetKindNumber(), c.row + 1);
        EXPECT_EQ(rin.FormatName(), CString(c.name));
        EXPECT_EQ(rin.IsOnline(), c.online);
        EXPECT_EQ(FlagsOf(rin), c.flags);
    }
}

TEST(CRinTest, NumbersOutsideEveryMaskThrowCauseOneFromEveryKindTest)
{
    // The numbers from 4,000,000 upwards are split into blocks of 10,000, and only 4,010,000 to
    // 4,049,999 belong to a kind; the first four values lie on either side of that span.
    const DWORD numbers[] = {4'000'000, 4'009'999, 4'050'000, 4'999'999, 102'000'000, 200'000'000, 1'000'000'000};
    for (DWORD number : numbers) {
        SCOPED_TRACE(number);
        const CRin rin(number);
        EXPECT_EQ(Thrown([&] { rin.IsTextKind(); }), "CRinException 1");
        EXPECT_EQ(Thrown([&] { rin.GetKindNumber(); }), "CRinException 1");
        EXPECT_EQ(Thrown([&] { rin.FormatName(); }), "CRinException 1");
        // The marker is read from the number alone, without a row, so this test does not throw.
        EXPECT_EQ(Thrown([&] { rin.IsOnline(); }), "");
    }
}

TEST(CRinTest, ParseNameAddsTheBaseAndTheOnlineMarker)
{
    // For example pc001234 is 1,000,000 + 1,234, and the marker adds another 10,000,000.
    const struct {
        const char* name;
        int online;
        DWORD value;
    } cases[] = {
        {"pc001234", 1, 11'001'234}, {"pc001234", 0, 1'001'234}, {"am000010", 0, 4'010'010},
        {"000123", 0, 123},          {"000123", 1, 10'000'123},  {"up000007", 0, 101'000'007},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRin rin;
        EXPECT_EQ(rin.ParseName(c.name, c.online).GetValue(), c.value);
    }
}

TEST(CRinTest, NamesThatMatchNoTextMaskThrowCauseZeroAndKeepTheValue)
{
    // The digits must stay inside the block of their kind: am010010 would become 4,010,000 +
    // 10,010 = 4,020,010, which is a video number. Upper case, a wrong digit count and a trailing
    // blank fail as well.
    const char* names[] = {"am010010", "PC001234", "pc01234", "pc0012345", "00123",
                           "0001234",  "pc001234 ", "",       "xx001234"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Starting from 77 shows that a failed parse leaves the old value in place.
        CRin rin(77);
        EXPECT_EQ(Thrown([&] { rin.ParseName(name, 0); }), "CRinException 0");
        EXPECT_EQ(rin.GetValue(), 77u);
    }
}

TEST(CRinTest, MaskMatchingNeedsDigitsForHashesAndEqualLengths)
{
    // A hash stands for exactly one digit, other characters must be equal including case, and
    // neither string may be longer.
    EXPECT_TRUE(rin_match_mask("pc##", "pc12"));
    EXPECT_FALSE(rin_match_mask("pc##", "pc1a"));
    EXPECT_FALSE(rin_match_mask("pc##", "pc1"));
    EXPECT_FALSE(rin_match_mask("pc##", "pc123"));
    EXPECT_FALSE(rin_match_mask("pc##", "PC12"));
}

} // namespace
