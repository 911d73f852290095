/*
 * Hosts the time-frame panel and the thumbnail view, lays them out and turns navigation messages
 * into calls on the panel. CreateMainWin works out both child rectangles before it creates the
 * window, because OnCreate runs during that call and builds the children from them. A navigation
 * message that is accepted ends in ActivateSelf, while RecordShownFrame keeps the same frame from
 * going on the Go Back list twice in a row.
 */
#include "timeline/ctfmnwn.h"

#include "platform/ui/CDC.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameServices.h"
#include "shell/rules/ShellIds.h"
#include "timeline/ctfthumb.h"
#include "timeline/ctftmach.h"
#include "timeline/rules/CTimeFramePositionEntry.h"
#include "timeline/rules/TimeTravelLayout.h"
#include "toolkit/OwnedMessages.h"

namespace {

constexpr COLORREF kCream = PALETTERGB(255, 249, 224);

// The size last laid out, kept once for the program.
CSize& LaidOutSize()
{
    // Being static, the size outlives each window, so a window made later starts from the size its
    // predecessor had.
    static CSize size(0, 0);
    return size;
}

} // namespace

CTimeTravelMainWin::CTimeTravelMainWin() = default;

CTimeTravelMainWin::~CTimeTravelMainWin()
{
    // The view goes first because its callback reaches the panel through RecordShownFrame, which
    // does not test m_panel for null.
    m_view.reset();
    m_panel.reset();
    DestroyWindow();
}

BOOL CTimeTravelMainWin::CreateMainWin(const RECT& rect, CWnd* parent)
{
    const CRect area(rect);
    const TimeTravelPlaces places = PlaceTimeTravelChildren(CSize(area.Width(), area.bottom));
    m_panelRect = places.panel;
    m_viewRect = places.view;
    return CVTMainWin::Create(nullptr, "Main Time Frame Window", rect, parent, IDW_TIMEFRAME);
}

int CTimeTravelMainWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CVTMainWin::OnCreate(cs) == -1)
        return -1;
    m_panel = std::make_unique<CTimeMachineWin>();
    if (!m_panel->Create(m_panelRect, this)) {
        // The reason is read before the panel holding it is deleted. A missing era disc ends
        // creation without this message box. Returning -1 makes the window's creation fail.
        const CString reason = m_panel->GetEraFileMessage();
        if (!m_panel->IsEraDiscMissing())
            AfxMessageBox(reason.IsEmpty() ? CString("The time line could not be opened.")
                                           : "The time line could not be opened: " + reason,
                          MB_OK | MB_ICONEXCLAMATION);
        m_panel.reset();
        return -1;
    }
    m_view = std::make_unique<CTimeFrameThumbnailView>();
    if (!m_view->Create(m_viewRect, this)) {
        m_view.reset();
        return -1;
    }
    m_panel->SetResultsView(m_view.get());
    m_view->SetRecordPosition([this] { RecordShownFrame(); });
    // -1 asks for the stored size. Without this call a new window of the same size as the last one
    // would never be laid out, since LayOut takes an OnSize with an unchanged size as nothing to
    // do.
    LayOut(-1, -1);
    return 0;
}

void CTimeTravelMainWin::OnSize(UINT type, int cx, int cy)
{
    CVTMainWin::OnSize(type, cx, cy);
    LayOut(cx, cy);
}

void CTimeTravelMainWin::LayOut(int cx, int cy)
{
    CSize& size = LaidOutSize();
    if (cx == -1) {
        cx = size.cx;
        cy = size.cy;
    } else if (cx == size.cx && cy == size.cy) {
        return;
    } else {
        // The size is stored even while the children are missing, so that OnCreate's call can use
        // it once they exist.
        size = CSize(cx, cy);
    }
    if (!m_panel || !m_view)
        return;
    ++m_layoutCount;
    const TimeTravelPlaces places = PlaceTimeTravelChildren(CSize(cx, cy));
    // The panel is only moved and keeps its size; the view is only resized and keeps its corner.
    m_panel->SetWindowPos(nullptr, places.panel.left, places.panel.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_view->SetWindowPos(nullptr, 0, 0, places.view.Width(), places.view.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CTimeTravelMainWin::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kCream);
}

void CTimeTravelMainWin::OnLButtonDown(UINT, CPoint)
{
    // A click on the bare background closes the panel's open lists.
    if (m_panel)
        m_panel->CloseLists();
}

void CTimeTravelMainWin::Print()
{
    AfxMessageBox("Print not implemented for the Time Travel Window", MB_OK | MB_ICONEXCLAMATION);
}

void CTimeTravelMainWin::Activate(BOOL becomingCurrent)
{
    CVTMainWin::Activate(becomingCurrent);
    if (becomingCurrent && m_panel)
        m_panel->PostCaption();
}

void CTimeTravelMainWin::ActivateSelf()
{
    if (CFrameServices* frame = FrameServicesOf(*this))
        frame->ActivateMainWindow(IDW_TIMEFRAME, FALSE);
}

void CTimeTravelMainWin::RecordShownFrame()
{
    CFrameServices* frame = FrameServicesOf(*this);
    // The panel must exist here. The newest entry is compared with the panel's present state, and
    // a new one is recorded only when they differ.
    if (!HoldsTimeFrame(frame ? frame->GetHistoryList()->Peek() : nullptr, m_panel->GetState()))
        m_panel->RecordPosition();
}

LRESULT CTimeTravelMainWin::ShowMainWindow(WPARAM, LPARAM)
{
    if (m_panel)
        RecordShownFrame();
    ActivateSelf();
    return 1;
}

const CMessageMap* CTimeTravelMainWin::GetMessageMap() const
{
    using M = CMessageMap;
    // The map is built once and chained to the base class's map, which handles the messages not
    // listed here.
    static const CMessageMap map(CVTMainWin::GetMessageMap(), {
        M::Message(VTM_SHOWTIMEFRAME, &CTimeTravelMainWin::OnGoToTimeFrame),
        M::Message(VTM_SHOWHISTORY, &CTimeTravelMainWin::OnGoBack),
    });
    return &map;
}

LRESULT CTimeTravelMainWin::OnGoToTimeFrame(WPARAM, LPARAM lParam)
{
    // The payload is taken before anything is tested, so it is freed on every path, including the
    // early return.
    const std::unique_ptr<CString> link = TakeMessagePayload<VTM_SHOWTIMEFRAME>(lParam);
    const std::optional<CString> code = link ? TimeFrameCodeOfLink(*link) : std::nullopt;
    if (!code || !m_panel)
        return 0;
    m_panel->ApplyTimeFrameCode(*code);
    ActivateSelf();
    return 0;
}

LRESULT CTimeTravelMainWin::OnGoBack(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<CHistoryItem> entry = TakeMessagePayload<VTM_SHOWHISTORY>(lParam);
    // An entry of another class, or none, leaves the panel and the current window as they are.
    const auto* frame = dynamic_cast<const CTimeFramePositionEntry*>(entry.get());
    if (!frame || !m_panel)
        return 1;
    // A different state is set and its code is run. When the state is already on show there is
    // nothing to run again, and RecordShownFrame only sees to it that the frame is on the list.
    if (frame->GetState() != m_panel->GetState()) {
        m_panel->SetState(frame->GetState());
        m_panel->ApplyTimeFrameCode(frame->GetState().code);
    } else {
        RecordShownFrame();
    }
    m_panel->PostCaption();
    ActivateSelf();
    return 1;
}
