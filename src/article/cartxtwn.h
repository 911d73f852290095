#pragma once
// CArticleTextWin: the view of the article text inside the article main
// window ("Article Text"). It lays the document out incrementally (the
// first sections at the first paint, one more section in idle time), paints
// whole lines in ten fonts with pictures, thumbnails, links, search hits,
// highlighter marks and the selection, scrolls line by line, follows links,
// selects whole words, copies, and hands words to the dictionary and search
// tabs. It reaches the document and the frame through its owner, the parent
// window (ArticleTextOwner.h), and never owns the document.

#include "article/rules/ArticleLayout.h"
#include "article/rules/ArticleLayoutDriver.h"
#include "article/rules/ArticleLayoutHost.h"
#include "article/rules/ArticleLineWalker.h"
#include "article/rules/ArticleLinkState.h"
#include "article/ArticleNoteIcons.h"
#include "article/rules/ArticlePaintPass.h"
#include "article/ArticlePictures.h"
#include "article/rules/ArticlePointerState.h"
#include "article/rules/ArticleScroll.h"
#include "article/rules/ArticleSelection.h"
#include "content/WindowProtocol.h"
#include "platform/ui/CFont.h"
#include "toolkit/Cscrlwn.h"

#include <array>
#include <memory>

class ArticleTextOwner;
class CArticleDocument;
class CDibButton;
class CHiliteRecordSet;
class CReference;
class CReferenceList;
class CStickyNoteManagerWin;
class CString;
class CThumbnail;

class CArticleTextWin : public CVTScrollWnd,
                        private ArticleLayoutHost,
                        private ArticleThumbnailSink,
                        private ArticleHighlights {
    DECLARE_DYNAMIC(CArticleTextWin)
public:
    // Private messages of the view and its parent.
    static constexpr UINT kScrollToElement = VTM_SCROLLTOELEMENT; // (kind, key) to the article window
    static constexpr UINT kSectionShown = VTM_SECTIONSHOWN;       // (0, section) to the parent after a scroll
    static constexpr UINT kPrintText = VTM_PRINTTEXT;             // (0, ArticlePrintMode) from the article window

    CArticleTextWin();
    ~CArticleTextWin() override;

    // Forgets the laid-out article; the next paint lays out the new one.
    void ResetArticle();
    // One layout pass (add sections, restore the saved position, target:
    // CArticleLayout::kFirstSections, kOneMoreSection or a section count).
    void LayoutArticle(BOOL addSections, BOOL restorePosition, int target);
    // Idle time: one more section on every tenth call; TRUE while sections
    // remain to be laid out.
    BOOL OnIdle(LONG count);
    // Scrolls the element a quarter page below the top: kind 0 section
    // `key`, 1 media thumbnail `key`, 2 online-extra thumbnail `key`.
    void ScrollToElement(int kind, int key);
    // Edit Find Next.
    void NextSearchHit();
    // The selected text, cut to `maximum` characters (-1: all); none
    // without a selection.
    std::unique_ptr<CString> GetSelectedText(int maximum) const;
    // The section text offset of the character under x on line `index`.
    DWORD HitTest(int index, int x);
    // The article window refused or could not show the article of a link:
    // mouse input counts again.
    void ClearBusy() { m_links.Ready(); }

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
    COLORREF GetBarBackgroundColor() override;

    // Highlighter marking: while the mode is on, presses and drags mark
    // text instead of selecting it; each release stores the marks and
    // writes "hilite.dat", as clearing does. The indicator (the article
    // window's Marking button) is drawn checked while the mode is on,
    // whatever switches it on or off.
    void ToggleMarkingMode();
    BOOL IsMarkingMode() const { return m_pointer.IsMarkingMode(); }
    void SetMarkingIndicator(CDibButton* button);
    // Removes the marks of the article on show, or of every article.
    void ClearArticleHighlights();
    void ClearAllHighlights();
    // The menu's clearing: when there are marks to clear, first asks
    // (saying how many go, No the default) and clears only on Yes.
    void AskAndClearArticleHighlights();
    void AskAndClearAllHighlights();
    // Whether the article on show was found to have marks.
    BOOL HasArticleHighlights() const { return m_hasMarks; }
    // Places a new sticky note beside the first element that starts on
    // screen; nothing when its lines already carry as many notes as it has
    // lines.
    void PlaceStickyNote();

    // For inspection.
    const CArticleLayout& GetLayout() const { return m_driver.Layout(); }
    const ArticleSelection& GetSelection() const { return m_pointer.Selection(); }
    const ArticleLinkRects& GetLinkRects() const { return m_links.Rects(); }
    const ArticleNoteIcons& GetNoteIcons() const { return m_noteIcons; }
    int GetTopLine() const { return m_topLine; }
    BOOL IsBusy() const { return m_links.IsBusy(); }

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override;

private:
    // Messages.
    LRESULT OnActivateLink(WPARAM wParam, LPARAM lParam);
    LRESULT ActivateLink(std::unique_ptr<CReference> reference);
    LRESULT OnLinkRequestDone(WPARAM wParam, LPARAM lParam);
    LRESULT OnSizedBeforeLayout(WPARAM wParam, LPARAM lParam);
    // The note manager's replies: the positions of the article's notes,
    // and a note of some article gone.
    LRESULT OnNotesReply(WPARAM wParam, LPARAM lParam);
    LRESULT OnNoteGone(WPARAM wParam, LPARAM lParam);
    // Prints the article, the current section, the current page or the
    // selected text (lParam: ArticlePrintMode); answers 0.
    LRESULT OnPrint(WPARAM wParam, LPARAM lParam);

    // ArticleLayoutHost
    CSize GetPictureSize(const BYTE* data, DWORD length) override;
    CSize PlaceMediaThumbnail(int slot, DWORD rin, CPoint topLeft) override;
    int GetOnlineExtraCount() override;
    CSize PlaceOnlineExtra(int slot, CPoint topLeft, bool narrow) override;
    // ArticleThumbnailSink
    void InvalidateThumbnail(bool media, int slot) override;
    // ArticleHighlights
    bool FindHighlight(int section, DWORD offset, DWORD count, DWORD& start, DWORD& length) override;

    CArticleLayout& Layout() { return m_driver.Layout(); }
    const CArticleLayout& Layout() const { return m_driver.Layout(); }
    ArticleTextOwner* GetOwner() const;
    CArticleDocument* GetDocument() const;
    int GetPageLines() const;
    LineColouring GetColouring();
    void InitialLayout();
    void ClearLayoutKeepingPosition();
    void DestroyThumbnails();
    void PositionThumbnails(int top);
    // The line under client y; -1 when nothing is laid out.
    int LineAtY(int y) const;
    bool IsPointInSelection(CPoint point);
    // Starts `target` at the word under the point; false on a picture line,
    // inside `target`, or below the text.
    bool BeginSelectionAt(CPoint point, ArticleSelection& target, int& lastLine);
    void StartSelection(CPoint point);
    void ExtendSelection(CPoint point);
    void ExtendSelectionTo(CPoint point, ArticleSelection& target, int& lastLine);
    void StartMarking(CPoint point);
    void FinishMarking();
    // Switches marking mode off; the indicator follows.
    void LeaveMarkingMode();
    // Draws the indicator checked while marking mode is on.
    void ShowMarkingMode();
    void DropSelection(CPoint point);
    // Asks the note manager for the notes of the article on show.
    void QueryNotes();
    // Opens the note whose icon column holds the point.
    void OpenNoteAt(CPoint point);
    void FollowLink(int link);
    // Copies of the references of the media thumbnails laid out, titled with
    // the document's media titles: the media a media link offers.
    std::unique_ptr<CReferenceList> MediaOfArticle() const;
    SelectionEnd MakeSelectionEnd(int index, int x);

    ArticleLayoutDriver m_driver;
    std::array<CFont, 10> m_fonts;
    CArticlePictures m_pictures;
    std::array<std::unique_ptr<CThumbnail>, kMaxMediaThumbnails> m_media;
    std::array<std::unique_ptr<CThumbnail>, kMaxOnlineExtras> m_extras;
    std::unique_ptr<CHiliteRecordSet> m_marks;
    std::unique_ptr<CStickyNoteManagerWin> m_notes;
    ArticleNoteIcons m_noteIcons;
    ArticlePointerState m_pointer;
    CDibButton* m_markingIndicator = nullptr;
    ArticleLinkState m_links;
    CRect m_documentRect;
    int m_scrollOffset = 0;
    int m_appliedOffset = 0;
    int m_topLine = 0;
    BOOL m_hasMarks = FALSE;
    bool m_statusSuppressed = false;
    bool m_sizedBeforeLayout = false; // a paint is posted for a view sized before its layout
    bool m_inPaint = false;
};
