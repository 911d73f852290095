/*
 * Shows one container's picture in a scrolling child window and turns pointer positions over it
 * into links, sounds and captions. Create and SetDocument load the picture through ReadPicture,
 * and its width and height then drive the window size, the bars and the background strips in
 * OnPaint. m_scrollX and m_scrollY tie window to picture coordinates: hit tests add them, painting
 * and caption placement subtract them. A click becomes a one-based hot spot number that is tried
 * as a reference, then as a sound, then as a caption. While m_soundPlaying is set, hovering does
 * nothing, until OnSoundDone clears it.
 */
#include "media/cgrfpcwn.h"

#include "content/ContentServices.h"
#include "content/DiscPresence.h"
#include "content/cgrfdoc.h"
#include "content/cref.h"
#include "content/mediakind.h"
#include "media/CMEDCAP.h"
#include "media/HotSpotLink.h"
#include "media/MediaPreferences.h"
#include "media/cqtaudwn.h"
#include "media/cqtwin.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/CPen.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/Input.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/FrameMessages.h"
#include "shell/rules/ShellIds.h"
#include "shell/HotSpotSound.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/palsel.h"

#include <algorithm>
#include <climits>
#include <cstdio>

IMPLEMENT_DYNAMIC(CGrfPictureWin, CVTScrollWnd)

namespace {

constexpr int kBar = 26;
constexpr UINT kCursorArticle = 156;
constexpr UINT kCursorMap = 154;
constexpr UINT kCursorOther = 106;
constexpr UINT kCursorSound = 170;
constexpr COLORREF kHitFrame = PALETTERGB(255, 0, 0);
constexpr DWORD kFreeStandingSoundRin = 3000434;
constexpr int kCaptionWidth = 250;
constexpr int kCaptionHeight = 100;
constexpr UINT kCaptionId = 1;

void SetCursorResource(UINT id)
{
    if (HCURSOR cursor = LoadCursorResource(id))
        ::SetCursor(cursor);
}

} // namespace

CGrfPictureWin::CGrfPictureWin(COLORREF barBackground, COLORREF thumb) : m_barBackground(barBackground), m_thumb(thumb)
{
}

CGrfPictureWin::~CGrfPictureWin()
{
    // The caption and the sound window are made with this window as parent, so they go first. The
    // window itself is destroyed here because a base class destructor would no longer reach this
    // class's OnDestroy.
    CloseCaption();
    if (m_soundWindow)
        m_soundWindow->DestroyWindow();
    m_soundWindow.reset();
    if (GetSafeHwnd())
        DestroyWindow();
}

const CMessageMap* CGrfPictureWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CVTScrollWnd::GetMessageMap(), {
        M::Message(kMediaNotifyMessage, &CGrfPictureWin::OnSoundDone),
    });
    return &map;
}

void CGrfPictureWin::ReadPicture()
{
    // The old picture and its size go first, so an unloaded container or a failed read leaves no
    // picture and a size of 0 by 0.
    m_picture.reset();
    m_pictureWidth = m_pictureHeight = 0;
    if (!m_document || !m_document->IsLoaded())
        return;
    const CString path = m_document->GetDataFilePath();
    try {
        auto picture = std::make_unique<CDib>(path.GetString(), static_cast<long>(m_document->GetPictureOffset()));
        // The file opened: its disc is in place, so its next absence is said.
        NoteDiscFileOpened();
        if (!picture->IsEmpty())
            m_picture = std::move(picture);
    } catch (CException* e) {
        // The file did not open. When its disc went away after the container
        // was read, that is said once for all readers, as every disc reader
        // says it; the window shows no picture.
        MissingDiscOf(path);
        e->Delete();
    }
    if (m_picture) {
        m_pictureWidth = m_picture->GetWidth();
        m_pictureHeight = m_picture->GetHeight();
    }
}

BOOL CGrfPictureWin::Create(CWnd* parent, int maxWidth, int maxHeight, CGrfDocument* document)
{
    m_document = document;
    // The picture is read before the size is worked out: CalcWindowSize uses its measures and sets
    // the bar flags that choose the style below.
    ReadPicture();
    const CSize size = CalcWindowSize(maxWidth, maxHeight);
    static LPCTSTR className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;
    if (m_vBarNeeded)
        style |= WS_VSCROLL;
    if (m_hBarNeeded)
        style |= WS_HSCROLL;
    if (!CWnd::Create(className, "Big Map", style, CRect(0, 0, size.cx, size.cy), parent, 0))
        return FALSE;
    SetPlainFrame();
    if (CHitList* hits = m_document ? m_document->GetHitList() : nullptr) {
        // The search ends at the first caption hit, since the window holds one caption at a time.
        for (const CHit* hit = hits->GetFirst(); hit; hit = hits->GetNext()) {
            if (static_cast<int>(hit->GetPart()) >= kFirstLabelCaption) {
                ShowHotSpotCaption(static_cast<int>(hit->GetPart()));
                break;
            }
        }
    }
    return TRUE;
}

void CGrfPictureWin::SetDocument(CGrfDocument* document)
{
    // The caption was made from the old container, so it closes before that pointer is replaced.
    CloseCaption();
    m_document = document;
    m_currentHotSpot = 0;
    ReadPicture();
    if (GetSafeHwnd()) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

CSize CGrfPictureWin::NeedSize() const
{
    return CSize(m_pictureWidth + 2 * GetSystemMetrics(SM_CXBORDER), m_pictureHeight + 2 * GetSystemMetrics(SM_CYBORDER));
}

// A bar takes room from the other direction, so each is checked again once the other is needed. A
// need of 402 by 302 in an area of 410 by 200 first calls for the vertical bar only; 402 + 26 =
// 428 then exceeds 410, so the horizontal bar comes too, and the result is held to 410 by 200.
CSize CGrfPictureWin::CalcWindowSize(int maxWidth, int maxHeight)
{
    const CSize need = NeedSize();
    int vertical = maxHeight < need.cy ? kBar : 0;
    int horizontal = maxWidth < need.cx ? kBar : 0;
    if (vertical == 0 && horizontal != 0)
        vertical = maxHeight < need.cy + horizontal ? kBar : 0;
    if (horizontal == 0 && vertical != 0)
        horizontal = maxWidth < need.cx + vertical ? kBar : 0;
    m_vBarNeeded = vertical != 0;
    m_hBarNeeded = horizontal != 0;
    return CSize(std::min(need.cx + vertical, maxWidth), std::min(need.cy + horizontal, maxHeight));
}

std::unique_ptr<CPalette> CGrfPictureWin::GetPicturePalette() const
{
    if (!m_picture)
        return nullptr;
    auto palette = std::make_unique<CPalette>();
    if (!palette->Attach(m_picture->CreatePalette()))
        return nullptr;
    return palette;
}

void CGrfPictureWin::ShowBar(int bar, BOOL show)
{
    const DWORD style = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (((GetStyle() & style) != 0) == (show != FALSE))
        return;
    // The frame must be recalculated for the changed style to show. That alters the client area
    // and can call OnSize again while the first call is still at work.
    ModifyStyle(show ? 0 : style, show ? style : 0, SWP_FRAMECHANGED);
}

void CGrfPictureWin::OnSize(UINT type, int cx, int cy)
{
    CVTScrollWnd::OnSize(type, cx, cy);
    // Skips a size already handled and the nested calls that come from showing or hiding bars
    // below; m_inSize is cleared only after both positions are settled.
    if (CSize(cx, cy) == m_lastSize || m_inSize)
        return;
    m_lastSize = CSize(cx, cy);
    m_inSize = TRUE;
    CRect window;
    GetWindowRect(&window);
    const CSize need = NeedSize();
    ShowBar(SB_HORZ, window.Width() < need.cx);
    ShowBar(SB_VERT, window.Height() < need.cy);
    // The picture fits the window, but the vertical bar covers part of that width. With a need of
    // 402 and a window of 410, less than 428, the horizontal bar is required as well. The same
    // holds for the height below.
    if (window.Width() >= need.cx && window.Width() < need.cx + kBar && (GetStyle() & WS_VSCROLL))
        ShowBar(SB_HORZ, TRUE);
    if (window.Height() >= need.cy && window.Height() < need.cy + kBar && (GetStyle() & WS_HSCROLL))
        ShowBar(SB_VERT, TRUE);

    // A larger client area shortens the range, and a position beyond the new end is pulled back.
    // For a picture 500 high, a client growing from 200 to 350 moves the end from 300 to 150, so a
    // position of 250 becomes 150.
    for (const int bar : {SB_VERT, SB_HORZ}) {
        const int rangeEnd = UpdateScrollRange(bar);
        if (rangeEnd < (bar == SB_VERT ? m_scrollY : m_scrollX))
            ScrollTo(bar, rangeEnd);
    }
    m_inSize = FALSE;
}

int CGrfPictureWin::UpdateScrollRange(int bar)
{
    CRect client;
    GetClientRect(&client);
    const int rangeEnd = bar == SB_VERT ? m_pictureHeight - client.Height() : m_pictureWidth - client.Width();
    SetScrollRange(bar, 0, rangeEnd, TRUE);
    return rangeEnd;
}

void CGrfPictureWin::ScrollTo(int bar, int position)
{
    const int rangeEnd = UpdateScrollRange(bar);
    position = std::min(position < 1 ? 0 : position, rangeEnd);
    // The limit at 0 comes last because the range end is negative when the client area is larger
    // than the picture: an end of -50 gives -50 above and 0 here.
    position = std::max(position, 0);
    SetScrollPos(bar, position, TRUE);
    // This only marks the area for painting. The new position must be stored before UpdateWindow
    // paints with it.
    Invalidate(TRUE);
    (bar == SB_VERT ? m_scrollY : m_scrollX) = position;
    UpdateWindow();
}

void CGrfPictureWin::ScrollBy(int bar, UINT code, UINT position, int line, int page)
{
    const int current = GetScrollPos(bar);
    // The target may lie outside the range, from a negative value up to INT_MAX for the bottom,
    // because ScrollTo brings it back. Codes not listed return without a repaint.
    int target = current;
    switch (code) {
    case SB_LINEUP: target = current - line; break;
    case SB_LINEDOWN: target = current + line; break;
    case SB_PAGEUP: target = current - page; break;
    case SB_PAGEDOWN: target = current + page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: target = static_cast<int>(position); break;
    case SB_TOP: target = 0; break;
    case SB_BOTTOM: target = INT_MAX; break;
    default: return;
    }
    ScrollTo(bar, target);
}

void CGrfPictureWin::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    ScrollBy(SB_VERT, code, position, m_vLineStep, m_vPageStep);
}

void CGrfPictureWin::DoHScroll(UINT code, UINT position, CScrollBar*)
{
    ScrollBy(SB_HORZ, code, position, m_hLineStep, m_hPageStep);
}

BOOL CGrfPictureWin::OnEraseBkgnd(CDC*)
{
    // OnPaint covers the client area with the picture and the strips beside it, so erasing first
    // would only make it flicker.
    return TRUE;
}

void CGrfPictureWin::OnPaint()
{
    CPaintDC dc(this);
    // The selector gets a raw pointer, so the palette is declared before it and is destroyed after
    // it.
    std::unique_ptr<CPalette> palette = GetPicturePalette();
    CAppPaletteSelector selector(&dc, palette.get());
    CRect client;
    GetClientRect(&client);
    if (m_picture)
        m_picture->Draw(&dc, -m_scrollX, -m_scrollY);
    // Beyond the picture, the bar's background.
    const CRect right(m_pictureWidth - m_scrollX, 0, client.right, client.bottom);
    const CRect below(0, m_pictureHeight - m_scrollY, client.right, client.bottom);
    // Where the picture reaches the client's edge the strip is empty and skipped. Without a
    // picture the width is 0, and the right strip covers the whole client area.
    if (!right.IsRectEmpty())
        dc.FillSolidRect(&right, m_barBackground);
    if (!below.IsRectEmpty())
        dc.FillSolidRect(&below, m_barBackground);

    CHitList* hits = m_document ? m_document->GetHitList() : nullptr;
    if (!hits)
        return;
    CPen pen(PS_SOLID, 1, kHitFrame);
    CPen* previousPen = dc.SelectObject(&pen);
    // The hollow brush keeps the picture visible inside each frame.
    CGdiObject* previousBrush = dc.SelectStockObject(NULL_BRUSH);
    for (const CHit* hit = hits->GetFirst(); hit; hit = hits->GetNext()) {
        if (static_cast<int>(hit->GetPart()) != kSearchHitHotSpots)
            continue;
        // A hit names a run of hot spots by first index and count: offset 4 with length 3 frames
        // the spots 4, 5 and 6.
        for (int k = 0; k < static_cast<int>(hit->GetLength()); ++k) {
            const GrfHotSpot* spot = m_document->GetHotSpot(static_cast<int>(hit->GetOffset()) + k);
            if (!spot)
                continue;
            dc.Rectangle(spot->left - m_scrollX, spot->top - m_scrollY, spot->right - m_scrollX,
                         spot->bottom - m_scrollY);
        }
    }
    // The pen is a local object and must be out of the device context before it is deleted at the
    // end of this method.
    dc.SelectObject(previousPen);
    if (previousBrush)
        dc.SelectObject(previousBrush);
}

// Returns the hot spot's number counted from 1, or 0 for none or no container. A number other than
// 0 therefore also tells the callers that m_document is set.
int CGrfPictureWin::PicturePoint(int x, int y) const
{
    return m_document ? m_document->HitTest(x + m_scrollX, y + m_scrollY) : 0;
}

int CGrfPictureWin::HoverType(int number) const
{
    // Asks for a reference before a sound value, the order a click uses, so the cursor matches
    // what the click will do. The number must not be 0.
    if (std::unique_ptr<CReference> reference = m_document->GetHotSpotReference(number - 1))
        return reference->GetType();
    return m_document->GetHotSpotValue(number - 1) != 0 ? MEDIA_SOUND : 0;
}

void CGrfPictureWin::PostStatusText(const char* text)
{
    CWnd* frame = FrameOf(*this);
    if (!frame)
        return;
    // The message is read after this method has returned, so the text travels in a string of its
    // own that passes with the message.
    if (text)
        PostOwnedMessage<VTM_STATUSTEXT>(frame, 0, std::make_unique<CString>(text));
    else
        frame->PostMessage(VTM_STATUSTEXT, 0, 0);
}

void CGrfPictureWin::OnMouseMove(UINT, CPoint point)
{
    // The cursor and the capture set by the click stay as they are until the sound is done.
    if (m_soundPlaying)
        return;
    CRect client;
    GetClientRect(&client);
    // Held while the pointer is over a hot spot, so that leaving the
    // window is noticed.
    m_currentHotSpot = client.PtInRect(point) ? PicturePoint(point.x, point.y) : 0;
    if (m_currentHotSpot == 0) {
        // ReleaseCapture would also take the capture from another window of this thread, so it is
        // called only when this window holds it.
        if (GetCapture() == this)
            ReleaseCapture();
        ClearHotSpotStatus();
        return;
    }
    SetCapture();
    switch (HoverType(m_currentHotSpot)) {
    case MEDIA_ARTICLE:
        SetCursorResource(kCursorArticle);
        ShowHotSpotStatus("Link to article");
        break;
    case MEDIA_MAP:
        SetCursorResource(kCursorMap);
        ShowHotSpotStatus("Link to map");
        break;
    // Sounds, labels and references of other kinds share one cursor and have no status text.
    default:
        SetCursorResource(kCursorOther);
        PostStatusText(nullptr);
        m_statusCleared = TRUE;
        break;
    }
}

void CGrfPictureWin::ShowHotSpotStatus(const char* text)
{
    PostStatusText(text);
    m_statusCleared = FALSE;
    // The pointer may leave without another move here: out of the frame,
    // or onto a window that sets no text of its own.
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = m_hWnd;
    TrackMouseEvent(&track);
}

void CGrfPictureWin::ClearHotSpotStatus()
{
    // Several paths end a hover, and the flag keeps them from posting a clear when no link text of
    // this window is showing.
    if (m_statusCleared)
        return;
    PostStatusText(nullptr);
    m_statusCleared = TRUE;
}

void CGrfPictureWin::OnMouseLeave()
{
    if (m_soundPlaying)
        return;
    if (GetCapture() == this)
        ReleaseCapture();
    m_currentHotSpot = 0;
    ClearHotSpotStatus();
}

void CGrfPictureWin::OnLButtonDown(UINT flags, CPoint point)
{
    CloseCaption();
    if (m_soundPlaying) {
        StopSound();
        return;
    }
    m_currentHotSpot = PicturePoint(point.x, point.y);
    if (m_currentHotSpot == 0)
        return;
    // The container's reference and value calls count hot spots from 0, while m_currentHotSpot
    // counts from 1.
    const int index = m_currentHotSpot - 1;
    if (std::unique_ptr<CReference> reference = m_document->GetHotSpotReference(index)) {
        CHotSpotSound* sound = HotSpotSound();
        // The popup needs the Control key, this one reference and a sound owner that holds no
        // window yet. In all other cases the click follows the link.
        if ((flags & MK_CONTROL) && reference->GetRin() == kFreeStandingSoundRin && sound && !sound->Window())
            OpenFreeStandingSound(*sound);
        else
            FollowHotSpotLink(std::move(reference));
        return;
    }
    if (const DWORD sound = m_document->GetHotSpotValue(index)) {
        if (PlayArticleSound(sound) == 1) {
            SetCursorResource(kCursorSound);
            // Holding the capture until OnSoundDone lets a click on another window of this thread
            // arrive here and stop the sound.
            SetCapture();
        }
        return;
    }
    // Unlike the calls above, this one takes the number counted from 1, not the index.
    if (const int caption = m_document->GetHotSpotStringId(m_currentHotSpot))
        ShowHotSpotCaption(caption);
}

void CGrfPictureWin::OpenFreeStandingSound(CHotSpotSound& sound)
{
    auto window = std::make_unique<CQTWin>();
    LPCTSTR className = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!window->CreateEx(WS_EX_TOPMOST, className, "QT", WS_POPUP | WS_VISIBLE | WS_OVERLAPPEDWINDOW, 150, 150, 100,
                          100, nullptr, 0))
        return;
    // Moving the unique_ptr leaves the object where it is, so the pointer taken here can still
    // open the movie after ownership has passed on.
    CQTWin* standing = window.get();
    sound.Hold(std::move(window));
    standing->OpenMovie(ContentServices().GetCDPath(1) + "sound\\au007878.mov");
}

int CGrfPictureWin::FollowHotSpotLink(std::unique_ptr<CReference> reference)
{
    if (!reference || !FrameOf(*this))
        return 0;
    return NavigationOf(*this)->OpenReference(std::move(reference), HotSpotLinkOptions()) ? 1 : 0;
}

int CGrfPictureWin::PlayArticleSound(DWORD soundNumber)
{
    if (IsPreferenceSet(kNoSound)) {
        AfxMessageBox("Sounds have been disabled.");
        return 0;
    }
    char name[32];
    // The last six digits name the file, padded with zeros: 1000042 gives "Sound\AU000042.mov".
    std::snprintf(name, sizeof name, "Sound\\AU%06lu.mov", static_cast<unsigned long>(soundNumber % 1000000));
    const CString path = ContentServices().GetCDPath(1) + name;
    // The window of a sound that ran to its end is kept and used for the next one; StopSound is
    // what drops it.
    if (!m_soundWindow) {
        auto window = std::make_unique<CQTAudioWin>();
        if (!window->Create(this)) {
            MessageBox(kAudioPlayError, kQuickTimeErrorCaption, MB_OK);
            return 0;
        }
        m_soundWindow = std::move(window);
    }
    // A sound that cannot be opened never ends: nothing waits for it.
    if (m_soundWindow->Play(path.GetString()) != kMovieNoError)
        return 0;
    m_soundPlaying = TRUE;
    return 1;
}

void CGrfPictureWin::StopSound()
{
    if (!m_soundWindow)
        return;
    m_soundWindow->Stop();
    m_soundWindow->DestroyWindow();
    m_soundWindow.reset();
}

LRESULT CGrfPictureWin::OnSoundDone(WPARAM, LPARAM)
{
    // Undoes what the click set up, so that hovering works again.
    m_soundPlaying = FALSE;
    if (GetCapture() == this)
        ReleaseCapture();
    return 0;
}

void CGrfPictureWin::OnDestroy()
{
    // The caption and the sound window go while this window still exists, and the base class
    // handles the message last.
    CloseCaption();
    StopSound();
    if (GetCapture() == this)
        ReleaseCapture();
    // A map or picture replaced under the pointer takes its link text along.
    ClearHotSpotStatus();
    CVTScrollWnd::OnDestroy();
}

void CGrfPictureWin::CloseCaption()
{
    if (!m_captionWindow)
        return;
    m_captionWindow->DestroyWindow();
    m_captionWindow.reset();
}

// Each shift works on the result of the one before. A 250 by 100 caption in a 400 by 300 client,
// for a label with left 50 and bottom 250, starts at (50, 250). Its bottom of 350 moves it to
// (-200, 200), the left edge then adds 340, and it ends at (140, 200) with its right side at 390.
CRect PlaceHotSpotCaption(CSize size, const CRect& client, const GrfHotSpot& label, CPoint scroll)
{
    CRect place(CPoint(label.left - scroll.x, label.bottom - scroll.y), size);
    if (client.bottom < place.bottom)
        place.OffsetRect(-place.Width(), client.bottom - place.bottom);
    if (client.left > place.left)
        place.OffsetRect(place.Width() + 90, 0);
    if (client.right < place.right)
        place.OffsetRect(client.right - place.right, 0);
    return place;
}

void CGrfPictureWin::ShowHotSpotCaption(int captionNumber)
{
    CloseCaption();
    // A label whose caption the container lacks shows nothing.
    const GrfHotSpot* label = m_document ? m_document->GetLabelHotSpot(captionNumber - kFirstLabelCaption) : nullptr;
    // Caption numbers start at 223, so 225 asks for label and string 2.
    if (!label || !m_document->GetString(captionNumber - kFirstLabelCaption))
        return;
    auto caption = std::make_unique<CHotSpotCaption>(m_document);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
                        ES_AUTOVSCROLL | ES_NOHIDESEL | ES_READONLY;
    // The caption is made well outside the client area, filled, measured and only then moved to
    // its label, so it does not flash in the wrong place.
    if (!caption->CreateInRect(style, CRect(-1000, -1000, -1000 + kCaptionWidth, -1000 + kCaptionHeight), this,
                               kCaptionId))
        return;
    caption->SetCaption(captionNumber);
    CRect rect;
    caption->GetWindowRect(&rect);
    CRect client;
    GetClientRect(&client);
    const CRect place = PlaceHotSpotCaption(rect.Size(), client, *label, CPoint(m_scrollX, m_scrollY));
    caption->MoveWindow(&place, TRUE);
    // Kept only once it is complete; after an earlier return the new object is dropped and no
    // caption is held.
    m_captionWindow = std::move(caption);
}
