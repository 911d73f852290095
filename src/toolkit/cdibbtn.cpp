/*
 * Keeps eight bitmap slots for a button and turns each draw request, mouse press and key into the
 * right picture or message. Loading only assigns resource ids; DrawItem then asks which slots are
 * available, lets ChooseStateBitmap pick one and reads it through GetStateBitmap. The flag
 * m_focusByMouse links input to drawing: PressWithMouse raises it, DrawFocusMark obeys it and
 * OnKillFocus clears it.
 */
#include "toolkit/cdibbtn.h"

#include "platform/ui/CDC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "toolkit/palsel.h"

// The rules run from the most specific state to the plainest, and one whose bitmap is absent falls
// through to the next. With only normal, focused and checked present, a checked button with the
// focus skips the checked and focused rule and gets the focused bitmap, not the checked one.
int ChooseStateBitmap(UINT itemState, BOOL checked, const std::array<bool, kButtonBitmapCount>& present)
{
    const bool selected = (itemState & ODS_SELECTED) != 0;
    const bool focused = (itemState & ODS_FOCUS) != 0;
    const bool disabled = (itemState & ODS_DISABLED) != 0;
    const struct {
        bool applies;
        int bitmap;
    } rules[] = {
        {selected && checked, kButtonCheckedPressed},
        {selected, kButtonPressed},
        {focused && checked, kButtonCheckedFocused},
        {focused, kButtonFocused},
        {disabled && checked, kButtonCheckedDisabled},
        {disabled, kButtonDisabled},
        {checked != FALSE, kButtonChecked},
        {true, kButtonNormal},
    };
    for (const auto& rule : rules)
        if (rule.applies && present[static_cast<std::size_t>(rule.bitmap)])
            return rule.bitmap;
    return -1;
}

CDibButton::CDibButton(BOOL secondPalette) : m_secondPalette(secondPalette) {}

CDibButton::~CDibButton()
{
    // The window goes while the bitmaps and this class's overrides still exist; once the body
    // ends, the members are destroyed and virtual calls reach only the base class.
    DestroyWindow();
}

BOOL CDibButton::LoadStateBitmaps(UINT normal, UINT pressed, UINT focused, UINT disabled, UINT checked,
                                  UINT checkedPressed, UINT checkedFocused, UINT checkedDisabled)
{
    FreeStateBitmaps();
    const UINT ids[kButtonBitmapCount] = {normal,  pressed,        focused,        disabled,
                                          checked, checkedPressed, checkedFocused, checkedDisabled};
    for (int i = 0; i < kButtonBitmapCount; ++i) {
        // The normal slot is assigned even when its id is 0, so a missing one is put to the test;
        // other slots with id 0 are skipped and stay as FreeStateBitmaps left them.
        if ((i == kButtonNormal || ids[i] != 0) && !m_bitmaps[static_cast<std::size_t>(i)].Assign(ids[i])) {
            FreeStateBitmaps();
            return FALSE;
        }
    }
    return TRUE;
}

void CDibButton::FreeStateBitmaps()
{
    for (auto& bitmap : m_bitmaps)
        bitmap.Reset();
}

const CDib* CDibButton::GetStateBitmap(int which) const
{
    if (which < 0 || which >= kButtonBitmapCount)
        return nullptr;
    return m_bitmaps[static_cast<std::size_t>(which)].Get();
}

bool CDibButton::IsStateBitmapLoaded(int which) const
{
    return which >= 0 && which < kButtonBitmapCount && m_bitmaps[static_cast<std::size_t>(which)].IsLoaded();
}

void CDibButton::SizeToContent()
{
    if (const CDib* normal = GetStateBitmap(kButtonNormal))
        SetWindowPos(nullptr, 0, 0, normal->GetWidth(), normal->GetHeight(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDibButton::CreateAt(UINT id, POINT point, CWnd* parent, UINT normal, UINT pressed)
{
    // The final size is known only once the normal bitmap is read, so the window starts at 1 by 1
    // and SizeToContent enlarges it.
    if (!Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_OWNERDRAW,
                CRect(point.x, point.y, point.x + 1, point.y + 1), parent, id))
        return FALSE;
    if (!LoadStateBitmaps(normal, pressed))
        return FALSE;
    SizeToContent();
    return TRUE;
}

void CDibButton::SetCheck(BOOL checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    // The flag may be set before the window exists; the first draw then picks it up.
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CDibButton::DrawBitmap(CDC* dc, const CDib& dib) const
{
    if (m_secondPalette) {
        CSecondPaletteDC palette(dc, TRUE);
        dib.Draw(dc, 0, 0);
    } else {
        CAppPaletteDC palette(dc, TRUE);
        dib.Draw(dc, 0, 0);
    }
}

void CDibButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = item ? CDC::FromHandle(item->hDC) : nullptr;
    if (!dc)
        return;
    // A bitmap that cannot be read counts as none, and the choice is made
    // again without it.
    int chosen = -1;
    const CDib* dib = nullptr;
    // If the pressed bitmap cannot be read, the first pass picks it and gets null, and the second
    // may settle on normal. The loop relies on IsAvailable turning false after a failed read;
    // otherwise the same choice would come back forever.
    do {
        std::array<bool, kButtonBitmapCount> present{};
        for (int i = 0; i < kButtonBitmapCount; ++i)
            present[static_cast<std::size_t>(i)] = m_bitmaps[static_cast<std::size_t>(i)].IsAvailable();
        chosen = ChooseStateBitmap(item->itemState, m_checked, present);
    } while (chosen >= 0 && !(dib = GetStateBitmap(chosen)));
    if (dib)
        DrawBitmap(dc, *dib);
    // The whole bitmap is drawn again for every change, so the mark is
    // drawn afresh rather than inverted on and off.
    if (!MarksFocus(chosen))
        DrawFocusMark(dc, *item);
}

// Ids are compared, not pixels. When the focused slot has the same id as the normal one, the
// picture cannot show the focus, so the answer is false and DrawItem adds the dotted mark. A
// pressed bitmap, or -1 for no bitmap, also gives false.
bool CDibButton::MarksFocus(int which) const
{
    const auto id = [this](int i) { return m_bitmaps[static_cast<std::size_t>(i)].GetId(); };
    switch (which) {
    case kButtonFocused: return id(kButtonFocused) != id(kButtonNormal);
    case kButtonCheckedFocused: return id(kButtonCheckedFocused) != id(kButtonChecked);
    default: return false;
    }
}

void CDibButton::DrawFocusMark(CDC* dc, const DRAWITEMSTRUCT& item) const
{
    if (!(item.itemState & ODS_FOCUS) || m_focusByMouse)
        return;
    CRect mark(item.rcItem);
    // A button 6 pixels or less in either direction has nothing left after this inset and gets no
    // mark.
    mark.DeflateRect(3, 3);
    if (!mark.IsRectEmpty())
        dc->DrawFocusRect(&mark);
}

BOOL CDibButton::OnEraseBkgnd(CDC*)
{
    // Claiming the background is erased keeps the old picture in place until DrawItem covers it,
    // which avoids flicker.
    return TRUE;
}

void CDibButton::OnLButtonDown(UINT flags, CPoint point)
{
    PressWithMouse(flags, point);
}

void CDibButton::PressWithMouse(UINT flags, CPoint point)
{
    const HWND self = m_hWnd;
    // Raised before the default handling, because the focus arrives inside that call. A button
    // that already has the focus keeps its flag, so a keyboard user's mark survives a click.
    if (GetFocus() != this)
        m_focusByMouse = true;
    DefWindowProc(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
    // The press can run code that destroys the window, so the handle saved beforehand is tested
    // first. The flag is withdrawn if the focus did not come here after all.
    if (IsWindow(self) && GetFocus() != this)
        m_focusByMouse = false;
}

void CDibButton::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (m_pressOnDoubleClick)
        PressWithMouse(flags, point);
    else
        CButton::OnLButtonDblClk(flags, point);
}

void CDibButton::OnKillFocus(CWnd* newWnd)
{
    CButton::OnKillFocus(newWnd);
    m_focusByMouse = false;
}

void CDibButton::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    // Space holds the button down and its release clicks, as on the
    // desktop. Enter clicks a push button at once; a check box or radio
    // button hands it on, so that it reaches what the window does on Enter.
    // In a dialog Enter never comes here: the dialog gives it to the
    // focused push button or to its default one.
    if (ch == VK_SPACE) {
        CButton::OnKeyDown(ch, repeatCount, flags);
        return;
    }
    if (ch == VK_RETURN && IsPushButton()) {
        // Holding Enter clicks once: repeats are swallowed, not passed to the parent.
        if (!IsRepeatedKey(flags))
            SendMessage(BM_CLICK, 0, 0);
        return;
    }
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_KEYDOWN, ch, 0);
}

bool CDibButton::IsPushButton()
{
    // Asking by message lets a derived class answer through its message map, as CRadioButton does.
    return (SendMessage(WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}
