// The search result list on the offscreen platform with references made
// here: a heading with its sub-entries shows as one bold, expandable entry
// with the entries beneath and the icons of their kinds; a double click
// asks the parent to open the item; the first article opened is never a
// cross-reference and is found at any depth; the printout follows the references,
// collapsed headings included, and a single line is not printed.

#include "content/cref.h"
#include "content/creflst.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "platform/ui/CWinApp.h"
#include "search/CSearchResultList.h"
#include "support/TempFolder.h"
#include "support/TestAppPalette.h"

#include <gtest/gtest.h>

namespace {

class OpeningParent : public CWnd {
public:
    OpeningParent() { CreateEx(0, nullptr, "results", WS_POPUP | WS_VISIBLE, 0, 0, 300, 400, nullptr, 0); }
    ~OpeningParent() override
    {
        if (GetSafeHwnd())
            DestroyWindow();
    }
    std::vector<CString> opened;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kSearchOpenItemMessage) {
            opened.push_back(reinterpret_cast<const CReference*>(lParam)->GetTitle());
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

std::unique_ptr<CReference> Make(DWORD rin, const char* title, int type, int level)
{
    auto reference = std::make_unique<CReference>(rin, CString(title));
    if (rin != 0)
        reference->SetLocation(rin, 1, 1);
    reference->SetType(type);
    reference->SetLevel(level);
    return reference;
}

// One reference of a list: content number, title, type and level, as Make takes them.
struct Row {
    DWORD rin;
    const char* title;
    int type;
    int level;
};

std::unique_ptr<CReferenceList> ListOf(std::initializer_list<Row> rows)
{
    auto list = std::make_unique<CReferenceList>();
    for (const Row& row : rows)
        list->Add(Make(row.rin, row.title, row.type, row.level));
    return list;
}

class SearchResultListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(list.CreateList(CRect(0, 0, 300, 400), &parent));
        list.FillList(ListOf({
            {0, "Rivers of Europe", 0, 0},
            {3001, "The Rhine", 0x100, 2},
            {3002, "Map of the Rhine basin", 0x4000, 3},
            {3003, "Sounds of a river port", 0x1000, 3},
            {3004, "Danube", 0x100, 0},
        }));
        uitest::ProcessMessages();
    }
    void TearDown() override { uitest::DiscardPendingMessages(); }

    TestAppPalette palette;
    CWinApp app{"vt97results"};
    TempFolder folder;
    OpeningParent parent;
    CSearchResultList list;
};

TEST_F(SearchResultListTest, AHeadingHoldsItsEntriesWithTheIconsOfTheirKinds)
{
    const HTREEITEM heading = list.GetRootItem();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(list.GetItemText(heading), CString("Rivers of Europe"));
    EXPECT_NE(list.GetItemState(heading, TVIS_BOLD), 0u);
    EXPECT_TRUE(list.ItemHasChildren(heading));
    std::vector<int> icons;
    std::vector<bool> bold;
    for (HTREEITEM item = list.GetChildItem(heading); item; item = list.GetNextSiblingItem(item)) {
        icons.push_back(list.GetItemImage(item));
        bold.push_back(list.GetItemState(item, TVIS_BOLD) != 0);
    }
    EXPECT_EQ(icons, (std::vector<int>{0, 143, 187}));
    EXPECT_EQ(bold, (std::vector<bool>{true, false, false}));
    const HTREEITEM danube = list.GetNextSiblingItem(heading);
    ASSERT_NE(danube, nullptr);
    EXPECT_EQ(list.GetItemText(danube), CString("Danube"));

    // The first article lies under the heading, which opens to show it.
    const CReference* first = list.GetFirstArticle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTitle(), CString("The Rhine"));
    uitest::ProcessMessages();
    EXPECT_EQ(list.GetItemText(list.GetSelectedItem()), CString("The Rhine"));

    uitest::DoubleClick(uitest::ToScreen(list.m_hWnd, CPoint(40, 6)));
    uitest::ProcessMessages();
    EXPECT_EQ(parent.opened, (std::vector<CString>{"Rivers of Europe"}));
}

TEST_F(SearchResultListTest, TheFirstArticleOpenedIsOneWithAContentNumber)
{
    list.FillList(ListOf({
        {0, "Element", 0, 0},
        {0, "See Component", 0x100, 3},
        {10604, "Component", 0x100, 3},
    }));
    uitest::ProcessMessages();
    const CReference* first = list.GetFirstArticle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTitle(), CString("Component"));

    list.FillList(ListOf({
        {0, "Author", 0, 0},
        {0, "See Writer", 0x100, 3},
    }));
    EXPECT_EQ(list.GetFirstArticle(), nullptr);
}

TEST_F(SearchResultListTest, TheFirstArticleIsFoundAtAnyDepthWithTheItemsAboveItOpened)
{
    // A level-4 entry inside a heading holds the entries after it: the
    // first article lies two levels down, below the media entry before it.
    list.FillList(ListOf({
        {0, "Volcanoes", 0, 0},
        {5001, "Eruption film", 0x400, 3},
        {0, "Volcanoes of Italy", 0, 4},
        {5002, "Vesuvius map", 0x4000, 3},
        {5003, "Vesuvius", 0x100, 3},
    }));
    uitest::ProcessMessages();
    const HTREEITEM heading = list.GetRootItem();
    const HTREEITEM group = list.GetNextSiblingItem(list.GetChildItem(heading));
    ASSERT_EQ(list.GetItemText(group), CString("Volcanoes of Italy"));
    ASSERT_NE(list.GetChildItem(group), nullptr);

    const CReference* first = list.GetFirstArticle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTitle(), CString("Vesuvius"));
    uitest::ProcessMessages();
    EXPECT_EQ(list.GetItemText(list.GetSelectedItem()), CString("Vesuvius"));
}

TEST_F(SearchResultListTest, PrintsEveryReferenceButNotASingleLine)
{
    const std::string pdf = folder.File("list.pdf");
    {
        uitest::PrintToFileScript script(pdf.c_str());
        EXPECT_EQ(list.Print("rivers", 1), 1);
        EXPECT_EQ(script.Calls().size(), 1u);
    }
    const std::string text = uitest::PdfPageText(pdf.c_str(), 1).str();
    for (const char* expected : {"RIVERS", "Rivers of Europe", "Map of the Rhine basin", "Sounds of a river port", "Danube"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;

    list.FillList(ListOf({
        {3004, "Danube", 0x100, 0},
    }));
    uitest::PrintToFileScript script(folder.File("none.pdf").c_str());
    EXPECT_EQ(list.Print("danube", 1), 0);
    EXPECT_TRUE(script.Calls().empty());
}

} // namespace
