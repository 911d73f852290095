#pragma once
// The Plus window's reader of a mini-article file ("*.wum"): only the list
// section at its head, up to the first empty line, each line "article title
// | article number | ...", the number being the six characters after the
// first '|'. Every article the file names is listed; the file is checked
// line by line before anything is taken from it, so a damaged file gives
// its message and no articles at all. A title of exactly six digits marks
// the files' old format, which is refused.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <set>
#include <vector>

struct PlusArticle {
    CString title;
    DWORD rin = 0;
};

struct PlusArticleListing {
    enum Status {
        Read,
        CannotOpen, // the message names the cause
        Malformed,  // the message says why (empty for a bad article number)
    };
    Status status = Read;
    CString message;
    std::vector<PlusArticle> articles;
};

PlusArticleListing ReadPlusArticleList(const char* path);

// The articles the Plus window lists from one file: the list section as
// above, and when that is whole the whole file checked too, so that a file
// cut short after its list is refused.
PlusArticleListing ReadUpdatedArticleFile(const char* path);
// A damaged file leaves the cache, so that no later run reads it; a file
// that could not be opened stays.
bool RemovesRefusedFile(const PlusArticleListing& listing);

// The updated articles listed so far: an article is listed at most once,
// whichever files name it.
class PlusUpdatedArticles {
public:
    // The articles of `listed` not listed yet, in their order; they count as
    // listed from now on.
    std::vector<PlusArticle> Add(const std::vector<PlusArticle>& listed);
    void Clear() { m_listed.clear(); }

private:
    std::set<DWORD> m_listed;
};
