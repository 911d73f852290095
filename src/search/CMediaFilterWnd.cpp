/*
 * Keeps the choice in one state object: a press of a check box changes the state first, and
 * ShowState then copies it to the buttons. The window is created without WS_VISIBLE; showing it
 * installs the keyboard hook, and hiding or destroying the object removes it. The hook procedure
 * has no object of its own, so it finds the popup through a static pointer and calls the same OnOK
 * and OnCancel as the two buttons. Results leave as messages to the owner.
 */
#include "search/CMediaFilterWnd.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "search/SearchCaption.h"
#include "toolkit/ArialFont.h"
#include "toolkit/palsel.h"

namespace {

constexpr COLORREF kCream = PALETTERGB(255, 249, 224);
constexpr COLORREF kFrameOuter = PALETTERGB(189, 185, 155);
constexpr COLORREF kWhite = PALETTERGB(255, 255, 255);
constexpr CSize kPopupSize{197, 228};

} // namespace

CMediaFilterWnd* CMediaFilterWnd::s_hooked = nullptr;

CMediaFilterWnd::CMediaFilterWnd() = default;

CMediaFilterWnd::~CMediaFilterWnd()
{
    // The hook goes first: its procedure reaches this object through s_hooked, which must not
    // outlive it.
    RemoveHook();
    DestroyWindow();
}

BOOL CMediaFilterWnd::Create(POINT point, CWnd* parent, CWnd* owner)
{
    // Set before the window exists, so that every handler run during creation already sees the
    // owner. Messages go to the owner, while the parent only holds the window.
    m_owner = owner;
    return CGenericTabWin::Create(nullptr, "Filter", WS_CHILD | WS_CLIPSIBLINGS, CRect(point, kPopupSize), parent,
                                  kWindowId);
}

COLORREF CMediaFilterWnd::GetCaptionColor()
{
    return kSearchCaption;
}

COLORREF CMediaFilterWnd::GetCaptionTextColor()
{
    return kSearchCaptionText;
}

int CMediaFilterWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CGenericTabWin::OnCreate(cs) == -1)
        return -1;
    CreateArialFont(m_titleFont, *this, 8, FW_BOLD);
    CreateArialFont(m_checkFont, *this, 8, FW_NORMAL);
    m_background.CreateSolidBrush(kCream);
    for (std::size_t i = 0; i < kMediaFilterKinds.size(); ++i) {
        const MediaFilterKind& kind = kMediaFilterKinds[i];
        auto check = std::make_unique<CRadioButton>();
        if (check->Create(kind.text, WS_CHILD | WS_VISIBLE | BS_CHECKBOX, CRect(25, kind.y, 25 + 125, kind.y + 14),
                          this, kind.id)) {
            check->SetFont(&m_checkFont);
            // Only a button whose window was made is kept. A failed one leaves its slot null, so
            // each later use of m_checks tests the slot first.
            m_checks[i] = std::move(check);
        }
    }
    m_ok.CreateAt(kOkId, CPoint(109, 169), this, 7350, 7349);
    m_cancel.CreateAt(kCancelId, CPoint(8, 172), this, 7346, 7345);
    ShowState();
    return 0;
}

void CMediaFilterWnd::ShowState()
{
    for (std::size_t i = 0; i < m_checks.size(); ++i) {
        if (!m_checks[i])
            continue;
        // Slot i of m_checks belongs to entry i of kMediaFilterKinds, as OnCreate filled them; the
        // id of the kind is what the state is asked for.
        m_checks[i]->SetChecked(m_state.IsChecked(kMediaFilterKinds[i].id) ? TRUE : FALSE);
        m_checks[i]->Invalidate();
    }
}

void CMediaFilterWnd::OnCheck(UINT id)
{
    const bool noneTakesFocus = m_state.Press(id);
    ShowState();
    if (noneTakesFocus && m_checks.front())
        m_checks.front()->SetFocus();
}

void CMediaFilterWnd::OnOK()
{
    // The mask is taken before any message goes out, so nothing the owner does on the closed
    // message can change what is sent last.
    const DWORD mask = m_state.Accept();
    ShowState();
    if (m_owner)
        m_owner->SendMessage(kSearchFilterClosedMessage, 0, 0);
    // Hiding comes between the two messages: OnShowWindow drops the hook, and the owner handles
    // the mask with the popup already gone from view.
    ShowWindow(SW_HIDE);
    if (m_owner)
        m_owner->SendMessage(kSearchFilterMaskMessage, 0, static_cast<LPARAM>(mask));
}

void CMediaFilterWnd::OnCancel()
{
    if (m_owner)
        m_owner->SendMessage(kSearchFilterClosedMessage, 0, 0);
    ShowWindow(SW_HIDE);
}

void CMediaFilterWnd::OnShowWindow(BOOL show, UINT status)
{
    CGenericTabWin::OnShowWindow(show, status);
    if (show) {
        InstallHook();
        ShowState();
    } else {
        RemoveHook();
    }
}

void CMediaFilterWnd::InstallHook()
{
    // A repeated show keeps the hook it has; installing again would overwrite the only handle to
    // the first one, which could then not be removed.
    if (m_hook)
        return;
    m_hook = SetWindowsHookEx(WH_KEYBOARD, &CMediaFilterWnd::KeyboardProc, nullptr, GetCurrentThreadId());
    if (m_hook)
        s_hooked = this;
}

void CMediaFilterWnd::RemoveHook()
{
    if (!m_hook)
        return;
    UnhookWindowsHookEx(m_hook);
    m_hook = nullptr;
    // Another popup may have installed its hook since and taken the pointer; it is cleared only
    // while it still names this one.
    if (s_hooked == this)
        s_hooked = nullptr;
}

LRESULT CMediaFilterWnd::KeyboardProc(int code, WPARAM key, LPARAM flags)
{
    CMediaFilterWnd* popup = s_hooked;
    const HHOOK hook = popup ? popup->m_hook : nullptr;
    const FilterPopupKey which = key == VK_TAB      ? FilterPopupKey::tab
                                 : key == VK_RETURN ? FilterPopupKey::enter
                                 : key == VK_ESCAPE ? FilterPopupKey::escape
                                                    : FilterPopupKey::other;
    const FilterKeyAction action =
        code < 0 || !popup ? FilterKeyAction::passOn : FilterActionOf(which, (flags & KF_UP_BIT) != 0);
    switch (action) {
    case FilterKeyAction::passOn: return CallNextHookEx(hook, code, key, flags);
    // Swallowed for the hooks installed before, not for the window: 0 without CallNextHookEx ends
    // the chain but lets the key through.
    case FilterKeyAction::swallow: return 0;
    case FilterKeyAction::nextCheck: popup->FocusNextCheck(); break;
    // OnOK and OnCancel hide the popup and thereby remove this very hook while its procedure is
    // running; after the switch neither popup nor hook is used.
    case FilterKeyAction::ok: popup->OnOK(); break;
    case FilterKeyAction::cancel: popup->OnCancel(); break;
    }
    return 1;
}

void CMediaFilterWnd::FocusNextCheck()
{
    const CWnd* focus = CWnd::GetFocus();
    int focused = -1;
    for (std::size_t i = 0; i < m_checks.size(); ++i)
        if (m_checks[i] && m_checks[i].get() == focus)
            focused = static_cast<int>(i);
    // With the focus outside the check boxes, focused is still -1 here. The answer indexes
    // m_checks unchecked, so NextCheckIndex must stay within the array.
    const std::size_t next = NextCheckIndex(focused);
    if (m_checks[next])
        m_checks[next]->SetFocus();
}

void CMediaFilterWnd::OnNcLButtonDown(UINT hitTest, CPoint point)
{
    // Told before the base class acts on the press. SC_CLOSE sets this apart from OK and Cancel,
    // which send 0.
    if (hitTest == HTSYSMENU && m_owner)
        m_owner->SendMessage(kSearchFilterClosedMessage, SC_CLOSE, 0);
    CGenericTabWin::OnNcLButtonDown(hitTest, point);
}

HBRUSH CMediaFilterWnd::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    // Text background and brush must be the same cream, or the captions would stand in boxes of
    // another colour. Until OnCreate has made the brush, the base class answers.
    if ((kind == CTLCOLOR_BTN || kind == CTLCOLOR_STATIC) && m_background.GetSafeHandle()) {
        dc->SetBkColor(kCream);
        return m_background;
    }
    return CGenericTabWin::OnCtlColor(dc, window, kind);
}

const CMessageMap* CMediaFilterWnd::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CGenericTabWin::GetMessageMap(), {
        M::CommandRange(kFilterNoneId, kFilterLastCheckId, &CMediaFilterWnd::OnCheck),
        M::Command(kOkId, &CMediaFilterWnd::OnOK),
        M::Command(kCancelId, &CMediaFilterWnd::OnCancel),
    });
    return &map;
}

void CMediaFilterWnd::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kCream);
    CFont* previous = dc.SelectObject(&m_titleFont);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(25, 4, CString("SELECT ONE OR MORE"));
    dc.SelectObject(previous);
    // Leaves 3 pixels above the first check box and 3 below the last, whose height is 14: y + 14 +
    // 3 = y + 17.
    const CRect frame(8, kMediaFilterKinds.front().y - 3, client.right - 8, kMediaFilterKinds.back().y + 17);
    CPen outer(PS_SOLID, 1, kFrameOuter);
    CPen white(PS_SOLID, 1, kWhite);
    CPen* previousPen = dc.SelectObject(&outer);
    dc.MoveTo(frame.left, frame.bottom);
    dc.LineTo(frame.left, frame.top);
    dc.LineTo(frame.right, frame.top);
    // The white pen goes on from the top right corner, where the last LineTo ended.
    dc.SelectObject(&white);
    dc.LineTo(frame.right, frame.bottom);
    dc.LineTo(frame.left, frame.bottom);
    // The local pens are destroyed before dc, so neither may still be selected.
    dc.SelectObject(previousPen);
}
