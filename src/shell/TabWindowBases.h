#pragma once
// The two tab windows the frame hosts and moves into the current main
// window: the search tab (8007, search subsystem) and the dictionary tab
// (8008, dictionary subsystem). Each subsystem derives its tab from the
// base here and registers a maker (ShellRegistry.h); until then the bases
// stand in as plain panels that paint their background.

#include "platform/ui/CWnd.h"

// A panel window of a tab: created hidden, painted in the interface colour.
class CTabPanelWnd : public CWnd {
    DECLARE_DYNAMIC(CTabPanelWnd)
public:
    ~CTabPanelWnd() override;

    // Creates the hidden child window at the point of the parent.
    virtual BOOL Create(POINT point, CWnd* parent) = 0;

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

    int m_nSearchMode = TopicSearch;
};

class CDictionaryTabWinBase : public CTabPanelWnd {
    DECLARE_DYNAMIC(CDictionaryTabWinBase)
public:
    // The hidden child "dictionary", id 8008.
    BOOL Create(POINT point, CWnd* parent) override;
};
