#pragma once
// The reader of one mini-article file ("*.wum" in the download folder) for
// one article: a list section (article title | article number | key) up to
// an empty line, a section of mini-articles (key | title | text) up to a
// "Checksum" line. Each mini-article of the article becomes a reference of
// the mini-article kind whose URL text is the mini-article's markup. The
// reader only reports: a damaged file gives its message and no references
// at all, and the window that asked shows the message.

#include "content/cref.h"
#include "content/mediakind.h"
#include "platform/core/CString.h"

#include <memory>
#include <vector>

struct MiniArticleListing {
    enum Status {
        Read,       // the file was read to its "Checksum" line
        CannotOpen, // passed over without a message
        Malformed,  // message says why (empty for a bad content number)
    };
    Status status = Read;
    CString message;
    std::vector<std::unique_ptr<CReference>> references;
};

// The messages name the file without its folder.
MiniArticleListing ReadMiniArticleFile(const char* path, DWORD articleNumber);

// The paths of the mini-article files ("*.wum") of the cache folder (ending
// in a separator), oldest month first (the files are named "mmmYYYY.wum"),
// so that an article's monthly updates follow one another in date order:
// names the cache accepts only, folders left out; none for an empty folder
// name.
std::vector<CString> MiniArticleFilesIn(const CString& cache);
