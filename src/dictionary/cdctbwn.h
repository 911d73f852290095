#pragma once
// CDictionaryTabWin: the floating dictionary panel (8008) that the frame
// shows over the current main window. It holds the "ENTER WORD " line, the
// GO and CLOSE buttons, the toggle between WORD LIST and DEFINITIONS, and
// below them the definition view or the word list. A word typed, handed in
// by another view (LookUpWord) or picked in a view is looked up through the
// application's dictionary engine and shown from its entry on; keys pressed
// anywhere in the tab scroll the view on show. The tab owns the reader, both
// views, the entry line and the buttons; it closes the dictionary files
// while hidden and reopens them when shown.

#include "dictionary/DictionaryViewOwner.h"
#include "platform/ui/CFont.h"
#include "shell/TabWindowBases.h"
#include "toolkit/ccomboed.h"
#include "toolkit/cdibbtn.h"

#include <memory>
#include <vector>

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
    BOOL IsDictionaryWindow(HWND window) override;
    void LookUpWord(const CString& word) override;
    void Print() override;
    COLORREF GetCaptionColor() override;
    COLORREF GetCaptionTextColor() override;

    // Brings the tab forward and looks the pending word up.
    void ShowAndLookUp();
    // Looks up the pending word, else the entry line's text, else "a", and
    // shows its definition.
    void OnLookUp();
    // Switches between the two views at the first entry on show.
    void OnToggleView();
    void OnCloseTab();

    CDictionaryDoc* GetDocument() override;
    void SetEntryText(const CString& text) override;
    void LookUpFromView(const CString& word) override;

    int GetViewMode() const { return m_viewMode; }
    const CString& GetCurrentWord() const { return m_currentWord; }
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
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The look-up of "a" that creation asks for, run when the tab is first
    // shown or asked for a word, so that start-up reads no dictionary file.
    void RunCreationLookUp();
    void LocateWord();
    void LayoutControls();
    void SendScroll(UINT code);
    LRESULT OnSwitchView();
    CDictionarySearchEngine* Engine() const;

    CComboEditWnd m_entryLine;
    CDibButton m_wordListButton;
    CDibButton m_definitionsButton;
    CDibButton m_goButton;
    CDibButton m_closeButton;
    CFont m_labelFont;
    CFont m_entryFont;
    bool m_skipOnce = false;
    bool m_creationLookUpPending = false;
    int m_margin = 4;
    int m_viewMode = WordListShown;
    CString m_pendingWord;
    CString m_currentWord;
    // The words of the entry line's list, each once.
    std::vector<CString> m_earlierWords;
    std::unique_ptr<CDictionaryDoc> m_document;
    std::unique_ptr<CDictionaryDefnWin> m_definitionView;
    std::unique_ptr<CDictionaryWordListWin> m_wordListView;
};
