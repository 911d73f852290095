/*
 * Builds a popup panel with a painted header band above a list, and fills that list from a
 * CReferenceList the panel owns. Each line stores an index into that list, so a selection or
 * double click goes from the control's notification through GetItemReference to a virtual handler.
 * The base handler opens the reference through the navigation service, while the overlays tab
 * posts selected pictures to its parent. The media list tab differs in sorting its lines and in
 * filtering what it is given.
 */
#include "media/cmrmltab.h"

#include "content/mediakind.h"
#include "media/CMedRef.h"
#include "navigation/NavigationService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameMessages.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/palsel.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CReferenceListTabWin, CGenericTabWin)
IMPLEMENT_DYNAMIC(CMediaWindowTab, CReferenceListTabWin)
IMPLEMENT_DYNAMIC(CMediaListTab, CMediaWindowTab)
IMPLEMENT_DYNAMIC(CMediaOverlaysTab, CMediaWindowTab)

namespace {

constexpr POINT kCloseButtonAt{7, 7};
constexpr UINT kCloseNormal = 7321;
constexpr UINT kClosePressed = 7320;
constexpr int kBottomGap = 12;
constexpr int kMostHeight = 247;
constexpr COLORREF kHeaderColour = PALETTERGB(255, 249, 224);

// The media window's tabs.
constexpr COLORREF kMediaCaption = PALETTERGB(80, 40, 68);
constexpr COLORREF kMediaCaptionText = PALETTERGB(255, 255, 255);
constexpr COLORREF kMediaShadow = PALETTERGB(71, 67, 64);

} // namespace

CReferenceListTabWin::CReferenceListTabWin() : m_insertAfter(TVI_LAST) {}

CReferenceListTabWin::~CReferenceListTabWin()
{
    // Destroyed here, while m_list and m_closeButton still exist and messages still reach this
    // class's overrides; both would be gone by the time the base destructor runs.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CReferenceListTabWin::Create(LPCTSTR title, int x, int y, CWnd* parent, UINT id)
{
    if (!parent)
        return FALSE;
    CRect client;
    parent->GetClientRect(&client);
    // With y = 50, a parent 400 high gives min(388, 297) = 297, and one 200 high gives 188.
    const int bottom = std::min<int>(client.bottom - kBottomGap, y + kMostHeight);
    // When the parent ends above y, the panel gets zero height instead of a negative one.
    const CRect rect(x, y, x + kWidth, std::max(y, bottom));
    LPCTSTR className =
        AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    if (!CGenericTabWin::Create(className, title, WS_BORDER, rect, parent, id))
        return FALSE;
    if (!m_closeButton.CreateAt(kCloseId, kCloseButtonAt, this, kCloseNormal, kClosePressed))
        return FALSE;
    // From here the rectangle is the panel's own client area, no longer the parent's.
    GetClientRect(&client);
    return m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0,
                         CRect(0, kHeaderHeight, client.right, std::max<int>(kHeaderHeight, client.bottom)), this,
                         kListId);
}

// A result of 0 makes SetReferences leave the image out of the line altogether. Kinds not named
// here share the default icon.
int CReferenceListTabWin::IconForType(int type)
{
    switch (type) {
    case MEDIA_ANIMATION: return 4030;
    case MEDIA_VIDEO: return 4031;
    case MEDIA_PICTUREANDSOUND:
    case MEDIA_SOUND: return 187;
    case MEDIA_SIMULATION: return 4033;
    case MEDIA_QTVR: return 4035;
    case MEDIA_MAP: return 0;
    default: return 4032;
    }
}

void CReferenceListTabWin::SetReferences(std::unique_ptr<CReferenceList> references)
{
    if (!references)
        return;
    // The old lines go before the old list does, because their indexes mean nothing in the new
    // one.
    m_list.DeleteAllItems();
    m_references = std::move(references);
    for (int i = 0; i < m_references->GetCount(); ++i) {
        const CReference* reference = m_references->GetAt(i);
        TV_INSERTSTRUCT insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = m_insertAfter;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPSTR>(reference->GetTitle().GetString());
        // The index, not the line's position, ties a line to its reference: under TVI_SORT the
        // third reference may stand first, yet its line still carries 2.
        insert.item.lParam = i;
        if (const int icon = IconForType(reference->GetType())) {
            insert.item.mask |= TVIF_IMAGE;
            insert.item.iImage = icon;
        }
        m_list.InsertItem(&insert);
    }
}

CReference* CReferenceListTabWin::GetItemReference(HTREEITEM item)
{
    // Covers a notification without an item and a panel that has not been given a list yet.
    if (!item || !m_references)
        return nullptr;
    return m_references->GetAt(static_cast<int>(m_list.GetItemData(item)));
}

void CReferenceListTabWin::OnItemDoubleClicked(const CReference& reference)
{
    if (!FrameOf(*this))
        return;
    // A media item offers the panel's own list; a heading line has no kind
    // and opens nothing.
    OpenOptions options;
    options.media = m_references.get();
    options.selected = 1;
    options.furtherAsMedia = false;
    options.reportRefused = false;
    // The service gets a clone, so the panel's list keeps its own reference; options.media merely
    // borrows that list.
    NavigationOf(*this)->OpenReference(reference.Clone(), options);
}

void CReferenceListTabWin::OnSize(UINT type, int cx, int cy)
{
    CGenericTabWin::OnSize(type, cx, cy);
    // Size messages can arrive while the panel window is being created, before the list exists.
    if (m_list.GetSafeHwnd())
        m_list.MoveWindow(0, kHeaderHeight, cx, std::max(0, cy - kHeaderHeight));
}

void CReferenceListTabWin::OnPaint()
{
    CPaintDC dc(this);
    // Declared after the paint DC so that it is destroyed first, while that DC is still valid.
    CAppPaletteDC palette(&dc);
    CRect client;
    GetClientRect(&client);
    // The bottom edge is exclusive: the band fills rows 0 to 33, the black line takes row 34 and
    // the white area starts at row 35, where the list sits.
    const CRect header(client.left, 0, client.right, kHeaderHeight - 1);
    dc.FillSolidRect(&header, kHeaderColour);
    const CRect rest(client.left, kHeaderHeight, client.right, std::max<int>(kHeaderHeight, client.bottom));
    dc.FillSolidRect(&rest, PALETTERGB(255, 255, 255));
    CPen pen(PS_SOLID, 1, PALETTERGB(0, 0, 0));
    CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(client.left, kHeaderHeight - 1);
    dc.LineTo(client.right, kHeaderHeight - 1);
    // The old pen goes back before the local pen is destroyed, since a pen must not be deleted
    // while selected.
    dc.SelectObject(previous);
}

const CMessageMap* CReferenceListTabWin::GetMessageMap() const
{
    using M = CMessageMap;
    // Built once, on the first call, and chained to the base map, which handles what has no entry
    // here.
    static const CMessageMap map(CGenericTabWin::GetMessageMap(), {
        M::Command(kCloseId, &CReferenceListTabWin::OnCloseButton),
        M::Notify(TVN_SELCHANGED, kListId, &CReferenceListTabWin::OnListSelChanged),
        M::Notify(NM_DBLCLK, kListId, &CReferenceListTabWin::OnListDblClk),
    });
    return &map;
}

void CReferenceListTabWin::OnCloseButton()
{
    // The window, its lines and the references survive, so the panel can be shown again without
    // refilling.
    ShowWindow(SW_HIDE);
}

void CReferenceListTabWin::OnListSelChanged(NMHDR* header, LRESULT*)
{
    if (const CReference* reference = GetItemReference(reinterpret_cast<NM_TREEVIEW*>(header)->itemNew.hItem))
        OnItemSelected(*reference);
}

void CReferenceListTabWin::OnListDblClk(NMHDR* header, LRESULT*)
{
    if (const CReference* reference = GetItemReference(reinterpret_cast<NM_TREEVIEW*>(header)->itemNew.hItem))
        OnItemDoubleClicked(*reference);
}

COLORREF CMediaWindowTab::GetCaptionColor() { return kMediaCaption; }

COLORREF CMediaWindowTab::GetCaptionTextColor() { return kMediaCaptionText; }

COLORREF CMediaWindowTab::GetShadowColor() { return kMediaShadow; }

// Set before any line is inserted, as SetReferences reads it for each one.
CMediaListTab::CMediaListTab() { m_insertAfter = TVI_SORT; }

void CMediaListTab::SetMediaReferences(const CReferenceList* list)
{
    if (!list)
        return;
    auto media = std::make_unique<CReferenceList>();
    // A list without media still yields an empty, non-null list, so SetReferences clears the old
    // lines instead of keeping them.
    list->AppendMatching(media.get(), MEDIA_ALL_MEDIA);
    SetReferences(std::move(media));
}

void CMediaOverlaysTab::OnItemSelected(const CReference& reference)
{
    const int type = reference.GetType();
    if (type != MEDIA_PICTURE && type != MEDIA_PICTUREANDSOUND)
        return;
    // The message is posted, so the parent acts on it after this selection notification has
    // returned. The entry carries the whole overlay list along with the picked reference.
    if (CWnd* parent = GetParent())
        PostOwnedMessage<VTM_SHOWMEDIA>(parent, static_cast<WPARAM>(-1),
                                        std::make_unique<MediaPositionEntry>(&reference, GetReferences(), 1));
}
