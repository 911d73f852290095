#pragma once
// ZozuZavadavBrowserState: the browser window's decisions without its
// windows. It keeps the filter of the two choices and the window's marks
// (random thumbnails due, activated before, current, the title index to be
// made anew) and answers what the window then carries out: the caption a
// choice shows and whether it makes a Go Back entry, what applying the
// filter does, the captions a Go Back entry brings back, what an activation
// does to the item source's file, whether a rebuild may run, what a key in
// the search line does and how many items new random thumbnails draw from.

#include "browser/rules/ZozuZavadavFilter.h"
#include "platform/core/CString.h"

#include <cstddef>
#include <optional>

class ZozuZavadavPositionEntry;

class ZozuZavadavBrowserState {
public:
    // A choice made in a list: the caption's new text (none: it stays as
    // it is) and whether the choice changed, which makes a Go Back entry.
    struct Choice {
        std::optional<CString> caption;
        bool changed = false;
    };
    // The Content list's line `line`: the caption names a changed choice;
    // all content reads "Content".
    Choice ChooseContent(std::size_t line);
    // The Category list's line `line`: the caption names a changed choice;
    // all categories read "Categories".
    Choice ChooseCategory(int line);

    // The captions of a Go Back entry's choices, for those that differ from
    // the current ones (which the entry's then replace); they are the
    // lists' own texts, so everything reads "All content" and "All
    // categories".
    struct RestoredCaptions {
        std::optional<CString> content;
        std::optional<CString> category;
    };
    RestoredCaptions Restore(const ZozuZavadavPositionEntry& entry);

    // What applying the filter after a choice or a restore does: nothing
    // when no choice changed, else every item matches (both choices all) or
    // the pair's list is read.
    enum class FilterStep { Keep, MatchEverything, ReadList };
    FilterStep ApplyFilter();

    // What an activation does to the item source's data file: a window
    // that becomes current again reopens it, one that stops being current
    // closes it.
    enum class DataFile { Keep, Reopen, Close };
    DataFile Activate(bool becomingCurrent);
    bool IsCurrent() const { return m_current; }
    // "VTUpdateFlagFile": the files are not replaced while the browser is
    // current, since its find list reads them.
    bool MayRebuild() const { return !m_current; }

    // Random thumbnails are due once the window is created, and shown at
    // its first showing.
    void MarkRandomDue() { m_randomDue = true; }
    bool TakeRandomDue();
    // A fresh merged file needs a fresh title index, made once the find
    // list's item source exists.
    void SetIndexRebuildPending(bool pending) { m_indexRebuildPending = pending; }
    bool TakeIndexRebuildPending();

    // New random thumbnails draw from the items the item source lists
    // (`listed`, the filtered records while a filter is in force), at most
    // the filter's item count; none when no item matches.
    bool HasItemsToDraw() const { return m_filter.ItemCount() > 0; }
    int ItemsToDraw(int listed) const;

    // A key in the search line: Enter opens the line selected before the
    // key and runs a search that is waiting at once; any other key starts
    // the search after a pause.
    struct Key {
        bool openSelected = false;
        bool searchNow = false;
        bool startPause = false;
    };
    static Key KeyOf(bool enter, bool searchWaiting);

    ZozuZavadavFilter& Filter() { return m_filter; }
    const ZozuZavadavFilter& Filter() const { return m_filter; }

private:
    ZozuZavadavFilter m_filter;
    bool m_randomDue = false;
    bool m_activatedOnce = false;
    bool m_current = false;
    bool m_indexRebuildPending = false;
};
