// The two dictionary views on a small hand-made dictionary, on the
// offscreen platform: what a look-up shows, scrolling down and up (and
// down again after entries were inserted above), the mouse, and printing
// to PDF. Most tests size the pane to 20 rows, the panel's first size; the
// tall-pane tests show that a page follows the pane's height.

#include "rules/DictionaryFiles.h"
#include "FailingAllocation.h"
#include "dictionary/DictionaryViewOwner.h"
#include "dictionary/cdcdefn.h"
#include "dictionary/cdcdoc.h"
#include "dictionary/cdclb.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinStyles.h"
#include "support/TempFolder.h"
#include "support/TestAppPalette.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

// Numbers run from 0 to 119, so three digits name each entry. Several tests count on 119 being the
// last one.
constexpr int kEntries = 120;

// Pads the number to three digits, so 7 gives "w007" and each headword here is four characters
// long. The helpers below skip the "w" and read the digits back as a number.
std::string Headword(int i)
{
    char text[8];
    std::snprintf(text, sizeof text, "w%03d", i);
    return text;
}

std::vector<FixtureEntry> Entries()
{
    std::vector<FixtureEntry> entries;
    for (int i = 0; i < kEntries; ++i) {
        FixtureEntry entry;
        entry.headword = "\xB3";
        entry.headword += Headword(i);
        entry.headword += "\xBF\xB4";
        // The literal is split after \xB3 because a hex escape takes in each hex digit that
        // follows, and the "1" would become part of it. The sentence has to be long enough to wrap
        // at 210 pixels yet fit one line at 900, since the tests check both.
        std::string meaning = "\xB3" "1.\xB4 the meaning of the word number ";
        meaning += std::to_string(i);
        meaning += " told at such length that it wraps";
        entry.lines = {"\xB6noun\xB4", meaning};
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Stands in for the window that owns the views. It hands them a real document on the fixture file
// and records what they send back, so a test can read the entry line and the look-ups afterwards.
class FakeOwner : public CDictionaryViewOwner {
public:
    explicit FakeOwner(const std::string& path) : doc(path.c_str()) {}
    CDictionaryDoc* GetDocument() override { return &doc; }
    void SetEntryText(const CString& text) override { entry = text; }
    void LookUpFromView(const CString& word) override { lookedUp.push_back(word.GetString()); }

    CDictionaryDoc doc;
    CString entry;
    // Look-ups are appended, not overwritten, so a test can also tell that a look-up happened just
    // once.
    std::vector<std::string> lookedUp;
};

class DictionaryViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture = BuildDictionaryFixture(Entries());
        owner = std::make_unique<FakeOwner>(folder.Write("DICTDEFS.ROM", fixture.definitions));
        // The application keeps a bare pointer to the profile name, so the string lives in a
        // member and is left alone after this.
        profile = (folder.Path() + "/vt.ini").c_str();
        app.m_pszProfileName = profile.GetString();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "dictionary", WS_POPUP | WS_VISIBLE, 0, 0, 210, 451, nullptr, 0));
    }
    void TearDown() override
    {
        // The views go before the parent window they were created in. The messages this leaves
        // behind are then handled or dropped, so that none reaches the next test.
        definitions.reset();
        wordList.reset();
        parent.DestroyWindow();
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }
    // Sizes the pane below the entry line to `height` pixels.
    void SizePane(CWnd& view, int height)
    {
        // The parent grows first, so that the pane has room inside it. The width stays at 210
        // pixels, which the wrapping tests depend on.
        parent.MoveWindow(0, 0, 210, kPaneTop + height);
        view.MoveWindow(0, kPaneTop, 210, height);
    }
    // Opens a definition view on an entry, given by its number in the fixture. Each call replaces
    // the view made before, so a reference from an earlier call must not be used after it.
    CDictionaryDefnWin& Definitions(int entry, int rows = 20)
    {
        definitions = std::make_unique<CDictionaryDefnWin>(*owner);
        EXPECT_TRUE(definitions->Create(&parent));
        // The line height is asked for once the window exists, and the pane gets its size before
        // the look-up, so that the first page is read for the wanted number of rows.
        SizePane(*definitions, rows * definitions->GetLineHeight());
        definitions->ShowWindow(SW_SHOW);
        // The document is placed by the entry's byte offset in the definitions file, which the
        // fixture noted while writing it.
        owner->doc.LocateEntry(fixture.offsets[static_cast<std::size_t>(entry)]);
        definitions->ShowDefinition();
        return *definitions;
    }
    // The word list's counterpart of Definitions, with the same order of steps and the same rule
    // that a second call ends the first view.
    CDictionaryWordListWin& WordList(int entry, int rows = 20)
    {
        wordList = std::make_unique<CDictionaryWordListWin>(*owner);
        EXPECT_TRUE(wordList->Create(&parent));
        // The rows start a little below the pane's top, so that gap is added to the height.
        // Without it the last row would not fit whole.
        SizePane(*wordList, CDictionaryWordListWin::kRowsTop + rows * wordList->GetRowHeight());
        wordList->ShowWindow(SW_SHOW);
        owner->doc.LocateEntry(fixture.offsets[static_cast<std::size_t>(entry)]);
        wordList->ShowWordList();
        return *wordList;
    }
    // Prints a view to a PDF file of that name in the test's folder and
    // answers the file's path.
    template <typename View>
    CString PrintToPdf(View& view, const char* name)
    {
        const CString pdf = folder.File(name).c_str();
        // The script has to be alive while Print runs, as it steers the output into the file.
        uitest::PrintToFileScript script(pdf);
        view.Print();
        return pdf;
    }
    // The numbers of the entries whose first line is among the lines.
    static std::vector<int> EntryNumbers(const std::vector<CString>& lines, int from = 0, int count = 1 << 30)
    {
        std::vector<int> numbers;
        // The default count is large enough to mean "to the end" and small enough that adding a
        // modest start does not overflow an int.
        for (int i = std::max(from, 0); i < static_cast<int>(lines.size()) && i < from + count; ++i) {
            const CString text = DictionaryPlainText(lines[static_cast<std::size_t>(i)]);
            // The fixture puts the byte 0xBD before each headword, which tells an entry's first
            // line from the others. The cast is needed because a signed char would hold it as -67
            // and never match.
            if (static_cast<BYTE>(lines[static_cast<std::size_t>(i)][0]) == 0xBD)
                numbers.push_back(std::atoi(text.GetString() + 1));
        }
        return numbers;
    }
    // Checks that the numbers rise by one from the first, so a missing, repeated or misplaced
    // entry shows up. An empty list passes, so tests that need lines or rows also check for them.
    static void ExpectConsecutive(const std::vector<int>& numbers, int first)
    {
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], first + static_cast<int>(i)) << "entry " << i << " of the lines";
    }
    // Whether a band of the pane's rows shows any dark text pixel.
    static bool InkInRows(CWnd& view, int top, int bottom)
    {
        // Paints whatever is still pending, so the pixels read are those of the current state.
        view.UpdateWindow();
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 150; ++x) {
                const COLORREF c = uitest::ClientPixel(view.GetSafeHwnd(), x, y);
                // The three channels are added up: black gives 0 and white 765, so below 200 means
                // a clearly dark pixel. The bottom row of the band is not included.
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200)
                    return true;
            }
        return false;
    }
    // Looks in the lines gathered for printing, which are kept apart from the display lines.
    // Without a definition record the answer is false.
    static bool PrintLinesHold(CDictionaryDoc& doc, const char* text)
    {
        const CDictionaryDefnLine* read = doc.GetDefnLine();
        for (int i = 0; read && i < read->m_printLines.GetSize(); ++i)
            if (read->m_printLines.GetAt(i).Find(text) >= 0)
                return true;
        return false;
    }
    static std::vector<int> RowNumbers(const CDictionaryWordListWin& view)
    {
        std::vector<int> numbers;
        // Takes the rows now on show, not the whole list, and drops the first letter, so "w048"
        // gives 48.
        for (const CString& row : view.GetShownRows())
            numbers.push_back(std::atoi(row.GetString() + 1));
        return numbers;
    }

    // Height of the parent's area above the pane, in pixels. Both views are placed at this offset.
    static constexpr int kPaneTop = 108;
    TestAppPalette palette;
    CWinApp app{"vt97"};
    CString profile;
    // The order of these members matters, as they are destroyed from the last to the first: the
    // views before the parent and the owner they refer to, and the owner before the folder with
    // its file.
    TempFolder folder;
    DictionaryFixture fixture;
    std::unique_ptr<FakeOwner> owner;
    CWnd parent;
    std::unique_ptr<CDictionaryDefnWin> definitions;
    std::unique_ptr<CDictionaryWordListWin> wordList;
};

// One fixture entry gives a headword line, a "noun" line and a meaning that runs over. The later
// tests build on this layout.
TEST_F(DictionaryViewsTest, TheDefinitionViewLaysOutTheEntryAndWrapsItsLongLines)
{
    CDictionaryDefnWin& view = Definitions(30);
    const std::vector<CString>& lines = view.GetDisplayLines();
    ASSERT_EQ(view.GetPageRows(), 20);
    ASSERT_GE(static_cast<int>(lines.size()), view.GetPageRows());
    EXPECT_EQ(DictionaryPlainText(lines[0]), "w030");
    EXPECT_EQ(DictionaryPlainText(lines[1]), "noun");
    EXPECT_EQ(DictionaryPlainText(lines[2]).Left(6), "1. the");
    // Seven blanks at the start mark a continuation line.
    EXPECT_EQ(lines[3].Left(7), "       ") << "the meaning wraps onto an indented line";
    EXPECT_EQ(view.GetDefinitionHeadword(), "w030");
    ExpectConsecutive(EntryNumbers(lines), 30);
    view.UpdateWindow();
}

// Paging up puts lines in front of those already read, and paging down adds more behind them. A
// fault where the two meet would show as a gap or a repeated number in the whole list of lines.
TEST_F(DictionaryViewsTest, TheDefinitionViewScrollsUpPastInsertedEntriesAndDownAgain)
{
    CDictionaryDefnWin& view = Definitions(30);
    for (int i = 0; i < 3; ++i)
        view.DoVScroll(SB_PAGEUP, 0, nullptr);
    const std::vector<int> above = EntryNumbers(view.GetDisplayLines());
    ASSERT_FALSE(above.empty());
    EXPECT_LT(above.front(), 25);
    for (int i = 0; i < 12; ++i)
        view.DoVScroll(SB_PAGEDOWN, 0, nullptr);
    // Every entry once, in order, from the first one read above.
    ExpectConsecutive(EntryNumbers(view.GetDisplayLines()), above.front());
    EXPECT_GT(EntryNumbers(view.GetDisplayLines()).back(), 60);
    // At least a full page remains from the top line down, so the view has not scrolled into empty
    // rows.
    EXPECT_GE(static_cast<int>(view.GetDisplayLines().size()) - view.GetTopLine(), view.GetPageRows());
}

TEST_F(DictionaryViewsTest, ADefinitionPageFillsATallPaneAndAPaneThatGrows)
{
    CDictionaryDefnWin& view = Definitions(30, 48);
    const int height = view.GetLineHeight();
    ASSERT_EQ(view.GetPageRows(), 48);
    EXPECT_GE(static_cast<int>(view.GetDisplayLines().size()), 48);
    EXPECT_TRUE(InkInRows(view, 40 * height, 48 * height)) << "the bottom rows show text";
    // A page down moves by the pane's rows.
    view.DoVScroll(SB_PAGEDOWN, 0, nullptr);
    EXPECT_EQ(view.GetTopLine(), 48);
    EXPECT_GE(static_cast<int>(view.GetDisplayLines().size()) - view.GetTopLine(), 48);

    // A second view with the usual 20 rows takes the place of the tall one. From here on just the
    // copied height is used, not the old reference.
    CDictionaryDefnWin& grown = Definitions(30);
    SizePane(grown, 30 * height);
    // Lets the messages that the new size caused be handled before the result is checked.
    uitest::ProcessMessages();
    EXPECT_EQ(grown.GetPageRows(), 30);
    EXPECT_GE(static_cast<int>(grown.GetDisplayLines().size()), 30) << "growing reads the entries that fill it";
    // Rows 27 to 29 lie below the first 20, so text there must come from lines added after the
    // pane grew.
    EXPECT_TRUE(InkInRows(grown, 27 * height, 30 * height));
}

// A new width changes where lines break, so line numbers from before no longer fit. The test
// scrolls one line into entry 30 and expects the new layout to start with that entry's headword.
TEST_F(DictionaryViewsTest, AWiderPaneLaysTheEntriesOutAnewFromTheOneOnTop)
{
    CDictionaryDefnWin& view = Definitions(30);
    ASSERT_EQ(view.GetDisplayLines()[3].Left(7), "       ") << "the meaning wraps at 210 pixels";
    view.DoVScroll(SB_LINEDOWN, 0, nullptr);
    const int rows = view.GetPageRows();
    // SizePane would keep the width at 210, so both windows are moved by hand. The number of rows
    // stays the same, which leaves the width as the one change.
    parent.MoveWindow(0, 0, 900, kPaneTop + rows * view.GetLineHeight());
    view.MoveWindow(0, kPaneTop, 900, rows * view.GetLineHeight());
    uitest::ProcessMessages();
    const std::vector<CString>& lines = view.GetDisplayLines();
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(view.GetTopLine(), 0);
    EXPECT_EQ(DictionaryPlainText(lines[0]), "w030") << "the entry on top stays on top";
    EXPECT_NE(DictionaryPlainText(lines[2]).Find("wraps"), -1) << "the meaning fits one line now";
    // With the meaning on one line an entry takes three lines, 0 to 2, so the next headword is at
    // 3.
    EXPECT_EQ(DictionaryPlainText(lines[3]), "w031");

    // The word list has nothing to wrap, so a wider pane must leave it starting at the same
    // headword.
    CDictionaryWordListWin& list = WordList(40);
    list.MoveWindow(0, kPaneTop, 600, 2 + 20 * list.GetRowHeight());
    uitest::ProcessMessages();
    ExpectConsecutive(RowNumbers(list), 40);
}

TEST_F(DictionaryViewsTest, APageUpFromTheFirstLineEmptiesThePrintLinesALineUpKeepsThem)
{
    CDictionaryDefnWin& view = Definitions(30);
    ASSERT_TRUE(PrintLinesHold(owner->doc, "w030"));
    view.DoVScroll(SB_LINEUP, 0, nullptr);
    EXPECT_TRUE(PrintLinesHold(owner->doc, "w029"));
    EXPECT_TRUE(PrintLinesHold(owner->doc, "w030")) << "one line up keeps what was read";

    // A new look-up of entry 30 sets the starting point again, with its own line on top. The
    // checks go through the document, which outlives the view.
    Definitions(30).DoVScroll(SB_PAGEUP, 0, nullptr);
    EXPECT_TRUE(PrintLinesHold(owner->doc, "w029")) << "the entries read above are printed";
    EXPECT_FALSE(PrintLinesHold(owner->doc, "w030")) << "a page up from the first line starts the print lines afresh";
}

// At the start of the dictionary, scrolling up must neither move the top line nor add lines.
TEST_F(DictionaryViewsTest, TheFirstAndLastEntriesStopTheDefinitionView)
{
    CDictionaryDefnWin& first = Definitions(0);
    const std::size_t count = first.GetDisplayLines().size();
    first.DoVScroll(SB_LINEUP, 0, nullptr);
    first.DoVScroll(SB_PAGEUP, 0, nullptr);
    EXPECT_EQ(first.GetTopLine(), 0);
    EXPECT_EQ(first.GetDisplayLines().size(), count);

    // Entries 118 and 119 are all that is left to read, and together they do not fill the 20 rows.
    CDictionaryDefnWin& last = Definitions(kEntries - 2);
    for (int i = 0; i < 5; ++i)
        last.DoVScroll(SB_PAGEDOWN, 0, nullptr);
    const std::vector<int> numbers = EntryNumbers(last.GetDisplayLines());
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back(), kEntries - 1);
    EXPECT_EQ(last.GetTopLine(), 0) << "fewer than 20 lines below the top: page down does nothing";
}

// A single click must fill the entry line and the document's current headword without a look-up.
// The count of one after the double click proves both halves.
TEST_F(DictionaryViewsTest, AClickPutsTheWordInTheEntryLineAndADoubleClickLooksItUp)
{
    CDictionaryDefnWin& view = Definitions(10);
    view.UpdateWindow();
    const int y = view.GetLineHeight() * 1 + view.GetLineHeight() / 2;  // the "noun" row
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, y));
    view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, y));
    EXPECT_EQ(owner->entry, "noun");
    EXPECT_EQ(owner->doc.m_currentHeadword, "noun");
    view.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, y));
    ASSERT_EQ(owner->lookedUp.size(), 1U);
    EXPECT_EQ(owner->lookedUp[0], "noun");
}

TEST_F(DictionaryViewsTest, TheWordListScrollsUpPastInsertedHeadwordsAndDownAgain)
{
    CDictionaryWordListWin& view = WordList(30);
    std::vector<int> rows = RowNumbers(view);
    ASSERT_EQ(rows.size(), 20U);
    ExpectConsecutive(rows, 30);
    for (int i = 0; i < 3; ++i)
        view.DoVScroll(SB_LINEUP, 0, nullptr);
    rows = RowNumbers(view);
    ASSERT_EQ(rows.size(), 20U);
    // Three lines up from 30 puts 27 on top.
    ExpectConsecutive(rows, 27);
    view.DoVScroll(SB_PAGEDOWN, 0, nullptr);
    view.DoVScroll(SB_LINEDOWN, 0, nullptr);
    rows = RowNumbers(view);
    ASSERT_EQ(rows.size(), 20U);
    // A page of 20 and one more line lead from 27 to 48.
    ExpectConsecutive(rows, 48);
    EXPECT_EQ(view.GetWordListHeadword(), "w048");
}

// The numbers are chosen to end exactly at the last entry: rows 30 to 74 first, and after a page
// of 45 rows 75 to 119.
TEST_F(DictionaryViewsTest, AWordListPageFillsATallPaneAndItsLastRowLooksUp)
{
    CDictionaryWordListWin& view = WordList(30, 45);
    const int height = view.GetRowHeight();
    ASSERT_EQ(view.GetPageRows(), 45);
    std::vector<int> rows = RowNumbers(view);
    ASSERT_EQ(rows.size(), 45U);
    ExpectConsecutive(rows, 30);
    // Row 44 is the last of 45, counted from 0, and the 2 is the gap above the first row.
    EXPECT_TRUE(InkInRows(view, 2 + 44 * height, 2 + 45 * height)) << "the last row shows its headword";
    view.DoVScroll(SB_PAGEDOWN, 0, nullptr);
    rows = RowNumbers(view);
    ASSERT_EQ(rows.size(), 45U);
    ExpectConsecutive(rows, 75);
    // Aims at the middle of the last row, which now holds entry 119.
    const int y = 2 + 44 * height + height / 2;
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, y));
    view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, y));
    ASSERT_EQ(owner->lookedUp.size(), 1U);
    EXPECT_EQ(owner->lookedUp[0], Headword(119));
}

// Near the end the list is shorter than the pane: from entry 115 there are five rows, and a page
// down must leave them as they are.
TEST_F(DictionaryViewsTest, TheWordListStopsAtBothEndsAndLooksUpTheRowReleasedOn)
{
    CDictionaryWordListWin& first = WordList(0);
    first.DoVScroll(SB_LINEUP, 0, nullptr);
    ExpectConsecutive(RowNumbers(first), 0);

    CDictionaryWordListWin& last = WordList(kEntries - 5);
    last.DoVScroll(SB_PAGEDOWN, 0, nullptr);
    EXPECT_EQ(RowNumbers(last).size(), 5U);
    ExpectConsecutive(RowNumbers(last), kEntries - 5);

    last.UpdateWindow();
    // The middle of the third row. Counting from 115, it holds 117, which is kEntries - 3.
    const int y = last.GetRowHeight() * 2 + last.GetRowHeight() / 2;
    last.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, y));
    last.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, y));
    ASSERT_EQ(owner->lookedUp.size(), 1U);
    EXPECT_EQ(owner->lookedUp[0], Headword(kEntries - 3));
}

// Each view makes its record in the document when its headword is first asked for. The test
// refuses that one allocation and expects a message, an empty answer and an unchanged document,
// then asks again with memory available. Both views go through the same steps from a table.
TEST_F(DictionaryViewsTest, AHeadwordAskedForWhenItsRecordCannotBeMadeIsReportedAndNoneIsGiven)
{
    struct Case {
        // The expected message text, which also labels the case in failure output.
        const char* message;
        // The exact size of the record, by which the allocation to refuse is picked out.
        std::size_t recordSize;
        std::function<void()> makeView;
        std::function<CString()> headword;
        std::function<bool(CDictionaryDoc&)> hasRecord;
    };
    const Case cases[] = {
        {"Unable to create the Dictionary Word Line.", sizeof(CDictionaryDefnLine),
         [this] {
             definitions = std::make_unique<CDictionaryDefnWin>(*owner);
             EXPECT_TRUE(definitions->Create(&parent));
         },
         [this] { return definitions->GetDefinitionHeadword(); },
         [](CDictionaryDoc& doc) { return doc.GetDefnLine() != nullptr; }},
        {"Unable to create the Dictionary Word List Line.", sizeof(CDictionaryWordListLine),
         [this] {
             wordList = std::make_unique<CDictionaryWordListWin>(*owner);
             EXPECT_TRUE(wordList->Create(&parent));
         },
         [this] { return wordList->GetWordListHeadword(); },
         [](CDictionaryDoc& doc) { return doc.GetWordListLine() != nullptr; }},
    };
    for (const Case& c : cases) {
        // A new owner brings a new document, which has no record yet. No look-up follows, since
        // that could make one.
        owner = std::make_unique<FakeOwner>(folder.File("DICTDEFS.ROM"));
        // A marker that would be lost if the failed attempt touched the current headword.
        owner->doc.m_currentHeadword = "kept";
        c.makeView();
        ASSERT_FALSE(c.hasRecord(owner->doc)) << c.message;
        {
            // The message boxes are scripted before the shortage starts, and the view already
            // exists by then, so the refusal is left for the request under test. The block ends
            // both before the second attempt.
            uitest::MessageBoxScript boxes;
            const FailingAllocation shortage(c.recordSize);
            EXPECT_TRUE(c.headword().IsEmpty()) << c.message;
            // Proves that the empty answer came from the refused allocation and not from some
            // other cause.
            ASSERT_TRUE(shortage.Refused()) << c.message;
            ASSERT_EQ(boxes.Calls().size(), 1U) << c.message;
            EXPECT_EQ(boxes.Calls()[0].text, c.message);
            // The type also carries button flags, so the mask leaves just the icon bits to
            // compare.
            EXPECT_EQ(boxes.Calls()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION) << c.message;
        }
        EXPECT_FALSE(c.hasRecord(owner->doc)) << c.message;
        EXPECT_EQ(owner->doc.m_currentHeadword, "kept") << c.message;
        // Memory to spare: the record is made, without a word.
        uitest::MessageBoxScript boxes;
        c.headword();
        EXPECT_TRUE(c.hasRecord(owner->doc)) << c.message;
        EXPECT_TRUE(boxes.Calls().empty()) << c.message;
        // The views hold a reference to this owner, so they must go before the next round replaces
        // it.
        definitions.reset();
        wordList.reset();
    }
}

// The first word of a PDF page that is `text`, or a word at -1 when none.
uitest::PdfWord PdfWordOf(const CString& pdf, int page, const char* text)
{
    // Whole words are compared, so "w040" is not found inside a longer one.
    for (const uitest::PdfWord& word : uitest::PdfPageWords(pdf, page))
        if (word.text.str() == text)
            return word;
    // The negative coordinates let callers tell a missing word from one at the page's edge, and
    // they check for that before measuring.
    return {"", -1, -1, -1, -1};
}

// Prints both views and measures where words land on the page. Distances are worked out in printer
// units and turned into points, while font sizes are compared as ratios to the header.
TEST_F(DictionaryViewsTest, BothPrintoutsKeepTheirPlacesAndFontSizesInDeviceUnits)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Printer units at 600 dots per inch, in points; the print fonts are
    // as many printer units tall as the screen's 96 dots per inch make of
    // their sizes: 60 and 90 of the text, 50 of the header and footer.
    constexpr double kPoint = 72.0 / 600;
    // Sizes in points times 96 / 72: 60 gives 80, 90 gives 120, and 50 gives 66.7, rounded to 67.
    constexpr double kText = 80, kHeadword = 120, kHeader = 67;
    auto height = [](const uitest::PdfWord& word) { return word.yMax - word.yMin; };

    const CString listPdf = PrintToPdf(WordList(40), "list.pdf");
    const uitest::PdfWord listHeader = PdfWordOf(listPdf, 1, "Printed");
    const uitest::PdfWord firstRow = PdfWordOf(listPdf, 1, "w040");
    const uitest::PdfWord secondRow = PdfWordOf(listPdf, 1, "w041");
    const uitest::PdfWord listFooter = PdfWordOf(listPdf, 1, "Copyright");
    ASSERT_GE(listHeader.yMin, 0);
    ASSERT_GE(firstRow.yMin, 0);
    ASSERT_GE(listFooter.yMin, 0);
    // The rows begin 1,100 units below the header's top.
    EXPECT_NEAR(firstRow.yMin - listHeader.yMin, 1100 * kPoint, 1.5);
    // A ratio is used because the height of a word's box need not equal the font size. Here it is
    // 120 / 67, about 1.79.
    EXPECT_NEAR(height(firstRow) / height(listHeader), kHeadword / kHeader, 0.03);
    EXPECT_NEAR(secondRow.xMin, firstRow.xMin, 0.1);

    const CString definitionsPdf = PrintToPdf(Definitions(40), "definitions.pdf");
    const uitest::PdfWord header = PdfWordOf(definitionsPdf, 1, "Printed");
    const uitest::PdfWord first = PdfWordOf(definitionsPdf, 1, "w040");
    const uitest::PdfWord footer = PdfWordOf(definitionsPdf, 1, "Copyright");
    ASSERT_GE(header.yMin, 0);
    ASSERT_GE(first.yMin, 0);
    // The text begins 300 units below the header's top, at 300 units from
    // the left, where the word list's rows begin at 1,200; the footers of
    // both stand as far from the header.
    EXPECT_NEAR(first.yMin - header.yMin, 300 * kPoint, 1.5);
    // The left edges are 1,200 and 300 units, which leaves 900 units or 108 points between them.
    EXPECT_NEAR(firstRow.xMin - first.xMin, 900 * kPoint, 1.5);
    EXPECT_NEAR(footer.yMin - header.yMin, listFooter.yMin - listHeader.yMin, 0.5);
    EXPECT_NEAR(height(first) / height(header), kText / kHeader, 0.03);
    EXPECT_NEAR(height(header), height(listHeader), 0.1);
}

// Sixty rows do not fit one page, so the list has to break. Each page needs its own header and
// footer, and no row may be lost, repeated or run into the footer.
TEST_F(DictionaryViewsTest, ATallWordListPrintsEveryRowOnShowAboveTheFooter)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    CDictionaryWordListWin& view = WordList(40, 60);
    ASSERT_EQ(view.GetShownRows().size(), 60U);
    const CString pdf = PrintToPdf(view, "tall.pdf");
    const int pages = uitest::PdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    // Carries on from page to page, so a row dropped or printed twice at a page break fails the
    // comparison.
    int next = 40;
    for (int page = 1; page <= pages; ++page) {
        const double footer = PdfWordOf(pdf, page, "Copyright").yMin;
        ASSERT_GT(footer, 0) << "page " << page;
        EXPECT_GT(PdfWordOf(pdf, page, "Printed").yMin, 0) << "page " << page;
        for (const uitest::PdfWord& word : uitest::PdfPageWords(pdf, page)) {
            // Picks out the headwords by their shape, four characters beginning with "w", and
            // passes over the words of the header and footer.
            if (word.text.GetLength() != 4 || word.text[0] != 'w')
                continue;
            EXPECT_EQ(word.text.str(), Headword(next)) << "page " << page;
            // Positions grow down the page, so the row's lower edge must be a smaller number than
            // the footer's upper one.
            EXPECT_LT(word.yMax, footer) << word.text.str();
            ++next;
        }
    }
    // Rows 40 to 99 were shown, so the next number due is 100.
    EXPECT_EQ(next, 100) << "every row on show is printed once";
}

// The two views differ in what they print: the word list gives the rows on show, the definition
// view all the lines it has gathered since the look-up.
TEST_F(DictionaryViewsTest, BothViewsPrintWhatTheyHoldToPdf)
{
    const CString wordListPdf = PrintToPdf(WordList(40), "list.pdf");
    ASSERT_EQ(uitest::PdfPageCount(wordListPdf), 1);
    const std::string list = uitest::PdfPageText(wordListPdf, 1).str();
    EXPECT_NE(list.find("Printed from The Veltrane Multimedia Encyclopedia"), std::string::npos);
    EXPECT_NE(list.find("w040"), std::string::npos);
    EXPECT_NE(list.find("w059"), std::string::npos);
    // Twenty rows from 40 end at 59.
    EXPECT_EQ(list.find("w060"), std::string::npos) << "only the rows on show";

    CDictionaryDefnWin& view = Definitions(40);
    // Thirty pages of 20 rows are more than enough to gather several printed pages. The printout
    // still has to begin with w040, though the view has scrolled far past it.
    for (int i = 0; i < 30; ++i)
        view.DoVScroll(SB_PAGEDOWN, 0, nullptr);
    const CString definitionsPdf = PrintToPdf(view, "definitions.pdf");
    const int pages = uitest::PdfPageCount(definitionsPdf);
    ASSERT_GE(pages, 2);
    const std::string page = uitest::PdfPageText(definitionsPdf, 1).str();
    EXPECT_NE(page.find("Printed from The Veltrane Multimedia Encyclopedia"), std::string::npos);
    EXPECT_NE(page.find("w040"), std::string::npos);
    EXPECT_NE(page.find("the meaning of the word number 40"), std::string::npos);

    // These values go to the profile file in the test's own folder. With them set, the same view
    // that just filled two or more pages must print one.
    app.WriteProfileString("Veltrane Multimedia Encyclopedia 1997", "LPL", "Y");
    app.WriteProfileString("Veltrane Multimedia Encyclopedia 1997", "MP", "1");
    const CString limitedPdf = PrintToPdf(view, "limited.pdf");
    EXPECT_EQ(uitest::PdfPageCount(limitedPdf), 1);
}

} // namespace
