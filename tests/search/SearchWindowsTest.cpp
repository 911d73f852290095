// The search tab's popups on the offscreen platform, with real key input:
// Enter closes the "No Topics Found." notice although the word box the
// search was typed in had the keys, and the wildcard word list is the
// toolkit's list with drawn bars on palette entry 47, in match order, whose
// selected words Go reports (Enter leaves it open); and while the filter popup is shown its
// keyboard hook takes Tab, Enter and Esc wherever the focus is.

#include "platform/testseam/TestSeam.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/VirtualKeys.h"
#include "search/CMediaFilterWnd.h"
#include "search/CNoticeDlg.h"
#include "search/CWildcardListDlg.h"
#include "support/TestAppPalette.h"

#include <gtest/gtest.h>

namespace {

// The search tab's part: what the filter popup tells it.
class FilterOwner : public CWnd {
public:
    std::vector<std::pair<UINT, LPARAM>> heard;
    std::vector<WPARAM> closedWith;  // the wParam of each 0x7E9

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kSearchFilterClosedMessage || message == kSearchFilterMaskMessage)
            heard.emplace_back(message, lParam);
        if (message == kSearchFilterClosedMessage)
            closedWith.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class SearchWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "search", WS_POPUP | WS_VISIBLE, 0, 0, 400, 500, nullptr, 0));
        ASSERT_TRUE(wordBox.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 30), &parent, 101));
        wordBox.SetFocus();
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        uitest::SetModalDialogHandler(nullptr);
        parent.DestroyWindow();
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    // The filter popup made for `owner` over the tab and shown.
    void ShowFilterPopup(FilterOwner& owner, CMediaFilterWnd& popup)
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
        ASSERT_TRUE(popup.Create(CPoint(200, 40), &parent, &owner));
        popup.ShowWindow(SW_SHOW);
    }

    TestAppPalette palette;
    CWnd parent;
    CEdit wordBox;
};

TEST_F(SearchWindowsTest, EnterClosesTheNoticeThatASearchInAWordBoxOpened)
{
    CNoticeDlg notice(&parent, "No Topics Found.", "TOPIC SEARCH", CPoint(20, 20));
    // A notice still open when the handler returns is cancelled: IDOK says
    // that the Enter key pressed OK.
    uitest::SetModalDialogHandler([](CDialog&) {
        uitest::PressKey(VK_RETURN);
        uitest::ProcessMessages();
    });
    EXPECT_EQ(notice.DoModal(), IDOK);
}

TEST_F(SearchWindowsTest, TheWildcardWordListIsTheToolkitsListInMatchOrderOnEntry47)
{
    std::vector<int> flags(4, 0);
    CWildcardListDlg dialog(&parent);
    dialog.SetWords("OXYGEN|HYDROGEN||NITROGEN\r\nHALOGEN", flags);
    std::vector<std::string> lines;
    COLORREF bar = 0;
    uitest::SetModalDialogHandler([&](CDialog&) {
        CWildcardListWnd* list = dialog.GetList();
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->GetCount(); ++i)
            lines.push_back(list->GetLineText(i).str());
        // The drawn bar's track, a little below its top arrow.
        CRect frame;
        list->GetWindowRect(&frame);
        CRect client;
        list->GetClientRect(&client);
        list->ClientToScreen(&client);
        bar = uitest::WindowPixel(list->GetSafeHwnd(), client.right - frame.left + 3, frame.Height() / 2);
        // Go with nothing selected keeps the dialog; then the first and
        // the last word by the keyboard: Home, Shift+End would take all, so
        // the mouse picks them with Ctrl.
        dialog.OnGo();
        EXPECT_TRUE(dialog.IsWindowVisible());
        CRect first;
        CRect last;
        list->GetItemRect(0, &first);
        list->GetItemRect(3, &last);
        uitest::Click(uitest::ToScreen(list->GetSafeHwnd(), first.CenterPoint()));
        uitest::Click(uitest::ToScreen(list->GetSafeHwnd(), last.CenterPoint()), uitest::Button::Left, MK_CONTROL);
        uitest::ProcessMessages();
        // Enter ends nothing, whether the list or the dialog has the keys;
        // Go does.
        uitest::PressKey(VK_RETURN);
        uitest::ProcessMessages();
        EXPECT_TRUE(dialog.ContinueModal()) << "Enter in the list";
        dialog.SetFocus();
        uitest::PressKey(VK_RETURN);
        uitest::ProcessMessages();
        EXPECT_TRUE(dialog.ContinueModal()) << "Enter in the dialog";
        CWnd* go = dialog.GetDlgItem(CWildcardListDlg::kGoId);
        ASSERT_NE(go, nullptr);
        CRect goRect;
        go->GetWindowRect(&goRect);
        uitest::Click(goRect.CenterPoint());
        uitest::ProcessMessages();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(lines, (std::vector<std::string>{"OXYGEN", "HYDROGEN", "NITROGEN", "HALOGEN"}));
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(bar, RGB(141, 141, 141)) << "the test palette's entry 47";
}

TEST_F(SearchWindowsTest, TheFilterPopupsHookTakesTabEnterAndEscWhereverTheFocusIs)
{
    FilterOwner owner;
    CMediaFilterWnd popup;
    ASSERT_NO_FATAL_FAILURE(ShowFilterPopup(owner, popup));
    wordBox.SetFocus();
    uitest::ProcessMessages();

    // Other keys go on to the word box that has the focus.
    uitest::TypeText("ab");
    CString typed;
    wordBox.GetWindowText(typed);
    EXPECT_EQ(typed, "ab");
    // Tab moves the focus into the popup's buttons and down them.
    uitest::PressKey(VK_TAB);
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 101);
    uitest::PressKey(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 104);
    // Enter is OK, from wherever the focus is.
    popup.OnCheck(103);
    popup.OnCheck(108);
    wordBox.SetFocus();
    uitest::PressKey(VK_RETURN);
    EXPECT_FALSE(popup.IsWindowVisible());
    EXPECT_EQ(owner.heard, (std::vector<std::pair<UINT, LPARAM>>{{kSearchFilterClosedMessage, 0},
                                                                 {kSearchFilterMaskMessage, 0x15000}}));
    wordBox.GetWindowText(typed);
    EXPECT_EQ(typed, "ab");

    // Esc cancels without a mask; hidden, the popup takes no keys.
    owner.heard.clear();
    popup.ShowWindow(SW_SHOW);
    uitest::PressKey(VK_ESCAPE);
    EXPECT_FALSE(popup.IsWindowVisible());
    EXPECT_EQ(owner.heard, (std::vector<std::pair<UINT, LPARAM>>{{kSearchFilterClosedMessage, 0}}));
    parent.SetFocus();
    uitest::PressKey(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &parent);
    EXPECT_EQ(owner.heard.size(), 1U);
    owner.DestroyWindow();
}

POINT CentreOf(CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.CenterPoint();
}

TEST_F(SearchWindowsTest, TheFilterPopupsLastKindUntickedGivesNoneTheFocus)
{
    FilterOwner owner;
    CMediaFilterWnd popup;
    ASSERT_NO_FATAL_FAILURE(ShowFilterPopup(owner, popup));
    uitest::ProcessMessages();
    CWnd* sounds = popup.GetDlgItem(103);
    CWnd* maps = popup.GetDlgItem(108);
    CWnd* none = popup.GetDlgItem(kFilterNoneId);
    ASSERT_TRUE(sounds && maps && none);

    uitest::Click(CentreOf(*sounds));
    uitest::Click(CentreOf(*maps));
    uitest::Click(CentreOf(*sounds));
    uitest::ProcessMessages();
    EXPECT_FALSE(popup.GetState().IsChecked(kFilterNoneId));
    EXPECT_EQ(CWnd::GetFocus(), sounds) << "a kind is still ticked";
    uitest::Click(CentreOf(*maps));
    uitest::ProcessMessages();
    EXPECT_TRUE(popup.GetState().IsChecked(kFilterNoneId));
    EXPECT_EQ(CWnd::GetFocus(), none);
    owner.DestroyWindow();
}

TEST_F(SearchWindowsTest, TheFilterPopupsCloseBoxTellsTheOwnerBeforeItCloses)
{
    FilterOwner owner;
    CMediaFilterWnd popup;
    ASSERT_NO_FATAL_FAILURE(ShowFilterPopup(owner, popup));
    uitest::ProcessMessages();
    CRect window;
    popup.GetWindowRect(&window);
    uitest::Click(CPoint(window.left + 13, window.top + 11));
    uitest::ProcessMessages();
    EXPECT_FALSE(popup.IsWindowVisible());
    EXPECT_EQ(owner.closedWith, (std::vector<WPARAM>{SC_CLOSE}));
    EXPECT_EQ(owner.heard, (std::vector<std::pair<UINT, LPARAM>>{{kSearchFilterClosedMessage, 0}})) << "no mask";
    owner.DestroyWindow();
}

TEST_F(SearchWindowsTest, TheFilterPopupsButtonsAndTextsStandOnItsCream)
{
    CMediaFilterWnd popup;
    ASSERT_TRUE(popup.Create(CPoint(200, 40), &parent, nullptr));
    CWnd* sounds = popup.GetDlgItem(103);
    ASSERT_NE(sounds, nullptr);
    constexpr COLORREF kCream = RGB(255, 249, 224);
    const struct {
        UINT message;
        bool cream;
    } cases[] = {{WM_CTLCOLORBTN, true}, {WM_CTLCOLORSTATIC, true}, {WM_CTLCOLOREDIT, false}, {WM_CTLCOLORLISTBOX, false}};
    for (const auto& c : cases) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        const auto brush = reinterpret_cast<HBRUSH>(popup.SendMessage(
            c.message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(sounds->GetSafeHwnd())));
        LOGBRUSH log{};
        ASSERT_TRUE(brush && CBrush::FromHandle(brush)->GetLogBrush(&log)) << c.message;
        EXPECT_EQ((log.lbColor & 0xFFFFFF) == kCream, c.cream) << c.message;
        EXPECT_EQ((dc.GetBkColor() & 0xFFFFFF) == kCream, c.cream) << c.message;
    }
}

} // namespace
