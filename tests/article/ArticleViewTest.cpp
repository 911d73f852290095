// The article text view in a window of its own on the offscreen platform,
// hosted by a fake article window: laying out at the first paint, word
// selection and copying, links, keys and the look-ups.

#include "rules/ArticleTestSupport.h"
#include "ArticleViewSupport.h"

#include "annotationrules/AnnotationServices.h"
#include "annotationrules/chilst.h"
#include "annotationrules/chltrcst.h"
#include "annotationrules/chltrec.h"
#include "annotationrules/csnote.h"
#include "annotationrules/csnrcst.h"
#include "annotationrules/StickyMessages.h"
#include "article/rules/ArticleNavigation.h"
#include "article/ArticleTextOwner.h"
#include "shell/Cthmbn.h"
#include "article/cartxtwn.h"
#include "content/creffact.h"
#include "content/creflst.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/Messages.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/rules/ShellIds.h"

#include <gtest/gtest.h>

namespace {

class ArticleViewTest : public ArticleFixture {
protected:
    void SetUp() override
    {
        ArticleFixture::SetUp();
        services.SetReferenceFactory(&factory);
        ArticleSpec spec;
        std::string words;
        for (int i = 0; i < 120; ++i)
            words += "filler words for a long paragraph that scrolls ";
        spec.sections = {TextSection({{0x01, "Heading"}, {0, "Links: alpha beta gamma TF:1492 broken."}}),
                         TextSection({{0, words}, {0x40, "Beside the thumbnail."}})};
        spec.mediaRins = {1'001'234, 0};
        spec.mediaTitles = {"Crater"};
        // "alpha" an article link, "TF:1492" a time-frame link, "broken." a
        // bad one (section offsets: "Heading" comes first).
        spec.links = {{0, 1, 0, "vt://000124"}, {1, 1, 1, "TF:1492"}, {2, 1, 2, "vt://12"}};
        spec.anchors = {CHit(0, 14, 5).GetValue(), CHit(0, 31, 7).GetValue(), CHit(0, 39, 7).GetValue()};
        window.document = Load(spec);
        notes = std::make_unique<CStickyRecordSet>();
        annotations.notes = notes.get();
        ASSERT_TRUE(window.CreateEx(0, nullptr, "article", WS_POPUP | WS_VISIBLE, CRect(100, 100, 600, 400), nullptr, 0));
        ASSERT_TRUE(window.view.Create(nullptr, "Article Text", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                                       CRect(0, 0, 500, 300), &window, 0));
        window.view.UpdateWindow();
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        uitest::SetMessageBoxResponder(nullptr);
        uitest::SetModalDialogHandler(nullptr);
        window.DestroyWindow();
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
        annotations.notes = nullptr;
        notes.reset();
        ArticleFixture::TearDown();
    }

    // The client point of character `k` of line `index`.
    CPoint At(int index, int k)
    {
        const ArticleLine& line = window.view.GetLayout().GetLine(index);
        CClientDC dc(&window.view);
        const auto section = window.document->GetSection(line.section);
        CFont font;
        font.CreatePointFont(90, "Arial", &dc);
        CFont* previous = dc.SelectObject(&font);
        const int x = line.x + dc.GetTextExtent(section->GetText() + line.offset, k).cx;
        dc.SelectObject(previous);
        const int height = window.view.GetLayout().GetLineHeight();
        return CPoint(x + 2, (index - window.view.GetTopLine()) * height + height / 2);
    }
    POINT Screen(CPoint client) { return uitest::ToScreen(window.view.m_hWnd, client); }
    std::string Selected(int maximum = -1)
    {
        const auto text = window.view.GetSelectedText(maximum);
        return text ? text->str() : "<none>";
    }

    // Places a note through the note dialog, titled `title`; whether the
    // dialog ran.
    bool PlaceNote(const char* title)
    {
        bool ran = false;
        uitest::SetModalDialogHandler([&](CDialog& dialog) {
            ran = true;
            dialog.GetDlgItem(IDC_STICKY_TITLE)->SetWindowText(title);
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STICKY_PLACE, BN_CLICKED),
                               reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_STICKY_PLACE)->GetSafeHwnd()));
        });
        window.view.PlaceStickyNote();
        uitest::ProcessMessages();
        uitest::SetModalDialogHandler(nullptr);
        return ran;
    }
    void ScrollToLine(int line)
    {
        window.view.DoVScroll(SB_THUMBTRACK, static_cast<UINT>(line * window.view.GetLayout().GetLineHeight()), nullptr);
        window.view.UpdateWindow();
    }

    CReferenceFactory factory;
    TempAnnotations annotations{dir.Path()};
    std::unique_ptr<CStickyRecordSet> notes;
    FakeArticleWindow window;
};

TEST_F(ArticleViewTest, TheFirstPaintLaysTheArticleOutAndEndsTheBusyState)
{
    const CArticleLayout& layout = window.view.GetLayout();
    EXPECT_EQ(layout.GetSectionsLaidOut(), 2);
    EXPECT_GT(layout.GetLineCount(), 10);
    EXPECT_FALSE(window.view.IsBusy());
    EXPECT_EQ(layout.GetLinks().GetCount(), 3);
    EXPECT_FALSE(window.view.GetLinkRects().GetRects().empty());
}

// Text on the screen is laid out again at once at a new width; text not
// laid out since its article came (a frame sized several times as it comes
// up) is laid out once, at the last width, when the messages queued with
// the sizes have run, still ahead of the windows waiting for the paint pass
// (its first layout asks for the notes, whose reply takes the focus).
TEST_F(ArticleViewTest, ANewWidthLaysOutAtOnceOnlyTextAlreadyLaidOut)
{
    const CArticleLayout& layout = window.view.GetLayout();
    const int wideLines = layout.GetLineCount();
    window.view.MoveWindow(0, 0, 300, 300);
    const int narrowLines = layout.GetLineCount();
    EXPECT_GT(narrowLines, wideLines) << "laid out again before the paint pass";
    window.view.MoveWindow(0, 0, 500, 300);
    EXPECT_EQ(layout.GetLineCount(), wideLines);

    window.view.ResetArticle();
    for (const int width : {420, 460, 300}) {
        window.view.MoveWindow(0, 0, width, 300);
        EXPECT_EQ(layout.GetLineCount(), 0) << "width " << width << ": laid out before the paint pass";
    }
    std::vector<int> linesAtHostPaint;
    window.onPaint = [&] { linesAtHostPaint.push_back(layout.GetLineCount()); };
    window.Invalidate();
    uitest::ProcessMessages();
    window.onPaint = nullptr;
    EXPECT_EQ(layout.GetLineCount(), narrowLines);
    EXPECT_EQ(linesAtHostPaint, std::vector<int>{narrowLines}) << "laid out before the host's paint";
    EXPECT_FALSE(window.view.IsBusy());
}

TEST_F(ArticleViewTest, APressAndReleaseSelectsTheWordAndAPressOnASpaceTheWordBefore)
{
    // Line 0 "Heading", 1 blank, 2 "Links: alpha ...".
    uitest::Click(Screen(At(2, 2)));
    uitest::ProcessMessages();
    EXPECT_EQ(Selected(), "Links:");
    EXPECT_EQ(window.articleCopy, 1);
    uitest::Click(Screen(At(2, 6)));
    uitest::ProcessMessages();
    EXPECT_EQ(Selected(), "Links:");

    // A drag from "Heading" into the second section copies across them.
    uitest::MouseDown(Screen(At(0, 1)));
    uitest::MouseMove(Screen(At(4, 8)), MK_LBUTTON);
    uitest::MouseUp(Screen(At(4, 8)));
    uitest::ProcessMessages();
    EXPECT_EQ(Selected(), std::string(20, ' ') + "Heading\r\n\r\nLinks: alpha beta gamma TF:1492 broken.\r\n\r\nfiller words");
    EXPECT_EQ(Selected(10), std::string(10, ' '));
}

TEST_F(ArticleViewTest, ADoubleClickLooksTheWordUp)
{
    uitest::DoubleClick(Screen(At(2, 14)));
    uitest::ProcessMessages();
    EXPECT_EQ(window.words, std::vector<std::string>{"beta"});
}

TEST_F(ArticleViewTest, AnArticleLinkPostsItsReferenceAndARefusedRequestEndsTheBusyState)
{
    const CRect alpha = window.view.GetLinkRects().GetRects()[0].rect;
    uitest::Click(Screen(alpha.CenterPoint()));
    uitest::ProcessMessages();
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0], (std::pair<int, std::string>{IDW_ARTICLE, "vt://000124"}));
    // No new article came: clicks count again.
    EXPECT_FALSE(window.view.IsBusy());

    // An accepted request resets the view; it stays busy until it is laid out.
    window.onShow = [this] { window.view.ResetArticle(); };
    uitest::Click(Screen(alpha.CenterPoint()));
    uitest::ProcessMessages();
    EXPECT_TRUE(window.view.IsBusy());
    window.view.Invalidate();
    window.view.UpdateWindow();
    EXPECT_FALSE(window.view.IsBusy());
}

// A link followed while the pointer, over the link, holds the capture: the
// article that comes (here, as for a table link, while the view is hidden)
// leaves no capture behind, so the next click anywhere counts (Go Back on
// the toolbar once did nothing after a table link).
TEST_F(ArticleViewTest, AFollowedLinkLeavesNoCaptureBehind)
{
    const CRect alpha = window.view.GetLinkRects().GetRects()[0].rect;
    uitest::MouseMove(Screen(alpha.CenterPoint()));
    ASSERT_EQ(CWnd::GetCapture(), &window.view) << "the pointer over a link";
    window.onShow = [this] {
        window.view.ResetArticle();
        window.view.ShowWindow(SW_HIDE);
    };
    uitest::MouseDown(Screen(alpha.CenterPoint()));
    uitest::ProcessMessages();
    EXPECT_NE(CWnd::GetCapture(), &window.view) << "the new article lets go";
    uitest::MouseUp(Screen(alpha.CenterPoint()));
    uitest::ProcessMessages();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    // Busy, with the capture taken again over a link: the release lets go.
    window.view.ShowWindow(SW_SHOW);
    window.onShow = nullptr;
    window.view.SetCapture();
    window.view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(alpha.CenterPoint().x, alpha.CenterPoint().y));
    ASSERT_TRUE(window.view.IsBusy());
    window.view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(alpha.CenterPoint().x, alpha.CenterPoint().y));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ArticleViewTest, TimeFrameAndMalformedLinks)
{
    std::vector<std::string> boxes;
    uitest::SetMessageBoxResponder([&](const uitest::MessageBoxCall& call) {
        boxes.push_back(call.text.str());
        return IDOK;
    });
    const auto& rects = window.view.GetLinkRects().GetRects();
    ASSERT_EQ(rects.size(), 3u);
    uitest::Click(Screen(rects[1].rect.CenterPoint()));
    uitest::ProcessMessages();
    EXPECT_EQ(window.timeFrames, std::vector<std::string>{"TF:1492"});
    uitest::Click(Screen(rects[2].rect.CenterPoint()));
    uitest::ProcessMessages();
    EXPECT_EQ(boxes, std::vector<std::string>{"This link cannot be followed: vt://12"});
    EXPECT_FALSE(window.view.IsBusy());
    EXPECT_TRUE(window.shown.empty());
}

TEST_F(ArticleViewTest, KeysScrollByLinesPagesAndToTheEnds)
{
    CArticleTextWin& view = window.view;
    const int lineCount = view.GetLayout().GetLineCount();
    CRect client;
    view.GetClientRect(&client);
    const int page = client.Height() / view.GetLayout().GetLineHeight();
    ASSERT_GT(lineCount, 3 * page);
    view.SetFocus();
    window.sections.clear();
    const auto press = [&](UINT key) {
        uitest::PressKey(key);
        uitest::ProcessMessages();
        return view.GetTopLine();
    };
    EXPECT_EQ(press(VK_DOWN), 1);
    EXPECT_EQ(press(VK_NEXT), 1 + page);
    EXPECT_EQ(press(VK_LEFT), 1 + page);
    EXPECT_EQ(press(VK_RIGHT), 1 + page);
    EXPECT_EQ(press(VK_UP), page);
    EXPECT_EQ(press(VK_END), lineCount - page);
    EXPECT_EQ(press(VK_HOME), 0);
    // Each scroll reports the section a quarter page below the top.
    ASSERT_EQ(window.sections.size(), 5u);
    EXPECT_EQ(window.sections.back(), view.GetLayout().GetLine(page / 4).section);
    EXPECT_EQ(window.sections[3], 1);
}

TEST_F(ArticleViewTest, AMediaItemStandsBesideItsThumbnailWhichOpensItsItem)
{
    CArticleTextWin& view = window.view;
    const CArticleLayout& layout = view.GetLayout();
    const int media = FindElementLine(layout.GetLines(), 1, 0);
    ASSERT_GT(media, 0);
    EXPECT_EQ(layout.GetLine(media).x, 34 + CThumbnail::kDefaultWidth + 5);

    // Brought into view a quarter page below the top, like the tabs ask.
    CRect client;
    view.GetClientRect(&client);
    const int page = client.Height() / layout.GetLineHeight();
    view.ScrollToElement(1, 0);
    EXPECT_EQ(view.GetTopLine(), ClampTopLine(media - page / 4, layout.GetLineCount(), page));
    view.Invalidate();
    view.UpdateWindow();
    CWnd* thumbnail = view.GetTopWindow();
    while (thumbnail && !dynamic_cast<CThumbnail*>(thumbnail))
        thumbnail = thumbnail->GetNextWindow();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_TRUE(thumbnail->IsWindowVisible());
    CRect place;
    thumbnail->GetWindowRect(&place);
    view.ScreenToClient(&place);
    EXPECT_EQ(place.TopLeft(), CPoint(34, (media - view.GetTopLine()) * layout.GetLineHeight()));

    // The item has no media kind (nor a link text) in this fixture.
    std::vector<std::string> boxes;
    uitest::SetMessageBoxResponder([&](const uitest::MessageBoxCall& call) {
        boxes.push_back(call.text.str());
        return IDOK;
    });
    uitest::Click(uitest::ToScreen(thumbnail->m_hWnd, CPoint(20, 20)));
    uitest::ProcessMessages();
    EXPECT_EQ(boxes, std::vector<std::string>{"Bad Media Type in Topic "});
}

TEST_F(ArticleViewTest, MovingAboveTheWindowWhileSelectingScrollsUpALine)
{
    CArticleTextWin& view = window.view;
    view.DoVScroll(SB_THUMBTRACK, static_cast<UINT>(5 * view.GetLayout().GetLineHeight()), nullptr);
    ASSERT_EQ(view.GetTopLine(), 5);
    uitest::MouseDown(Screen(At(6, 1)));
    // The captured pointer above the window (the test seam delivers input
    // only over windows, so the move is sent as the capture delivers it).
    const LPARAM above = MAKELPARAM(10, static_cast<WORD>(-5));
    view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, above);
    EXPECT_EQ(view.GetTopLine(), 4);
    view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, above);
    EXPECT_EQ(view.GetTopLine(), 3);
    EXPECT_EQ(view.GetSelection().moving.section, 0);
    view.SendMessage(WM_LBUTTONUP, 0, above);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ArticleViewTest, MarkingAcrossASectionEndStoresOneMarkInEachSection)
{
    window.view.ToggleMarkingMode();
    // From "Links:" (section 0, offset 7) into "words" of section 1.
    uitest::MouseDown(Screen(At(2, 2)));
    uitest::MouseMove(Screen(At(4, 8)), MK_LBUTTON);
    uitest::MouseUp(Screen(At(4, 8)));
    uitest::ProcessMessages();
    EXPECT_TRUE(window.view.IsMarkingMode()) << "the mode stays on for the next marking";
    EXPECT_TRUE(window.view.HasArticleHighlights());
    EXPECT_FALSE(window.view.GetSelection().Exists()) << "marking does not select";

    window.view.DestroyWindow(); // saves "hilite.dat"
    CHiliteRecordSet store;
    ASSERT_TRUE(store.Load());
    CHiliteList* marks = store.GetArticleMarks(123);
    ASSERT_TRUE(marks);
    ASSERT_EQ(marks->GetCount(), 2);
    EXPECT_EQ(marks->GetAt(0)->GetElement(), 0);
    EXPECT_EQ(marks->GetAt(0)->GetStart(), 7);
    EXPECT_EQ(marks->GetAt(0)->GetLength(), 46) << "the whole rest of section 0";
    EXPECT_EQ(marks->GetAt(1)->GetElement(), 1);
    EXPECT_EQ(marks->GetAt(1)->GetStart(), 0);
    EXPECT_EQ(marks->GetAt(1)->GetLength(), 12) << "through the end of \"words\" + 1";
}

TEST_F(ArticleViewTest, ClearingTheArticlesMarksEndsMarkingAndForgetsThem)
{
    window.view.ToggleMarkingMode();
    uitest::Click(Screen(At(2, 2)));
    uitest::ProcessMessages();
    ASSERT_TRUE(window.view.HasArticleHighlights());
    window.view.ClearArticleHighlights();
    EXPECT_FALSE(window.view.IsMarkingMode());
    EXPECT_FALSE(window.view.HasArticleHighlights());
    window.view.DestroyWindow();
    CHiliteRecordSet store;
    store.Load();
    CHiliteList* marks = store.GetArticleMarks(123);
    EXPECT_TRUE(!marks || marks->GetCount() == 0);
}

// What the files hold while the view is still open is what a start after a
// crash or a kill finds: every marking, clearing and note is written as it
// is made.
TEST_F(ArticleViewTest, MarksClearingAndNotesAreOnTheDiscWhileTheViewIsOpen)
{
    const auto marksOnDisc = [] {
        CHiliteRecordSet store;
        const CHiliteRecord* record = store.FindRecord(123);
        return record ? record->GetMarks().GetCount() : 0;
    };
    window.view.ToggleMarkingMode();
    uitest::Click(Screen(At(2, 2)));
    uitest::ProcessMessages();
    EXPECT_EQ(marksOnDisc(), 1);
    uitest::Click(Screen(At(4, 8)));
    uitest::ProcessMessages();
    EXPECT_EQ(marksOnDisc(), 2);

    window.view.ClearArticleHighlights();
    EXPECT_EQ(marksOnDisc(), 0);
    window.view.ToggleMarkingMode();
    uitest::Click(Screen(At(2, 2)));
    uitest::ProcessMessages();
    EXPECT_EQ(marksOnDisc(), 1);
    window.view.ClearAllHighlights();
    EXPECT_EQ(marksOnDisc(), 0);

    ASSERT_TRUE(PlaceNote("Kept at once"));
    CStickyRecordSet notesOnDisc;
    ASSERT_EQ(notesOnDisc.GetSize(), 1);
    EXPECT_STREQ(notesOnDisc.GetNote(0)->GetTitle(), "Kept at once");
    EXPECT_EQ(notesOnDisc.GetNote(0)->GetTopic(), 123u);
}

// Clearing from the menu cannot be undone, so it asks first, saying how
// many marks go, with No the default; No keeps every mark, and with no
// marks to clear nothing is asked.
TEST_F(ArticleViewTest, ClearingMarksFromTheMenuAsksFirstAndCountsWhatGoes)
{
    // Two marks on the article on show (123), three on another article.
    window.view.ToggleMarkingMode();
    uitest::Click(Screen(At(2, 2)));
    uitest::Click(Screen(At(4, 8)));
    uitest::ProcessMessages();
    window.view.ToggleMarkingMode();
    window.view.DestroyWindow();
    {
        CHiliteRecordSet store;
        store.AddRecord(200);
        for (LONG start : {0, 10, 20})
            store.AddMark(200, 0, start, 5);
    }
    ASSERT_TRUE(window.view.Create(nullptr, "Article Text", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 500, 300),
                                   &window, 0));
    window.view.UpdateWindow();
    uitest::ProcessMessages();
    const auto marksOnDisc = [](DWORD topic) {
        CHiliteRecordSet store;
        const CHiliteRecord* record = store.FindRecord(topic);
        return record ? record->GetMarks().GetCount() : 0;
    };

    struct Step {
        bool all;
        int answer;
        const char* question; // none: no box
        int marksLeftHere;
        int marksLeftThere;
    };
    const Step steps[] = {
        {false, IDNO, "Clear the 2 highlights of this article?\nThis cannot be undone.", 2, 3},
        {true, IDNO, "Clear all 5 highlights in 2 articles?\nThis cannot be undone.", 2, 3},
        {false, IDYES, "Clear the 2 highlights of this article?\nThis cannot be undone.", 0, 3},
        {false, IDYES, nullptr, 0, 3},
        {true, IDYES, "Clear all 3 highlights in 1 article?\nThis cannot be undone.", 0, 0},
        {true, IDYES, nullptr, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.question ? step.question : "no question");
        uitest::MessageBoxScript boxes({step.answer});
        if (step.all)
            window.view.AskAndClearAllHighlights();
        else
            window.view.AskAndClearArticleHighlights();
        if (step.question) {
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_EQ(boxes.Calls()[0].text, step.question);
            EXPECT_EQ(boxes.Calls()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        } else {
            EXPECT_TRUE(boxes.Calls().empty());
        }
        EXPECT_EQ(marksOnDisc(123), step.marksLeftHere);
        EXPECT_EQ(marksOnDisc(200), step.marksLeftThere);
        EXPECT_EQ(window.view.HasArticleHighlights() != FALSE, step.marksLeftHere > 0);
    }
}

TEST_F(ArticleViewTest, NotesTakeTheLinesOfTheFirstElementOnScreenAndShowTheirIcons)
{
    CArticleTextWin& view = window.view;
    const CArticleLayout& layout = view.GetLayout();
    // The heading's element takes one note per line, then no more.
    const int headingLines = layout.GetLine(0).elementLines;
    for (int i = 0; i < headingLines; ++i)
        ASSERT_TRUE(PlaceNote("On the heading"));
    EXPECT_FALSE(PlaceNote("Refused")) << "every line of the heading carries a note";
    ASSERT_EQ(notes->GetSize(), headingLines);
    EXPECT_EQ(notes->GetNote(headingLines - 1)->GetPosition().GetElement(), 0);
    EXPECT_EQ(notes->GetNote(headingLines - 1)->GetPosition().GetNoteIndex(), headingLines - 1);

    // From the middle of the long paragraph the note goes to the next
    // element that starts on screen.
    const int beside = FindOffsetLine(layout.GetLines(), 1, 0) + 3;
    ScrollToLine(beside);
    ASSERT_EQ(layout.GetLine(view.GetTopLine()).lineInElement, 3);
    ASSERT_TRUE(PlaceNote("After the paragraph"));
    ASSERT_EQ(notes->GetSize(), headingLines + 1);
    const CStickyNote* note = nullptr;
    for (int i = 0; i < notes->GetSize(); ++i)
        if (notes->GetNote(i)->GetTitle() == CString("After the paragraph"))
            note = notes->GetNote(i);
    ASSERT_TRUE(note);
    const CStickyPosition& placed = note->GetPosition();
    EXPECT_EQ(placed.GetElement(), 1);
    EXPECT_EQ(placed.GetSubElement(), 1);

    // The manager's answer brings every icon; the one on screen stands
    // beside the first line of its element.
    ASSERT_EQ(view.GetNoteIcons().GetPlaces().size(), static_cast<std::size_t>(headingLines + 1));
    view.Invalidate();
    view.UpdateWindow();
    CStatic* icon = view.GetNoteIcons().GetIcon(headingLines);
    ASSERT_TRUE(icon && icon->IsWindowVisible());
    CRect place;
    icon->GetWindowRect(&place);
    view.ScreenToClient(&place);
    const int first = NoteIconLine(layout.GetLines(), view.GetNoteIcons().GetPlaces()[headingLines]);
    EXPECT_EQ(place.TopLeft(), CPoint(0, (first - view.GetTopLine()) * layout.GetLineHeight()));
}

TEST_F(ArticleViewTest, PressingTheSecondIconOfAnElementOpensThatNote)
{
    const CArticleLayout& layout = window.view.GetLayout();
    ScrollToLine(FindOffsetLine(layout.GetLines(), 1, 0));
    ASSERT_TRUE(PlaceNote("First"));
    ASSERT_TRUE(PlaceNote("Second"));
    ASSERT_EQ(notes->GetNote(1)->GetPosition().GetNoteIndex(), 1);

    CString opened;
    uitest::SetModalDialogHandler([&](CDialog& dialog) { dialog.GetDlgItemText(IDC_STICKY_TITLE, opened); });
    const int height = layout.GetLineHeight();
    uitest::Click(Screen(CPoint(5, height + 4)));
    uitest::ProcessMessages();
    EXPECT_STREQ(opened, "Second");
}

TEST_F(ArticleViewTest, ANotesReplyRepaintsTheViewOnlyWhenItChangesTheIcons)
{
    CArticleTextWin& view = window.view;
    view.UpdateWindow();
    view.SendMessage(WM_STICKY_NOTES_REPLY, 0, 0);
    EXPECT_FALSE(view.GetUpdateRect(nullptr, FALSE)) << "no icons before the reply or after it";
    view.SendMessage(WM_STICKY_NOTES_REPLY, 3, 0);
    EXPECT_FALSE(view.GetUpdateRect(nullptr, FALSE)) << "a count without positions brings no icons";

    ASSERT_TRUE(PlaceNote("Heading note"));
    uitest::ProcessMessages();
    ASSERT_EQ(view.GetNoteIcons().GetPlaces().size(), 1u);
    view.UpdateWindow();
    view.SendMessage(WM_STICKY_NOTES_REPLY, 0, 0);
    EXPECT_TRUE(view.GetUpdateRect(nullptr, FALSE)) << "the icon is gone";
}

TEST_F(ArticleViewTest, AReplyWithACountButNoPositionsShowsNoIcons)
{
    ASSERT_TRUE(PlaceNote("Heading note"));
    ASSERT_EQ(window.view.GetNoteIcons().GetPlaces().size(), 1u);
    window.view.SendMessage(WM_STICKY_NOTES_REPLY, 3, 0);
    EXPECT_TRUE(window.view.GetNoteIcons().GetPlaces().empty());
    // A note gone from another article asks for nothing; from this one the
    // icons come back.
    window.view.SendMessage(WM_STICKY_ARTICLE_NOTE_GONE, 0, 999);
    uitest::ProcessMessages();
    EXPECT_TRUE(window.view.GetNoteIcons().GetPlaces().empty());
    window.view.SendMessage(WM_STICKY_ARTICLE_NOTE_GONE, 0, 123);
    uitest::ProcessMessages();
    EXPECT_EQ(window.view.GetNoteIcons().GetPlaces().size(), 1u);
}

} // namespace
