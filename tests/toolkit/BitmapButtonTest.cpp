// The bitmap buttons: which bitmap a state shows, loading, keys, the
// roll-over by capture, and the owner-drawn check boxes and radio buttons
// (toggling on the press, exclusion across nested windows).

#include "support/TestAppPalette.h"
#include "KeyRecordingParent.h"
#include "toolkit/cradiobtn.h"
#include "toolkit/crollbtn.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drawn bitmaps of the program that look different from each other.
constexpr UINT kSearchNormal = 7477;
constexpr UINT kSearchPressed = 7475;
constexpr UINT kSearchChecked = 7476;
constexpr UINT kBackNormal = 7458;
constexpr UINT kBackPressed = 7455;
constexpr UINT kBackRollover = 7457;
constexpr UINT kOkNormal = 7450;  // stands for an unchecked radio image
constexpr UINT kOkPressed = 7449; // and for a checked one
constexpr UINT kMissing = 64999;
// The table window's buttons: one with focused art of its own, one whose
// "focused" bitmap is its normal one.
constexpr UINT kGoToNormal = 7383;
constexpr UINT kGoToPressed = 7381;
constexpr UINT kGoToFocused = 7382;
constexpr UINT kHideNormal = 7377;
constexpr UINT kHidePressed = 7376;

constexpr COLORREF kCream = RGB(255, 249, 224);

// Whether the window's client area shows the bitmap `id` at (0, 0).
bool Shows(CWnd& window, UINT id)
{
    // Draws the bitmap into memory and compares it with the window pixel by pixel, up to the first
    // difference. The part of the window outside the bitmap is not looked at, so a caption beside
    // it does not matter.
    CDib dib(id);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(dib.GetWidth(), dib.GetHeight(), 1, 32, nullptr);
    CBitmap* old = memory.SelectObject(&bitmap);
    dib.Draw(&memory, 0, 0);
    bool same = true;
    for (int y = 0; y < dib.GetHeight() && same; ++y)
        for (int x = 0; x < dib.GetWidth() && same; ++x)
            same = memory.GetPixel(x, y) == uitest::ClientPixel(window.GetSafeHwnd(), x, y);
    // bitmap is destroyed before memory, being declared after it, and GDI does not delete a bitmap
    // that is still selected into a DC, so the old one has to go back first.
    memory.SelectObject(old);
    return same;
}

void Repaint(CWnd& window)
{
    // RDW_UPDATENOW paints before the call returns, so pixels read next are the new ones.
    window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

int Clicks(const RecordingParent& parent, UINT id)
{
    // WM_COMMAND carries the control's id in the low word of wParam and the notification in the
    // high word, so double clicks and other notices are not counted.
    int clicks = 0;
    for (const auto& c : parent.commands)
        clicks += LOWORD(c.wParam) == id && HIWORD(c.wParam) == BN_CLICKED;
    return clicks;
}

TEST(ChooseStateBitmapTest, FirstRuleWithABitmapWins)
{
    constexpr UINT S = ODS_SELECTED, F = ODS_FOCUS, D = ODS_DISABLED;
    const auto has = [](std::initializer_list<int> which) {
        std::array<bool, kButtonBitmapCount> present{};
        for (const int i : which)
            present[static_cast<std::size_t>(i)] = true;
        return present;
    };
    const auto all = has({0, 1, 2, 3, 4, 5, 6, 7});
    const auto normalPressedChecked = has({kButtonNormal, kButtonPressed, kButtonChecked});
    struct Case {
        UINT state;
        BOOL checked;
        std::array<bool, kButtonBitmapCount> present;
        int shown;
    };
    // Being pressed comes before being checked: pressed and checked without a picture for both
    // gives the pressed one. Focus comes before disabled, as F | D shows, and a checked button
    // with no focused picture falls back to the checked one. A focused picture is not used for a
    // press without the focus, which ends at normal. With no bitmaps the answer is -1, so a caller
    // must test it before using it as an index.
    const Case cases[] = {
        {0, FALSE, all, kButtonNormal},
        {S, FALSE, all, kButtonPressed},
        {S | F, TRUE, all, kButtonCheckedPressed},
        {F, TRUE, all, kButtonCheckedFocused},
        {F | D, FALSE, all, kButtonFocused},
        {D, TRUE, all, kButtonCheckedDisabled},
        {D, FALSE, all, kButtonDisabled},
        {0, TRUE, all, kButtonChecked},
        // Falling through to what exists.
        {0, TRUE, has({kButtonNormal}), kButtonNormal}, // checked without a checked bitmap
        {S, TRUE, normalPressedChecked, kButtonPressed},
        {S | F, FALSE, has({kButtonNormal, kButtonFocused}), kButtonFocused},
        {S, FALSE, has({kButtonNormal, kButtonFocused}), kButtonNormal},
        {S | F, FALSE, has({kButtonNormal, kButtonDisabled}), kButtonNormal},
        {S | D, FALSE, has({kButtonNormal, kButtonDisabled}), kButtonDisabled},
        {F, TRUE, normalPressedChecked, kButtonChecked},
        {0, FALSE, has({}), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseStateBitmap(c.state, c.checked, c.present), c.shown) << c.state << " " << c.checked;
}

class DibButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 10 by 10 rectangle is too small for the bitmap; SizeToContent then has to grow the
        // button to the bitmap's 76 by 31.
        ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 20, 20), &parent, 41));
        ASSERT_TRUE(button.LoadStateBitmaps(kSearchNormal, kSearchPressed, 0, 0, kSearchChecked));
        button.SizeToContent();
        uitest::ProcessMessages();
    }
    void TearDown() override { uitest::DiscardPendingMessages(); }

    // Members are destroyed from the last to the first, so the button goes before its parent and
    // the palette outlives both.
    TestAppPalette palette;
    KeyParent parent;
    CDibButton button;
};

TEST_F(DibButtonTest, ShowsTheBitmapOfItsState)
{
    CRect window;
    button.GetWindowRect(&window);
    EXPECT_EQ(window.Size(), CSize(76, 31));
    EXPECT_EQ(window.TopLeft(), CPoint(WindowPoint(parent, 10, 10)));
    EXPECT_TRUE(Shows(button, kSearchNormal));
    button.SetCheck(TRUE);
    // SetCheck marks the button for repainting and returns; the paint itself needs the messages to
    // run.
    uitest::ProcessMessages();
    EXPECT_TRUE(Shows(button, kSearchChecked));
    button.SetState(TRUE); // pressed and checked: no such bitmap, so pressed
    EXPECT_TRUE(Shows(button, kSearchPressed));
    button.SetState(FALSE);
    EXPECT_TRUE(Shows(button, kSearchChecked));
    // A press with the mouse shows the pressed bitmap; the click goes to the owner.
    uitest::MouseDown(uitest::ToScreen(button.GetSafeHwnd(), POINT{30, 15}));
    EXPECT_TRUE(Shows(button, kSearchPressed));
    uitest::MouseUp(uitest::ToScreen(button.GetSafeHwnd(), POINT{30, 15}));
    EXPECT_EQ(Clicks(parent, 41), 1);
}

TEST_F(DibButtonTest, AQuickSecondPressIsAPressWhenTheButtonAsksForIt)
{
    auto doubleClicks = [this] {
        int told = 0;
        for (const auto& c : parent.commands)
            told += LOWORD(c.wParam) == 41 && HIWORD(c.wParam) == BN_DOUBLECLICKED;
        return told;
    };
    const POINT at = uitest::ToScreen(button.GetSafeHwnd(), POINT{30, 15});
    // By default the second press tells the owner of the double click.
    uitest::DoubleClick(at);
    uitest::ProcessMessages();
    EXPECT_EQ(Clicks(parent, 41), 1);
    EXPECT_EQ(doubleClicks(), 1);

    parent.commands.clear();
    button.SetPressOnDoubleClick(true);
    uitest::DoubleClick(at);
    uitest::ProcessMessages();
    EXPECT_EQ(Clicks(parent, 41), 2);
    EXPECT_EQ(doubleClicks(), 0);
    // The second press shows the pressed bitmap like the first, and a
    // release away from the button clicks nothing.
    uitest::MouseDown(at);
    uitest::MouseUp(at);
    // Sent straight to the button, the second press can be looked at while it is held. The press
    // and release just before bring the clicks from 2 to 3, and the release outside the button
    // must leave them there.
    button.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(30, 15));
    EXPECT_TRUE(Shows(button, kSearchPressed));
    uitest::MouseUp(WindowPoint(parent, 300, 300));
    EXPECT_EQ(Clicks(parent, 41), 3);
    EXPECT_TRUE(Shows(button, kSearchNormal));
}

TEST_F(DibButtonTest, AStateBitmapIsReadWhenItIsFirstDrawn)
{
    ASSERT_TRUE(Shows(button, kSearchNormal));
    EXPECT_TRUE(button.IsStateBitmapLoaded(kButtonNormal));
    EXPECT_FALSE(button.IsStateBitmapLoaded(kButtonPressed));
    EXPECT_FALSE(button.IsStateBitmapLoaded(kButtonChecked));
    button.SetState(TRUE);
    EXPECT_TRUE(Shows(button, kSearchPressed));
    EXPECT_TRUE(button.IsStateBitmapLoaded(kButtonPressed));
    EXPECT_FALSE(button.IsStateBitmapLoaded(kButtonChecked));
    button.SetState(FALSE);
    // Loading again forgets what was read.
    ASSERT_TRUE(button.LoadStateBitmaps(kSearchNormal, kSearchPressed));
    // The earlier drawing no longer counts: the new set starts unread, even the normal bitmap that
    // was on the screen a moment ago.
    EXPECT_FALSE(button.IsStateBitmapLoaded(kButtonNormal));
    EXPECT_FALSE(button.IsStateBitmapLoaded(kButtonPressed));
    // Asking for a bitmap reads it just as drawing does, so this call changes what
    // IsStateBitmapLoaded answers.
    EXPECT_NE(button.GetStateBitmap(kButtonPressed), nullptr);
    EXPECT_TRUE(button.IsStateBitmapLoaded(kButtonPressed));
}

TEST_F(DibButtonTest, TheFocusIsMarkedOverTheBitmapAndGoesWithIt)
{
    ASSERT_TRUE(Shows(button, kSearchNormal));
    // The corner is remembered because the mark is drawn inside the edge; a mark that reached the
    // corner would change this pixel.
    const COLORREF corner = uitest::ClientPixel(button.GetSafeHwnd(), 0, 0);
    button.SetFocus();
    EXPECT_FALSE(Shows(button, kSearchNormal)) << "a focus mark is drawn";
    EXPECT_EQ(uitest::ClientPixel(button.GetSafeHwnd(), 0, 0), corner) << "inside the button's edge";
    parent.SetFocus();
    EXPECT_TRUE(Shows(button, kSearchNormal));
    // A toggle button shows it over its checked bitmap too, and a repaint
    // while focused keeps it.
    button.SetCheck(TRUE);
    button.SetFocus();
    Repaint(button);
    EXPECT_FALSE(Shows(button, kSearchChecked));
    parent.SetFocus();
    EXPECT_TRUE(Shows(button, kSearchChecked));
}

TEST_F(DibButtonTest, AButtonFocusedByAMousePressShowsNoMarkUntilTheFocusComesBackAnotherWay)
{
    const POINT at = uitest::ToScreen(button.GetSafeHwnd(), POINT{30, 15});
    uitest::Click(at);
    // The click must have given the button the focus, otherwise the missing mark below would prove
    // nothing.
    ASSERT_EQ(CWnd::GetFocus(), &button);
    EXPECT_TRUE(Shows(button, kSearchNormal));
    // The way the focus came decides: taken away and set again without the mouse it brings the
    // mark, and the click after that finds the button already focused and does not remove it.
    parent.SetFocus();
    button.SetFocus();
    EXPECT_FALSE(Shows(button, kSearchNormal));
    uitest::Click(at); // already focused: the mark stays
    EXPECT_FALSE(Shows(button, kSearchNormal));
}

TEST_F(DibButtonTest, AFocusedBitmapOfItsOwnIsShownWithoutAnotherMark)
{
    struct Case {
        const char* name;
        UINT normal, pressed, focused;
        bool showsFocusedBitmapAlone;
    };
    const Case cases[] = {
        {"focused art", kGoToNormal, kGoToPressed, kGoToFocused, true},
        {"the normal bitmap named as focused", kHideNormal, kHidePressed, kHideNormal, false},
        {"no focused bitmap", kGoToNormal, kGoToPressed, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The button may still have the focus from the case before; it has to lose it so that the
        // normal bitmap can be compared unmarked and SetFocus brings a real change.
        parent.SetFocus();
        ASSERT_TRUE(button.LoadStateBitmaps(c.normal, c.pressed, c.focused));
        button.SizeToContent();
        Repaint(button);
        ASSERT_TRUE(Shows(button, c.normal));
        button.SetFocus();
        // When the focused bitmap is the normal one, or there is none, the mark is drawn over the
        // picture and the comparison fails; with art of its own no mark is added and it matches.
        EXPECT_EQ(Shows(button, c.focused ? c.focused : c.normal), c.showsFocusedBitmapAlone);
    }
}

TEST_F(DibButtonTest, SetCheckRepaintsOnlyOnAChange)
{
    // Nothing may be waiting to be painted at the start, or the update region would not show what
    // SetCheck does. Setting the value it already has must leave the region empty.
    EXPECT_FALSE(button.GetUpdateRect(nullptr));
    button.SetCheck(FALSE);
    EXPECT_FALSE(button.GetUpdateRect(nullptr));
    button.SetCheck(TRUE);
    EXPECT_TRUE(button.GetUpdateRect(nullptr));
    EXPECT_TRUE(button.GetCheck());
}

TEST_F(DibButtonTest, AMissingBitmapFreesAllAndAnswersFalse)
{
    // One missing bitmap empties the whole set: the normal one, which exists, is gone too, and so
    // are those that SetUp had loaded. A later load that succeeds starts afresh.
    EXPECT_FALSE(button.LoadStateBitmaps(kSearchNormal, kMissing));
    for (int i = 0; i < kButtonBitmapCount; ++i)
        EXPECT_EQ(button.GetStateBitmap(i), nullptr);
    EXPECT_FALSE(button.LoadStateBitmaps(kMissing));
    EXPECT_TRUE(button.LoadStateBitmaps(kSearchNormal));
    EXPECT_NE(button.GetStateBitmap(kButtonNormal), nullptr);
    EXPECT_EQ(button.GetStateBitmap(kButtonPressed), nullptr);
}

// A focused button acts as on the desktop: Space holds it down and the
// release clicks; Enter clicks at once, once however long it is held; every
// other key goes on to the parent.
TEST_F(DibButtonTest, SpaceAndEnterPressAFocusedButtonAndOtherKeysGoToTheParent)
{
    button.SetFocus();
    uitest::KeyDown(VK_SPACE);
    uitest::ProcessMessages();
    EXPECT_TRUE(button.GetState() & BST_PUSHED);
    EXPECT_EQ(Clicks(parent, 41), 0) << "the press alone does not click";
    uitest::KeyUp(VK_SPACE);
    uitest::ProcessMessages();
    EXPECT_EQ(Clicks(parent, 41), 1);
    EXPECT_FALSE(button.GetState() & BST_PUSHED);

    uitest::KeyDown(VK_RETURN);
    // The third argument makes this a repeat of a key already held. The first press clicked,
    // taking the count from 1 to 2, and the repeat must add nothing.
    uitest::KeyDown(VK_RETURN, 0, true);
    uitest::KeyUp(VK_RETURN);
    uitest::ProcessMessages();
    EXPECT_EQ(Clicks(parent, 41), 2);

    uitest::PressKey(VK_RIGHT);
    uitest::PressKey(VK_F2);
    uitest::ProcessMessages();
    EXPECT_EQ(parent.KeyDowns(), (std::vector<WPARAM>{VK_RIGHT, VK_F2}));
    EXPECT_EQ(Clicks(parent, 41), 2);
}

TEST_F(DibButtonTest, ADisabledButtonIsNotPressedByKeys)
{
    // The focus comes first because a disabled window does not take it; without it the keys would
    // not be aimed at the button.
    button.SetFocus();
    button.EnableWindow(FALSE);
    for (const UINT key : {VK_SPACE, VK_RETURN})
        uitest::PressKey(key);
    uitest::ProcessMessages();
    EXPECT_EQ(Clicks(parent, 41), 0);
}

class RollButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(100, 100, 152, 152), &parent, 42));
        ASSERT_TRUE(button.LoadStateBitmaps(kBackNormal, kBackPressed));
        // Loading the state bitmaps drops the roll-over image, so it has to be loaded after them.
        ASSERT_TRUE(button.LoadRollImage(kBackRollover));
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        // A test may end with the pointer still over the button, as the press test does; the
        // capture it holds would otherwise reach into the next test.
        ReleaseCapture();
        uitest::DiscardPendingMessages();
    }
    POINT At(int x, int y) { return uitest::ToScreen(button.GetSafeHwnd(), POINT{x, y}); }

    TestAppPalette palette;
    RecordingParent parent;
    CRollButton button;
};

TEST_F(RollButtonTest, HoverTakesTheCaptureAndShowsTheRollOver)
{
    EXPECT_TRUE(Shows(button, kBackNormal));
    uitest::MouseMove(At(20, 20));
    uitest::ProcessMessages();
    EXPECT_EQ(CWnd::GetCapture(), &button);
    EXPECT_TRUE(Shows(button, kBackRollover));
    uitest::MouseMove(At(30, 30)); // still inside
    EXPECT_EQ(CWnd::GetCapture(), &button);
    // The button is 52 wide, so 80 lies beside it. It hears of this move because it holds the
    // capture, and that is how it learns that the pointer has left.
    uitest::MouseMove(At(80, 30)); // outside: the capture goes
    uitest::ProcessMessages();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(Shows(button, kBackNormal));
}

TEST_F(RollButtonTest, APressShowsPressedAndTheReleaseClicksAndLetsGo)
{
    uitest::MouseMove(At(20, 20));
    uitest::MouseDown(At(20, 20));
    EXPECT_TRUE(Shows(button, kBackPressed));
    // The pointer is still over the button, yet the release gives up the capture and the roll-over
    // picture goes with it, back to the normal one.
    uitest::MouseUp(At(20, 20));
    uitest::ProcessMessages();
    EXPECT_EQ(Clicks(parent, 42), 1);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(Shows(button, kBackNormal));
    uitest::MouseMove(At(21, 20)); // the next move takes it again
    EXPECT_EQ(CWnd::GetCapture(), &button);
}

TEST_F(RollButtonTest, TheFocusIsMarkedOverTheRollOverToo)
{
    button.SetFocus();
    uitest::MouseMove(At(20, 20));
    uitest::ProcessMessages();
    ASSERT_EQ(CWnd::GetCapture(), &button);
    EXPECT_FALSE(Shows(button, kBackRollover));
    // Losing the focus does not end the hover: the roll-over image stays, now without the mark.
    parent.SetFocus();
    uitest::ProcessMessages();
    EXPECT_TRUE(Shows(button, kBackRollover));
}

TEST_F(RollButtonTest, RollImageComesAfterTheStateBitmaps)
{
    EXPECT_TRUE(button.HasRollImage());
    EXPECT_TRUE(button.LoadStateBitmaps(kBackNormal, kBackPressed));
    EXPECT_FALSE(button.HasRollImage());
    EXPECT_FALSE(button.LoadRollImage(kMissing));
    EXPECT_FALSE(button.HasRollImage());
}

// Radio buttons r1 and r2 in a container, r3 in a window nested in it.
class RadioButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(container.Create(nullptr, "container", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1));
        ASSERT_TRUE(nested.Create(nullptr, "nested", WS_CHILD | WS_VISIBLE, CRect(0, 150, 400, 300), &container, 2));
        MakeRadio(r1, container, 11, 10);
        MakeRadio(r2, container, 12, 50);
        MakeRadio(r3, nested, 13, 10);
        uitest::ProcessMessages();
    }
    void TearDown() override { uitest::DiscardPendingMessages(); }
    void MakeRadio(CRadioButton& radio, CWnd& in, UINT id, int y)
    {
        // A failed ASSERT in this helper ends the helper and not SetUp, but GoogleTest still skips
        // the test's body after a fatal failure in SetUp.
        ASSERT_TRUE(radio.Create("Radio", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, y, 200, y + 20), &in, id));
        ASSERT_TRUE(radio.LoadStateBitmaps(kOkNormal, kOkPressed));
    }
    void Press(CRadioButton& radio) { uitest::Click(uitest::ToScreen(radio.GetSafeHwnd(), POINT{5, 5})); }

    TestAppPalette palette;
    RecordingParent parent;
    CWnd container;
    CWnd nested;
    // Declared last, the radio buttons are destroyed before the windows that hold them.
    CRadioButton r1, r2, r3;
};

TEST_F(RadioButtonTest, PressingOneUnchecksTheOthersBelowItsParentAtAnyDepth)
{
    EXPECT_TRUE(r1.IsRadio());
    EXPECT_EQ(r1.GetBoxSize(), CSize(62, 20));
    EXPECT_TRUE(Shows(r1, kOkNormal));
    // r3 is pressed first so that there is a checked button one level deeper for r2 to find; r2's
    // search starts at the container and goes down into the nested window.
    Press(r3);
    EXPECT_TRUE(r3.GetChecked());
    Press(r2);
    EXPECT_TRUE(r2.GetChecked());
    EXPECT_FALSE(r3.GetChecked()); // nested below r2's parent
    uitest::ProcessMessages();
    EXPECT_TRUE(Shows(r2, kOkPressed));
    EXPECT_TRUE(Shows(r3, kOkNormal));
    Press(r1);
    EXPECT_TRUE(r1.GetChecked());
    EXPECT_FALSE(r2.GetChecked());
    // Pressing the checked one changes nothing.
    Press(r1);
    EXPECT_TRUE(r1.GetChecked());
    // r3's parent is the nested window: r1 above it keeps its state.
    Press(r3);
    EXPECT_TRUE(r3.GetChecked());
    // Two radio buttons are checked now: r3 searches below the nested window, where r1 is not.
    EXPECT_TRUE(r1.GetChecked());
}

TEST_F(RadioButtonTest, ExclusionMessagesAnswerOnlyFromCheckedRadios)
{
    r1.SetChecked(TRUE);
    CRadioButton* found = nullptr;
    // kRadioFindChecked takes the address of a pointer: a checked radio button writes itself there
    // and answers 1, an unchecked one answers 0 and leaves the pointer alone.
    EXPECT_EQ(r1.SendMessage(kRadioFindChecked, 0, reinterpret_cast<LPARAM>(&found)), 1);
    EXPECT_EQ(found, &r1);
    // lParam names the button that keeps its check. Sent to that button itself the message changes
    // nothing and answers 0; sent to r1 with r2 named, it unchecks r1 and answers 1.
    EXPECT_EQ(r1.SendMessage(kRadioUncheckOthers, 0, reinterpret_cast<LPARAM>(&r1)), 0);
    EXPECT_TRUE(r1.GetChecked());
    EXPECT_EQ(r1.SendMessage(kRadioUncheckOthers, 0, reinterpret_cast<LPARAM>(&r2)), 1);
    EXPECT_FALSE(r1.GetChecked());
    // Cleared again, as the address left from the first question would hide whether the second one
    // wrote anything.
    found = nullptr;
    EXPECT_EQ(r1.SendMessage(kRadioFindChecked, 0, reinterpret_cast<LPARAM>(&found)), 0);
    EXPECT_EQ(found, nullptr);
}

class CheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(box.Create("Sound", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(20, 20, 220, 36), &parent, 21));
        ASSERT_TRUE(box.LoadStateBitmaps(kOkNormal));
        ASSERT_TRUE(plain.Create("", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(20, 60, 220, 76), &parent, 22));
        ASSERT_TRUE(plain.LoadStateBitmaps(kOkNormal));
        uitest::ProcessMessages();
    }
    void TearDown() override { uitest::DiscardPendingMessages(); }
    COLORREF Pixel(CWnd& w, int x, int y) { return uitest::ClientPixel(w.GetSafeHwnd(), x, y); }

    TestAppPalette palette;
    RecordingParent parent;
    CRadioButton box;
    CRadioButton plain;
};

TEST_F(CheckBoxTest, TogglesOnThePressAndARepaintWhileHeldDoesNotToggleAgain)
{
    EXPECT_FALSE(box.IsRadio());
    // The button is asked for as BS_AUTOCHECKBOX but made owner-drawn, so Windows neither draws
    // nor toggles it; the class keeps the checked state itself.
    EXPECT_EQ(box.GetButtonStyle() & BS_TYPEMASK, BS_OWNERDRAW);
    // The box is a square as high as the button, 36 - 20 = 16; the bitmap loaded in SetUp does not
    // set its size, as it does for a radio button.
    EXPECT_EQ(box.GetBoxSize(), CSize(16, 16));
    EXPECT_EQ(Pixel(box, 8, 8), kCream);
    EXPECT_EQ(Pixel(box, 0, 5), RGB(0, 0, 0)); // the frame
    const POINT at = uitest::ToScreen(box.GetSafeHwnd(), POINT{8, 8});
    uitest::MouseDown(at);
    EXPECT_TRUE(box.GetChecked());
    EXPECT_EQ(Pixel(box, 8, 8), RGB(0, 0, 0)); // the cross
    // Toggling belongs to the press and not to the drawing: three paints while the button is held
    // must leave the check as the press set it.
    for (int i = 0; i < 3; ++i) {
        Repaint(box);
        uitest::ProcessMessages();
    }
    EXPECT_TRUE(box.GetChecked());
    EXPECT_EQ(Clicks(parent, 21), 0);
    uitest::MouseUp(at);
    EXPECT_TRUE(box.GetChecked());
    // The owner hears of the change at the release, when the check has already been changed, so it
    // can read the new state.
    EXPECT_EQ(Clicks(parent, 21), 1);
    uitest::Click(at);
    EXPECT_FALSE(box.GetChecked());
    Repaint(box);
    EXPECT_EQ(Pixel(box, 8, 8), kCream);
}

TEST_F(CheckBoxTest, TheFocusIsMarkedBesideTheCaptionOrInsideACaptionlessBox)
{
    constexpr int kBox = 16; // the box is as wide as the button is high
    const auto image = [this](CWnd& w, int from, int to) {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = from; x < to; ++x)
                pixels.push_back(Pixel(w, x, y));
        return pixels;
    };
    const auto captionBefore = image(box, kBox, 200);
    const auto boxBefore = image(box, 0, kBox);
    const auto plainBefore = image(plain, 0, 200);
    box.SetFocus();
    EXPECT_NE(image(box, kBox, 200), captionBefore);
    EXPECT_EQ(image(box, 0, kBox), boxBefore) << "a caption's mark is beside the box";
    plain.SetFocus();
    EXPECT_EQ(image(box, kBox, 200), captionBefore) << "the mark goes with the focus";
    EXPECT_NE(image(plain, 0, 200), plainBefore) << "no caption: the mark is in the box";
    // A press draws the box again and the mark with it; it leaves with the focus.
    uitest::Click(uitest::ToScreen(plain.GetSafeHwnd(), POINT{8, 8}));
    ASSERT_TRUE(plain.GetChecked());
    // Kept with the mark in it, to make sure that there was a mark to remove when the focus moves
    // away.
    const auto checkedFocused = image(plain, 0, 200);
    box.SetFocus();
    const auto checkedUnfocused = image(plain, 0, 200);
    EXPECT_NE(checkedFocused, checkedUnfocused);
    Repaint(plain);
    EXPECT_EQ(image(plain, 0, 200), checkedUnfocused) << "nothing of the mark is left behind";
}

// Space toggles a focused check box and checks a focused radio button;
// Enter is not theirs: it goes on to the parent, whose Enter it is (the
// search panel searches, a dialog presses its default button).
TEST(DrawnCheckKeysTest, SpaceChecksAndEnterGoesToTheParent)
{
    TestAppPalette palette;
    KeyParent parent;
    CRadioButton box;
    CRadioButton radio;
    ASSERT_TRUE(box.Create("Sound", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(20, 20, 220, 36), &parent, 21));
    ASSERT_TRUE(box.LoadStateBitmaps(kOkNormal));
    ASSERT_TRUE(radio.Create("Radio", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(20, 50, 220, 70), &parent, 22));
    ASSERT_TRUE(radio.LoadStateBitmaps(kOkNormal, kOkPressed));
    uitest::ProcessMessages();
    // The clicks are running totals for a button, so an unchanged number means that the key gave
    // no click. Space on a radio button that is already checked leaves it checked but still
    // clicks: 1, then 2.
    const struct {
        CRadioButton* button;
        UINT key;
        bool checked;
        int clicks;
    } presses[] = {
        {&box, VK_SPACE, true, 1},    {&box, VK_RETURN, true, 1}, {&box, VK_SPACE, false, 2},
        {&radio, VK_RETURN, false, 0}, {&radio, VK_SPACE, true, 1}, {&radio, VK_SPACE, true, 2},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(testing::Message() << p.button->GetDlgCtrlID() << " key " << p.key);
        p.button->SetFocus();
        uitest::PressKey(p.key);
        uitest::ProcessMessages();
        EXPECT_EQ(p.button->GetChecked() != FALSE, p.checked);
        EXPECT_EQ(Clicks(parent, static_cast<UINT>(p.button->GetDlgCtrlID())), p.clicks);
    }
    // One Enter comes from the check box and one from the radio button; the four presses of Space
    // stay with the buttons.
    EXPECT_EQ(parent.KeyDowns(), (std::vector<WPARAM>{VK_RETURN, VK_RETURN}));
    uitest::DiscardPendingMessages();
}

TEST(RadioButtonCreateTest, StyleChoosesRadioOrCheckBoxAndIndent)
{
    TestAppPalette palette;
    RecordingParent parent;
    struct Case {
        DWORD style;
        bool radio;
        bool indented;
    };
    const Case cases[] = {
        {BS_RADIOBUTTON, true, false},
        {BS_AUTORADIOBUTTON, true, false},
        {BS_AUTOCHECKBOX, false, false},
        {BS_CHECKBOX, false, false},
        {BS_AUTOCHECKBOX | kRadioIndentCaption, false, true},
    };
    for (const Case& c : cases) {
        CRadioButton button;
        ASSERT_TRUE(button.Create("WORDS", WS_CHILD | WS_VISIBLE | c.style, CRect(0, 0, 200, 16), &parent, 5));
        EXPECT_EQ(button.IsRadio() != FALSE, c.radio) << c.style;
        EXPECT_EQ(button.GetStyle() & WS_POPUP, 0u);
        EXPECT_TRUE(button.GetStyle() & WS_CLIPSIBLINGS);
        // After the box (a check box's is as wide as the button is high; a
        // radio button here has no bitmap) the button is cream up to its
        // caption, which starts 4 pixels later, 44 when indented.
        button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const int box = c.radio ? 0 : 16;
        int firstInk = -1;
        // Goes column by column from the left, so the first pixel that is not cream gives the left
        // edge of the caption's text. With no text found firstInk stays -1 and the first check
        // fails.
        for (int x = box; x < 200 && firstInk < 0; ++x)
            for (int y = 0; y < 16 && firstInk < 0; ++y)
                if (uitest::ClientPixel(button.GetSafeHwnd(), x, y) != kCream)
                    firstInk = x;
        // A check box's text starts at 16 + 4 = 20, or at 16 + 44 = 60 when indented, and a radio
        // button's at 0 + 4 = 4. The range of three pixels allows for a blank edge before the
        // first letter.
        const int caption = box + (c.indented ? 44 : 4);
        EXPECT_GE(firstInk, caption) << c.style;
        EXPECT_LT(firstInk, caption + 3) << c.style;
    }
}

} // namespace
