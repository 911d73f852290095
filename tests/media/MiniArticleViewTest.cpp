// The mini-article view in a frame on the offscreen platform: its markup
// laid out in the window at two widths and drawn, its scrolling, the
// selection of a word and of a run of words, and the drop of a selection
// on the search tab, the dictionary tab and the toolbar's Search button.

#include "content/cref.h"
#include "media/MiniArticleRegistration.h"
#include "media/cmartthb.h"
#include "shell/ccredit.h"
#include "shell/cvttlbr.h"

#include "../shell/FrameTestSupport.h"

#include "MarkupItemSearch.h"

#include <memory>
#include <string>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kSelectedBackground = RGB(218, 200, 230);

// Every kind of markup: paragraphs, bold, italic, underline, red, the
// numeric and named entities (65, the registered sign, character 0), an
// unknown entity and an unknown tag.
const char* const kEveryKind = "<P>Plain words then <B>bold</B> and <i>italic</I> and <U>under</U> and "
                               "<RED>two reds</RED> after &#65;&reg;&#0;&bogus;<FONT> "
                               "end.</P><P>Second paragraph.</P>";

class MiniArticleViewTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        MakeFrame();
        host = frame->GetCurrentMainWindow();
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override
    {
        view.reset();
        FrameTest::TearDown();
    }
    // A view at the right of the main window, clear of the tabs at its left.
    CMiniArticleThumbnail& Show(const char* markup, int width, int height)
    {
        view = std::make_unique<CMiniArticleThumbnail>(markup);
        EXPECT_TRUE(view->CreateAt(host, 300, 40, width, height));
        uitest::ProcessMessages();
        view->UpdateWindow();
        return *view;
    }
    // The screen point at the middle of an item on show.
    POINT AtItem(std::size_t item) const
    {
        const MarkupItem& it = view->GetItems()[item];
        const int y = it.top - view->GetTopLine() * view->GetLineHeight() + view->GetLineHeight() / 2;
        return uitest::ToScreen(view->GetSafeHwnd(), POINT{(it.left + it.right) / 2, y});
    }
    int FindItem(const char* text) const { return FindMarkupItem(view->GetItems(), text); }
    bool ItemHasColour(std::size_t item, COLORREF colour) const
    {
        const MarkupItem& it = view->GetItems()[item];
        const int top = it.top - view->GetTopLine() * view->GetLineHeight();
        for (int y = top; y < top + view->GetLineHeight(); ++y)
            for (int x = it.left; x <= it.right; ++x)
                if (uitest::ClientPixel(view->GetSafeHwnd(), x, y) == colour)
                    return true;
        return false;
    }
    void Drag(POINT from, POINT to)
    {
        uitest::MouseDown(from);
        uitest::MouseMove(to);
        uitest::MouseUp(to);
        uitest::ProcessMessages();
    }
    static POINT Centre(CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(&rect);
        return POINT{rect.CenterPoint().x, rect.CenterPoint().y};
    }

    CWnd* host = nullptr;
    std::unique_ptr<CMiniArticleThumbnail> view;
};

} // namespace

TEST_F(MiniArticleViewTest, EveryKindOfMarkupIsLaidOutToTheWindowWidth)
{
    for (const int width : {160, 420}) {
        SCOPED_TRACE(width);
        Show(kEveryKind, width, 300);
        const auto& items = view->GetItems();
        const auto& lines = view->GetLines();
        CRect client;
        view->GetClientRect(&client);
        // Every line after its first item fits 98% of the width, and the
        // items of a line share its row.
        ASSERT_GT(lines.size(), 2u);
        for (const MarkupLineRange& line : lines) {
            for (std::size_t i = line.first; i <= line.last; ++i) {
                EXPECT_EQ(items[i].top, items[line.first].top);
                if (i > line.first) {
                    EXPECT_LE(items[i].right, client.Width() * 98 / 100) << items[i].text.str();
                }
            }
        }
        EXPECT_EQ(items[static_cast<std::size_t>(FindItem("bold"))].attributes, kMarkupBold);
        EXPECT_EQ(items[static_cast<std::size_t>(FindItem("italic"))].attributes, kMarkupItalic);
        EXPECT_EQ(items[static_cast<std::size_t>(FindItem("under"))].attributes, kMarkupUnderline);
        const int red = FindItem("two");
        EXPECT_EQ(items[static_cast<std::size_t>(red + 1)].attributes, kMarkupRed);
        // The entities: A, the registered sign and character 0, each an item;
        // the unknown entity is dropped and the unknown tag shows as it is.
        const int a = FindItem("A");
        EXPECT_EQ(items[static_cast<std::size_t>(a + 1)].text, CString("\xAE"));
        EXPECT_EQ(items[static_cast<std::size_t>(a + 2)].text.str(), std::string(1, '\0'));
        EXPECT_EQ(items[static_cast<std::size_t>(a + 3)].text, CString("<FONT>"));
        // The red words are drawn red.
        EXPECT_TRUE(ItemHasColour(static_cast<std::size_t>(red), kRed));
        EXPECT_FALSE(ItemHasColour(static_cast<std::size_t>(FindItem("bold")), kRed));
        // The second paragraph starts after an empty line, at the margin.
        const int second = FindItem("Second");
        EXPECT_EQ(items[static_cast<std::size_t>(second)].left, CMiniArticleThumbnail::kLeftMargin);
        EXPECT_EQ(items[static_cast<std::size_t>(second - 1)].text, CString());
    }
    // The narrow window needs more lines than the wide one.
    Show(kEveryKind, 160, 300);
    const int narrow = view->GetLineCount();
    Show(kEveryKind, 420, 300);
    EXPECT_LT(view->GetLineCount(), narrow);
}

TEST_F(MiniArticleViewTest, AShortTextShrinksTheWindowAndHidesTheBar)
{
    Show("one line", 300, 280);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(view->GetLineCount(), 1);
    EXPECT_EQ(client.Height(), view->GetLineHeight());
    EXPECT_FALSE(view->GetStyle() & WS_VSCROLL);
    // Shrunk to one line, it shows a longer text a line at a time.
    std::string longer;
    for (int n = 0; n < 30; ++n)
        longer += "word" + std::to_string(n) + " ";
    EXPECT_EQ(view->SetText(longer.c_str(), FALSE), 1);
    view->UpdateWindow();
    EXPECT_GT(view->GetLineCount(), 1);
    EXPECT_EQ(view->GetBottomLine(), 1);
    EXPECT_TRUE(ItemHasColour(0, RGB(0, 0, 0)));
    view->DoVScroll(SB_LINEDOWN, 0, nullptr);
    EXPECT_EQ(view->GetTopLine(), 1);
    // An empty text shows only the background.
    EXPECT_EQ(view->SetText("", FALSE), 1);
    EXPECT_TRUE(view->GetItems().empty());
    EXPECT_EQ(view->GetLineCount(), 0);
}

TEST_F(MiniArticleViewTest, ALongTextScrollsByWholeLines)
{
    std::string text;
    for (int n = 0; n < 40; ++n)
        text += "Line" + std::to_string(n) + "<P>";
    Show(text.c_str(), 200, 150);
    const int height = view->GetLineHeight();
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client.Height() % height, 0) << "the height is cut to whole lines";
    ASSERT_TRUE(view->GetStyle() & WS_VSCROLL);
    const int lines = view->GetLineCount();
    const int shown = view->GetBottomLine() - view->GetTopLine();

    view->DoVScroll(SB_LINEDOWN, 0, nullptr);
    EXPECT_EQ(view->GetTopLine(), 1);
    EXPECT_EQ(view->GetScrollPos(SB_VERT), 1);
    view->DoVScroll(SB_PAGEDOWN, 0, nullptr);
    EXPECT_EQ(view->GetTopLine(), 1 + shown);
    for (int n = 0; n < 10; ++n)
        view->DoVScroll(SB_PAGEDOWN, 0, nullptr);
    const int usable = (client.Height() - height) / height;
    EXPECT_EQ(view->GetTopLine(), lines - usable) << "the last page ends with the last line";
    view->DoVScroll(SB_LINEUP, 0, nullptr);
    EXPECT_EQ(view->GetTopLine(), lines - usable - 1);
    view->DoVScroll(SB_TOP, 0, nullptr);
    EXPECT_EQ(view->GetTopLine(), 0);
    EXPECT_EQ(view->GetBottomLine() - view->GetTopLine(), shown);
    view->DoVScroll(SB_LINEUP, 0, nullptr);
    EXPECT_EQ(view->GetTopLine(), 0);
    // A press on line 7, then the thumb dragged to 7: the view follows.
    uitest::Click(uitest::ToScreen(view->GetSafeHwnd(), POINT{12, 7 * height + 3}));
    view->DoVScroll(SB_THUMBTRACK, 7, nullptr);
    EXPECT_EQ(view->GetTopLine(), 7);
    view->UpdateWindow();
    // The line on top is drawn at the top.
    EXPECT_EQ(view->ItemFromPoint(7, 10, 2), FindItem("Line7"));
}

TEST_F(MiniArticleViewTest, APressSelectsAWordAndADragARunOfWords)
{
    Show("alpha beta gamma delta epsilon zeta", 400, 100);
    uitest::Click(AtItem(2));
    uitest::ProcessMessages();
    EXPECT_EQ(view->GetSelectedText(), CString("gamma"));
    EXPECT_TRUE(view->IsItemSelected(2));
    EXPECT_FALSE(view->IsItemSelected(1));
    view->UpdateWindow();
    EXPECT_TRUE(ItemHasColour(2, kSelectedBackground));

    // From item 4 back to item 1: items 1 to 4, their texts joined.
    Drag(AtItem(4), AtItem(1));
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(view->IsItemSelected(i), i >= 1 && i <= 4) << i;
    EXPECT_EQ(view->GetSelectedText(), CString("beta gamma delta epsilon "));

    // A click on one word after a run selects that word alone.
    uitest::Click(AtItem(5));
    uitest::ProcessMessages();
    EXPECT_EQ(view->GetSelectedText(), CString("zeta"));

    // A run of more than 40 characters is cut back after its last break.
    view->SetText("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj", FALSE);
    view->UpdateWindow();
    Drag(AtItem(0), AtItem(9));
    EXPECT_EQ(view->GetSelectedText(), CString("aaaa bbbb cccc dddd eeee ffff gggg hhhh "));
    // A new text leaves nothing selected.
    view->SetText("fresh words", FALSE);
    EXPECT_FALSE(view->IsItemSelected(0));
    EXPECT_TRUE(view->GetSelectedText().IsEmpty());
}

TEST_F(MiniArticleViewTest, ADraggedSelectionDropsOnTheSearchAndDictionaryTabs)
{
    Show("Rome was built <B>slowly</B> indeed", 300, 100);
    CSearchTabWinBase* search = frame->GetSearchTab();
    CDictionaryTabWinBase* dictionary = frame->GetDictionaryTab();
    ASSERT_TRUE(search && dictionary);

    // Onto the search tab: a press on the selection drags it.
    frame->ShowSearchTab();
    uitest::ProcessMessages();
    ASSERT_TRUE(Visible(search));
    uitest::Click(AtItem(0));
    Drag(AtItem(0), Centre(search));
    EXPECT_STREQ(search->GetPendingText(), "Rome");

    // Onto the dictionary tab.
    frame->ShowDictionaryTab();
    uitest::ProcessMessages();
    ASSERT_TRUE(Visible(dictionary));
    ASSERT_FALSE(Visible(search));
    const int slowly = FindItem("slowly");
    uitest::Click(AtItem(static_cast<std::size_t>(slowly)));
    Drag(AtItem(static_cast<std::size_t>(slowly)), Centre(dictionary));
    EXPECT_STREQ(dictionary->GetPendingWord(), "slowly");

    // Onto the toolbar's Search button: the run of words goes to the search.
    Drag(AtItem(1), AtItem(2));
    ASSERT_EQ(view->GetSelectedText(), CString("was built "));
    Drag(AtItem(1), Centre(frame->GetToolbar()->GetButton(CVTToolbar::kSearchButton)));
    EXPECT_STREQ(search->GetPendingText(), "was built ");

    // With both tabs on show, one over the other, the search tab takes it.
    search->ShowWindow(SW_SHOW);
    dictionary->ShowWindow(SW_SHOW);
    uitest::Click(AtItem(0));
    Drag(AtItem(0), Centre(search));
    EXPECT_STREQ(search->GetPendingText(), "Rome");
    EXPECT_STREQ(dictionary->GetPendingWord(), "slowly");

    // A double click looks the word up.
    uitest::DoubleClick(AtItem(0));
    uitest::ProcessMessages();
    EXPECT_STREQ(dictionary->GetPendingWord(), "Rome");
}

TEST_F(MiniArticleViewTest, AMiniArticleReferenceShowsItsMarkup)
{
    CReference reference;
    reference.SetTitle("Update");
    reference.SetType(0x80000);
    reference.SetUrl("<B>News</B> of the month");
    view = std::make_unique<CMiniArticleThumbnail>(reference);
    ASSERT_TRUE(view->Create(host, 300, 40));
    uitest::ProcessMessages();
    // Shrunk to its one line, the bar hidden.
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(view->GetHeight(), client.Height() + 2);
    EXPECT_EQ(client.Height(), view->GetLineHeight());
    ASSERT_FALSE(view->GetItems().empty());
    EXPECT_EQ(view->GetItems()[0].text, CString("News"));
    EXPECT_EQ(view->GetItems()[0].attributes, kMarkupBold);
}

TEST_F(MiniArticleViewTest, TheCreditsPagesShowInTheMiniArticleView)
{
    folder.Write("program/ve97crd.htm", "<B>Editors</B> and writers<P>Artists");
    folder.Write("program/ve97ack.htm", "thanks");
    content.program = (folder.Path() + "/program/").c_str();
    RegisterMiniArticleView(TheShellRegistry());
    CCreditsDlg dialog(nullptr);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        auto& credits = static_cast<CCreditsDlg&>(shown);
        auto* page = dynamic_cast<CMiniArticleCreditsView*>(credits.GetCreditsView());
        ASSERT_NE(page, nullptr);
        CMiniArticleThumbnail& view = page->GetView();
        EXPECT_EQ(view.GetBackgroundColor(), PALETTERGB(255, 255, 255));
        CWnd* button = shown.GetDlgItem(static_cast<int>(CCreditsDlg::kCreditsButton));
        uitest::Click(uitest::ToScreen(button->m_hWnd, {3, 3}));
        uitest::ProcessMessages();
        ASSERT_TRUE(view.IsWindowVisible());
        // Laid out at the page's width: the first paragraph, then the second.
        CRect client;
        view.GetClientRect(&client);
        EXPECT_EQ(view.GetLines().size(), 2u);
        EXPECT_EQ(view.GetItems()[0].attributes, kMarkupBold);
        EXPECT_EQ(uitest::ClientPixel(view.GetSafeHwnd(), client.right - 2, client.bottom - 2), RGB(255, 255, 255));
        uitest::Click(uitest::ToScreen(shown.GetDlgItem(static_cast<int>(CCreditsDlg::kCloseButton))->m_hWnd, {3, 3}));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    TheShellRegistry().miniArticleView = nullptr;
}

// Damaged or hostile markup, as a downloaded mini-article may carry it,
// shows as text: nothing is lost, nothing crashes, and the view stays usable.
TEST_F(MiniArticleViewTest, MalformedMarkupShowsAsText)
{
    struct Case {
        std::string markup;
        const char* firstItem; // "" when nothing shows
    };
    const Case cases[] = {
        {"<B", "<B"},
        {"<>", "<>"},
        {"</P></P><P>", ""},
        {"&#99999999999999999999999;x", nullptr},
        {"&;", ""},
        {"||||", "|"},
        {std::string(5000, '<'), nullptr},
        {std::string("a\0b", 3), "a"},
        {"\xFF\xFE<RED><RED></RED>", "\xFF\xFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup.substr(0, 20));
        Show("", 200, 100);
        EXPECT_EQ(view->SetText(c.markup.c_str(), FALSE), 1);
        view->UpdateWindow();
        if (c.firstItem && *c.firstItem) {
            ASSERT_FALSE(view->GetItems().empty());
            EXPECT_EQ(view->GetItems()[0].text, CString(c.firstItem));
        }
        view->DoVScroll(SB_PAGEDOWN, 0, nullptr);
        uitest::Click(uitest::ToScreen(view->GetSafeHwnd(), POINT{12, 5}));
        uitest::ProcessMessages();
    }
}
