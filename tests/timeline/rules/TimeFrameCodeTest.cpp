// The date codes and titles of time frames at every scale, A.D. and B.C.,
// read back into digits; and the Go Back entry that keeps a frame.

#include "timeline/rules/CTimeFramePositionEntry.h"
#include "timeline/rules/TimeFrameState.h"

#include "shell/rules/ShellIds.h"

#include <gtest/gtest.h>

namespace {

// The digits go in thousands first, and anno is 1 for A.D. and 0 for B.C. Code, title and category
// keep their defaults, so a test that needs the first two has to copy them in from
// MakeTimeFrameCode.
TimeFrameState Frame(int m, int c, int d, int y, int scale, int anno)
{
    TimeFrameState state;
    state.millennium = m;
    state.century = c;
    state.decade = d;
    state.year = y;
    state.scale = scale;
    state.anno = anno;
    return state;
}

TEST(TimeFrameCodeTest, CodesAndTitlesOfEveryScale)
{
    // The letters around the digits carry the era: A and D for anno 1, B and C for anno 0. A '#'
    // takes the place just below the scale's own digit. At century scale 1995 keeps 19, then '#'
    // for the decade and 0 for the year, giving "A19#0D". Leading zeros are dropped, so 0, 5, 0, 0
    // at year scale is "B500C".
    struct Case {
        int m, c, d, y, scale, anno;
        const char* code;
        const char* title;
    };
    const Case cases[] = {
        {1, 9, 9, 5, kYearScale, 1, "A1995D", "1995"},
        {1, 9, 9, 5, kDecadeScale, 1, "A199#D", "1990's"},
        {1, 9, 9, 5, kCenturyScale, 1, "A19#0D", "1900's"},
        {1, 9, 9, 5, kMillenniumScale, 1, "A1#00D", "1000's"},
        {1, 9, 5, 0, kCenturyScale, 1, "A19#0D", "1900's"},
        {0, 5, 0, 0, kYearScale, 0, "B500C", "500 B.C."},
        {0, 0, 5, 0, kYearScale, 0, "B50C", "50 B.C."},
        {0, 5, 5, 5, kDecadeScale, 0, "B55#C", "550's B.C."},
        {0, 5, 5, 5, kCenturyScale, 0, "B5#0C", "500's B.C."},
        {2, 5, 5, 5, kMillenniumScale, 0, "B2#00C", "2000's B.C."},
        // The digit windows: the value 0 at every scale, and the digits below
        // a scale's own always written as zeros.
        {0, 0, 0, 0, kYearScale, 1, "A0D", "0"},
        {0, 0, 0, 0, kDecadeScale, 1, "A#D", "00's"},
        {0, 0, 0, 0, kCenturyScale, 1, "A#0D", "000's"},
        {0, 0, 0, 0, kMillenniumScale, 1, "A#00D", "0000's"},
        {0, 0, 0, 7, kDecadeScale, 1, "A#D", "00's"},
        {0, 0, 4, 2, kCenturyScale, 1, "A#0D", "000's"},
        {0, 0, 4, 2, kDecadeScale, 1, "A4#D", "40's"},
        {9, 9, 9, 9, kYearScale, 1, "A9999D", "9999"},
        {9, 9, 9, 9, kMillenniumScale, 1, "A9#00D", "9000's"},
    };
    for (const Case& c : cases) {
        // Some rows share a code, such as "A19#0D" for both 1995 and 1950, so the trace alone may
        // not single out the failing row.
        SCOPED_TRACE(c.code);
        const TimeFrameCode made = MakeTimeFrameCode(Frame(c.m, c.c, c.d, c.y, c.scale, c.anno));
        EXPECT_EQ(made.code, c.code);
        EXPECT_EQ(made.title, c.title);
    }
}

TEST(TimeFrameCodeTest, TheQueryOfACodeTakesEveryYearOfItsSpan)
{
    // Zeros after the '#' become '#' as well: "A19#0D" turns into "A19##D", since a fixed last 0
    // would leave out years such as 1995. Codes without a '#', or with nothing but the letter
    // after it, come back unchanged.
    const struct {
        const char* code;
        const char* query;
    } cases[] = {
        {"A1995D", "A1995D"}, {"A199#D", "A199#D"}, {"A19#0D", "A19##D"}, {"A1#00D", "A1###D"},
        {"B5#0C", "B5##C"},   {"B2#00C", "B2###C"}, {"A#00D", "A###D"},   {"A#D", "A#D"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateQueryOfCode(c.code), c.query) << c.code;
}

TEST(TimeFrameCodeTest, CodesReadBackIntoDigits)
{
    // Digits fill the four places from the right and a '#' counts as 0, so "B500C" reads as 0, 5,
    // 0, 0 and "A199#D" as 1, 9, 9, 0. The span flag tells only that a '#' was present, not which
    // scale it came from.
    struct Case {
        const char* code;
        int m, c, d, y, anno;
        bool span;
    };
    const Case cases[] = {
        {"A199#D", 1, 9, 9, 0, 1, true},
        {"A19#0D", 1, 9, 0, 0, 1, true},
        {"A1#00D", 1, 0, 0, 0, 1, true},
        {"B500C", 0, 5, 0, 0, 0, false},
        {"A1492D", 1, 4, 9, 2, 1, false},
        {"A#D", 0, 0, 0, 0, 1, true},
        // Reading stops at the first character that is neither a digit nor '#'.
        {"A12x4D", 0, 0, 1, 2, 1, false},
        // Only the last four digits are shown; any first letter but 'A' is B.C.
        {"A123456D", 3, 4, 5, 6, 1, false},
        {"a1990d", 1, 9, 9, 0, 0, false},
        {"X", 0, 0, 0, 0, 0, false},
        // A '#' anywhere keeps the scale on show.
        {"A1990D#", 1, 9, 9, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ReadCode read = ReadTimeFrameCode(c.code);
        EXPECT_EQ(read.millennium, c.m);
        EXPECT_EQ(read.century, c.c);
        EXPECT_EQ(read.decade, c.d);
        EXPECT_EQ(read.year, c.y);
        EXPECT_EQ(read.anno, c.anno);
        EXPECT_EQ(read.span, c.span);
    }
}

TEST(TimeFrameCodeTest, StatesCompareWithoutTheirTitles)
{
    TimeFrameState a;
    TimeFrameState b;
    b.title = "another title";
    EXPECT_EQ(a, b);
    b.code = "A1990D";
    EXPECT_NE(a, b);
    // Copying a back evens out the codes, so the category is the only difference left for the last
    // check to find.
    b = a;
    b.category = 3;
    EXPECT_NE(a, b);
}

TEST(TimeFrameCodeTest, GoBackEntriesKeepTheFrameAndItsTitle)
{
    // The empty code sets a default entry apart from a made frame: even all-zero digits at year
    // scale give "A0D".
    const CTimeFramePositionEntry empty;
    EXPECT_EQ(empty.GetWindowId(), IDW_TIMEFRAME);
    EXPECT_EQ(empty.GetState().anno, 1);
    EXPECT_EQ(empty.GetState().decade, 0);
    EXPECT_TRUE(empty.GetState().code.IsEmpty());

    // The decade 5 is lost in the code: "A19#0D" reads back with decade 0. The entry therefore has
    // to keep the state itself, as the code alone could not restore it.
    TimeFrameState century = Frame(1, 9, 5, 0, kCenturyScale, 1);
    const TimeFrameCode made = MakeTimeFrameCode(century);
    century.code = made.code;
    century.title = made.title;
    const CTimeFramePositionEntry entry(century);
    EXPECT_EQ(entry.GetTitle(), "1900's");
    const std::unique_ptr<CHistoryItem> copy = entry.Clone();
    // The clone comes back as the base type, so the cast proves that the derived kind survived.
    // The pointer is borrowed from copy and must not outlive it.
    const auto* kept = dynamic_cast<const CTimeFramePositionEntry*>(copy.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetState(), century);
    // Comparing states ignores titles, so a lost title would show up only here.
    EXPECT_EQ(kept->GetTitle(), "1900's");
    EXPECT_EQ(kept->GetWindowId(), IDW_TIMEFRAME);

    CTimeFramePositionEntry assigned;
    assigned.Assign(entry);
    EXPECT_EQ(assigned.GetState(), century);
    EXPECT_EQ(assigned.GetTitle(), "1900's");
}

} // namespace
