// Edit controls: typing and editing through window messages, the text
// limit and modify flag, CR LF positions, the scroll state of a
// multi-line edit, keys reaching a subclass before the editor, an edit
// that idles once painted, and a thumb drag on the edit's and the
// rich-text display's own bars that ends at the release.

#include "ControlTestSupport.h"

#include "platform/ui/CEdit.h"
#include "platform/ui/CRichEditCtrl.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/StandardBarPress.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QEvent>
#include <QLineEdit>

using namespace control_test;

namespace {

using EditTest = ControlTest;

// Goes through CWnd, so it reads the text as the window reports it, with CR LF line ends.
CString TextOf(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

TEST_F(EditTest, TypingEditsTheTextAndNotifiesTheOwner)
{
    ParentWnd parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 200, 32), &parent, 50));
    // Typed keys go to the window with the focus, so this has to come before any typing.
    edit.SetFocus();
    EXPECT_EQ(parent.CountOf(EN_SETFOCUS), 1);
    uitest::TypeText("Hello");
    EXPECT_EQ(TextOf(edit), "Hello");
    EXPECT_TRUE(edit.GetModify());
    EXPECT_EQ(parent.CountOf(EN_CHANGE), 5);
    uitest::PressKey(VK_LEFT);
    // The caret has moved from 5 to 4; with Shift it goes on to 3 and selects the second "l".
    uitest::PressKey(VK_LEFT, MK_SHIFT);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 4);
    // With a selection, Backspace deletes just that: "Hello" becomes "Helo".
    edit.SendMessage(WM_CHAR, '\b', 1);
    EXPECT_EQ(TextOf(edit), "Helo");
    uitest::PressKey(VK_HOME);
    uitest::PressKey(VK_DELETE);
    EXPECT_EQ(TextOf(edit), "elo");
    // Undoes the last step, the Delete that took the "H".
    edit.SendMessage(WM_CHAR, 0x1A, 1); // Ctrl+Z
    EXPECT_EQ(TextOf(edit), "Helo");
    uitest::PressKey(VK_END);
    // A key press can bring both a key message and a character; only one of them may delete.
    uitest::PressKey(VK_BACK);
    EXPECT_EQ(TextOf(edit), "Hel") << "a press of Backspace deletes one character";

    edit.SetWindowText("Reset");
    EXPECT_FALSE(edit.GetModify()) << "text set by the program is no modification";
    EXPECT_EQ(edit.GetWindowTextLength(), 5);
}

TEST_F(EditTest, KeysTheEditorIgnoresEndAtTheEditOutsideADialog)
{
    // A one-line editor ignores Enter and Escape; handed back to its parent,
    // the key would return to the edit as a message and be fed once more.
    ParentWnd parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 200, 32), &parent, 53));
    edit.SetFocus();
    uitest::TypeText("word");
    // None of these keys may change the text of a one-line edit.
    for (const UINT key : {VK_RETURN, VK_ESCAPE, VK_TAB})
        uitest::PressKey(key);
    EXPECT_EQ(TextOf(edit), "word");
}

TEST_F(EditTest, TheLimitRefusesTypingAndPastingPastIt)
{
    ParentWnd parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 200, 32), &parent, 51));
    edit.LimitText(4);
    EXPECT_EQ(edit.GetLimitText(), 4u);
    edit.SetFocus();
    uitest::TypeText("abcdef");
    EXPECT_EQ(TextOf(edit), "abcd");
    // One notification for each refused character, "e" and "f".
    EXPECT_EQ(parent.CountOf(EN_MAXTEXT), 2);
    edit.SetSel(1, 3);
    // Replacing "bc" leaves two of the four places free, so only "XY" goes in.
    edit.ReplaceSel("XYZ");
    EXPECT_EQ(TextOf(edit), "aXYd") << "a replacement is cut to the room there is";
    edit.SetSel(0, -1);
    edit.Copy();
    // The text is full and nothing is selected, so the paste has no room at all.
    edit.SetSel(4, 4);
    edit.Paste();
    EXPECT_EQ(TextOf(edit), "aXYd");
    edit.SetSel(0, 2);
    edit.SendMessage(WM_CUT, 0, 0); // as Ctrl+X does
    EXPECT_EQ(TextOf(edit), "Yd");
    // The cut left the caret at 0 and "aX" on the clipboard, so pasting restores the text.
    edit.Paste();
    EXPECT_EQ(TextOf(edit), "aXYd");
}

TEST_F(EditTest, MultiLinePositionsCountLineEndsAsTwo)
{
    ParentWnd parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, CRect(10, 10, 200, 100),
                            &parent, 52));
    edit.SetWindowText("one\r\ntwo\r\nthree");
    EXPECT_EQ(TextOf(edit), "one\r\ntwo\r\nthree");
    EXPECT_EQ(edit.GetWindowTextLength(), 15);
    EXPECT_EQ(edit.GetLineCount(), 3);
    EXPECT_EQ(edit.LineIndex(1), 5);
    EXPECT_EQ(edit.LineIndex(2), 10);
    EXPECT_EQ(edit.LineIndex(3), -1);
    // LineLength takes a character position, not a line number; position 10 lies in "three".
    EXPECT_EQ(edit.LineLength(10), 5);
    EXPECT_EQ(edit.LineFromChar(7), 1);
    // Zeroed beforehand, so the five characters copied are followed by a terminator for the
    // comparison below.
    char line[16] = {};
    EXPECT_EQ(edit.GetLine(2, line, sizeof(line)), 5);
    EXPECT_STREQ(line, "three");
    edit.SetSel(5, 8);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 8);
    edit.SetFocus();
    // The selected "two" is replaced by a line end, which leaves two empty lines between "one" and
    // "three".
    edit.SendMessage(WM_CHAR, '\r', 1);
    EXPECT_EQ(TextOf(edit), "one\r\n\r\n\r\nthree") << "Enter breaks the line in a multi-line edit";
}

TEST_F(EditTest, TheScrollStateOfAMultiLineEditFollowsItsText)
{
    ParentWnd parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, CRect(10, 10, 200, 80), &parent,
                            53));
    uitest::ProcessMessages();
    SCROLLINFO before;
    edit.GetScrollInfo(SB_VERT, &before);
    EXPECT_EQ(before.nPos, 0);
    // The range less the page, plus one, is the number of steps the bar can move; nothing to
    // scroll gives zero or less.
    EXPECT_LE(before.nMax - before.nMin - (static_cast<int>(before.nPage) - 1), 0) << "an empty edit has no positions";

    CString text;
    for (int i = 0; i < 40; ++i)
        text += "line of text\r\n";
    // Each of the 40 lines ends with a line break, so an empty line with index 40 follows them.
    edit.SetWindowText(text);
    uitest::ProcessMessages();
    SCROLLINFO filled;
    edit.GetScrollInfo(SB_VERT, &filled);
    const int positions = filled.nMax - filled.nMin - (static_cast<int>(filled.nPage) - 1);
    EXPECT_GT(positions, 20) << "forty lines do not fit into seventy pixels";
    EXPECT_EQ(filled.nMax, 40) << "the lines run from 0 to 40";

    // Drops the notifications of filling the edit, so that only the two scrolls are counted.
    parent.log.clear();
    edit.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    edit.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(edit.GetScrollPos(SB_VERT), 2);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 2);
    EXPECT_EQ(parent.CountOf(EN_VSCROLL), 2);
    // The high word carries the thumb position, which is the line to show first.
    edit.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 10), 0);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 10);

    edit.SetFocus();
    edit.SetSel(0, 0);
    edit.SendMessage(EM_SCROLLCARET);
    EXPECT_EQ(edit.GetScrollPos(SB_VERT), 0) << "showing the caret scrolls back to the top";
    uitest::PressKey(VK_NEXT);
    EXPECT_GT(edit.GetScrollPos(SB_VERT), 0) << "page down moves the caret and the text";
    // The old scroll position does not exist in the shorter text and has to fall back to 0.
    edit.SetWindowText("short");
    uitest::ProcessMessages();
    EXPECT_EQ(edit.GetScrollPos(SB_VERT), 0);
}

// An edit that hands Tab to its parent, as the toolkit's edits do.
class ForwardingEdit : public CEdit {
protected:
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override
    {
        if (ch == VK_TAB) {
            // Posted, not sent: the parent gets the key from the message queue, after this handler
            // has returned.
            GetParent()->PostMessage(WM_KEYDOWN, ch, 0);
            return;
        }
        CEdit::OnKeyDown(ch, repeat, flags);
    }
    void OnChar(UINT ch, UINT repeat, UINT flags) override
    {
        // A Tab press also arrives as a character; without this check the editor could still
        // insert it after OnKeyDown held the key back.
        if (ch != '\t')
            CEdit::OnChar(ch, repeat, flags);
    }
};

TEST_F(EditTest, KeysReachASubclassBeforeTheEditor)
{
    ParentWnd parent;
    ForwardingEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_MULTILINE, CRect(10, 10, 200, 80), &parent, 54));
    edit.SetFocus();
    uitest::TypeText("ab");
    uitest::PressKey(VK_TAB);
    EXPECT_EQ(TextOf(edit), "ab") << "the subclass kept the tab from the editor";
    const auto forwarded = parent.Of(WM_KEYDOWN);
    // Exactly one: the key must not reach the parent a second time by another way.
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded[0].wParam, static_cast<WPARAM>(VK_TAB));
}

TEST_F(EditTest, ReadOnlyEditsRefuseTypingButSelect)
{
    ParentWnd parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_READONLY, CRect(10, 10, 200, 32), &parent, 55));
    // Read-only stops the user's typing, not text set by the program.
    edit.SetWindowText("fixed");
    edit.SetFocus();
    uitest::TypeText("x");
    EXPECT_EQ(TextOf(edit), "fixed");
    edit.SendMessage(WM_CHAR, 0x01, 1); // Ctrl+A
    int start = -1;
    int end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(edit.SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL, static_cast<LRESULT>(DLGC_HASSETSEL));
    edit.SetReadOnly(FALSE);
    // Ctrl+A left the whole text selected, so the typed character replaces it.
    uitest::TypeText("!");
    EXPECT_EQ(TextOf(edit), "!");
}

TEST_F(EditTest, ClicksPlaceTheCaret)
{
    ParentWnd parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 300, 32), &parent, 56));
    edit.SetWindowText("abcdefghij");
    // Far to the right of ten characters in an edit 290 pixels wide.
    uitest::Click(At(edit, 250, 8));
    EXPECT_EQ(CWnd::GetFocus(), &edit);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 10) << "a click past the text puts the caret at its end";
    EXPECT_EQ(end, 10);
    // The click must not leave the mouse captured.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // False lets the event go on to the widget, which still paints.
        return false;
    }
    int paints = 0;
};

TEST_F(EditTest, AShownEditPaintsAndThenIdles)
{
    // Asking the owner for colours while painting must not ask for another paint.
    ParentWnd parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 200, 30), &parent, 57));
    edit.SetWindowText("some text");
    // The painting is done by a Qt line editor inside the client area, so the paints are counted
    // there.
    auto* editor = edit.State()->host->ClientArea()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    PaintCounter counter;
    editor->installEventFilter(&counter);
    // Only asks for a paint; it is delivered while RunFor runs the event loop.
    editor->update();
    uitest::RunFor(100);
    EXPECT_GE(counter.paints, 1);
    // Leaves room for a few extra paints, but a paint that asks for another would go far past four
    // in 100 ms.
    EXPECT_LE(counter.paints, 4);
    editor->removeEventFilter(&counter);
}

// Drags the thumb of the control's own vertical bar down and lets it go:
// the drag scrolls, and the release ends it and gives the mouse back.
void DragOwnThumbAndRelease(CWnd& control)
{
    CRect frame;
    control.GetWindowRect(frame);
    // The middle of the bar at the right edge, counted from the window's own corner: for a frame
    // 190 wide and a bar of 16 it is 181.
    const int x = frame.Width() - 1 - StandardScrollBarSize / 2;
    int y = 0;
    // Walks down past the arrow until the first pixel of the thumb, so no thumb size or position
    // is assumed.
    while (y < frame.Height() && StandardBarPartAt(control, SB_VERT, POINT{x, y}) != BarPart::Thumb)
        ++y;
    // Without a thumb the loop runs to the frame's height. The assertion ends only this helper,
    // not the test that called it.
    ASSERT_LT(y, frame.Height()) << "the bar shows a thumb";
    // The mouse helpers get screen coordinates, so the frame's corner is added.
    const POINT thumb{frame.left + x, frame.top + y};
    uitest::MouseDown(thumb);
    EXPECT_EQ(CWnd::GetCapture(), &control) << "the thumb drag holds the mouse";
    uitest::MouseMove(POINT{thumb.x, thumb.y + 20}, MK_LBUTTON);
    const int dragged = control.GetScrollPos(SB_VERT);
    EXPECT_GT(dragged, 0) << "the drag scrolls";
    uitest::MouseUp(POINT{thumb.x, thumb.y + 20});
    EXPECT_NE(CWnd::GetCapture(), &control) << "the release ends the drag";
    // No button is held in this move, so the position has to stay where the release left it.
    uitest::MouseMove(POINT{thumb.x, thumb.y + 40});
    EXPECT_EQ(control.GetScrollPos(SB_VERT), dragged) << "a later move no longer drags";
}

TEST_F(EditTest, AThumbDragOnTheTextControlsEndsAtTheRelease)
{
    CString text;
    // Sixty lines are far more than a control 100 pixels high can show, so both bars get a thumb
    // to drag.
    for (int i = 0; i < 60; ++i)
        text += "line of text\r\n";
    ParentWnd parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE, CRect(10, 10, 200, 110), &parent, 51));
    edit.SetWindowText(text);
    uitest::ProcessMessages();
    DragOwnThumbAndRelease(edit);

    // Stands beside the edit under the same parent, and goes through the same drag with its own
    // bar.
    CRichEditCtrl rich;
    ASSERT_TRUE(
        rich.Create(WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, CRect(210, 10, 400, 110), &parent, 52));
    rich.SetWindowText(text);
    uitest::ProcessMessages();
    DragOwnThumbAndRelease(rich);
}

} // namespace
