#pragma once
// CDictionaryTabWin: the floating dictionary panel (8008) that the frame
// shows over the current main window. It holds the "ENTER WORD " line, the
// GO and CLOSE buttons, the toggle between WORD LIST and DEFINITIONS, and
// below them the definition view or the word list. A word typed, handed in
// by another view (LookUpWord) or picked in a view is looked up through the
// application's dictionary engine and shown from its entry on; keys pressed
// anywhere in the tab scroll the view on show. What a look-up, the toggle
// and a key mean, and where the controls go, are the rules' (a
// DictionaryTabState, DictionaryTabLayout); the window carries them out.
// The tab owns the reader, both views, the entry line and the buttons; it
// closes the dictionary files while hidden and reopens them when shown.

#include "dictionary/DictionaryViewOwner.h"
#include "dictionary/rules/DictionaryTabState.h"
#include "platform/ui/CFont.h"
#include "shell/TabWindowBases.h"
#include "toolkit/ccomboed.h"
#include "toolkit/cdibbtn.h"

#include <memory>

class CDictionaryDefnWin;
class CDictionaryDoc;
class CDictionarySearchEngine;
class CDictionaryWordListWin;

class CDictionaryTabWin : public CDictionaryTabWinBase, public CDictionaryViewOwner {
public:
    enum ViewMode { WordListShown = 0, DefinitionsShown = 1 };
    static constexpr UINT kEntryLineId = 12001;
    static constexpr UINT kToggleId = 12002;
    static constexpr UINT kGoId = 12003;
    static constexpr UINT kCloseId = 12005;

    CDictionaryTabWin();
    ~CDictionaryTabWin() override;

    BOOL Create(POINT point, CWnd* parent) override;
    void LookUpWord(const CString& word) override;
    void Print() override;
    COLORREF GetCaptionColor() override;
    COLORREF GetCaptionTextColor() override;

    // Brings the tab forward and looks the pending word up.
    void ShowAndLookUp();
    // Looks up the pending word, else the entry line's text, else "a", and
    // shows its definition.
    void LookUp();
    // Switches between the two views at the first entry on show.
    void OnToggleView();
    void CloseTab();

    CDictionaryDoc* GetDocument() override;
    void SetEntryText(const CString& text) override;
    void LookUpFromView(const CString& word) override;

    int GetViewMode() const { return m_state.Shown() == DictionaryView::Definitions ? DefinitionsShown : WordListShown; }
    const CString& GetCurrentWord() const { return m_state.CurrentWord(); }
    CString GetEntryText() const;
    CDictionaryDefnWin* GetDefinitionView() const { return m_definitionView.get(); }
    CDictionaryWordListWin* GetWordListView() const { return m_wordListView.get(); }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    const CMessageMap* GetMessageMap() const override;

private:
    // The look-up of "a" that creation asks for, run when the tab is first
    // shown or asked for a word, so that start-up reads no dictionary file.
    void RunCreationLookUp();
    // Locates the word shown through the engine.
    void LocateWord();
    // Shows a view at the reader's cursor, making it on first need, and the
    // toggle to the other one.
    void ShowView(DictionaryView view);
    template <class View>
    View* EnsureView(std::unique_ptr<View>& view);
    void LayoutControls();
    void SendScroll(UINT code);
    // A view's thumb was dropped: the view on show again from the reader.
    LRESULT OnSwitchView(WPARAM, LPARAM);
    CDictionarySearchEngine* Engine() const;

    CComboEditWnd m_entryLine;
    CDibButton m_wordListButton;
    CDibButton m_definitionsButton;
    CDibButton m_goButton;
    CDibButton m_closeButton;
    CFont m_labelFont;
    CFont m_entryFont;
    int m_margin = 4;
    DictionaryTabState m_state;
    std::unique_ptr<CDictionaryDoc> m_document;
    std::unique_ptr<CDictionaryDefnWin> m_definitionView;
    std::unique_ptr<CDictionaryWordListWin> m_wordListView;
};
