/*
 * Picks one article's mini-articles out of a month file, and lists the month files of a folder by
 * date. The first section is scanned for lines whose number matches, and their keys are collected;
 * the second section is then matched against those keys to build the references. Both loops share
 * one stream and one line buffer, so the sections can only be read in this order. A refusal goes
 * through Refused, which builds a fresh listing and so drops the references gathered up to then.
 */
#include "onlinerules/MiniArticleFile.h"

#include "content/CachePath.h"
#include "content/clinerd.h"
#include "content/crin.h"
#include "onlinerules/CFlagFile.h"
#include "onlinerules/MonthNames.h"
#include "platform/core/CFile.h"
#include "platform/core/CFileFind.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

CString NameOf(const char* path)
{
    const std::string text(path);
    const std::size_t slash = text.find_last_of('/');
    return CString(slash == std::string::npos ? text : text.substr(slash + 1));
}

// The month a month file ("mmmYYYY.wum") is for, as year * 12 + month, so
// that the files sort by date whatever order the folder lists them in.
int MonthFileDate(const CString& path)
{
    CString name = NameOf(path.GetString());
    name.MakeLower();
    // The table of abbreviations is lower case and compared exactly, hence MakeLower above.
    // "FEB1997.WUM" gives 1997 * 12 + 2 = 23966 and "jan1998.wum" gives 23977, so it sorts later.
    return std::atoi(name.Mid(3, 4).GetString()) * 12 + MonthOfAbbreviation(name);
}

MiniArticleListing Refused(const CString& message)
{
    MiniArticleListing listing;
    listing.status = MiniArticleListing::Malformed;
    listing.message = message;
    return listing;
}

CString Message(const char* format, const CString& name)
{
    CString text;
    text.Format(format, name.GetString());
    return text;
}

// A CException from the parse is not caught here; it passes to the catch in ReadMiniArticleFile.
DWORD ParseContentNumber(const CString& text)
{
    CRin rin;
    rin.ParseName(text, 0);
    return rin.GetValue();
}

} // namespace

MiniArticleListing ReadMiniArticleFile(const char* path, DWORD articleNumber)
{
    MiniArticleListing listing;
    CLineReadFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        listing.status = MiniArticleListing::CannotOpen;
        return listing;
    }
    const CString name = NameOf(path);
    const CString endOfFile = Message("Unexpected end-of-file in mini-article file: %s", name);
    try {
        std::vector<CString> wanted;
        CString line;
        if (!file.ReadLine(line) || IsChecksumLine(line))
            return Refused(endOfFile);
        while (true) {
            const int first = line.Find('|');
            const int second = first < 0 ? -1 : line.Find('|', first + 1);
            // second is -1 when either bar is missing, so one test covers both.
            if (second < 0)
                return Refused(Message("Bad format in mini-article file, missing field separator: %s", name));
            if (ParseContentNumber(line.Mid(first + 1, second - first - 1)) == articleNumber) {
                // The key runs from the second bar to a third one, or to the line's end:
                // "Title|123456|700001|x" gives "700001".
                const int third = line.Find('|', second + 1);
                wanted.push_back(third < 0 ? line.Mid(second + 1) : line.Mid(second + 1, third - second - 1));
            }
            // Only an empty line ends the list; the checksum line or the file's end coming first
            // refuses the file.
            if (!file.ReadLine(line) || IsChecksumLine(line))
                return Refused(endOfFile);
            if (line.IsEmpty())
                break;
        }
        if (!file.ReadLine(line))
            return Refused(endOfFile);
        while (!IsChecksumLine(line)) {
            const int first = line.Find('|');
            const int second = first < 0 ? -1 : line.Find('|', first + 1);
            // A line with fewer than two bars is passed over here, whereas in the list section it
            // refuses the file.
            if (second >= 0) {
                const CString key = line.Left(first);
                // The loop stops at the first match, so a key collected twice still yields one
                // reference for this line.
                for (const CString& want : wanted) {
                    if (key.CompareNoCase(want) != 0)
                        continue;
                    // Mini-articles are not in the disc's link table: the
                    // reference carries its number and text itself.
                    auto reference = std::make_unique<CReference>();
                    reference->SetLocation(ParseContentNumber(key), 0, 0);
                    reference->SetTitle(line.Mid(first + 1, second - first - 1));
                    reference->SetType(MEDIA_MINIARTICLE);
                    reference->SetUrl(line.Mid(second + 1));
                    listing.references.push_back(std::move(reference));
                    break;
                }
            }
            if (!file.ReadLine(line))
                return Refused(endOfFile);
        }
    } catch (CException* error) {
        // A field that is no content number: the listing ends without a
        // message, and nothing of this file is kept.
        error->Delete();
        return Refused(CString());
    }
    return listing;
}

std::vector<CString> MiniArticleFilesIn(const CString& cache)
{
    std::vector<CString> paths;
    CFileFind finder;
    BOOL more = !cache.IsEmpty() && finder.FindFile(cache + "*.wum");
    while (more) {
        // FindNextFile makes the next match current and returns whether more follow, so the last
        // file is still handled in the pass that clears `more`.
        more = finder.FindNextFile();
        const CString path = CacheFilePath(cache, finder.GetFileName(), CacheFileKind::AnyDownload);
        if (!path.IsEmpty() && !finder.IsDirectory())
            paths.push_back(path);
    }
    // Files with equal dates keep the order in which the folder gave them.
    std::stable_sort(paths.begin(), paths.end(),
                     [](const CString& a, const CString& b) { return MonthFileDate(a) < MonthFileDate(b); });
    return paths;
}
