#pragma once
// ZozuZavadavFindPanel: the browser's find list and what goes with it: the
// list over the item source, the search line above it, the backdrop below
// and its close button. It shows and hides the four together, moves them
// with the panel and runs the prefix search of the line's text.
//
// Its rules over the item source need no window: what the search scrolls
// to (SearchKey) and what an item of the source holds (ItemOfKey).

#include "browser/cjlpanel.h"
#include "browser/cjlvlist.h"
#include "platform/core/CString.h"
#include "toolkit/cdibbtn.h"

#include <memory>
#include <optional>

class CFont;
class CJlVirtualData;
class ZozuZavadavFilter;

class ZozuZavadavFindPanel {
public:
    static constexpr int kLongestSearchText = 99;

    // An item of the source: its number (a reference's content number) and
    // its title as the source gives it.
    struct Item {
        DWORD number = 0;
        CString title;
    };

    // The control ids of the four windows.
    struct Ids {
        UINT list;
        UINT edit;
        UINT backdrop;
        UINT close;
    };

    ZozuZavadavFindPanel();

    // Creates the four windows around the panel's corner `origin`; the list
    // takes `source`. `font` is the search line's.
    void Create(CPoint origin, CWnd* parent, const Ids& ids, CFont* font, std::unique_ptr<CJlVirtualData> source);
    // Moves the four windows to a new panel corner.
    void Move(CPoint origin);
    // Shows the four on top and gives the search line the focus.
    void Show();
    void Hide();
    bool IsShown() const { return m_shown; }

    // The key of the list's selected line; 0 when none is.
    int SelectedKey() const;
    // After a pick: the search line holds the picked title in place of what
    // was typed, all of it selected, so that typing starts a new search.
    void ShowPicked(const CString& title);
    // After the list changed under the search line (a new filter): the line
    // names the list's first item, as a pick does, or is empty when the
    // list is; it never names an item the list no longer holds.
    void ShowFirstItem(const ZozuZavadavFilter& filter);
    // Searches for the line's text (its first kLongestSearchText
    // characters) and scrolls the list to what it finds.
    void Search(const ZozuZavadavFilter& filter);

    CJlVirtualData* Source() const { return m_list.GetSource(); }
    ZozuZavadavVirtualListContainer& List() { return m_list; }
    CZozuZavadavEditListSearch& Edit() { return m_edit; }

    // The key the search of `text` scrolls to; 0 for none. An empty text
    // goes to the first item: of the whole source, or of the filter's
    // offsets (the source's cache is filled from there).
    static int SearchKey(CJlVirtualData& source, const CString& text, const ZozuZavadavFilter& filter);
    // The item with `key` (1 the first); none when the source has no such
    // item.
    static std::optional<Item> ItemOfKey(CJlVirtualData& source, int key);

private:
    ZozuZavadavVirtualListContainer m_list;
    CZozuZavadavEditListSearch m_edit;
    CZozuZavadavBackdropWnd m_backdrop;
    CDibButton m_closeButton;
    bool m_shown = false;
};
