/*
 * Shows one line of text that arrives by message. OnSetText takes the string over and invalidates
 * the window; OnPaint cuts a copy to the present width, so the full text survives a resize. m_text
 * is non-null from the constructor on, which OnPaint and GetText rely on.
 */
#include "shell/cstatwin.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"

IMPLEMENT_DYNAMIC(CStatusWin, CWnd)

namespace {

constexpr int kSideMargin = 5;
constexpr int kTopMargin = 2;
constexpr int kFontPoints = 90;

} // namespace

CStatusWin::CStatusWin() : m_text(std::make_unique<CString>()) {}

CStatusWin::~CStatusWin()
{
    DestroyWindow();
}

BOOL CStatusWin::Create(CWnd* parent)
{
    LPCTSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                      static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return CWnd::Create(cls, "Status Window", WS_CHILD | WS_CLIPSIBLINGS,
                        CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), kHeight), parent, 0);
}

const CMessageMap* CStatusWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CWnd::GetMessageMap(), {
        M::Message(VTM_STATUSTEXT, &CStatusWin::OnSetText),
    });
    return &map;
}

LRESULT CStatusWin::OnSetText(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CString> text = TakeMessagePayload<VTM_STATUSTEXT>(lParam);
    // A message without a string clears the line instead of leaving m_text null.
    m_text = text ? std::move(text) : std::make_unique<CString>();
    Invalidate(TRUE);
    return 0;
}

// Shortens the original text one character at a time, so the dots never pile up. If every
// character is 10 pixels wide, "abcdef" in 50 pixels goes through "abcde...", "abcd..." and
// "abc..." to "ab...", which is exactly 50. Empty and one-character texts come back unchanged,
// however narrow the line.
CString CStatusWin::FitText(const CString& text, int width, const std::function<int(const CString&)>& measure)
{
    CString shown = text;
    for (int length = text.GetLength(); measure(shown) > width && length > 1;) {
        --length;
        shown = text.Left(length) + "...";
    }
    return shown;
}

void CStatusWin::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont font;
    CFont* previous = font.CreatePointFont(kFontPoints, "MS Sans Serif", &dc) ? dc.SelectObject(&font) : nullptr;
    dc.SetTextColor(PALETTERGB(0, 0, 0));
    dc.SetBkColor(PALETTERGB(255, 255, 255));

    CRect textRect = client;
    textRect.DeflateRect(kSideMargin, kTopMargin);
    const CString shown = FitText(*m_text, client.Width() - 2 * kSideMargin, [&](const CString& candidate) {
        // DT_CALCRECT writes into the rectangle, so each try measures with a copy and textRect
        // keeps its margins.
        CRect measured = textRect;
        dc.DrawText(candidate, &measured, DT_CALCRECT | DT_SINGLELINE);
        return measured.Width();
    });
    dc.DrawText(shown, &textRect, DT_SINGLELINE | DT_LEFT | DT_TOP);
    if (previous)
        dc.SelectObject(previous);

    dc.FillSolidRect(client.left, client.top, client.Width(), 1, PALETTERGB(0, 0, 0));
}
