/*
 * Builds and runs a tab panel with a close button and a tree list under a black rule. OnCreate
 * makes both children, and OnSize keeps the list filling the space below the rule. The list's
 * notifications come in through the message map, are unpacked to an item and its data, and go on
 * to virtual methods that a derived tab overrides. That data is what the tab gave to
 * InsertListItem.
 */
#include "article/ArticleListTab.h"

#include "article/ArticleTextOwner.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CArticleListTab, CArticleTabPanel)

namespace {

constexpr POINT kCloseButtonAt{4, 3};
constexpr UINT kCloseNormal = 7342;
constexpr UINT kClosePressed = 7340;
constexpr int kRuleY = 26;
constexpr COLORREF kBackground = PALETTERGB(255, 255, 255);

} // namespace

CArticleListTab::CArticleListTab(UINT closeButtonId) : m_closeButtonId(closeButtonId) {}

COLORREF CArticleListTab::GetCaptionColor()
{
    return PALETTERGB(195, 176, 108);
}

COLORREF CArticleListTab::GetCaptionTextColor()
{
    return PALETTERGB(0, 0, 0);
}

COLORREF CArticleListTab::GetShadowColor()
{
    return PALETTERGB(76, 43, 28);
}

ArticleTextOwner* CArticleListTab::GetArticleWindow() const
{
    // Null when the parent does not implement ArticleTextOwner, so callers must test the result.
    return dynamic_cast<ArticleTextOwner*>(GetParent());
}

int CArticleListTab::OnCreate(LPCREATESTRUCT cs)
{
    if (CArticleTabPanel::OnCreate(cs) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    // The bottom is held at kListTop or lower down, so a client area only 10 pixels high gives a
    // list of height 0, not a negative one.
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0,
                  CRect(0, kListTop, client.right, std::max<int>(kListTop, client.bottom)), this, kListId);
    // Without its bitmaps the button stays a 1 by 1 window; the tab still
    // closes from its caption's close box.
    m_closeButton.CreateAt(m_closeButtonId, kCloseButtonAt, this, kCloseNormal, kClosePressed);
    return 0;
}

void CArticleListTab::OnSize(UINT type, int cx, int cy)
{
    CArticleTabPanel::OnSize(type, cx, cy);
    // A size message can arrive before OnCreate has made the list. Afterwards a height of 200
    // gives the list 173 pixels, and anything under 27 gives 0.
    if (m_list.GetSafeHwnd())
        m_list.MoveWindow(0, kListTop, cx, std::max(0, cy - kListTop));
}

void CArticleListTab::OnPaint()
{
    CPaintDC dc(this);
    CSecondPaletteDC palette(&dc);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kBackground);
    CPen pen(PS_SOLID, 1, PALETTERGB(0, 0, 0));
    CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(client.left, kRuleY);
    dc.LineTo(client.right, kRuleY);
    // The pen must leave the context before it is destroyed at the end of this method.
    dc.SelectObject(previous);
}

const CMessageMap* CArticleListTab::GetMessageMap() const
{
    using M = CMessageMap;
    // The map is static and shared by all tabs of this class, so the close button is matched
    // through the member m_closeButtonId, which can differ from tab to tab.
    static const CMessageMap map(CArticleTabPanel::GetMessageMap(), {
        M::ControlOf<CArticleListTab>(BN_CLICKED, &CArticleListTab::m_closeButtonId, &CArticleListTab::OnClose),
        M::Notify(TVN_SELCHANGED, kListId, &CArticleListTab::OnListNotifySelChanged),
        M::Notify(NM_DBLCLK, kListId, &CArticleListTab::OnListNotifyDblClk),
    });
    return &map;
}

void CArticleListTab::OnListNotifySelChanged(NMHDR* header, LRESULT*)
{
    const TV_ITEM& item = reinterpret_cast<const NM_TREEVIEW*>(header)->itemNew;
    OnListSelChanged(item.hItem, static_cast<DWORD>(item.lParam));
}

void CArticleListTab::OnListNotifyDblClk(NMHDR* header, LRESULT*)
{
    // Relies on the list sending a full NM_TREEVIEW with a double-click; a standard tree control
    // passes only the NMHDR.
    const TV_ITEM& item = reinterpret_cast<const NM_TREEVIEW*>(header)->itemNew;
    OnListDblClk(item.hItem, static_cast<DWORD>(item.lParam));
}

HTREEITEM CArticleListTab::InsertListItem(HTREEITEM parent, const CString& text, DWORD data, int image, UINT state)
{
    TV_INSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<LPSTR>(text.GetString());
    insert.item.lParam = static_cast<LPARAM>(data);
    // Zero means no image was given, so image index 0 cannot be requested here. In the same way a
    // zero state leaves the state out.
    if (image != 0) {
        insert.item.mask |= TVIF_IMAGE;
        insert.item.iImage = image;
    }
    if (state != 0) {
        insert.item.mask |= TVIF_STATE;
        insert.item.state = state;
        // The mask equals the state, so only the bits being set are marked as valid.
        insert.item.stateMask = state;
    }
    return m_list.InsertItem(&insert);
}
