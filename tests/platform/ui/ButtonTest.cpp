// Buttons: clicks by mouse and keyboard (through a group box around them
// too), the automatic check boxes and radio buttons, and owner-drawn
// buttons with their draw requests.

#include "ControlTestSupport.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CDC.h"
#include "platform/ui/SysColors.h"

using namespace control_test;

namespace {

using ButtonTest = ControlTest;

// Puts button controls under a recording parent window, feeds them synthetic mouse and key input,
// and checks both the button's own state and the WM_COMMAND notifications the parent collected.
// The two owner-drawn subclasses store what they see inside DrawItem, so a test can examine the
// drawing after the input is over. Creation only queues the first paint, so tests that look at
// drawing pump messages before they check it. Each test declares its parent ahead of its buttons,
// so the buttons are destroyed first.
class OwnerDrawnButton : public CButton {
public:
    // Copies the struct because the pointer is good only during the call; the hDC in a stored copy
    // must not be drawn on later.
    void DrawItem(LPDRAWITEMSTRUCT item) override { requests.push_back(*item); }
    std::vector<DRAWITEMSTRUCT> requests;
};

TEST_F(ButtonTest, OwnerDrawnButtonsAreAskedToDrawPressedAndFocusedStates)
{
    ParentWnd parent;
    OwnerDrawnButton button;
    ASSERT_TRUE(button.Create("Go", WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 70, 40), &parent, 21));
    uitest::ProcessMessages();
    ASSERT_FALSE(button.requests.empty());
    // A copy, not a reference, since the vector is cleared below. The last request is taken
    // because the number of first paints is not fixed.
    const DRAWITEMSTRUCT first = button.requests.back();
    EXPECT_EQ(first.CtlType, ODT_BUTTON);
    EXPECT_EQ(first.CtlID, 21u);
    EXPECT_EQ(first.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(first.itemState, 0u);
    EXPECT_EQ(first.hwndItem, button.GetSafeHwnd());
    // The item rectangle is in the button's client coordinates: 10..70 by 10..40 in the parent
    // becomes 0..60 by 0..30.
    EXPECT_EQ(CRect(first.rcItem), CRect(0, 0, 60, 30));
    EXPECT_EQ(parent.Of(WM_DRAWITEM).size(), button.requests.size()) << "the request came through the owner";

    // Emptied so that indexes 0 and 1 below belong to the press alone.
    button.requests.clear();
    uitest::MouseDown(At(button, 5, 5));
    ASSERT_GE(button.requests.size(), 2u);
    // Focus arrives before the pressed look, so the first request carries ODS_FOCUS alone and the
    // second adds ODS_SELECTED.
    EXPECT_EQ(button.requests[0].itemAction, ODA_FOCUS);
    EXPECT_EQ(button.requests[0].itemState, ODS_FOCUS);
    EXPECT_EQ(button.requests[1].itemAction, ODA_SELECT);
    EXPECT_EQ(button.requests[1].itemState, ODS_SELECTED | ODS_FOCUS);
    // Masked because GetState also reports other bits, such as focus.
    EXPECT_EQ(button.GetState() & BST_PUSHED, BST_PUSHED);

    button.requests.clear();
    uitest::MouseUp(At(button, 5, 5));
    ASSERT_FALSE(button.requests.empty());
    EXPECT_EQ(button.requests[0].itemAction, ODA_SELECT);
    EXPECT_EQ(button.requests[0].itemState, ODS_FOCUS);
    EXPECT_EQ(parent.CountOf(BN_CLICKED), 1);
    EXPECT_EQ(parent.Commands().back().from, button.GetSafeHwnd());

    uitest::DoubleClick(At(button, 5, 5));
    EXPECT_EQ(parent.CountOf(BN_DOUBLECLICKED), 1);
    button.EnableWindow(FALSE);
    uitest::ProcessMessages();
    // Looks at the last request, as the list still holds those from the release and the double
    // click.
    EXPECT_NE(button.requests.back().itemState & ODS_DISABLED, 0u);
}

// Gives its buttons' DCs colours of its own.
class ColouringParent : public ParentWnd {
public:
    // Neither colour is a DC's default black on white, so a DC the parent never coloured fails the
    // test.
    static constexpr COLORREF kText = RGB(200, 0, 0);
    static constexpr COLORREF kBack = RGB(0, 0, 200);

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override
    {
        if (kind != CTLCOLOR_BTN)
            return ParentWnd::OnCtlColor(dc, window, kind);
        dc->SetTextColor(kText);
        dc->SetBkColor(kBack);
        // A system brush, shared and owned by the system, so nobody deletes it.
        return GetSysColorBrush(COLOR_WINDOW);
    }
};

class ColourReadingButton : public CButton {
public:
    // Reads the colours during the call, while the DC is valid and holds what the parent's
    // OnCtlColor set.
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        CDC* dc = CDC::FromHandle(item->hDC);
        colours.emplace_back(dc->GetTextColor(), dc->GetBkColor());
    }
    std::vector<std::pair<COLORREF, COLORREF>> colours;
};

TEST_F(ButtonTest, AnOwnerDrawnButtonDrawsWithTheColoursItsOwnerSets)
{
    ColouringParent parent;
    ColourReadingButton button;
    ASSERT_TRUE(button.Create("Go", WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 70, 40), &parent, 21));
    uitest::ProcessMessages();
    uitest::MouseDown(At(button, 5, 5));
    uitest::MouseUp(At(button, 5, 5));
    // Also keeps the loop below from passing on an empty list.
    ASSERT_GE(button.colours.size(), 3u) << "painted, pressed and released";
    for (const auto& [text, back] : button.colours) {
        EXPECT_EQ(text, ColouringParent::kText);
        EXPECT_EQ(back, ColouringParent::kBack);
    }
}

TEST_F(ButtonTest, AReleaseAwayFromTheButtonDoesNotClick)
{
    ParentWnd parent;
    CButton button;
    ASSERT_TRUE(button.Create("OK", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 80, 35), &parent, 1));
    uitest::MouseDown(At(button, 10, 10));
    // The button is 70 wide, so client x = 200 is well outside it; MK_LBUTTON says the mouse
    // button is still held.
    uitest::MouseMove(At(button, 200, 10), MK_LBUTTON);
    EXPECT_EQ(button.GetState() & BST_PUSHED, 0u) << "out of the button it shows released";
    uitest::MouseUp(At(button, 200, 10));
    EXPECT_EQ(parent.CountOf(BN_CLICKED), 0);

    // Keys go to the focused window. The click count is still 0 here, so the 1 expected below
    // comes from the space bar alone.
    button.SetFocus();
    uitest::KeyDown(VK_SPACE);
    EXPECT_EQ(button.GetState() & BST_PUSHED, BST_PUSHED);
    uitest::KeyUp(VK_SPACE);
    EXPECT_EQ(parent.CountOf(BN_CLICKED), 1) << "the space bar clicks on its release";
}

TEST_F(ButtonTest, AButtonInsideAGroupBoxTakesItsClicks)
{
    // The box comes first, as in a dialog template, so it lies over the button.
    ParentWnd parent;
    CButton box;
    ASSERT_TRUE(box.Create("Access", WS_VISIBLE | BS_GROUPBOX, CRect(5, 5, 200, 100), &parent, 2));
    CButton button;
    ASSERT_TRUE(button.Create("Configure", WS_VISIBLE | BS_PUSHBUTTON, CRect(60, 40, 140, 62), &parent, 3));
    // The middle of the 80 by 22 button, which is (100, 51) in the parent and so inside the box as
    // well.
    uitest::Click(At(button, 40, 11));
    uitest::ProcessMessages();
    int clicks = 0;
    // Matches the id as well as the code, since CountOf would also count a click reported by the
    // box, id 2.
    for (const Notification& n : parent.Commands())
        clicks += n.id == 3 && n.code == BN_CLICKED ? 1 : 0;
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AutomaticCheckBoxesAndRadioGroupsKeepTheirState)
{
    ParentWnd parent;
    CButton check, first, second, third;
    ASSERT_TRUE(check.Create("Check", WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 120, 30), &parent, 30));
    ASSERT_TRUE(first.Create("One", WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(10, 40, 120, 60), &parent, 31));
    ASSERT_TRUE(second.Create("Two", WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 70, 120, 90), &parent, 32));
    // WS_GROUP starts a new group here, so the first group is One and Two; the order of creation
    // decides who belongs to which.
    ASSERT_TRUE(third.Create("Three", WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(10, 100, 120, 120), &parent, 33));
    third.SetCheck(BST_CHECKED);

    uitest::Click(At(check, 3, 5));
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    uitest::Click(At(check, 3, 5));
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);

    uitest::Click(At(first, 3, 5));
    EXPECT_EQ(first.GetCheck(), BST_CHECKED);
    uitest::Click(At(second, 3, 5));
    EXPECT_EQ(second.GetCheck(), BST_CHECKED);
    EXPECT_EQ(first.GetCheck(), BST_UNCHECKED) << "one radio button of a group is checked";
    EXPECT_EQ(third.GetCheck(), BST_CHECKED) << "another group keeps its own";
    // Two clicks on the check box and one on each of the first two radio buttons; SetCheck on the
    // third sends none.
    EXPECT_EQ(parent.CountOf(BN_CLICKED), 4);
    EXPECT_EQ(parent.IsDlgButtonChecked(32), BST_CHECKED);
}

TEST_F(ButtonTest, StandardKindsDrawTheirFaces)
{
    ParentWnd parent;
    CButton push, group;
    ASSERT_TRUE(push.Create("Push", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 40), &parent, 40));
    ASSERT_TRUE(group.Create("Group", WS_VISIBLE | BS_GROUPBOX, CRect(10, 50, 200, 150), &parent, 41));
    uitest::ProcessMessages();
    // Three pixels below the top of a 30-high button: inside the edge and above the centred
    // caption, so plain face colour.
    EXPECT_EQ(uitest::ClientPixel(push, 40, 3), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(uitest::ClientPixel(push, 0, 15), GetSysColor(COLOR_3DHILIGHT)) << "a raised edge";
    // SetState changes only the pressed look and sends no click; the messages are pumped so the
    // repaint happens before the pixel is read.
    push.SetState(TRUE);
    uitest::ProcessMessages();
    EXPECT_EQ(uitest::ClientPixel(push, 0, 15), GetSysColor(COLOR_3DSHADOW)) << "pressed";
    // Dialog keyboard handling relies on these codes: a group box answers as static, a push button
    // as one that is not the default.
    EXPECT_EQ(group.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_STATIC));
    EXPECT_EQ(push.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON));
}

} // namespace
