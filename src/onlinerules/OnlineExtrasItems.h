#pragma once
// What the article window's Online Extras tab lists and what its items
// open, without the tab: the three groups of extras in their order (each
// with the "flag.upd" category it lists), which items show the missing
// picture (a web site, and an extra whose file is not in the cache yet),
// and for every item (item data n from 1) what a double click opens: an
// extra is read again from its record's offset in "flag.upd", an updated
// article scrolls the article text to its place among them.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

class OnlineExtrasItems {
public:
    static constexpr int kGroupCount = 3;
    static constexpr int kWebSites = 2;

    // "Aeonfold", "Online Library", "Web Sites".
    static const char* GroupHeading(int group);
    // The group of a record's category ("OC", "OL", "WS" in any case); -1 for none.
    static int GroupOf(const CString& category);
    static bool ShowsMissingPicture(int group, bool fileInCache);

    void Clear() { m_items.clear(); }
    // The item data of a new item for the extra whose record starts at `offset`.
    DWORD AddExtra(LONG offset);
    // The item data of a new item for the updated article at `position`.
    DWORD AddUpdatedArticle(int position);

    struct Opening {
        enum Kind { kNothing, kExtra, kUpdatedArticle };
        Kind kind = kNothing;
        LONG offset = 0;  // of an extra's record
        int position = 0; // of an updated article
    };
    // What opening the item of that data means; nothing for data no item has.
    Opening Open(DWORD data) const;

private:
    struct Item {
        bool updatedArticle = false;
        LONG offset = 0;
        int position = 0;
    };
    std::vector<Item> m_items;
};

// The message for a "flag.upd" that could not be opened, by the file
// exception's cause.
CString FlagFileErrorText(int cause);
