/*
 * A file is read whole into a string, and a credits page is found by trying that read in one
 * folder after the other. Failures come back as an empty optional instead of an exception, so the
 * search simply moves on to the next folder.
 */
#include "shell/rules/CreditsPages.h"

#include "content/CRomFile.h"
#include "content/ContentServices.h"
#include "platform/core/Exceptions.h"

#include <climits>

namespace {

// Larger files are no credits page.
constexpr ULONGLONG kLargestPage = 16u * 1024u * 1024u;

} // namespace

std::optional<CString> ReadWholeFile(const CString& path)
{
    try {
        CRomFile file;
        if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
            return std::nullopt;
        const ULONGLONG length = file.GetLength();
        // The limit is checked before the length is narrowed to int and UINT below.
        if (length > kLargestPage)
            return std::nullopt;
        CString text;
        char* buffer = text.GetBufferSetLength(static_cast<int>(length));
        const UINT read = file.Read(buffer, static_cast<UINT>(length));
        // The string is cut to the bytes really read, so a short read leaves no unfilled tail.
        text.ReleaseBuffer(static_cast<int>(read));
        file.Close();
        return text;
    } catch (CException* e) {
        e->Delete();
        return std::nullopt;
    }
}

std::optional<CString> ReadCreditsPage(const char* fileName, const CString& programFolder, const CString& discFolder)
{
    for (const CString& folder : {programFolder, discFolder}) {
        if (folder.IsEmpty())
            continue;
        // A page of zero length still counts as found and ends the search.
        if (std::optional<CString> page = ReadWholeFile(AppendFileName(folder, fileName)))
            return page;
    }
    return std::nullopt;
}
