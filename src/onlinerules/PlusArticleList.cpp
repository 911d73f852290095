/*
 * Reads the article list at the head of a mini-article file and works out which articles are new
 * to the window. ReadPlusArticleList parses the head line by line; ReadUpdatedArticleFile calls it
 * first and, if that succeeds, passes the same path to ReadMiniArticleFile just for its status and
 * message. PlusUpdatedArticles then drops articles whose number was listed before. A refused
 * result carries no articles, being either a fresh listing or one whose articles were cleared.
 */
#include "onlinerules/PlusArticleList.h"

#include "content/clinerd.h"
#include "content/crin.h"
#include "onlinerules/MiniArticleFile.h"
#include "platform/core/CFile.h"

#include <cctype>

namespace {

CString Message(const char* format, const char* path)
{
    CString text;
    text.Format(format, path);
    return text;
}

bool IsSixDigits(const CString& text)
{
    if (text.GetLength() != 6)
        return false;
    for (int i = 0; i < 6; ++i) {
        // std::isdigit is defined only for unsigned char values and EOF, so a plain negative char
        // must be converted first.
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

CString OpenFailureCause(const CFileException& error)
{
    switch (error.m_cause) {
    case CFileException::fileNotFound: return "The file could not be located.";
    case CFileException::badPath: return "All or part of the path is invalid.";
    case CFileException::tooManyOpenFiles: return "The permitted number of open files was exceeded.";
    case CFileException::accessDenied: return "The file could not be accessed.";
    case CFileException::sharingViolation: return "SHARE.EXE was not loaded, or a shared region was locked.";
    default: break;
    }
    CString text;
    text.Format("Unknown or unexpected error (%d).", error.m_cause);
    return text;
}

PlusArticleListing Refused(const CString& message)
{
    PlusArticleListing listing;
    listing.status = PlusArticleListing::Malformed;
    listing.message = message;
    return listing;
}

} // namespace

PlusArticleListing ReadPlusArticleList(const char* path)
{
    PlusArticleListing listing;
    CLineReadFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        listing.status = PlusArticleListing::CannotOpen;
        listing.message = Message("An error occured loading Mini-Article file '%s':  ", path) + OpenFailureCause(error);
        return listing;
    }
    const CString endOfFile = Message("File format error: Unexpected end-of-file in %s", path);
    try {
        CString line;
        if (!file.ReadLine(line))
            return Refused(endOfFile);
        while (!line.IsEmpty()) {
            const int bar = line.Find('|');
            if (bar < 0)
                return Refused(Message("Mini Article format error: no field separator: %s", path));
            const CString title = line.Left(bar);
            // This comes before the number is looked at, so a line such as "123456|..." gets the
            // message about the old format and not the silent refusal of a bad number.
            if (IsSixDigits(title))
                return Refused(Message("The Mini-Article file '%s' has old format.  Please update Veltrane Plus data.",
                                       path));
            const CString number = line.Mid(bar + 1, 6);
            // Mid returns fewer than six characters near the line's end, so the end is taken from
            // the real length. In "Title|123456|x" the bar is at 5 and end is 12, where the next
            // '|' stands; "Title|1234567" has '7' there and is refused.
            const int end = bar + 1 + number.GetLength();
            // The number is exactly the six characters, ended by a '|' or the line's end.
            if (number.GetLength() != 6 || (end < line.GetLength() && line[end] != '|'))
                return Refused(CString());
            CRin rin;
            rin.ParseName(number, 0);
            listing.articles.push_back({title, rin.GetValue()});
            // The list must be closed by an empty line: a file that ends straight after a good
            // entry is refused, while one that begins with an empty line is read as an empty list.
            if (!file.ReadLine(line))
                return Refused(endOfFile);
        }
    } catch (CException* e) {
        // A number that is no content number: refused without a message.
        e->Delete();
        return Refused(CString());
    }
    return listing;
}

PlusArticleListing ReadUpdatedArticleFile(const char* path)
{
    PlusArticleListing listing = ReadPlusArticleList(path);
    if (listing.status != PlusArticleListing::Read)
        return listing;
    // The article number 0 is only a filler, as the references found are not used.
    const MiniArticleListing whole = ReadMiniArticleFile(path, 0);
    // Only a malformed file takes the list back; if this second opening fails, the articles
    // already read are kept.
    if (whole.status == MiniArticleListing::Malformed) {
        listing.status = PlusArticleListing::Malformed;
        listing.message = whole.message;
        listing.articles.clear();
    }
    return listing;
}

bool RemovesRefusedFile(const PlusArticleListing& listing)
{
    return listing.status == PlusArticleListing::Malformed;
}

std::vector<PlusArticle> PlusUpdatedArticles::Add(const std::vector<PlusArticle>& listed)
{
    std::vector<PlusArticle> fresh;
    for (const PlusArticle& article : listed) {
        // insert tells whether the number was new, so repeats within `listed` are dropped as well
        // as those from earlier files, and the first title is the one kept.
        if (m_listed.insert(article.rin).second)
            fresh.push_back(article);
    }
    return fresh;
}
