#pragma once
// ZozuZavadavChoiceLists: the browser panel's two choices, each a caption
// with a list hanging upward from it: the Content list (its lines the
// Content choices) and the Category list (all categories and the eight).
// At most one list is open: a press on a list's button or caption opens
// it, or closes it when it is open, and closes the other. The captions
// show the choice in force.
// Which list is open (ZozuZavadavOpenList) and what the captions say
// (ZozuZavadavBrowserState) are rules without a window.

#include "browser/CJLLSTBX.h"
#include "browser/cjlpanel.h"
#include "browser/rules/BrowserCodes.h"
#include "browser/rules/ZozuZavadavOpenList.h"

class CFont;

class ZozuZavadavChoiceLists {
public:
    // The control ids of the four windows.
    struct Ids {
        UINT contentList;
        UINT contentCaption;
        UINT categoryList;
        UINT categoryCaption;
    };

    // Creates the lists (closed) and captions around the panel's corner
    // `origin`. A list shows nine of its lines (all, when it has fewer),
    // each whole, above its caption's bottom edge; it is made nine lines of
    // `textHeight` high and then fitted to its own lines.
    void Create(CPoint origin, CWnd* parent, const Ids& ids, CFont* font, int fontSize, int textHeight);
    void Move(CPoint origin);

    void ToggleContent() { Toggle(ZozuZavadavOpenList::List::Content); }
    void ToggleCategory() { Toggle(ZozuZavadavOpenList::List::Category); }
    void Close();
    bool IsOpen() const { return !m_open.IsOpen(ZozuZavadavOpenList::List::None); }
    void CloseContent();
    void CloseCategory();

    // The Content choice's line selected (0 with none), the Category list's.
    DWORD SelectedContentLine();
    int SelectedCategoryLine();

    // The captions' texts (they are drawn with the next paint).
    void SetContentCaption(const CString& text) { m_contentCaption.SetText(text); }
    void SetCategoryCaption(const CString& text) { m_categoryCaption.SetText(text); }
    // The captions are drawn again (after the panel is).
    void InvalidateCaptions();

    CZozuZavadavListWin& ContentList() { return m_contentList; }
    CZozuZavadavChoiceWnd& ContentCaption() { return m_contentCaption; }
    ZozuZavadavListContainer& CategoryList() { return m_categoryList; }
    CZozuZavadavChoiceWnd& CategoryCaption() { return m_categoryCaption; }

private:
    void Toggle(ZozuZavadavOpenList::List list);
    // Sizes each list to its whole lines, its bottom edge kept.
    void FitListsToTheirLines();
    // Puts a list's bottom edge on its caption's, at its present height.
    static void HangAbove(CWnd& list, CPoint bottomLeft);

    ZozuZavadavOpenList m_open;
    CZozuZavadavListWin m_contentList;
    CZozuZavadavChoiceWnd m_contentCaption;
    ZozuZavadavListContainer m_categoryList;
    CZozuZavadavChoiceWnd m_categoryCaption;
};
