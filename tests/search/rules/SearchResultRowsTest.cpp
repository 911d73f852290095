// The result list's rows without a window: the tree the references make
// (headings at the root, a level-4 row holding the rows after it), the
// bold and expandable rows with the icons of their kinds, the first
// article in tree order and the rows above it, the heading a
// cross-reference names, and the printed lines.

#include "search/rules/SearchResultRows.h"

#include "content/cref.h"
#include "content/creflst.h"
#include "content/csubjref.h"

#include <gtest/gtest.h>

namespace {

// Builds small reference lists by hand and checks what the result list derives from them. ListOf
// turns Ref entries into a CReferenceList, which the tests pass to the row, first-article,
// cross-reference and printout functions, comparing the answers with fixed values. Rows refer to
// each other by index, so the order of the entries matters.
struct Ref {
    DWORD rin;
    const char* title;
    int type;
    int level;
};

std::unique_ptr<CReferenceList> ListOf(std::initializer_list<Ref> refs)
{
    auto list = std::make_unique<CReferenceList>();
    for (const Ref& r : refs) {
        auto reference = std::make_unique<CReference>(r.rin, CString(r.title));
        // Headings and cross-references are given number 0 here and get no location.
        if (r.rin != 0)
            reference->SetLocation(r.rin, 1, 1);
        reference->SetType(r.type);
        reference->SetLevel(r.level);
        list->Add(std::move(reference));
    }
    return list;
}

// A parent is an index into the same vector, with -1 for a row at the root.
std::vector<int> ParentsOf(const std::vector<SearchResultRow>& rows)
{
    std::vector<int> parents;
    for (const SearchResultRow& row : rows)
        parents.push_back(row.parent);
    return parents;
}

TEST(SearchResultRowsTest, HeadingsHoldTheirRowsAndALevelFourRowHoldsTheRowsAfterIt)
{
    // Row 0 has no heading before it and stays at the root. Rows 2 and 3 go under heading 1, and
    // level-4 row 3 then takes rows 4 and 5. Row 5 starts a new run, so rows 6 and 7 go under it,
    // until heading 8 returns to the root.
    const auto list = ListOf({
        {0, "Cross-reference before any heading", 0x100, 3},
        {0, "Volcanoes", 0, 0},
        {5001, "Eruption film", 0x400, 3},
        {0, "Volcanoes of Italy", 0, 4},
        {5002, "Vesuvius map", 0x4000, 3},
        {0, "Volcanoes of Iceland", 0, 4},
        {0, "Hekla", 0, 4},
        {5003, "Vesuvius", 0x100, 2},
        {5004, "Danube", 0x100, 0},
    });
    const std::vector<SearchResultRow> rows = MakeResultRows(*list);
    ASSERT_EQ(rows.size(), 9u);
    // The second level-4 row of a run stays beneath the first.
    EXPECT_EQ(ParentsOf(rows), (std::vector<int>{-1, -1, 1, 1, 3, 3, 5, 5, -1}));
    std::vector<bool> bold, expandable;
    std::vector<int> icons;
    for (const SearchResultRow& row : rows) {
        bold.push_back(row.bold);
        expandable.push_back(row.expandable);
        icons.push_back(row.icon);
    }
    // Levels 0 and 2 are bold: rows 1, 7 and 8.
    EXPECT_EQ(bold, (std::vector<bool>{false, true, false, false, false, false, false, true, true}));
    // Expandable follows level 0, not the presence of children: row 3 has children and is not
    // marked, row 8 has none and is.
    EXPECT_EQ(expandable, (std::vector<bool>{false, true, false, false, false, false, false, false, true}));
    EXPECT_EQ(icons, (std::vector<int>{0, 0, 4031, 0, 143, 0, 0, 0, 0}));

    // Row 0 has the article type too, but its number is 0, so row 7 is the first.
    EXPECT_EQ(FirstArticleRow(*list), 7);
    // The parents are listed from the nearest up: 7 to 5, to 3, to 1.
    EXPECT_EQ(RowsAbove(rows, 7), (std::vector<int>{5, 3, 1}));
    EXPECT_TRUE(RowsAbove(rows, 1).empty());
    // An index past the nine rows gives an empty result.
    EXPECT_TRUE(RowsAbove(rows, 42).empty());
}

TEST(SearchResultRowsTest, TheFirstArticleHasAContentNumber)
{
    EXPECT_EQ(FirstArticleRow(*ListOf({{0, "Element", 0, 0}, {0, "See Component", 0x100, 3}, {10604, "Component", 0x100, 3}})),
              2);
    // Row 1 has the type without a number and row 2 a number with another type, so the answer is
    // -1 for none.
    EXPECT_EQ(FirstArticleRow(*ListOf({{0, "Author", 0, 0}, {0, "See Writer", 0x100, 3}, {77, "Pen map", 0x4000, 3}})),
              -1);
}

TEST(SearchResultRowsTest, ACrossReferenceNamesTheHeadingsToSearchFor)
{
    struct Case {
        Ref row;
        const char* heading;
    };
    // The heading is what follows "See " or "See also ", up to the first comma or semicolon. The
    // prefix includes its space, so "Seeds" stays whole. An empty string means there is no heading
    // to search for.
    const Case cases[] = {
        {{0, "See Component", 0x100, 3}, "Component"},
        {{0, "See also Mammal", 0x100, 3}, "Mammal"},
        {{0, "See also Dog, Wolf, Fox", 0x100, 3}, "Dog"},
        {{0, "See also Dog; Wolf", 0x100, 3}, "Dog"},
        {{0, "See Gaulle, Charles de", 0x100, 3}, "Gaulle"},
        {{0, "See also Seeds", 0x100, 3}, "Seeds"},
        {{0, "Seeds", 0x100, 3}, "Seeds"},            // shown without a prefix
        {{0, "See also ", 0x100, 3}, ""},             // names nothing
        {{0, "See also , Dog", 0x100, 3}, ""},
        {{10604, "Component", 0x100, 3}, ""},         // an article opens itself
        {{0, "Element", 0, 0}, ""},                   // a heading opens to show its entries
        {{0, "See Component", 0x100, 2}, ""},         // an entry without a link
    };
    for (const Case& c : cases) {
        const auto list = ListOf({c.row});
        EXPECT_EQ(CrossReferenceHeading(*list->GetAt(0)), CString(c.heading)) << c.row.title;
    }
}

TEST(SearchResultRowsTest, ARowShowsTheMediaNoteOnlyWhenBothFit)
{
    const struct {
        int titleLength;
        int shownLength;
    } cases[] = {{10, 10 + 15}, {241, 256}, {242, 242}, {300, kLongestResultText}};
    // 241 + 15 gives 256 and still fits; 242 + 15 would give 257, so the note is left out whole
    // and the title stays at 242. A title of 300 is itself cut.
    for (const auto& c : cases) {
        CReferenceList list;
        auto heading = std::make_unique<CSubjectIndexReference>();
        heading->SetTitle(CString(std::string(static_cast<std::size_t>(c.titleLength), 'x').c_str()));
        heading->SetMediaNoteCode(14); // ", with pictures": 15 characters
        list.Add(std::move(heading));
        EXPECT_EQ(MakeResultRows(list).front().text.GetLength(), c.shownLength) << c.titleLength;
        EXPECT_EQ(MakePrintedResultLines(list).front().text.GetLength(), c.shownLength) << c.titleLength;
    }
}

TEST(SearchResultRowsTest, ThePrintoutTakesHeadingsAndHitsWithTheMarkersOfTheirKinds)
{
    // Five references give four lines, as the level-2 entry "The Rhine" is not printed. The
    // level-3 article prints at level 1 without a marker, the other two kinds at level 2 with one.
    const auto list = ListOf({
        {0, "Rivers of Europe", 0, 0},
        {3001, "The Rhine", 0x100, 2},
        {3002, "Map of the Rhine basin", 0x4000, 3},
        {3005, "Rhine article", 0x100, 3},
        {3003, "Sounds of a river port", 0x1000, 3},
    });
    const std::vector<PrintedResultLine> lines = MakePrintedResultLines(*list);
    // The loop indexes expected by the line number, so the sizes must agree before it starts.
    ASSERT_EQ(lines.size(), 4u);
    const struct {
        const char* text;
        int level;
        UINT marker;
    } expected[] = {
        {"Rivers of Europe", 0, 0}, {"Map of the Rhine basin", 2, 200}, {"Rhine article", 1, 0}, {"Sounds of a river port", 2, 205}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, CString(expected[i].text)) << i;
        EXPECT_EQ(lines[i].level, expected[i].level) << i;
        EXPECT_EQ(lines[i].marker, expected[i].marker) << i;
    }
    EXPECT_STREQ(ResultDocumentName(false), "Veltrane Multimedia Encyclopedia Topic Search");
    EXPECT_STREQ(ResultDocumentName(true), "Veltrane Multimedia Encyclopedia Word Search");
}

} // namespace
