#pragma once
// ZozuZavadavChoiceLists: the browser panel's two choices, each a caption
// with a list hanging upward from it: the Content list (its lines the
// Content choices) and the Category list (all categories and the eight).
// At most one list is open: a press on a list's button or caption opens
// it, or closes it when it is open, and closes the other. The captions
// show the choice in force ("Content" and "Categories" for everything).
//
// Which list is open is a rule of its own (ZozuZavadavOpenList), which
// needs no window.

#include "browser/BrowserCodes.h"
#include "browser/CJLLSTBX.h"
#include "browser/cjlpanel.h"

class CFont;

class ZozuZavadavOpenList {
public:
    enum class List { None, Content, Category };

    // A press on `list`'s button: opens it, or closes it when open.
    List Toggle(List list) { return m_open = m_open == list ? List::None : list; }
    void Close() { m_open = List::None; }
    bool IsOpen(List list) const { return m_open == list; }

private:
    List m_open = List::None;
};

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
    // `origin`; a list is nine lines of `textHeight` high.
    void Create(CPoint origin, CWnd* parent, const Ids& ids, CFont* font, int fontSize, int textHeight);
    void Move(CPoint origin, int textHeight);

    void ToggleContent() { Toggle(ZozuZavadavOpenList::List::Content); }
    void ToggleCategory() { Toggle(ZozuZavadavOpenList::List::Category); }
    void Close();
    void CloseContent();
    void CloseCategory();

    // The Content choice's line selected (0 with none), the Category list's.
    DWORD SelectedContentLine();
    int SelectedCategoryLine();

    // A choice made in a list: the caption shows the choice when it changed
    // (`changed` non-null, the category `index` when `categoryChanged`) and
    // the caption of everything once everything is chosen.
    void ShowContentChoice(const zozu::ContentChoice* changed, char letter);
    void ShowCategoryChoice(bool categoryChanged, long index, char digit);
    // The choices of a Go Back entry: a content letter no choice has shows
    // as all content.
    void RestoreContentCaption(const zozu::ContentChoice* choice);
    void RestoreCategoryCaption(long index);
    // The captions are drawn again (after the panel is).
    void InvalidateCaptions();

    CZozuZavadavListWin& ContentList() { return m_contentList; }
    CZozuZavadavChoiceWnd& ContentCaption() { return m_contentCaption; }
    ZozuZavadavListContainer& CategoryList() { return m_categoryList; }
    CZozuZavadavChoiceWnd& CategoryCaption() { return m_categoryCaption; }

private:
    void Toggle(ZozuZavadavOpenList::List list);
    CString CategoryText(long index);

    ZozuZavadavOpenList m_open;
    CZozuZavadavListWin m_contentList;
    CZozuZavadavChoiceWnd m_contentCaption;
    ZozuZavadavListContainer m_categoryList;
    CZozuZavadavChoiceWnd m_categoryCaption;
};
