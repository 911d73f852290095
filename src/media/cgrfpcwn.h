#pragma once
// CGrfPictureWin ("Big Map"): the picture of one picture container in a
// scrolling child window with the container's hot spots live. Over a hot
// spot the cursor and the status line say what a click does (0x40C to the
// frame); a click follows a link (0x401 to the frame, by the target's kind),
// plays a hot-spot sound in a hidden sound window, or pops up a label's
// caption beside the label; the next click anywhere closes the caption, and
// a click while a sound plays only stops it. Hot spots named by a search hit
// (part 220) are framed in red on every paint; a caption hit (part 223 and
// up) pops up that label's caption when the window is made.
//
// It prints the picture on one page with its title, caption and credit
// texts (the texts alone when there is no picture) and copies the picture
// with its credit line to the clipboard. The media window and the atlas
// embed it, one per item; the media window swaps the container in place
// for an overlay (SetDocument).
//
// The container is borrowed from the embedding window and must outlive the
// window; the picture, the sound window and the caption window are owned.
// The last size handled is kept per window.

#include "toolkit/Cscrlwn.h"
#include "toolkit/cdib.h"

#include <memory>

class CDC;
class CGrfDocument;
class CHotSpotCaption;
class CHotSpotSound;
class CPalette;
class CQTAudioWin;
class CReference;
struct GrfHotSpot;

inline constexpr int kSearchHitHotSpots = 220;
// Caption numbers of label hot spots: 223 + the label's string index.
inline constexpr int kFirstLabelCaption = 223;

class CGrfPictureWin : public CVTScrollWnd {
    DECLARE_DYNAMIC(CGrfPictureWin)
public:
    CGrfPictureWin(COLORREF barBackground, COLORREF thumb);
    ~CGrfPictureWin() override;

    using CVTScrollWnd::Create;
    // Hidden; the caller moves and shows it. FALSE when the window cannot be
    // made (a container without a readable picture still makes one).
    BOOL Create(CWnd* parent, int maxWidth, int maxHeight, CGrfDocument* document);
    // Replaces the container and its picture and repaints; size and scroll
    // position stay.
    void SetDocument(CGrfDocument* document);
    CGrfDocument* GetDocument() const { return m_document; }
    // The window size for the largest area given; sets which bars are needed.
    CSize CalcWindowSize(int maxWidth, int maxHeight);
    // A palette of the picture's colours; none without a picture.
    std::unique_ptr<CPalette> GetPicturePalette() const;
    BOOL HasPicture() const { return m_picture != nullptr; }
    const CDib* GetPicture() const { return m_picture.get(); }

    // Runs the print dialog and prints one page; always 1.
    int Print();
    // Lays the page out on a printer context within the print rectangle.
    void PrintPage(CDC& dc, const CRect& printRect);
    void CopyToClipboard();

    // The caption of a label (caption numbers 223 and up).
    void ShowHotSpotCaption(int captionNumber);
    // 1 when the sound was started.
    int PlayArticleSound(DWORD soundNumber);
    void StopSound();
    // 1 when a request was posted, 0 when no window shows the kind.
    int FollowHotSpotLink(std::unique_ptr<CReference> reference);

    COLORREF GetBarBackgroundColor() override { return m_barBackground; }
    COLORREF GetThumbColor() override { return m_thumb; }
    void DoHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

    CPoint GetScrollPosition() const { return CPoint(m_scrollX, m_scrollY); }
    int GetCurrentHotSpot() const { return m_currentHotSpot; }
    BOOL IsSoundPlaying() const { return m_soundPlaying; }
    CHotSpotCaption* GetCaptionWindow() const { return m_captionWindow.get(); }
    BOOL IsVBarNeeded() const { return m_vBarNeeded; }
    BOOL IsHBarNeeded() const { return m_hBarNeeded; }

protected:
    const CMessageMap* GetMessageMap() const override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnDestroy() override;
    void OnMouseLeave() override;

private:
    LRESULT OnSoundDone(WPARAM wParam, LPARAM lParam);
    void ReadPicture();
    CSize NeedSize() const;
    void ShowBar(int bar, BOOL show);
    // Sets the bar's range to the picture's extent beyond the client area
    // and returns its end.
    int UpdateScrollRange(int bar);
    // Scrolls the bar (SB_VERT or SB_HORZ) to the position, held within the
    // range, and repaints.
    void ScrollTo(int bar, int position);
    void ScrollBy(int bar, UINT code, UINT position, int line, int page);
    int PicturePoint(int x, int y) const;
    // The kind a hover over the hot spot shows: its target's type, the
    // sound kind for a sound, else 0.
    int HoverType(int number) const;
    void PostStatusText(const char* text);
    // A hot spot's link text on the status line, cleared again when the
    // pointer leaves the window or the window goes.
    void ShowHotSpotStatus(const char* text);
    void ClearHotSpotStatus();
    void CloseCaption();
    // Opens the popup that plays the hot-spot sound, handed to its owner.
    void OpenFreeStandingSound(CHotSpotSound& sound);

    const int m_vPrintMargin = 50;
    const int m_hPrintMargin = 100;
    std::unique_ptr<CDib> m_picture;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_scrollX = 0;
    int m_scrollY = 0;
    BOOL m_vBarNeeded = FALSE;
    BOOL m_hBarNeeded = FALSE;
    const int m_vLineStep = 10;
    const int m_vPageStep = 100;
    const int m_hLineStep = 10;
    const int m_hPageStep = 100;
    CGrfDocument* m_document = nullptr;
    int m_currentHotSpot = 0;
    // Whether the status line shows nothing of this window's hot spots.
    BOOL m_statusCleared = TRUE;
    std::unique_ptr<CQTAudioWin> m_soundWindow;
    BOOL m_soundPlaying = FALSE;
    std::unique_ptr<CHotSpotCaption> m_captionWindow;
    COLORREF m_barBackground;
    COLORREF m_thumb;
    CSize m_lastSize{-1, -1};
    BOOL m_inSize = FALSE;
};

// Where a caption window of `size` goes beside its label (picture
// coordinates, the picture scrolled by `scroll`): just below the label with
// the left edges aligned; lifted to the client area's bottom and moved left
// by its width when it would leave the bottom, then moved right by its width
// + 90 when that leaves the left edge, and left when it leaves the right.
CRect PlaceHotSpotCaption(CSize size, const CRect& client, const GrfHotSpot& label, CPoint scroll);
