// CListBox: selection by keyboard and mouse, and the wheel.

#include "platform/ui/CListBox.h"

#include "platform/ui/ControlSupport.h"
#include "platform/ui/Input.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/VirtualKeys.h"

#include <algorithm>

namespace {

bool Held(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

void CListBox::SelectionChangedByUser(bool changed)
{
    if (changed && Notifies())
        NotifyOwner(*this, LBN_SELCHANGE);
}

// Moves the caret and, depending on the style, the selection. A single-selection list selects just
// the new line; an extended one selects from the anchor to it. With `control`, or in a plain
// multiple-selection list, only the caret moves. The owner is told last, when caret, selection and
// scroll position are settled.
void CListBox::MoveCaret(int index, bool shift, bool control)
{
    if (!m_items.IsValid(index))
        return;
    const int previous = m_items.caret;
    InvalidateLine(previous);
    m_items.caret = index;
    bool changed = false;
    if (!IsMultiple()) {
        // The selected lines must be collected before `SelectOnly` clears their flags, or the old
        // line would not be repainted without its highlight.
        InvalidateLines(m_items.SelectedLines());
        changed = m_items.SelectOnly(index);
        m_items.anchor = index;
    } else if (IsExtended() && !control) {
        // With Shift the anchor stays, so the range can grow and shrink around it: with the anchor
        // at 3, going to 6 selects 3 to 6, and then going to 4 leaves 3 to 4.
        if (!shift || !m_items.IsValid(m_items.anchor))
            m_items.anchor = index;
        changed = m_items.SelectAll(false);
        changed |= m_items.SetRange(m_items.anchor, index, true);
        Invalidate(FALSE);
    }
    InvalidateLine(index);
    EnsureVisible(index);
    SelectionChangedByUser(changed);
}

void CListBox::OnKey(UINT key)
{
    const int count = m_items.Count();
    if (GetStyle() & LBS_WANTKEYBOARDINPUT) {
        // The owner may take the key (-2) or name the line to go to.
        CWnd* target = NotificationTarget(*this);
        const int answer = target ? static_cast<int>(target->SendMessage(
                                        WM_VKEYTOITEM, MAKEWPARAM(static_cast<WORD>(key), static_cast<WORD>(m_items.caret)),
                                        reinterpret_cast<LPARAM>(m_hWnd)))
                                  : -1;
        // The owner's handler may have destroyed the list, so the window is checked before any
        // member is used again.
        if (answer == -2 || !IsWindow(m_hWnd))
            return;
        if (answer >= 0) {
            // In an empty list this passes -1, which `MoveCaret` ignores.
            MoveCaret(std::min(answer, count - 1), false, false);
            return;
        }
    }
    if (count == 0)
        return;
    const int caret = m_items.IsValid(m_items.caret) ? m_items.caret : -1;
    // A page is one line less than fits, so one line of the old view stays visible: 10 lines give
    // a step of 9. The minimum of 1 keeps the keys moving in a very low list.
    const int page = std::max(1, PageLines() - 1);
    int target = caret;
    switch (key) {
    case VK_UP:
    case VK_LEFT: target = caret < 0 ? 0 : caret - 1; break;
    case VK_DOWN:
    case VK_RIGHT: target = caret + 1; break;
    case VK_PRIOR: target = caret < 0 ? 0 : caret - page; break;
    case VK_NEXT: target = std::max(caret, 0) + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_SPACE:
        // Space toggles the caret line in a plain multiple-selection list, but needs Ctrl in an
        // extended one. A single-selection list ignores it.
        if (IsMultiple() && caret >= 0 && (!IsExtended() || Held(VK_CONTROL))) {
            m_items.SetSelected(caret, !m_items.At(caret).selected);
            m_items.anchor = caret;
            InvalidateLine(caret);
            SelectionChangedByUser(true);
        }
        return;
    default: return;
    }
    target = std::clamp(target, 0, count - 1);
    // In a multiple-selection list the keys move the caret only.
    const bool caretOnly = (GetStyle() & LBS_MULTIPLESEL) && !IsExtended();
    if (caretOnly) {
        InvalidateLine(m_items.caret);
        m_items.caret = target;
        InvalidateLine(target);
        EnsureVisible(target);
        return;
    }
    // Only a single-selection list can stop here. In an extended list the same key may still have
    // to reduce a range to this one line.
    if (target == caret && m_items.At(target).selected && !IsMultiple())
        return;
    MoveCaret(target, Held(VK_SHIFT), Held(VK_CONTROL));
}

void CListBox::OnCharacter(char ch)
{
    // The cast keeps characters above 0x7F from counting as negative and being dropped.
    if (!HasStrings() || static_cast<unsigned char>(ch) < ' ' || m_items.Count() == 0)
        return;
    // The search starts after the caret and wraps, so typing the same letter again steps through
    // the lines that begin with it.
    const int found = m_items.FindPrefix(m_items.caret, CString(ch));
    if (found >= 0)
        MoveCaret(found, false, false);
}

void CListBox::OnMousePress(CPoint point, UINT flags, bool doubleClick)
{
    // The handle is kept because taking the focus or notifying the owner can destroy the window;
    // it is tested after each of these.
    const HWND self = m_hWnd;
    if (!m_focused)
        SetFocus();
    if (!IsWindow(self))
        return;
    const int line = LineAt(point.y);
    m_tracking = true;
    // Capture is taken even when the press hits no line, so a drag that begins in the empty space
    // can still reach one.
    SetCapture();
    if (m_items.IsValid(line)) {
        const bool shift = (flags & MK_SHIFT) != 0;
        const bool control = (flags & MK_CONTROL) != 0;
        if ((GetStyle() & LBS_MULTIPLESEL) && !IsExtended()) {
            InvalidateLine(m_items.caret);
            m_items.caret = line;
            m_items.SetSelected(line, !m_items.At(line).selected);
            InvalidateLine(line);
            SelectionChangedByUser(true);
        } else if (IsExtended() && control) {
            InvalidateLine(m_items.caret);
            m_items.caret = line;
            // The toggled line becomes the anchor, so a following Shift+click extends from here.
            m_items.anchor = line;
            m_items.SetSelected(line, !m_items.At(line).selected);
            InvalidateLine(line);
            SelectionChangedByUser(true);
        } else {
            MoveCaret(line, shift, false);
        }
    }
    if (doubleClick && IsWindow(self) && Notifies())
        NotifyOwner(*this, LBN_DBLCLK);
}

void CListBox::OnMouseDrag(CPoint point)
{
    if (!m_tracking || ((GetStyle() & LBS_MULTIPLESEL) && !IsExtended()))
        return;
    const int count = m_items.Count();
    if (count == 0)
        return;
    int line = -1;
    if (point.y < 0)
        line = std::max(0, m_top - 1); // above the window: scroll up a line
    else if (point.y >= ClientHeight())
        line = std::min(count - 1, m_top + PageLines()); // below it: scroll down
    else
        line = LineAt(point.y);
    // Over the empty space below the lines a drag means the last line.
    if (!m_items.IsValid(line))
        line = count - 1;
    // Skips pointer moves within the same line. A single-selection list goes on if that line is
    // not selected yet.
    if (line == m_items.caret && (IsExtended() || m_items.At(line).selected))
        return;
    // An extended list passes Shift as held, so the anchor set by the press stays and the drag
    // spans a range from it.
    MoveCaret(line, IsExtended(), false);
}

void CListBox::OnCaptureTaken(HWND taker)
{
    if (taker != m_hWnd)
        m_tracking = false;
}

void CListBox::EndTracking()
{
    if (!m_tracking)
        return;
    // Cleared before the capture is released, so whatever the release triggers finds the drag
    // already over.
    m_tracking = false;
    if (GetCapture() == this)
        ReleaseCapture();
}

void CListBox::OnWheel(short delta)
{
    // Fine-grained wheels send parts of a notch, which add up here: with a WHEEL_DELTA of 120,
    // three deltas of 50 make 150, one notch, and 30 stays for the next event. A positive delta
    // scrolls up, and a notch moves at most one page.
    m_wheelRemainder += delta;
    const int notches = m_wheelRemainder / WHEEL_DELTA;
    m_wheelRemainder -= notches * WHEEL_DELTA;
    if (notches != 0)
        ScrollTo(m_top - notches * std::min(WheelScrollLines(), PageLines()));
}
