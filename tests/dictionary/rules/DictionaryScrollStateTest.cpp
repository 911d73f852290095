// The views' scrolling over the entries read, over a fake reader of
// entries: reading below until a page is full, reading above without
// disturbing the end below, where a scroll step stops, what the thumb, top
// and bottom hand on, the relayout after a change of width and the numbers
// of a pane.

#include "dictionary/rules/DictionaryScrollState.h"
#include "platform/core/ScrollCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Entries at offsets 0, 100, 200, ... (entry k at 100 * k), each laying
// out into the same number of lines "k.0", "k.1", ...
class FakeEntries : public DictionaryEntrySource {
public:
    explicit FakeEntries(int count, int linesEach = 2) : m_count(count), m_linesEach(linesEach) {}

    static DWORD OffsetOf(int entry) { return static_cast<DWORD>(100 * entry); }

    Below ReadBelow(DWORD entry) override
    {
        ++belowReads;
        Below read;
        const int k = static_cast<int>(entry / 100);
        if (k >= m_count) {
            read.stopped = true;
            // A reader that fails stops without reaching the end code (once
            // it has failed often enough the end is said, so that a loop
            // that kept reading would still end).
            read.endOfDictionary = !failsAtEnd || belowReads > 100;
            read.next = entry;
            return read;
        }
        read.lines = LinesOf(k);
        read.next = OffsetOf(k + 1);
        read.endOfDictionary = k + 1 == m_count;
        return read;
    }
    Above ReadAbove(DWORD first) override
    {
        ++aboveReads;
        const int k = static_cast<int>(first / 100) - 1;
        // A damaged file has no entry start before the first one (after
        // many reads the fake gives in, so that a loop that kept reading
        // would still end).
        if (damaged && aboveReads > 100)
            return {{CString("x")}, 0};
        if (damaged || k < 0)
            return {{}, first};
        return {LinesOf(k), OffsetOf(k)};
    }
    void FillingAbove(int top) override { fillingTops.push_back(top); }
    void LinesAddedAbove(int added) override { addedAbove += added; }
    void FilledAbove(DWORD first) override { firstAfterFill = first; }

    int belowReads = 0;
    int aboveReads = 0;
    int addedAbove = 0;
    bool damaged = false;
    bool failsAtEnd = false;
    DWORD firstAfterFill = 0;
    std::vector<int> fillingTops;

private:
    std::vector<CString> LinesOf(int k) const
    {
        std::vector<CString> lines;
        for (int i = 0; i < m_linesEach; ++i)
            lines.push_back(CString((std::to_string(k) + "." + std::to_string(i)).c_str()));
        return lines;
    }
    int m_count;
    int m_linesEach;
};

std::string TopLine(const DictionaryScrollState& state)
{
    return state.Lines().empty() ? std::string() : state.Lines()[static_cast<std::size_t>(state.Top())].GetString();
}

DictionaryScrollState StartedAt(int entry, int rows, FakeEntries& source)
{
    DictionaryScrollState state;
    state.Start(FakeEntries::OffsetOf(entry), 200);
    state.FillBelow(rows, source);
    return state;
}

TEST(DictionaryScrollState, FillingBelowReadsUntilAPageLiesFromTheTopLine)
{
    FakeEntries source(50);
    DictionaryScrollState state = StartedAt(10, 5, source);
    EXPECT_EQ(state.Lines().size(), 6U); // three entries of two lines
    EXPECT_EQ(source.belowReads, 3);
    EXPECT_EQ(state.NextBelow(), FakeEntries::OffsetOf(13));
    EXPECT_EQ(state.FirstAbove(), FakeEntries::OffsetOf(10));
    EXPECT_FALSE(state.AtEnd());
    // Enough lines already: nothing more is read.
    state.FillBelow(5, source);
    EXPECT_EQ(source.belowReads, 3);
}

TEST(DictionaryScrollState, TheEndOfTheDictionaryStopsReadingBelow)
{
    FakeEntries source(3);
    DictionaryScrollState state = StartedAt(1, 20, source);
    EXPECT_TRUE(state.AtEnd());
    EXPECT_EQ(state.Lines().size(), 4U);
    // A reader that stops without lines ends the reading as well, with or
    // without the end of the dictionary.
    for (const bool fails : {false, true}) {
        FakeEntries none(0);
        none.failsAtEnd = fails;
        DictionaryScrollState empty = StartedAt(0, 20, none);
        EXPECT_TRUE(empty.AtEnd()) << fails;
        EXPECT_EQ(none.belowReads, 1) << fails;
        EXPECT_TRUE(empty.Lines().empty()) << fails;
    }
}

TEST(DictionaryScrollState, ScrollStepsMoveTheTopLineAndReadAtEitherEnd)
{
    const struct {
        UINT code;
        int startEntry;
        std::string top;
        DictionaryScrollOutcome outcome;
    } cases[] = {
        {SB_LINEDOWN, 10, "10.1", DictionaryScrollOutcome::Moved},
        {SB_PAGEDOWN, 10, "12.1", DictionaryScrollOutcome::Moved},
        {SB_LINEUP, 10, "9.1", DictionaryScrollOutcome::Moved},
        {SB_PAGEUP, 10, "7.1", DictionaryScrollOutcome::Moved},
        {SB_LINEUP, 0, "0.0", DictionaryScrollOutcome::Unchanged},  // the first entry is on top
        {SB_PAGEUP, 0, "0.0", DictionaryScrollOutcome::Unchanged},
        {SB_THUMBPOSITION, 10, "10.0", DictionaryScrollOutcome::SeekThumb},
        {SB_TOP, 10, "10.0", DictionaryScrollOutcome::LookUpFirst},
        {SB_BOTTOM, 10, "10.0", DictionaryScrollOutcome::LookUpLast},
        {SB_ENDSCROLL, 10, "10.0", DictionaryScrollOutcome::Unchanged},
    };
    for (const auto& c : cases) {
        FakeEntries source(50);
        DictionaryScrollState state = StartedAt(c.startEntry, 5, source);
        EXPECT_EQ(state.Scroll(c.code, 5, source), c.outcome) << c.code << " from " << c.startEntry;
        EXPECT_EQ(TopLine(state), c.top) << c.code << " from " << c.startEntry;
        // A page lies below the top line after every step.
        EXPECT_GE(static_cast<int>(state.Lines().size()) - state.Top(), 5) << c.code;
    }
}

TEST(DictionaryScrollState, ReadingAboveKeepsTheEndBelowAndTellsTheView)
{
    FakeEntries source(50);
    DictionaryScrollState state = StartedAt(10, 5, source);
    const DWORD below = state.NextBelow();
    ASSERT_EQ(state.Scroll(SB_PAGEUP, 5, source), DictionaryScrollOutcome::Moved);
    EXPECT_EQ(state.NextBelow(), below);
    EXPECT_EQ(state.FirstAbove(), FakeEntries::OffsetOf(7));
    EXPECT_EQ(source.firstAfterFill, FakeEntries::OffsetOf(7));
    EXPECT_EQ(source.addedAbove, 6);
    ASSERT_EQ(source.fillingTops.size(), 1U);
    EXPECT_EQ(source.fillingTops[0], -5);
    // Down again past the lines read above, onto those read first.
    for (int i = 0; i < 5; ++i)
        state.Scroll(SB_LINEDOWN, 5, source);
    EXPECT_EQ(TopLine(state), "10.0");
}

TEST(DictionaryScrollState, ADamagedFileWithNoEarlierEntryStopsReadingAbove)
{
    FakeEntries source(50);
    DictionaryScrollState state = StartedAt(10, 5, source);
    source.damaged = true;
    state.Scroll(SB_LINEUP, 5, source);
    EXPECT_EQ(source.aboveReads, 1);
    EXPECT_EQ(TopLine(state), "10.0");
    EXPECT_EQ(state.FirstAbove(), FakeEntries::OffsetOf(10));
}

TEST(DictionaryScrollState, StepsDownStopWhenLessThanAPageIsLeft)
{
    FakeEntries source(4);
    DictionaryScrollState state = StartedAt(0, 5, source);
    ASSERT_EQ(state.Lines().size(), 6U);
    EXPECT_EQ(state.Scroll(SB_PAGEDOWN, 5, source), DictionaryScrollOutcome::Moved);
    EXPECT_EQ(state.Top(), 5);
    EXPECT_EQ(state.Scroll(SB_LINEDOWN, 5, source), DictionaryScrollOutcome::Unchanged);
    EXPECT_EQ(state.Top(), 5);
    // A page step that would pass the last line stops on it.
    FakeEntries oneLineEach(5, 1);
    DictionaryScrollState near = StartedAt(0, 5, oneLineEach);
    ASSERT_TRUE(near.AtEnd());
    EXPECT_EQ(near.Scroll(SB_PAGEDOWN, 5, oneLineEach), DictionaryScrollOutcome::Moved);
    EXPECT_EQ(TopLine(near), "4.0");
}

TEST(DictionaryScrollState, AChangeOfWidthLaysOutAnewFromTheTopLinesEntry)
{
    FakeEntries source(50);
    DictionaryScrollState state = StartedAt(10, 5, source);
    state.Scroll(SB_LINEDOWN, 5, source);
    state.Scroll(SB_LINEDOWN, 5, source);
    ASSERT_EQ(TopLine(state), "11.0");
    DWORD from = 0;
    EXPECT_FALSE(state.NeedsRelayout(200, from));
    ASSERT_TRUE(state.NeedsRelayout(150, from));
    EXPECT_EQ(from, FakeEntries::OffsetOf(11));
    // Nothing read: nothing to lay out anew.
    DictionaryScrollState empty;
    empty.Start(0, 200);
    EXPECT_FALSE(empty.NeedsRelayout(150, from));
}

TEST(DictionaryScrollState, PaneNumbers)
{
    EXPECT_EQ(DictionaryPageRows(300, 0, 15), 20);
    EXPECT_EQ(DictionaryPageRows(302, 2, 15), 20);
    EXPECT_EQ(DictionaryPageRows(10, 2, 15), 1);
    EXPECT_EQ(DictionaryPageRows(300, 0, 0), 300);
    const struct {
        DWORD length;
        DWORD top;
        int position;
    } cases[] = {
        {100000, 0, 0}, {100000, 50000, 10}, {100000, 99000, 19}, {100000, 99500, 20},
        {100000, 99600, 20}, {100000, 200000, 20}, {0, 0, 20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DictionaryScrollBarPosition(c.length, c.top), c.position) << c.length << " " << c.top;
}

} // namespace
