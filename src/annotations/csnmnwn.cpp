/*
 * Connects a host window to the note manager in m_manager, which makes the decisions. Queries from
 * the host and window messages are handed to m_manager; it answers through the CStickyNoteHost
 * overrides, which post to m_owner or run the note dialog. The window must be created before notes
 * are available, because OnCreate attaches the note set. The window itself stays hidden and serves
 * as message target, dialog parent and placeholder for the dialog's position.
 */
#include "annotations/csnmnwn.h"

#include "annotationrules/AnnotationServices.h"
#include "annotationrules/StickyNoteDialogModel.h"
#include "annotations/csnotdlg.h"
#include "content/cref.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessagePayload.h"
#include "platform/ui/WinStyles.h"
#include "toolkit/OwnedMessages.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kWidth = 201;
constexpr int kHeight = 151;
constexpr int kRightInset = 29;
constexpr int kBottomInset = 31;
// The two placement offsets are sums of the values above: 29 + 201 = 230 and 31 + 151 = 182.
// Change them together.
constexpr int kPlacementLeft = 230;
constexpr int kPlacementUp = 182;

} // namespace

// The manager starts without a note set; OnCreate attaches it.
CStickyNoteManagerWin::CStickyNoteManagerWin() : m_manager(*this, nullptr) {}

CStickyNoteManagerWin::CStickyNoteManagerWin(const CString& title, const CReference& reference)
    : CStickyNoteManagerWin()
{
    m_manager.Remember(title, reference.GetRin());
}

CStickyNoteManagerWin::~CStickyNoteManagerWin()
{
    // The window goes while m_manager and the message map of this class are still in place.
    if (GetSafeHwnd())
        DestroyWindow();
}

const CMessageMap* CStickyNoteManagerWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CWnd::GetMessageMap(), {
        M::Message(WM_STICKY_DISPLAY_NOTE, &CStickyNoteManagerWin::OnDisplayNote),
        M::Message(WM_STICKY_ATLAS_NOTE, &CStickyNoteManagerWin::OnDisplayNote),
        M::Message(WM_STICKY_REDISPLAY_NOTE, &CStickyNoteManagerWin::OnRedisplayNote),
        M::Message(WM_STICKY_SHOW_NOTE, &CStickyNoteManagerWin::OnShowNote),
        M::Message(WM_STICKY_NEW_NOTE, &CStickyNoteManagerWin::OnNewNote),
    });
    return &map;
}

BOOL CStickyNoteManagerWin::Create(CWnd* owner)
{
    // Set before the window is created: OnCreate runs inside CWnd::Create and posts the creation
    // reply, which PostToHost would drop while the owner is null.
    m_owner = owner;
    CRect client;
    if (owner)
        owner->GetClientRect(&client);
    // In an owner client area of 800 x 600 this gives left 570, top 418, right 771 and bottom 569.
    // The style lacks WS_VISIBLE, which keeps the window hidden.
    const CRect rect(client.right - kRightInset - kWidth, client.bottom - kBottomInset - kHeight,
                     client.right - kRightInset, client.bottom - kBottomInset);
    return CWnd::Create(nullptr, "Sticky Note", WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER, rect, owner,
                        IDC_STICKY_MANAGER);
}

int CStickyNoteManagerWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    // The note set is attached first, so the manager already has it when it announces itself.
    m_manager.AttachNoteSet(AnnotationServices().GetStickyRecordSet());
    m_manager.AnnounceCreation();
    return 0;
}

void CStickyNoteManagerWin::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // Cannot recurse through WM_SIZE, as MoveToPlacement moves with SWP_NOSIZE.
    MoveToPlacement();
}

int CStickyNoteManagerWin::QueryArticleNotes(const CString& title, DWORD topic)
{
    return m_manager.QueryArticleNotes(title, topic);
}

void CStickyNoteManagerWin::QueryNoteAtPosition(const CString& title, DWORD topic, const CStickyPosition& position)
{
    m_manager.QueryNoteAtPosition(title, topic, position);
}

BOOL CStickyNoteManagerWin::QueryReferenceNote(const CString& title, const CReference& reference)
{
    return m_manager.QueryReferenceNote(title, reference.GetRin());
}

int CStickyNoteManagerWin::FindNoteForReference(const CReference& reference) const
{
    return m_manager.FindNoteIndex(reference.GetRin());
}

int CStickyNoteManagerWin::FindNoteIndex(DWORD topic) const
{
    return m_manager.FindNoteIndex(topic);
}

LRESULT CStickyNoteManagerWin::OnDisplayNote(WPARAM wParam, LPARAM lParam)
{
    m_manager.OnDisplayNote(wParam, reinterpret_cast<const BYTE*>(lParam));
    return 0;
}

LRESULT CStickyNoteManagerWin::OnRedisplayNote(WPARAM, LPARAM lParam)
{
    // The sender's position may be gone when the posted message arrives:
    // the message carries a copy of its own.
    if (lParam == 0) {
        // Without a position there is nothing to copy, so a plain message with a null lParam is
        // enough.
        PostMessage(WM_STICKY_DISPLAY_NOTE, static_cast<WPARAM>(-1), 0);
        return 0;
    }
    auto position = std::make_unique<BYTE[]>(kStickyRawPositionSize);
    // The sender must supply at least kStickyRawPositionSize readable bytes; they are copied
    // before this handler returns.
    std::copy_n(reinterpret_cast<const BYTE*>(lParam), kStickyRawPositionSize, position.get());
    PostOwnedMessage<BYTE[]>(this, WM_STICKY_DISPLAY_NOTE, static_cast<WPARAM>(-1), std::move(position));
    return 0;
}

LRESULT CStickyNoteManagerWin::OnShowNote(WPARAM wParam, LPARAM)
{
    m_manager.OnShowNote(wParam);
    return 0;
}

LRESULT CStickyNoteManagerWin::OnNewNote(WPARAM, LPARAM)
{
    m_manager.OnNewNote();
    return 0;
}

void CStickyNoteManagerWin::PostToHost(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Replies are dropped once the owner's window is gone.
    if (m_owner && m_owner->GetSafeHwnd())
        m_owner->PostMessage(message, wParam, lParam);
}

void CStickyNoteManagerWin::PostPositionsToHost(WPARAM count, std::unique_ptr<BYTE[]> positions)
{
    PostOwnedMessage<WM_STICKY_NOTES_REPLY>(m_owner, count, std::move(positions));
}

void CStickyNoteManagerWin::RunNoteDialog(CStickyNoteDialogModel& dialog)
{
    // DoModal returns only when the dialog has ended; the outcome is then in the model, which the
    // caller still holds.
    MoveToPlacement();
    CStickyNoteDlg window(this, dialog);
    window.DoModal();
}

void CStickyNoteManagerWin::MoveToPlacement()
{
    CWnd* top = GetTopLevelParent();
    CWnd* parent = GetParent();
    if (!top || !parent)
        return;
    CRect client;
    top->GetClientRect(&client);
    top->ClientToScreen(&client);
    // The point is computed in screen coordinates from the top-level window, then converted for
    // the direct parent, as a child is placed in its parent's client coordinates. With a client
    // area from (100, 100) to (900, 700) on screen, the point is (670, 518).
    CPoint point(client.right - kPlacementLeft, client.bottom - kPlacementUp);
    parent->ScreenToClient(&point);
    // Raises the window above its siblings, while SWP_NOACTIVATE leaves the activation where it
    // is.
    SetWindowPos(&wndTop, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}
