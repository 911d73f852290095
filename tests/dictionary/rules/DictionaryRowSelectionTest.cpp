// The word list's rows under the mouse without a window.

#include "dictionary/rules/DictionaryRowSelection.h"
#include "platform/core/ScrollCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes a mouse press, drag and release through the row selection with y values alone, then checks
// a selected row's band and the word read from a row. Press sets the row and the pressed state,
// Move acts only while that state and the button both hold, and Up ends it, so the cases each use
// a new selection.
constexpr DictionaryRowMetrics kRows{15, 20}; // 20 rows 15 high

TEST(DictionaryRowSelection, PressingSelectsTheRowUnderTheButton)
{
    // A y below the rows is held to the last one, so 400 gives 19. Dividing by 15 truncates toward
    // zero: -1 still gives row 0, while -15 gives -1, which equals no selection, so Press reports
    // no change.
    const struct {
        int y;
        int row;
    } cases[] = {{0, 0}, {14, 0}, {15, 1}, {299, 19}, {400, 19}, {-1, 0}, {-15, -1}};
    for (const auto& c : cases) {
        DictionaryRowSelection selection;
        EXPECT_EQ(selection.Press(c.y, kRows), c.row >= 0) << c.y;
        EXPECT_EQ(selection.SelectedRow(), c.row) << c.y;
        EXPECT_TRUE(selection.IsPressed());
    }
    DictionaryRowSelection again;
    again.Press(20, kRows);
    EXPECT_FALSE(again.Press(25, kRows)) << "the same row: nothing to repaint";
}

TEST(DictionaryRowSelection, DraggingAboveOrBelowScrollsWithTheEndRowSelected)
{
    const struct {
        int y;
        bool buttonDown;
        bool scrolls;
        UINT scroll;
        int row;
    } cases[] = {
        {-3, true, true, SB_LINEUP, 0},
        {300, true, true, SB_LINEDOWN, 19},
        {46, true, false, 0, 3},
        {-3, false, false, 0, 5}, // the button is up: nothing happens
    };
    for (const auto& c : cases) {
        DictionaryRowSelection selection;
        selection.Press(80, kRows); // row 5
        const DictionaryRowSelection::Drag drag = selection.Move(c.y, c.buttonDown, kRows);
        EXPECT_EQ(drag.scrolls, c.scrolls) << c.y;
        EXPECT_EQ(drag.scroll, c.scroll) << c.y;
        EXPECT_EQ(selection.SelectedRow(), c.row) << c.y;
    }
    // The button is down but no Press came first, so the drag must not scroll.
    DictionaryRowSelection unpressed;
    EXPECT_FALSE(unpressed.Move(-3, true, kRows).scrolls);
}

TEST(DictionaryRowSelection, ReleasingOnTheRowsLooksTheSelectedRowUp)
{
    // The row handed back is the pressed one, 5, even when the release at 299 lies over row 19.
    // 300 is 20 * 15, just past the rows.
    const struct {
        int y;
        int row;
    } cases[] = {{80, 5}, {299, 5}, {300, -1}, {-1, -1}};
    for (const auto& c : cases) {
        DictionaryRowSelection selection;
        selection.Press(80, kRows);
        const DictionaryRowSelection::Release release = selection.Up(c.y, kRows);
        EXPECT_TRUE(release.wasPressed);
        EXPECT_EQ(release.row, c.row) << c.y;
        EXPECT_FALSE(selection.IsPressed());
        EXPECT_FALSE(selection.Up(c.y, kRows).wasPressed) << "released once";
    }
}

TEST(DictionaryRowSelection, TheBandAndTheWordOfARow)
{
    // Row 3 runs from 3 * 15 + 2 to 4 * 15 + 2; row 0 would start at 2 but reaches up to 0.
    EXPECT_EQ(DictionarySelectedRowBand(0, 15).top, 0);
    EXPECT_EQ(DictionarySelectedRowBand(0, 15).bottom, 17);
    EXPECT_EQ(DictionarySelectedRowBand(3, 15).top, 47);
    EXPECT_EQ(DictionarySelectedRowBand(3, 15).bottom, 62);

    // The literals are split because a hex escape would take the following b or c as another
    // digit.
    const std::vector<CString> lines = {CString("\xBD" "\xB3" "box\xB4  "), CString("\xBD" "cat"),
                                        CString("\xBD" + CString(std::string(100, 'q').c_str()))};
    EXPECT_EQ(std::string(DictionaryRowWord(lines, 0, 0).GetString()), "box");
    EXPECT_EQ(std::string(DictionaryRowWord(lines, 0, 1).GetString()), "cat");
    EXPECT_EQ(std::string(DictionaryRowWord(lines, 1, 0).GetString()), "cat");
    EXPECT_EQ(DictionaryRowWord(lines, 2, 5).GetLength(), 79) << "past the last line: the last one, cut";
    EXPECT_TRUE(DictionaryRowWord({}, 0, 0).IsEmpty());
}

} // namespace
