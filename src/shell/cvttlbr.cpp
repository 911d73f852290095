#include "shell/cvttlbr.h"

#include "platform/ui/CDC.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameLayout.h"
#include "shell/ShellIds.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CVTToolbar, CWnd)

namespace {

constexpr WORD kCaptionColour = 58;
constexpr WORD kButtonAreaColour = 38;
// Width of the Search and Dictionary toggles.
constexpr int kTabButtonWidth = 76;
constexpr int kCaptionPointSize = 180;

} // namespace

CVTToolbar::~CVTToolbar()
{
    DestroyWindow();
}

BOOL CVTToolbar::Create(CWnd* parent)
{
    if (!parent)
        return FALSE;
    CRect client;
    parent->GetClientRect(&client);
    LPCTSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    return CWnd::Create(cls, "Toolbar Window", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                        CRect(0, 0, client.Width(), kHeight), parent, 0);
}

int CVTToolbar::GetLookupButtonKind(HWND) const
{
    return -1;
}

BOOL CVTToolbar::IsTabButtonChecked(int kind) const
{
    return kind == kSearchButton ? m_searchChecked : kind == kDictionaryButton ? m_dictionaryChecked : FALSE;
}

int CVTToolbar::ActiveButtonFor(int windowId)
{
    switch (windowId) {
    case IDW_ARTICLE:
    case IDW_TABLE: return 4;
    case IDW_ZOZUZAVADAV: return 7;
    case IDW_ATLAS: return 6;
    case IDW_TIMEFRAME: return 5;
    case IDW_PLUS: return 8;
    default: return 0;
    }
}

const CMessageMap* CVTToolbar::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CWnd::GetMessageMap(), {
        M::Message(VTM_SETCAPTION, &CVTToolbar::OnSetCaption),
        M::Message(VTM_ACTIVEWINDOW, &CVTToolbar::OnShowActiveWindow),
        M::Message(VTM_TABCLOSED, &CVTToolbar::OnTabClosed),
        M::Message(VTM_TABPRESSED, &CVTToolbar::OnTabPressed),
    });
    return &map;
}

LRESULT CVTToolbar::OnSetCaption(WPARAM, LPARAM lParam)
{
    m_caption.reset(reinterpret_cast<CString*>(lParam));
    if (m_caption && !m_captionFont.GetSafeHandle())
        m_captionFont.CreatePointFont(kCaptionPointSize, "Times New Roman");
    CRect area(0, 0, m_captionWidth, kHeight);
    InvalidateRect(&area, TRUE);
    return 0;
}

LRESULT CVTToolbar::OnShowActiveWindow(WPARAM wParam, LPARAM)
{
    const int button = ActiveButtonFor(static_cast<int>(wParam));
    if (button != m_activeButton) {
        m_activeButton = button;
        Invalidate(TRUE);
    }
    return 0;
}

LRESULT CVTToolbar::OnTabClosed(WPARAM, LPARAM lParam)
{
    if (lParam == 1 || lParam == 3)
        m_searchChecked = FALSE;
    if (lParam == 2 || lParam == 3)
        m_dictionaryChecked = FALSE;
    return 0;
}

LRESULT CVTToolbar::OnTabPressed(WPARAM, LPARAM lParam)
{
    if (lParam == 1)
        m_searchChecked = TRUE;
    else if (lParam == 2)
        m_dictionaryChecked = TRUE;
    return 0;
}

void CVTToolbar::LayoutButtons(int width)
{
    m_captionWidth = ToolbarCaptionWidth(width);
    m_buttonsLeft = m_captionWidth + kTabButtonWidth + 1;
}

void CVTToolbar::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    LayoutButtons(cx);
    Invalidate(TRUE);
}

BOOL CVTToolbar::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    CAppPaletteDC palette(dc);
    dc->FillSolidRect(0, 0, m_captionWidth, client.Height(), PALETTEINDEX(kCaptionColour));
    if (m_caption && !m_caption->IsEmpty()) {
        CFont* previousFont = m_captionFont.GetSafeHandle() ? dc->SelectObject(&m_captionFont) : nullptr;
        const int previousMode = dc->SetBkMode(TRANSPARENT);
        CRect area(0, 0, m_captionWidth, client.Height());
        dc->DrawText(*m_caption, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        dc->SetBkMode(previousMode);
        if (previousFont)
            dc->SelectObject(previousFont);
    }
    dc->FillSolidRect(m_captionWidth, 0, m_buttonsLeft - m_captionWidth, client.Height(), PALETTERGB(0, 0, 0));
    dc->FillSolidRect(m_buttonsLeft, 0, client.Width() - m_buttonsLeft, client.Height(),
                      PALETTEINDEX(kButtonAreaColour));
    dc->FillSolidRect(0, client.Height() - 1, client.Width(), 1, PALETTERGB(0, 0, 0));
    return TRUE;
}

void CVTToolbar::OnPaint()
{
    CPaintDC dc(this);
}
