#pragma once
// The one way from a name or a web address found in downloaded data (an
// index line, a record's file field, a resource name) to a file of the
// download cache. Downloaded index files name the files to fetch, open and
// delete, so a name is accepted only when it is one the kind of file may
// have, and the path made from it must lie inside the cache folder.

#include "platform/core/CString.h"

enum class CacheFileKind {
    UpdatesIndex,  // "online.upd"
    ExtrasIndex,   // "flag.upd"
    MiniArticles,  // "mmmYYYY.wum" (a month's three letters and a year)
    Chronology,    // "mmmYYYY.wuc"
    MonthPicture,  // a plain name ending ".gif"
    Article,       // a plain name ending ".rcv"
    Picture,       // a plain name ending ".grf"
    AnyDownload,   // any of the above
};

// The text after the last '/' of an address (all of it without one).
CString CacheNameOf(const CString& nameOrAddress);

// True when `name` (a bare file name) is one the kind may have: plain
// characters only (letters, digits, '.', '_', '-'), at most 64 of them, not
// starting with '.', and the kind's own form; names compare without regard
// to case.
bool IsCacheFileName(const CString& name, CacheFileKind kind);

// True when the path of `address` (everything after "scheme://host", or
// the whole text without a scheme) asks for exactly the file it names, as
// the request will send it: the address has no query or fragment ('?',
// '#'), which the network library would split off before it removes "."
// and ".." segments, every '/'-separated segment is non-empty and neither
// "." nor "..", and no segment holds '\\', ':' or an escaped '.', '/' or
// '\\' ("%2e", "%2f", "%5c"). So a name from downloaded data cannot climb
// out of the service's folder, start again from the host's root or name
// a drive, and the file saved is the file asked for.
bool IsPlainServiceAddress(const CString& address);

// The cache folder followed by the name taken from `nameOrAddress` (the text
// after its last '/'), when that name is accepted for the kind and the
// resolved path lies directly inside the resolved cache folder; empty
// otherwise.
CString CacheFilePath(const CString& cacheFolder, const CString& nameOrAddress, CacheFileKind kind);
