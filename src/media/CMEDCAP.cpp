/*
 * Feeds the captions of a picture container to the mini-article view as markup. SetCaption picks
 * the text by number, turns it into markup and shows it; the hot spot popup adds a border, a white
 * ground and a window that follows the size its text asks for.
 */
#include "media/CMEDCAP.h"

#include "content/cgrfdoc.h"
#include "media/rules/CaptionMarkup.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/RichEditDefs.h"

IMPLEMENT_DYNAMIC(CMediaCaption, CMiniArticleThumbnail)
IMPLEMENT_DYNAMIC(CHotSpotCaption, CMediaCaption)

CMediaCaption::CMediaCaption(CGrfDocument* document) : m_document(document) {}

// Destroyed here and not left to the base class, so that messages sent meanwhile still meet this
// class's overrides. The hot spot caption does the same for its own.
CMediaCaption::~CMediaCaption()
{
    DestroyWindow();
}

BOOL CMediaCaption::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateInRect(style, rect, parent, id);
}

CString CMediaCaption::BuildCaptionMarkup(int caption) const
{
    const char* source = nullptr;
    // String captions are numbered on from kFirstStringCaption: with 223 as the first, caption 225
    // is string 2 and needs at least three strings. Other numbers leave the source null, which
    // becomes an empty text below.
    if (m_document && caption == kMainCaption)
        source = m_document->GetCaptionText();
    else if (m_document && caption >= kFirstStringCaption && caption - kFirstStringCaption < m_document->GetStringCount())
        source = m_document->GetString(caption - kFirstStringCaption);
    return ::BuildCaptionMarkup(source ? source : "", caption, m_document ? m_document->GetHitList() : nullptr);
}

void CMediaCaption::SetCaption(int caption)
{
    SetText(BuildCaptionMarkup(caption), TRUE);
}

void CMediaCaption::SetColors(COLORREF, COLORREF colour)
{
    SetBackgroundColor(colour);
    m_barBackground = colour;
}

CHotSpotCaption::~CHotSpotCaption()
{
    DestroyWindow();
}

int CHotSpotCaption::OnCreate(LPCREATESTRUCT cs)
{
    SetBorderWidth(kBorderWidth);
    CMediaCaption::OnCreate(cs);
    // The first colour is ignored by SetColors; white goes to both the view and its bar.
    SetColors(0, PALETTERGB(255, 255, 255));
    return 0;
}

const CMessageMap* CHotSpotCaption::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CMediaCaption::GetMessageMap(), {
        M::ReflectedNotify(EN_REQUESTRESIZE, &CHotSpotCaption::OnRequestResize),
    });
    return &map;
}

void CHotSpotCaption::OnRequestResize(NMHDR* header, LRESULT*)
{
    // REQRESIZE begins with the NMHDR, which makes the cast valid. Just the extent of the
    // rectangle counts: 10 to 110 across and 20 to 60 down ask for 100 by 40, and SWP_NOMOVE
    // leaves the popup where it is.
    const RECT& wanted = reinterpret_cast<const REQRESIZE*>(header)->rc;
    SetWindowPos(&wndTop, 0, 0, wanted.right - wanted.left, wanted.bottom - wanted.top, SWP_NOMOVE);
}
