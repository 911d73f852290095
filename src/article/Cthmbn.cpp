/*
 * Keeps a copy of a reference and a rectangle, and draws the reference's title in a framed child
 * window. Create and MoveTo set the rectangle that the size getters read, so the getters don't ask
 * the window. A press hands the parent a fresh copy of the reference.
 */
#include "article/Cthmbn.h"

#include "article/ArticleColours.h"
#include "content/cref.h"
#include "platform/ui/CDC.h"
#include "platform/ui/MessagePayload.h"
#include "platform/ui/WindowDC.h"
#include "shell/ShellIds.h"

IMPLEMENT_DYNAMIC(CThumbnail, CWnd)

CThumbnail::CThumbnail(const CReference& reference) : m_reference(reference.Clone()) {}

CThumbnail::~CThumbnail()
{
    // Destroys the window while this object's members still exist.
    DestroyWindow();
}

BOOL CThumbnail::Create(CWnd* parent, int x, int y)
{
    m_rect = CRect(x, y, x + kDefaultWidth, y + kDefaultHeight);
    return CWnd::Create(nullptr, m_reference->GetTitle(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, m_rect, parent, 0);
}

int CThumbnail::GetWidth() const
{
    return m_rect.Width();
}

int CThumbnail::GetHeight() const
{
    return m_rect.Height();
}

void CThumbnail::MoveTo(const CRect& rect)
{
    m_rect = rect;
    // Before the window exists only the rectangle is kept, and Create later replaces it with the
    // default size.
    if (GetSafeHwnd())
        MoveWindow(&m_rect, TRUE);
}

std::unique_ptr<CReference> CThumbnail::CloneReference() const
{
    return m_reference->Clone();
}

BOOL CThumbnail::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, since OnPaint fills the whole client area; this avoids
    // flicker.
    return TRUE;
}

void CThumbnail::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kPageColourRgb);
    dc.Draw3dRect(&client, PALETTERGB(196, 177, 107), PALETTERGB(128, 112, 64));
    CRect text = client;
    text.DeflateRect(6, 6);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kPlainText);
    dc.DrawText(m_reference->GetTitle(), &text, DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX);
}

void CThumbnail::OnLButtonDown(UINT, CPoint)
{
    PostOwnedMessage<CReference>(GetParent(), VTM_THUMBCLICK, 0, m_reference->Clone());
}
