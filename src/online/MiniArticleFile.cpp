/*
 * Reads a mini-article file in one forward pass. The list section comes first and yields the keys
 * wanted for the article; the second section is then matched against those keys, so the order of
 * the sections matters. Matches are appended to the caller's vector as they are found, and they
 * stay there when damage further on ends the listing.
 */
#include "online/MiniArticleFile.h"

#include "content/clinerd.h"
#include "content/crin.h"
#include "platform/core/Exceptions.h"

#include <algorithm>

namespace {

bool IsChecksum(const CString& line)
{
    return line.Left(8).CompareNoCase("Checksum") == 0;
}

CString BareName(const CString& path)
{
    // Either slash may come last. With neither, both searches give -1 and Mid(0) returns the whole
    // path.
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return path.Mid(slash + 1);
}

} // namespace

MiniArticleOutcome ReadMiniArticles(const CString& path, DWORD article, std::vector<MiniArticleItem>& items,
                                    CString& message)
{
    CLineReadFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return MiniArticleOutcome::Read;
    const CString name = BareName(path);
    auto endOfFile = [&](const char* format) {
        message.Format(format, name.GetString());
        return MiniArticleOutcome::EndListing;
    };
    try {
        std::vector<CString> wanted;
        CString line;
        if (!file.ReadLine(line) || IsChecksum(line))
            return endOfFile("Unexpected end-of-file in mini-article file: %s");
        while (!line.IsEmpty()) {
            const int first = line.Find('|');
            const int second = first < 0 ? -1 : line.Find('|', first + 1);
            if (second < 0)
                return endOfFile("Bad format in mini-article file, missing field separator: %s");
            CRin rin;
            // For "Tides|12|345" the bars are at 5 and 8, so "12" is parsed as the article number
            // and "345" is kept as the key. A further bar would end the key.
            if (rin.ParseName(line.Mid(first + 1, second - first - 1), 0).GetValue() == article) {
                const int third = line.Find('|', second + 1);
                wanted.push_back(third < 0 ? line.Mid(second + 1) : line.Mid(second + 1, third - second - 1));
            }
            if (!file.ReadLine(line) || IsChecksum(line))
                return endOfFile("Unexpected end-of-file in mini-article file: %s");
        }
        if (!file.ReadLine(line))
            return endOfFile("Unexpected end-of-file in mini-article file: %s\n");
        while (!IsChecksum(line)) {
            const int first = line.Find('|');
            const int second = first < 0 ? -1 : line.Find('|', first + 1);
            // Unlike the list section, a line here with fewer than two bars is skipped and does
            // not end the listing.
            if (second >= 0) {
                const CString key = line.Left(first);
                for (const CString& want : wanted) {
                    if (key.CompareNoCase(want) != 0)
                        continue;
                    CRin rin;
                    items.push_back({rin.ParseName(key, 0).GetValue(), line.Mid(first + 1, second - first - 1),
                                     line.Mid(second + 1)});
                    // One item per line, even when the list section named the same key twice.
                    break;
                }
            }
            if (!file.ReadLine(line))
                return endOfFile("Unexpected end-of-file in mini-article file: %s\n");
        }
    } catch (CException* e) {
        e->Delete();
        // An empty message tells the caller that reading failed, not the format.
        message.Empty();
        return MiniArticleOutcome::EndListing;
    }
    return MiniArticleOutcome::Read;
}
