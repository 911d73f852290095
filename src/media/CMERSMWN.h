#pragma once
// CMediaResourceMainWin ("Main Media Resource Window", main window 8005):
// one media item at a time: a picture or map with live hot spots (in a
// CGrfPictureWin), a movie, an animation or a panorama (a CGrfQTWin), or a
// simulation (a CGrfSim), with its title in large type above it, its
// caption pane below, a left column of buttons (Media List, linked article,
// caption switch, Overlays), the print and sticky-note buttons at the
// bottom right and the note icon beside the title when the item has notes.
//
// Messages: 0x401 (a new CReference) shows the item; 0x402 (8005, a new
// MediaPositionEntry) asks the frame to bring the entry's item (0x401 sent
// back, with its disc in place), refills the Media List when the entry's
// selected value is 0, and pushes the entry on Go Back (0x40B); 0x402 with
// wParam -1 (from the Overlays tab) shows an overlay picture in place (one
// that cannot be read leaves the window without a container); 0x407
// brings a Go Back entry back; 0x409 stops or closes what plays before a
// disc swap and answers the disc needed; 0x40A after the swap drops or
// reopens it; 0x41F rereads the preferences; 0x985 from the note manager
// shows or hides the note icon. It is the one main window that can be made
// without disc 1.
//
// The window owns its container, its view, its tabs, its caption pane,
// its buttons, its note icon and its note manager; the view, the tabs and
// the caption pane borrow the container.

#include "shell/CPalMnWn.h"
#include "platform/ui/CStatic.h"
#include "toolkit/crollbtn.h"

#include <array>
#include <memory>

class CDib;
class CGrfDocument;
class CGrfPictureWin;
class CGrfQTWin;
class CGrfSim;
class CMediaCaption;
class CMediaListTab;
class CMediaOverlaysTab;
class CReference;
class CStickyNoteManagerWin;
class MediaPositionEntry;
struct MediaWindowLayout;

class CMediaResourceMainWin : public CPaletteMainWin {
    DECLARE_DYNAMIC(CMediaResourceMainWin)
public:
    enum ButtonId : UINT {
        kMediaListButton = 15000,
        kLinkedArticleButton = 15001,
        kCaptionButton = 15002,
        kPrintButton = 15003,
        kOverlaysButton = 15004,
        kNoteButton = 15005,
    };
    static constexpr UINT kCaptionPaneId = 15007;
    static constexpr UINT kMediaListTabId = 15008;
    static constexpr UINT kOverlaysTabId = 15009;

    CMediaResourceMainWin();
    ~CMediaResourceMainWin() override;

    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override;
    // Prints the picture on show; without a picture window it only says
    // that the button was pressed.
    void Print() override;
    // Whenever the preferences allow printing.
    BOOL CanPrint() override;
    void OnUpdateCopy(CCmdUI* cmdUI) override;
    void Copy() override;
    void Activate(BOOL becomingCurrent) override;

    // Shows the item of the reference; FALSE when it cannot be shown.
    BOOL ShowReference(std::unique_ptr<CReference> reference);
    // The entry's item (wParam -1: an overlay in place); 1 when shown.
    LRESULT ShowMediaEntry(WPARAM wParam, std::unique_ptr<MediaPositionEntry> entry);

    CGrfDocument* GetDocument() const { return m_document.get(); }
    CGrfPictureWin* GetPictureWindow() const { return m_pictureWindow.get(); }
    CGrfQTWin* GetMovieWindow() const { return m_movieWindow.get(); }
    CGrfSim* GetSimulation() const { return m_simulation.get(); }
    CMediaCaption* GetCaptionPane() const { return m_captionPane.get(); }
    CMediaListTab* GetMediaListTab() const { return m_mediaListTab.get(); }
    CRollButton* GetButton(UINT id);
    CStatic& GetNoteIcon() { return m_noteIcon; }
    BOOL IsCaptionShown() const { return m_captionShown; }
    BOOL HasNotes() const { return m_hasNotes; }
    int GetTitleSize() const { return m_titleSize; }

protected:
    const CMessageMap* GetMessageMap() const override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnQueryNewPalette() override;

private:
    LRESULT OnShowItemMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowMediaMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowHistoryMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnDiscQuery(WPARAM wParam, LPARAM lParam);
    LRESULT OnDiscChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnPreferencesChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnNotesReply(WPARAM wParam, LPARAM lParam);

    BOOL CreateButtons(const CRect& rect);
    BOOL ShowItem(std::unique_ptr<CReference> reference, bool followLink);
    // The steps of ShowItem.
    void ClearShownItem();
    void ShowNoItem();
    void MakeItemView(int type);
    void ShowItemCaption();
    void RevealItemView();
    BOOL ShowLinkedItem(DWORD linkedRin);
    void ShowTimeMedia();
    BOOL ShowOverlay(std::unique_ptr<CReference> reference);
    void DropView();
    void UpdateCaptionPane();
    void UpdateOverlays();
    void UpdatePalette();
    void UpdatePrinting();
    void UpdateStickyIcon();
    void PostTitle();
    void ActivateSelf();
    void ToggleTab(CWnd* shown, CWnd* other);
    void OnMediaListButton();
    void OnOverlaysButton();
    // The note icon: the sticky-note manager shows the window's notes.
    void OnNoteButton();
    void CheckTabButtons();
    void ToggleCaption();
    void OpenLinkedArticle();
    // Lays the window out at the remembered size.
    void LayOut();
    CRect PlaceView(const MediaWindowLayout& layout, bool* placed);
    void FitTitle(const MediaWindowLayout& layout, const CRect& view);
    CRect ViewFrameRect() const;
    int ToolbarCaptionWidth() const;

    std::unique_ptr<CGrfDocument> m_document;
    std::unique_ptr<CMediaListTab> m_mediaListTab;
    std::unique_ptr<CMediaOverlaysTab> m_overlaysTab;
    std::unique_ptr<CGrfQTWin> m_movieWindow;
    std::unique_ptr<CGrfPictureWin> m_pictureWindow;
    std::unique_ptr<CGrfSim> m_simulation;
    std::array<CRollButton, 6> m_buttons;
    CStatic m_noteIcon;
    std::unique_ptr<CMediaCaption> m_captionPane;
    BOOL m_captionShown = TRUE;
    CRect m_titleRect;
    int m_titleSize = 0;
    std::unique_ptr<CStickyNoteManagerWin> m_noteManager;
    BOOL m_hasNotes = FALSE;
    BOOL m_printAllowed = TRUE;
    CSize m_size{-1, -1};
    CRect m_viewRect;
    // The left column's tile, read on the first paint.
    std::unique_ptr<CDib> m_tile;
};
