/*
 * Shows a movie's picture above a play strip and plays the movie's sound on request. Create
 * computes the sizes from the picture, OnCreate adds the button and the strip picture, and a press
 * on the button or the strip reaches Play, which hands a new audio window to the sound holder and
 * captures the mouse. While the sound plays, a click or the end notice stops it and gives the
 * mouse back; a click elsewhere on a silent thumbnail opens the item.
 */
#include "media/cvidthmb.h"

#include "media/cqtaudwn.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CVideoThumbnail, CThumbnail)

namespace {

constexpr UINT kPlayNormal = 7443;
constexpr UINT kPlayPressed = 7442;
constexpr UINT kPlayStrip = 7499;
constexpr WPARAM kNotifyFailure = 8;
// Without a picture the thumbnail keeps the default thumbnail size.
constexpr int kBlankPictureWidth = CThumbnail::kDefaultWidth - 6;
// Create adds 6 and 22 again, which brings the window back to the default size.
constexpr int kBlankPictureHeight = CThumbnail::kDefaultHeight - 22;

void SetSoundCursor()
{
    SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(CVideoThumbnail::kSoundCursor)));
}

} // namespace

CVideoThumbnail::CVideoThumbnail(ThumbnailSound& sound, const CString& moviePath, std::unique_ptr<CDib> picture,
                                 const CReference& reference, const CString* text)
    : CThumbnail(reference), m_sound(sound), m_moviePath(moviePath), m_picture(std::move(picture))
{
    if (text)
        m_statusText = *text;
    CFileStatus status;
    // An empty path, a missing file and a directory all fail here, so no thumbnail comes into
    // being for a movie that cannot be found. The destructor does not run after this throw; the
    // members free what they hold.
    if (m_moviePath.IsEmpty() || !CFile::GetStatus(m_moviePath, status) || (status.m_attribute & CFile::directory))
        AfxThrowFileException(CFileException::fileNotFound, -1, m_moviePath);
}

CVideoThumbnail::~CVideoThumbnail()
{
    // The audio window has this window as its parent, so the sound stops before the window goes.
    StopSound();
    if (m_playButton)
        m_playButton->DestroyWindow();
    DestroyWindow();
}

int CVideoThumbnail::PictureWidth() const { return m_picture ? m_picture->GetWidth() : kBlankPictureWidth; }

int CVideoThumbnail::PictureHeight() const { return m_picture ? m_picture->GetHeight() : kBlankPictureHeight; }

const CMessageMap* CVideoThumbnail::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CThumbnail::GetMessageMap(),
                                 {
                                     M::Command(kPlayButtonId, &CVideoThumbnail::Play),
                                     M::Message(kMediaNotifyMessage, &CVideoThumbnail::OnSoundEnded),
                                 });
    return &map;
}

BOOL CVideoThumbnail::Create(CWnd* parent, int x, int y)
{
    const int width = PictureWidth();
    const int height = PictureHeight();
    // The picture starts at 3,3 and the strip lies below it: a picture of 120 by 80 gives a window
    // of 126 by 102. The sizes must stand before CWnd::Create, because OnCreate places the button
    // with m_height.
    m_height = height + 22;
    m_width = width + 6;
    m_stripRect = CRect(33, height + 4, width + 6 - 36, height + 19);
    m_bounds = CRect(x, y, x + m_width, y + m_height);
    return CWnd::Create(GetWindowClass(), nullptr, WS_CHILD | WS_CLIPSIBLINGS, m_bounds, parent, 0);
}

int CVideoThumbnail::GetWidth() const
{
    if (!GetSafeHwnd())
        return m_width;
    CRect window;
    GetWindowRect(&window);
    return window.Width();
}

int CVideoThumbnail::GetHeight() const
{
    if (!GetSafeHwnd())
        return m_height;
    CRect window;
    GetWindowRect(&window);
    return window.Height();
}

int CVideoThumbnail::OnCreate(LPCREATESTRUCT cs)
{
    if (CThumbnail::OnCreate(cs) == -1)
        return -1;
    m_buttonRect = CRect(3, PictureHeight() + 3, 32, m_height - 2);
    // Neither failure stops the creation: running out of memory drops the button and the strip
    // picture, a missing resource drops the strip picture alone, and the method still returns 0.
    try {
        m_playButton = std::make_unique<CDibButton>(FALSE);
        m_stripPicture = std::make_unique<CDib>(kPlayStrip);
        m_playButton->Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_OWNERDRAW, m_buttonRect, this,
                             kPlayButtonId);
        m_playButton->LoadStateBitmaps(kPlayNormal, kPlayPressed);
    } catch (CMemoryException* error) {
        error->Delete();
        m_playButton.reset();
        m_stripPicture.reset();
    } catch (CResourceException* error) {
        // A missing bitmap leaves the thumbnail without its strip.
        error->Delete();
        m_stripPicture.reset();
    }
    ShowWindow(SW_SHOWNA);
    return 0;
}

void CVideoThumbnail::PaintThumbnail(CDC& dc)
{
    CSecondPaletteDC palette(&dc);
    // PS_INSIDEFRAME keeps the whole width of the pen within the rectangle.
    CPen frame(PS_INSIDEFRAME, kFrameWidth, RGB(128, 128, 0));
    CPen* oldPen = dc.SelectObject(&frame);
    dc.Rectangle(0, 0, m_width, m_height);
    dc.SelectObject(oldPen);
    if (m_picture)
        m_picture->Draw(&dc, 3, 3);
    if (m_stripPicture)
        m_stripPicture->DrawStretched(&dc, 33, PictureHeight() + 4, m_width - 36, 15);
}

void CVideoThumbnail::StopSound()
{
    m_sound.Stop();
}

void CVideoThumbnail::Play()
{
    if (m_sound.Audio()) {
        // A second press stops the sound.
        StopSound();
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    auto audio = std::make_unique<CQTAudioWin>();
    if (!audio->Create(this)) {
        MessageBox(kAudioPlayError, kQuickTimeErrorCaption, MB_OK);
        return;
    }
    // The holder takes ownership before the sound is started, so the failure path below can clean
    // up through StopSound. SetPlaying follows only once Play has returned 0.
    m_sound.Hold(std::move(audio));
    SetSoundCursor();
    // With the mouse captured, a click outside the thumbnail also comes to OnLButtonDown and stops
    // the sound.
    SetCapture();
    if (m_sound.Audio()->Play(m_moviePath) != 0) {
        // A sound that cannot be opened is reported, and nothing is left
        // holding the mouse as if it played.
        StopSound();
        ReleaseCapture();
        MessageBox(kAudioPlayError, kQuickTimeErrorCaption, MB_OK);
        return;
    }
    m_sound.SetPlaying();
}

void CVideoThumbnail::OnLButtonDown(UINT flags, CPoint point)
{
    if (IsPlaying()) {
        StopSound();
        ReleaseCapture();
        SetSoundCursor();
        // Sent after the sound has stopped, so that OnMouseMove hands the move to the base class
        // again.
        SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
        return;
    }
    if (m_stripRect.PtInRect(point)) {
        Play();
        return;
    }
    OpenItem();
}

void CVideoThumbnail::OnMouseMove(UINT flags, CPoint point)
{
    if (!IsPlaying())
        CThumbnail::OnMouseMove(flags, point);
}

LRESULT CVideoThumbnail::OnSoundEnded(WPARAM wParam, LPARAM)
{
    // Other notification codes leave the sound and the capture as they are. The capture is
    // released only if this window still holds it.
    if (wParam == kMediaNotifySuccessful || wParam == kNotifyFailure) {
        if (GetCapture() == this)
            ReleaseCapture();
        StopSound();
    }
    return 0;
}
