/*
 * Two small bordered child windows that paint black text on white: one shows a number set by its
 * owner, the other a fixed text whose clicks it passes to the parent.
 */
#include "timeline/ctftctrl.h"

#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER;
constexpr COLORREF kWhite = PALETTERGB(255, 255, 255);
constexpr COLORREF kBlack = PALETTERGB(0, 0, 0);

} // namespace

// The window is destroyed here, while the object is still a complete CTimeFrameDigitWin and its
// overrides can still be called.
CTimeFrameDigitWin::~CTimeFrameDigitWin() { DestroyWindow(); }

BOOL CTimeFrameDigitWin::Create(const char* name, const RECT& rect, CWnd* parent)
{
    return CWnd::Create(nullptr, name, kChildStyle, rect, parent, 0);
}

void CTimeFrameDigitWin::ShowDigit(int digit)
{
    m_digit = digit;
    // The digit is stored even without a window, and the first OnPaint then shows it. With a
    // window it is drawn at once, without waiting for a paint message.
    if (!GetSafeHwnd())
        return;
    CClientDC dc(this);
    Draw(dc);
}

void CTimeFrameDigitWin::OnPaint()
{
    CPaintDC dc(this);
    Draw(dc);
}

void CTimeFrameDigitWin::Draw(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kWhite);
    CString text;
    text.Format("%d", m_digit);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlack);
    dc.DrawText(text, &client, DT_CENTER | DT_TOP | DT_SINGLELINE);
}

CTimeFrameChoiceWnd::~CTimeFrameChoiceWnd() { DestroyWindow(); }

BOOL CTimeFrameChoiceWnd::Create(const CString& text, const RECT& rect, CWnd* parent, UINT id, CFont* font)
{
    m_text = text;
    // Only the pointer is kept, so the font must outlive this window; null leaves the device
    // context's own font in use.
    m_font = font;
    return CWnd::Create(nullptr, "CTimeFrameChoiceWnd", kChildStyle, rect, parent, id);
}

void CTimeFrameChoiceWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kWhite);
    CFont* previous = m_font ? dc.SelectObject(m_font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlack);
    dc.DrawText(m_text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The earlier font goes back so that the owner's font is not left selected in the device
    // context.
    if (previous)
        dc.SelectObject(previous);
}

void CTimeFrameChoiceWnd::OnLButtonDown(UINT, CPoint)
{
    // The click looks like a button's WM_COMMAND, with the control id in wParam. It is posted, so
    // the parent acts on it only after this handler has returned.
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_COMMAND, GetDlgCtrlID(), 0);
}
