#pragma once
// What the Online Extras tab reads of a mini-article file ("*.wum"): the
// list section names, per article, the keys of its mini-articles
// (title|article number|key); the mini-article section gives each
// key|title|text (the text in the mini-article markup, '|' allowed); a
// "Checksum" line ends it. ReadMiniArticles keeps the mini-articles of one
// article; a damaged file ends the whole listing, with a message when the
// file's format is wrong (the caller shows it).

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

struct MiniArticleItem {
    DWORD key = 0;  // the mini-article's content number
    CString title;
    CString text;
};

enum class MiniArticleOutcome {
    Read,      // the file was read (or could not be opened: passed over)
    EndListing // damaged: the listing stops here; `message` says why when it is the format
};

MiniArticleOutcome ReadMiniArticles(const CString& path, DWORD article, std::vector<MiniArticleItem>& items,
                                    CString& message);
