#pragma once
// The two tab windows the frame hosts and moves into the current main
// window: the search tab (8007, search subsystem) and the dictionary tab
// (8008, dictionary subsystem). Each subsystem derives its tab from the
// base here and registers a maker (ShellRegistry.h); until then the bases
// stand in as plain panels that paint their background. Other windows hand
// words and text to the tabs through the operations here: the bases bring
// the tab forward with the toolbar's command and keep the text for the
// subsystem's own tab to act on.

#include "platform/core/CString.h"
#include "toolkit/CGENTAB.h"

#include <memory>

// A panel window of a tab: a captioned panel, created hidden, painted in the
// interface colour.
class CTabPanelWnd : public CGenericTabWin {
    DECLARE_DYNAMIC(CTabPanelWnd)
public:
    ~CTabPanelWnd() override;

    // Creates the hidden child window at the point of the parent.
    virtual BOOL Create(POINT point, CWnd* parent) = 0;

    // Whether the window is this tab or one of its windows.
    BOOL IsTabWindow(HWND window) const;

protected:
    BOOL CreatePanel(LPCTSTR windowName, POINT point, SIZE size, CWnd* parent, UINT id);
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
};

class CSearchTabWinBase : public CTabPanelWnd {
    DECLARE_DYNAMIC(CSearchTabWinBase)
public:
    enum SearchMode { TopicSearch = 0, WordSearch = 1 };

    // The hidden child "TOPIC SEARCH", 213 by 402 pixels, id 8007.
    BOOL Create(POINT point, CWnd* parent) override;
    // Empties the entry boxes and the remembered query of the current mode.
    virtual void ClearSearchEntry();
    // Switches between Topic Search and Word Search.
    virtual void ToggleSearchMode();
    // Whether the window is the tab or one of its entry and option controls.
    virtual BOOL IsSearchControl(HWND window) { return IsTabWindow(window); }
    // Takes the text over as the pending query, sends the toolbar's Search
    // command to the frame and shows the tab when it is hidden.
    virtual void SetSearchText(std::unique_ptr<CString> text);
    const CString& GetPendingText() const { return m_pendingText; }

    int m_nSearchMode = TopicSearch;

private:
    CString m_pendingText;
};

class CDictionaryTabWinBase : public CTabPanelWnd {
    DECLARE_DYNAMIC(CDictionaryTabWinBase)
public:
    // The hidden child "dictionary", id 8008.
    BOOL Create(POINT point, CWnd* parent) override;
    // Whether the window is the tab or one of its windows.
    virtual BOOL IsDictionaryWindow(HWND window) { return IsTabWindow(window); }
    // Copies the word (not empty) into the pending word, sends the
    // toolbar's Dictionary command to the frame and shows the tab when it
    // is hidden.
    virtual void LookUpWord(const CString& word);
    const CString& GetPendingWord() const { return m_pendingWord; }
    // Prints the definition or word list on show as its own print job;
    // the stand-in panel shows neither and prints nothing.
    virtual void Print();

private:
    CString m_pendingWord;
};
