#pragma once
// CArticleMainWin: the article main window (8001, "Main Article Window").
// It shows one article at a time: the title band, the text view on the
// right and, on the left, the tab area with the four tabs (Article Outline,
// Related Articles, Quick Facts, Online Extras), their buttons and the
// print, marking and sticky-note buttons. It loads the start article at
// creation, shows the articles the frame hands it (falling back to article
// 199999, then to an empty page), pushes their Go Back entries, posts the
// category caption and hands tables to the table window.
//
// The window holds its document in shared ownership: the table window is
// handed the same document and keeps it alive for as long as it shows it.

#include "article/rules/ArticleLoader.h"
#include "article/rules/ArticleTabRules.h"
#include "article/ArticleOutlineTab.h"
#include "article/OnlineExtrasTab.h"
#include "article/ArticleTabs.h"
#include "article/ArticleTextOwner.h"
#include "article/QuickFactsTab.h"
#include "article/RelatedArticlesTab.h"
#include "article/cartxtwn.h"
#include "shell/ArticleWindowQueries.h"
#include "shell/CPalMnWn.h"
#include "toolkit/cdib.h"
#include "toolkit/cdibbtn.h"
#include "toolkit/crollbtn.h"

#include <array>
#include <memory>

class CFrameServices;
class CReferenceList;

class CArticleMainWin : public CVTMainWin, public ArticleTextOwner, public CArticleWindowQueries {
    DECLARE_DYNAMIC(CArticleMainWin)
public:
    // Tabs, in the order of their commands 20001 to 20004.
    using enum ArticleTabId;
    static constexpr int kTabCount = kArticleTabCount;
    static constexpr UINT kShowTable = VTM_SHOWTABLE;
    // Commands of the tab and action buttons.
    static constexpr UINT kFirstTabCommand = 20001; // one per tab, in tab order
    static constexpr UINT kLastTabCommand = 20004;
    static constexpr UINT kPrintCommand = 20006;
    static constexpr UINT kMarkingCommand = 20007;
    static constexpr UINT kNoteCommand = 20008;

    // The loader is the real one unless a test gives its own.
    explicit CArticleMainWin(std::unique_ptr<ArticleLoader> loader = std::make_unique<ArticleLoader>());
    ~CArticleMainWin() override;

    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override;
    void Print() override;
    BOOL CanPrint() override;
    void Activate(BOOL becomingCurrent) override;
    BOOL OnIdle(LONG counter) override;
    LRESULT ShowMainWindow(WPARAM wParam, LPARAM lParam) override;

    // A random number of "TOP50.DAT" in the program folder; 199999 without one.
    static DWORD PickStartArticle();

    const std::shared_ptr<CArticleDocument>& GetDocument() const { return m_document; }
    CArticleTextWin& GetTextView() { return m_textView; }
    int GetCurrentTab() const { return m_currentTab; }
    CDibButton& GetTabButton(int tab) { return m_tabButtons[static_cast<std::size_t>(tab)]; }
    CRollButton& GetPrintButton() { return m_printButton; }
    CRollButton& GetMarkingButton() { return m_markingButton; }
    CArticleTabPanel& GetTab(int tab);

    // CArticleWindowQueries: what the frame's Copy and Clear Article
    // Highlights ask.
    std::unique_ptr<CString> GetSelectedArticleText() override { return m_textView.GetSelectedText(-1); }
    BOOL HasArticleHighlights() override { return m_textView.HasArticleHighlights(); }

    // ArticleTextOwner
    CArticleDocument* GetArticleDocument() override { return m_document.get(); }
    CReferenceList* GetOnlineExtras() override { return m_onlineExtras.get(); }
    bool IsTallLayout() override { return m_tall; }
    std::unique_ptr<CThumbnail> CreateThumbnail(const CReference& reference) override;
    void SetArticleCopy(int flag) override;
    LookupTarget DropTargetAt(CPoint screenPoint) override;
    void LookUpWord(const CString& word) override;
    void DeliverDroppedWord(const DroppedWord& dropped) override;

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    using ShowKind = ArticleShowKind;

    LRESULT OnShowArticle(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowSearchHit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGoToHistoryEntry(WPARAM wParam, LPARAM lParam);
    LRESULT OnTabOpenedOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindNext(WPARAM wParam, LPARAM lParam);
    LRESULT OnScrollToElement(WPARAM wParam, LPARAM lParam);
    LRESULT OnSectionShown(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowTable(WPARAM wParam, LPARAM lParam);
    void OnTabCommand(UINT id);
    void OnPrintCommand() { Print(); }
    // Online articles (content numbers from 10,000,000) take no marks and
    // no notes.
    bool IsOwnArticleShown() const;
    void OnMarkingCommand();
    void OnNoteCommand();
    LRESULT OnClearArticleMarks(WPARAM wParam, LPARAM lParam);
    LRESULT OnClearAllMarks(WPARAM wParam, LPARAM lParam);

    void ShowArticle(std::unique_ptr<CReference> reference, ShowKind kind);
    // Table `table` of the article on show in the table window, on Go Back
    // when `pushGoBack`; nothing for a table the article lacks.
    void ShowTableOf(int table, bool pushGoBack);
    // A new article changes the title band above the text view and nothing
    // else of the window's own drawing (the tiled left area, the tab
    // connector and the page colour stay; the tabs, buttons and text view
    // repaint themselves).
    void InvalidateTitleBand();
    void RefillTabs();
    void ToggleTab(int tab);
    void PostCategoryCaption();
    void PushGoBackEntry(std::unique_ptr<CReference> reference);
    BOOL CreateTabButtons();
    void LayOutChildren(int cx, int cy);
    void PaintTitle(CDC& dc, const CRect& client);
    CFrameServices* GetFrame() const;
    int GetCaptionWidth() const;
    int GetButtonsLeft() const;
    // The text view's left edge: its note-icon column begins at the toolbar's
    // buttons left less the column's width, but never under the action
    // buttons, so that every note icon stays in sight.
    int GetTextViewLeft() const;

    std::unique_ptr<ArticleLoader> m_loader;
    std::shared_ptr<CArticleDocument> m_document;
    std::unique_ptr<CReferenceList> m_onlineExtras;
    int m_currentTab = NoTab;
    bool m_tall = true;
    // The window's first paint gives the outline button the focus.
    bool m_firstPaint = true;
    int m_extrasListed = 0;
    std::array<CDibButton, kTabCount> m_tabButtons;
    CRollButton m_printButton;
    CRollButton m_markingButton;
    CRollButton m_noteButton;
    CArticleTextWin m_textView;
    CArticleOutlineWin m_outlineTab;
    CRelatedArticlesWin m_relatedTab;
    CQuickFactsWin m_quickFactsTab;
    std::unique_ptr<COnlineExtrasWinBase> m_onlineExtrasTab;
    // The tiled left area as last painted, and its size.
    std::unique_ptr<CDib> m_leftArea;
    CSize m_leftAreaSize;
};
