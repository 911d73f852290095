/*
 * Reads the list of article numbers into memory and picks one of them with a random source that
 * the caller supplies.
 */
#include "article/rules/StartArticle.h"

#include "platform/core/CStdioFile.h"

#include <cstdlib>

namespace {

constexpr int kMinimumLine = 6;

} // namespace

std::vector<DWORD> ReadStartArticles(const CString& path)
{
    std::vector<DWORD> numbers;
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return numbers;
    CString line;
    bool first = true;
    // The first line is read whatever the file's length; a later one needs at least six bytes
    // left.
    while (static_cast<int>(numbers.size()) < kMaxStartArticles &&
           (first || file.GetLength() - file.GetPosition() >= static_cast<ULONGLONG>(kMinimumLine)) &&
           file.ReadString(line)) {
        first = false;
        if (line.GetLength() < kMinimumLine)
            continue;
        const int bar = line.Find('|');
        // A long enough line without a bar still takes a place, as article 0.
        numbers.push_back(bar < 0 ? 0 : static_cast<DWORD>(std::strtoul(line.Left(bar).GetString(), nullptr, 10)));
    }
    return numbers;
}

DWORD PickStartArticle(const std::vector<DWORD>& numbers, const std::function<int()>& random)
{
    if (numbers.empty())
        return kFallbackArticle;
    const int pick = random() % static_cast<int>(numbers.size());
    // A negative random value leaves a negative remainder: -7 with 5 numbers gives -2, so entry 2.
    return numbers[static_cast<std::size_t>(pick < 0 ? -pick : pick)];
}
