#pragma once
// The Article Outline: the article's section headings in order, with its
// tables and media items at the outline places the article data gives
// them. A place that a table claims shows the table, else one a media
// item claims shows the media item, else the next heading. Headings
// starting with two spaces are indented a level, with four spaces two
// levels; tables and media items hang below the last heading of levels 0
// and 1 before them.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

class CArticleDocument;

struct OutlineSource {
    struct Placed {
        CString title;
        int place = -1;  // outline position
        char letter = 0; // media items: the media type letter
    };
    std::vector<CString> headings;
    std::vector<Placed> tables;
    std::vector<Placed> media;
};

struct OutlineEntry {
    enum Kind : int { Table = 1, Media = 2, Heading = 3 };
    Kind kind = Heading;
    int number = 0;     // table, media item or section number
    CString listText;   // as the list shows it (indented)
    UINT listIcon = 0;  // icon resource; 0 none
    bool bold = false;
    CString printText;
    UINT printIcon = 0; // bitmap resource; 0 none
    int printLevel = 0; // 0, 1 or 2

    DWORD GetItemData() const { return (static_cast<DWORD>(kind) << 16) + static_cast<DWORD>(number); }
};

struct Outline {
    std::vector<OutlineEntry> entries;
    std::vector<int> tableSections; // per table: the section heading it follows
    std::vector<int> mediaSections; // per media item
};

// The outline data of a document (the current table is left as it was).
OutlineSource ReadOutlineSource(CArticleDocument& document);
Outline BuildOutline(const OutlineSource& source);
