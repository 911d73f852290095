// The toolbar and the status line in the frame on the offscreen platform:
// what they draw, where the buttons go, and how the toolbar answers the
// frame and the presses on its buttons.

#include "shell/OnlineStatusButton.h"
#include "shell/cstatwin.h"
#include "shell/cvttlbr.h"
#include "shell/rules/ToolbarLayout.h"
#include "toolkit/OwnedMessages.h"
#include "platform/ui/VirtualKeys.h"

#include "FrameTestSupport.h"

namespace {

constexpr COLORREF kCaptionColour = RGB(201, 191, 146); // application palette 58
constexpr COLORREF kButtonAreaColour = RGB(175, 169, 116); // 38
constexpr COLORREF kActiveColour = RGB(96, 56, 83); // 22

// Gives the tests short access to the toolbar. The helpers go through the frame, so MakeFrame has
// to run before any of them is used.
class ToolbarWindowTest : public FrameTest {
protected:
    CVTToolbar& Toolbar() { return *frame->GetToolbar(); }
    COLORREF ToolbarPixel(int x, int y) { return uitest::ClientPixel(Toolbar().m_hWnd, x, y); }
    // Clicks the centre of the button in screen coordinates, so the press goes through the
    // platform's mouse handling and not straight to a handler. The messages are processed before
    // it returns, and the caller can check the result at once.
    void Press(int button)
    {
        CWnd* window = Toolbar().GetButton(button);
        const CRect rect = ChildRect(window);
        uitest::Click(uitest::ToScreen(window->m_hWnd, {rect.Width() / 2, rect.Height() / 2}));
        uitest::ProcessMessages();
    }
    // Counts the pixels of a window that differ from `background`.
    static int CountOtherPixels(HWND window, const CRect& area, COLORREF background)
    {
        // The right and bottom edges of the area are excluded, as usual for a CRect, so a 52 by 52
        // area gives at most 2704.
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += uitest::ClientPixel(window, x, y) != background ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(ToolbarWindowTest, FrameDrawsItsToolbarAndStatusLine)
{
    MakeFrame();
    SendOwnedMessage<VTM_SETCAPTION>(frame, 0, std::make_unique<CString>("Atlas"));
    SendOwnedMessage<VTM_STATUSTEXT>(frame, 0, std::make_unique<CString>("A map of the world"));
    uitest::ProcessMessages();
    // Paints the frame and all its children at once, so that the pixels read below show the
    // caption and status text just sent.
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    CRect client;
    Toolbar().GetClientRect(&client);
    ASSERT_EQ(client.Height(), CVTToolbar::kHeight);
    // The sizes come from the real button windows and go through the same LayOutToolbar rule, so
    // the checks below compare the windows with the rule and not with fixed coordinates.
    ToolbarButtonSizes sizes;
    sizes.search = ChildRect(Toolbar().GetButton(1)).Size();
    sizes.dictionary = ChildRect(Toolbar().GetButton(2)).Size();
    // Maps the layout's slots, from left to right, to button numbers. They are not in numeric
    // order: slot 2 holds button 7 and slot 4 holds button 5.
    const int largeIds[] = {3, 4, 7, 6, 5, 8};
    for (std::size_t k = 0; k < 6; ++k)
        sizes.large[k] = ChildRect(Toolbar().GetButton(largeIds[k])).Size();
    EXPECT_EQ(sizes.search, CSize(76, 31));
    EXPECT_EQ(sizes.large[0], CSize(52, 52));
    const ToolbarPlacement placement = LayOutToolbar(client.Width(), sizes);
    EXPECT_EQ(Toolbar().GetCaptionWidth(), placement.captionWidth);
    EXPECT_EQ(frame->GetToolbarButtonsLeft(), placement.buttonsLeft);
    EXPECT_EQ(ChildRect(Toolbar().GetButton(1)).TopLeft(), placement.search);
    EXPECT_EQ(ChildRect(Toolbar().GetButton(2)).TopLeft(), placement.dictionary);
    for (std::size_t k = 0; k < 6; ++k) {
        CWnd* button = Toolbar().GetButton(largeIds[k]);
        EXPECT_EQ(ChildRect(button).TopLeft(), placement.large[k]) << largeIds[k];
        EXPECT_TRUE(Visible(button)) << largeIds[k];
        // The button shows its picture, not the toolbar's background.
        EXPECT_GT(CountOtherPixels(button->m_hWnd, CRect(0, 0, 52, 52), kButtonAreaColour), 1000) << largeIds[k];
    }

    // Caption area, the black strip by the tab buttons, the button area and
    // the line along the bottom.
    EXPECT_EQ(ToolbarPixel(0, 0), kCaptionColour);
    // The layout starts the tab buttons at captionWidth + 1, which leaves this one column
    // uncovered.
    EXPECT_EQ(ToolbarPixel(placement.captionWidth, 40), RGB(0, 0, 0));
    EXPECT_EQ(ToolbarPixel(client.right - 2, 2), kButtonAreaColour);
    EXPECT_EQ(ToolbarPixel(client.right - 2, client.bottom - 1), RGB(0, 0, 0));
    // The caption is written inside the caption picture's lens.
    const int middle = placement.captionWidth / 2;
    // The area is 120 by 30 pixels around the middle of the caption area. A red part below 80
    // counts as dark, which the caption colour with its 201 does not.
    const CRect lens(middle - 60, 14, middle + 60, 44);
    int dark = 0;
    for (int y = lens.top; y < lens.bottom; ++y)
        for (int x = lens.left; x < lens.right; ++x)
            dark += GetRValue(ToolbarPixel(x, y)) < 80 ? 1 : 0;
    EXPECT_GT(dark, 100);
    // The article window's button carries the active frame.
    const CRect article = ChildRect(Toolbar().GetButton(4));
    // The active frame is painted by the toolbar outside the button's own window, so it is looked
    // for two pixels to the left of the button.
    EXPECT_EQ(ToolbarPixel(article.left - 2, article.top + 20), kActiveColour);

    // The status line: a black line along its top and the text on white.
    CStatusWin* status = frame->GetStatusWin();
    CRect statusRect = ChildRect(status);
    CRect frameClient;
    frame->GetClientRect(&frameClient);
    // The status line takes the bottom 16 pixels of the frame's client area over its full width.
    EXPECT_EQ(statusRect, CRect(0, frameClient.bottom - 16, frameClient.right, frameClient.bottom));
    EXPECT_EQ(uitest::ClientPixel(status->m_hWnd, 10, 0), RGB(0, 0, 0));
    EXPECT_EQ(uitest::ClientPixel(status->m_hWnd, statusRect.Width() - 3, 8), RGB(255, 255, 255));
    // The area begins at row 2, so the black line along the top cannot be counted as text.
    EXPECT_GT(CountOtherPixels(status->m_hWnd, CRect(5, 2, 150, 14), RGB(255, 255, 255)), 20);
}

TEST_F(ToolbarWindowTest, ActiveFrameAndTabButtonsFollowTheFrame)
{
    MakeFrame();
    const CRect article = ChildRect(Toolbar().GetButton(4));
    // The window number travels in wParam. The table window shares button 4, while the media
    // window has no button and gives 0, which must also wipe the frame drawn around the button
    // that was active before.
    Toolbar().SendMessage(VTM_ACTIVEWINDOW, IDW_TABLE, 0);
    EXPECT_EQ(Toolbar().GetActiveButton(), 4);
    Toolbar().SendMessage(VTM_ACTIVEWINDOW, IDW_MEDIA, 0);
    EXPECT_EQ(Toolbar().GetActiveButton(), 0);
    EXPECT_EQ(ToolbarPixel(article.left - 2, article.top + 20), kButtonAreaColour);
    Toolbar().SendMessage(VTM_ACTIVEWINDOW, IDW_ATLAS, 0);
    const CRect atlas = ChildRect(Toolbar().GetButton(6));
    // The right edge of a CRect lies already outside the button, so right + 1 is the second pixel
    // beyond it, the mirror image of left - 2.
    EXPECT_EQ(ToolbarPixel(atlas.right + 1, atlas.top + 20), kActiveColour);

    // A press names one tab, 1 or 2. The value 3 presses neither of them, though in VTM_TABCLOSED
    // it releases both.
    Toolbar().SendMessage(VTM_TABPRESSED, 0, 3);
    EXPECT_FALSE(Toolbar().IsTabButtonChecked(1));
    EXPECT_FALSE(Toolbar().IsTabButtonChecked(2));
    Toolbar().SendMessage(VTM_TABPRESSED, 0, 1);
    // The message by itself does not release the other tab's button, so both are down here. It is
    // a click going through the frame that leaves only one down.
    Toolbar().SendMessage(VTM_TABPRESSED, 0, 2);
    EXPECT_TRUE(Toolbar().IsTabButtonChecked(1));
    EXPECT_TRUE(Toolbar().IsTabButtonChecked(2));
    Toolbar().SendMessage(VTM_TABCLOSED, 0, 3);
    EXPECT_FALSE(Toolbar().IsTabButtonChecked(1));
    EXPECT_FALSE(Toolbar().IsTabButtonChecked(2));

    // The drop targets of a dragged word: the Dictionary and the Search button.
    EXPECT_EQ(Toolbar().GetLookupButtonKind(Toolbar().GetButton(2)->m_hWnd), LookupTarget::Dictionary);
    EXPECT_EQ(Toolbar().GetLookupButtonKind(Toolbar().GetButton(1)->m_hWnd), LookupTarget::Search);
    EXPECT_EQ(Toolbar().GetLookupButtonKind(Toolbar().m_hWnd), LookupTarget::None);
    EXPECT_EQ(Toolbar().GetLookupButtonKind(nullptr), LookupTarget::None);
}

TEST_F(ToolbarWindowTest, PressesBecomeCommandsToTheFrame)
{
    MakeFrame();
    // The two tabs exclude each other when opened by a click: the press on Dictionary must hide
    // the Search tab and release its button as well as open its own.
    Press(CVTToolbar::kSearchButton);
    EXPECT_TRUE(Toolbar().IsTabButtonChecked(1));
    EXPECT_TRUE(Visible(frame->GetSearchTab()));
    Press(CVTToolbar::kDictionaryButton);
    EXPECT_FALSE(Toolbar().IsTabButtonChecked(1));
    EXPECT_TRUE(Toolbar().IsTabButtonChecked(2));
    EXPECT_TRUE(Visible(frame->GetDictionaryTab()));
    EXPECT_FALSE(Visible(frame->GetSearchTab()));

    Press(CVTToolbar::kAtlasButton);
    EXPECT_EQ(frame->GetCurrentMainWindow(), frame->GetAtlasWindow());
    EXPECT_EQ(Toolbar().GetActiveButton(), CVTToolbar::kAtlasButton);
    // Going back from the atlas to the article shows that the command really changes the main
    // window, whichever one the frame began with.
    Press(CVTToolbar::kArticleButton);
    EXPECT_EQ(frame->GetCurrentMainWindow(), frame->GetArticleWindow());
}

// From the keyboard alone: Tab from the frame comes to the toolbar's
// buttons from the left, and a focused button acts on Space and on Enter.
TEST_F(ToolbarWindowTest, TheKeyboardReachesAndPressesTheButtons)
{
    MakeFrame();
    frame->SetFocus();
    // Buttons 1 to 4 in this order, one Tab each, starting from the focus on the frame itself.
    const int order[] = {CVTToolbar::kSearchButton, CVTToolbar::kDictionaryButton, 3, CVTToolbar::kArticleButton};
    for (const int id : order) {
        uitest::PressKey(VK_TAB);
        uitest::ProcessMessages();
        EXPECT_EQ(CWnd::GetFocus(), Toolbar().GetButton(id)) << id;
    }
    // The focus is set directly from here on, as only the keys that press a button are in
    // question. Atlas answers Space, then Article answers Enter, so each key has to bring about a
    // visible change.
    Toolbar().GetButton(CVTToolbar::kAtlasButton)->SetFocus();
    uitest::PressKey(VK_SPACE);
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetCurrentMainWindow(), frame->GetAtlasWindow());
    Toolbar().GetButton(CVTToolbar::kArticleButton)->SetFocus();
    uitest::PressKey(VK_RETURN);
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetCurrentMainWindow(), frame->GetArticleWindow());
    Toolbar().GetButton(CVTToolbar::kSearchButton)->SetFocus();
    uitest::PressKey(VK_SPACE);
    uitest::ProcessMessages();
    EXPECT_TRUE(Toolbar().IsTabButtonChecked(1));
    EXPECT_TRUE(Visible(frame->GetSearchTab()));
}

TEST_F(ToolbarWindowTest, SearchRefusedWithoutDiscOneIsReleasedAgain)
{
    // One drive holds both discs; disc 2 goes in.
    volumes.drives.pop_back();
    // The drive is removed before the locator runs, so that it finds a single drive and lets both
    // discs share it. The next assertion makes sure of that before the frame is built.
    ASSERT_TRUE(locator.LocateDataAndCDs());
    ASSERT_TRUE(locator.DiscsShareDrive());
    MakeFrame();
    // Plays the user at the disc prompt: disc 2 goes into the drive first and OK is given second,
    // so that the new disc is there when the swap looks at the drive.
    uitest::SetModalDialogHandler([this](CDialog& prompt) {
        volumes.Insert("/dev/sr0", "/media/VTD2400/", "VTD2400");
        prompt.EndDialog(IDOK);
    });
    ASSERT_EQ(frame->EnsureDisc(2), 2);
    // Taken away so that a later prompt, such as one for disc 1, is not answered by putting disc 2
    // in again.
    uitest::SetModalDialogHandler(nullptr);
    ASSERT_FALSE(frame->IsDiscAvailable(1));

    // The click itself would press the button down. With disc 1 out of reach the tab does not
    // open, and the button must not stay down without its tab.
    Press(CVTToolbar::kSearchButton);
    EXPECT_FALSE(Toolbar().IsTabButtonChecked(1));
    EXPECT_FALSE(Visible(frame->GetSearchTab()));
    Press(CVTToolbar::kDictionaryButton);
    EXPECT_FALSE(Toolbar().IsTabButtonChecked(2));
    // Asking for the Search tab by message has to end the same way as the click: the button stays
    // up.
    frame->SendMessage(VTM_SEARCHTABAGAIN, 0, 0);
    EXPECT_FALSE(Toolbar().IsTabButtonChecked(1));
}

TEST_F(ToolbarWindowTest, CaptionsAreFittedAndKeptUntilReplaced)
{
    MakeFrame();
    // Sent straight to the toolbar, so the fitting is tested without the frame passing the caption
    // on.
    SendOwnedMessage<VTM_SETCAPTION>(&Toolbar(), 0, std::make_unique<CString>("Atlas"));
    const int shortHeight = Toolbar().GetCaptionFontHeight();
    SendOwnedMessage<VTM_SETCAPTION>(&Toolbar(), 0, std::make_unique<CString>("The History of Science and Technology"));
    EXPECT_LT(Toolbar().GetCaptionFontHeight(), shortHeight);
    EXPECT_GT(Toolbar().GetCaptionBaseline(), 0);
    // No caption: the text goes, the fitted font stays.
    const int longHeight = Toolbar().GetCaptionFontHeight();
    // An lParam of 0 carries no string, which clears the caption and does not start a new fitting.
    Toolbar().SendMessage(VTM_SETCAPTION, 0, 0);
    EXPECT_EQ(Toolbar().GetCaption(), nullptr);
    EXPECT_EQ(Toolbar().GetCaptionFontHeight(), longHeight);
}

TEST_F(ToolbarWindowTest, PlusButtonShowsTheOnlineState)
{
    MakeFrame();
    auto* plus = dynamic_cast<COnlineStatusButtonBase*>(Toolbar().GetButton(CVTToolbar::kPlusButton));
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(plus->GetIdlePicture(), nullptr);
    ASSERT_NE(plus->GetBusyStrip(), nullptr);
    // The busy strip holds its pictures side by side, each as wide as the idle picture.
    EXPECT_EQ(plus->GetBusyStrip()->GetWidth(), COnlineStatusButtonBase::kBusyFrames * plus->GetIdlePicture()->GetWidth());
    plus->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Half the width serves for both directions, which lands near the middle of a roughly square
    // lamp drawn at 0, 0.
    const int half = plus->GetIdlePicture()->GetWidth() / 2;
    // The idle lamp is green, at the button's top-left corner.
    const COLORREF lamp = uitest::ClientPixel(plus->m_hWnd, half, half);
    EXPECT_GT(GetGValue(lamp), GetRValue(lamp));
}
