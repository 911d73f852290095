/*
 * Finds a place from the first letters typed or from a list and opens its map. Keys posted by the
 * entry box reach OnKeyDown and start a timer; when it fires, SelectByPrefix looks the text up in
 * m_places and scrolls m_placeList to the key found. Enter and a double click lead to
 * GoToSelectedPlace, which reads the selected record and passes it to the navigation service.
 * ClosePlaces and ReopenPlaces release the data file and open it again in between.
 */
#include "atlas/catmpsrc.h"

#include "atlas/AtlasPanelOwner.h"
#include "content/ContentServices.h"
#include "content/chit.h"
#include "navigation/NavigationService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameMessages.h"
#include "shell/rules/DiscLocator.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/palsel.h"

namespace {

constexpr UINT kCloseNormal = 7249;
constexpr UINT kClosePressed = 7248;
constexpr COLORREF kCream = PALETTERGB(255, 249, 224);
constexpr COLORREF kWhite = PALETTERGB(255, 255, 255);
constexpr COLORREF kFrame = PALETTERGB(189, 185, 155);
constexpr int kLabelPoints = 100; // tenths

CString DiscOneFolder()
{
    return WithFinalSeparator(ContentServices().GetCDPath(1));
}

} // namespace

CAtlasMapSearch::CAtlasMapSearch(const CString& dataFolder) : m_dataFolder(dataFolder) {}

CAtlasMapSearch::~CAtlasMapSearch()
{
    // Comes first because StopTimer can kill the timer only while the window exists.
    StopTimer();
    m_entry.reset();
    // The list was given a plain pointer to m_places, so it has to go before the data does.
    m_placeList.reset();
    m_places.reset();
    m_closeButton.reset();
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CAtlasMapSearch::Create(int x, int y, CWnd* parent, UINT id)
{
    LPCTSTR className =
        AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    return CGenericTabWin::Create(className, "Map Search", WS_BORDER, CRect(x, y, x + kWidth, y + kHeight), parent, id);
}

COLORREF CAtlasMapSearch::GetCaptionColor() { return PALETTEINDEX(52); }
COLORREF CAtlasMapSearch::GetCaptionTextColor() { return PALETTEINDEX(0); }
COLORREF CAtlasMapSearch::GetShadowColor() { return PALETTEINDEX(11); }

atlaslayout::MapSearchPlaces CAtlasMapSearch::Places() const
{
    CRect client;
    GetClientRect(&client);
    return atlaslayout::PlaceMapSearchControls(client);
}

int CAtlasMapSearch::OnCreate(LPCREATESTRUCT cs)
{
    if (CGenericTabWin::OnCreate(cs) == -1)
        return -1;
    // A folder passed to the constructor wins; disc one is asked for only when none was given.
    if (m_dataFolder.IsEmpty())
        m_dataFolder = DiscOneFolder();
    m_labelFont.CreatePointFont(kLabelPoints, "Arial");

    const atlaslayout::MapSearchPlaces places = Places();
    m_entry = std::make_unique<CAtlasEditMapSearch>();
    const BOOL entryMade =
        m_entry->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, places.entry, this, kEntryId);
    m_closeButton = std::make_unique<CDibButton>();
    const BOOL closeMade = m_closeButton->CreateAt(kCloseId, places.close, this, kCloseNormal, kClosePressed);
    // Returning 0 keeps the panel alive without a list or place data, which is why the other
    // methods test those pointers before use.
    if (!entryMade || !closeMade)
        return 0;
    // Tab goes through the panel's box, CLOSE and list where the panel
    // stands among the atlas's windows.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    m_closeButton->ModifyStyle(0, WS_TABSTOP);
    CRect button;
    // CreateAt is given a position but no size, so the size is measured here for PlaceControls to
    // use in its moves.
    m_closeButton->GetWindowRect(&button);
    m_closeSize = button.Size();

    m_places = std::make_unique<CAtlasLocationData>(m_dataFolder);
    m_placeList = std::make_unique<CAtlasTreeControl>(m_places.get());
    // This rectangle is provisional; PlaceControls sets the real one before OnCreate returns.
    if (m_placeList->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, 0, CRect(0, 0, 200, 400), this,
                            kListId)) {
        m_placeList->SelectTopItem();
        m_placeList->ShowWindow(SW_SHOW);
        // Last in the Tab order, after the box and CLOSE above it (it lies
        // over neither).
        m_placeList->SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    PlaceControls();
    return 0;
}

// Also runs on each size change, when some controls may not have been made, so each is tested by
// itself.
void CAtlasMapSearch::PlaceControls()
{
    const atlaslayout::MapSearchPlaces places = Places();
    if (m_entry && m_entry->GetSafeHwnd())
        m_entry->MoveWindow(places.entry);
    if (m_closeButton && m_closeButton->GetSafeHwnd())
        m_closeButton->MoveWindow(places.close.x, places.close.y, m_closeSize.cx, m_closeSize.cy);
    if (m_placeList && m_placeList->GetSafeHwnd())
        m_placeList->MoveWindow(places.list);
}

void CAtlasMapSearch::OnSize(UINT type, int cx, int cy)
{
    CGenericTabWin::OnSize(type, cx, cy);
    PlaceControls();
}

void CAtlasMapSearch::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(0, 0, client.Width(), kHeaderHeight, kCream);
    // In a client area 10 pixels lower than the header the difference is -10, and max turns it
    // into an empty fill.
    dc.FillSolidRect(0, kHeaderHeight, client.Width(), std::max(0, client.Height() - kHeaderHeight), kWhite);

    CPen pen(PS_SOLID, 1, kFrame);
    CPen* previousPen = dc.SelectObject(&pen);
    CGdiObject* previousBrush = dc.SelectStockObject(WHITE_BRUSH);
    const atlaslayout::MapSearchPlaces places = Places();
    dc.Rectangle(&places.entryFrame);

    CFont* previousFont = dc.SelectObject(&m_labelFont);
    dc.SetBkColor(kCream);
    dc.TextOut(places.label.x, places.label.y, CString("ENTER LOCATION"));
    dc.SelectObject(previousFont);

    dc.MoveTo(0, kHeaderHeight);
    dc.LineTo(client.right, kHeaderHeight);
    // The pen is declared after the DC and so destroyed before it; the old objects must be back in
    // place by then.
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
}

void CAtlasMapSearch::SetEditFocus()
{
    if (m_entry && m_entry->GetSafeHwnd())
        m_entry->SetFocus();
}

// m_placesClosed pairs this with ClosePlaces, so a repeated call does not open or close the file
// twice. The flag changes even when there is no place data.
void CAtlasMapSearch::ReopenPlaces()
{
    if (m_places && m_placesClosed)
        m_places->ReopenDataFile();
    m_placesClosed = false;
}

void CAtlasMapSearch::ClosePlaces()
{
    if (m_places && !m_placesClosed)
        m_places->CloseDataFile();
    m_placesClosed = true;
}

// Escape closes the panel from any of its controls. In the list, Up and
// Down move the selection a line (the selected line shown at the top) and
// Enter opens the place selected, as a double click does.
BOOL CAtlasMapSearch::PreTranslateMessage(MSG* msg)
{
    if (msg->message != WM_KEYDOWN)
        return CGenericTabWin::PreTranslateMessage(msg);
    if (msg->wParam == VK_ESCAPE) {
        SendMessage(WM_CLOSE);
        // TRUE ends the handling here, so the entry box does not get Escape and post it to the
        // panel again.
        return TRUE;
    }
    // From here on only keys meant for the list are handled; those typed in the box or on CLOSE
    // take the normal way.
    if (!m_placeList || msg->hwnd != m_placeList->m_hWnd)
        return CGenericTabWin::PreTranslateMessage(msg);
    const int selected = m_placeList->GetSelectedKey();
    CVListDataSource* places = m_placeList->GetDataSource();
    switch (msg->wParam) {
    case VK_RETURN:
        // A key held down opens the place once.
        if (selected > 0 && !IsRepeatedKey(HIWORD(msg->lParam)))
            GoToSelectedPlace();
        return TRUE;
    case VK_DOWN:
        // The keys run from 1 to the count; Down stops at the last place.
        if (places && selected < places->GetCount())
            m_placeList->ScrollToItem(selected + 1);
        // Returned even when the selection did not move, so the list does not act on the arrow key
        // itself.
        return TRUE;
    case VK_UP:
        if (selected > 1)
            m_placeList->ScrollToItem(selected - 1);
        return TRUE;
    default: return CGenericTabWin::PreTranslateMessage(msg);
    }
}

void CAtlasMapSearch::OnKeyDown(UINT ch, UINT, UINT)
{
    if (ch == VK_RETURN) {
        // A pending timer means the last key has not been looked up yet. Doing it now makes Enter
        // act on the text as typed and not on the earlier selection.
        if (m_timer != 0)
            LookUpTypedPrefix();
        if (m_placeList && m_placeList->GetSelectedKey() > 0)
            GoToSelectedPlace();
        return;
    }
    // Setting a timer under the same id replaces the running one, so each key restarts the wait
    // and the look-up comes once typing pauses.
    m_timer = SetTimer(kLookUpTimer, kLookUpDelay);
}

void CAtlasMapSearch::StopTimer()
{
    if (m_timer != 0 && GetSafeHwnd())
        KillTimer(kLookUpTimer);
    // Reset even without a window, because OnKeyDown takes a nonzero value for a look-up still to
    // come.
    m_timer = 0;
}

void CAtlasMapSearch::OnTimer(UINT_PTR id)
{
    if (id != kLookUpTimer) {
        CGenericTabWin::OnTimer(id);
        return;
    }
    LookUpTypedPrefix();
}

void CAtlasMapSearch::LookUpTypedPrefix()
{
    // A window timer keeps firing until it is killed, so it is stopped before the single look-up.
    StopTimer();
    SelectByPrefix();
}

void CAtlasMapSearch::SelectByPrefix()
{
    if (!m_entry || !m_places || !m_placeList)
        return;
    CString text;
    m_entry->GetWindowText(text);
    // Only the first kLongestPrefix characters are compared. A result of 0 or less means no match,
    // and the selection stays as it was.
    const int key = m_places->FindString(text.Left(kLongestPrefix));
    if (key > 0)
        m_placeList->ScrollToItem(key);
}

void CAtlasMapSearch::GoToSelectedPlace()
{
    if (!m_places || !m_placeList)
        return;
    int values[6] = {};
    const int key = m_placeList->GetSelectedKey();
    // A place that cannot be read names no map: nothing is asked for (the
    // atlas would otherwise be sent to content number 0).
    if (key <= 0 || m_places->GetItemRecord(key, values) == 0)
        return;
    // Without a frame the request is dropped before the navigation service is used.
    if (!FrameOf(*this))
        return;
    // The first value is the map's content number; the next three go to CHit in the order of the
    // record.
    NavigationOf(*this)->OpenMapAt(
        static_cast<DWORD>(values[0]),
        CHit(static_cast<UINT>(values[1]), static_cast<UINT>(values[2]), static_cast<UINT>(values[3])));
}

// The close button closes the panel on a click and on a double click.
const CMessageMap* CAtlasMapSearch::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CGenericTabWin::GetMessageMap(), {
        M::Command(kCloseId, &CAtlasMapSearch::OnClose),
        M::Control(BN_DOUBLECLICKED, kCloseId, &CAtlasMapSearch::OnClose),
        M::Control(LBN_DBLCLK, kListId, &CAtlasMapSearch::GoToSelectedPlace),
    });
    return &map;
}

void CAtlasMapSearch::OnClose()
{
    // The CLOSE button's single and double clicks arrive here, as does Escape through WM_CLOSE, so
    // all leave the atlas in the same state.
    ClosePanelInAtlas(*this, AtlasPanelOwner::Button::Search);
    CGenericTabWin::OnClose();
}
