/*
 * Walks the entries of one folder whose names match a wildcard pattern. FindFile reads the folder
 * in one go, keeps the name, mode and owner of the matches it can examine in m_found and sorts
 * them; the queries then answer from that list without asking the file system again. FindFile
 * leaves the walk before the first match, so FindNextFile has to be called once before the queries
 * give anything.
 */
#include "platform/core/CFileFind.h"

#include "platform/core/CodePage.h"
#include "platform/core/PathResolver.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameLetter(unsigned char a, unsigned char b)
{
    return codepage::ToUpper(a) == codepage::ToUpper(b);
}

bool Match(const char* name, const char* pattern)
{
    // Iterative wildcard match with one back-tracking point for '*'.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern && (*pattern == '?' || SameLetter(static_cast<unsigned char>(*pattern),
                                                              static_cast<unsigned char>(*name)))) {
            ++pattern;
            ++name;
        } else if (star) {
            // After a mismatch the last '*' takes one more character and matching restarts behind
            // it. With "*bd" and "abcbd" the try at the first b fails on c, the one at the second
            // b succeeds.
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

BOOL CFileFind::MatchesPattern(const char* name, const char* pattern)
{
    if (!name || !pattern)
        return FALSE;
    // "*.*" matches names without a dot as well, as the framework's walk does.
    const CString text(pattern);
    // "vm*.*" is also tried as "vm*", which accepts "vm12".
    if (text.GetLength() >= 2 && text.Right(2) == ".*" && Match(name, text.Left(text.GetLength() - 2)))
        return TRUE;
    return Match(name, pattern) ? TRUE : FALSE;
}

BOOL CFileFind::FindFile(LPCTSTR pattern, DWORD)
{
    // Drops the earlier walk first, so that a failed search leaves no old matches behind.
    Close();
    CString text = pattern && *pattern ? CString(pattern) : CString("*.*");
    text.Replace('\\', '/');
    // "/tmp/vm*.*" splits into "/tmp/" and "vm*.*"; without a slash the index is -1 and Mid(0)
    // takes the whole text as the mask.
    const int slash = text.ReverseFind('/');
    const CString folder = slash >= 0 ? text.Left(slash + 1) : CString("./");
    const CString mask = text.Mid(slash + 1);
    if (mask.IsEmpty())
        return FALSE;

    const ResolvedPath resolved = ResolvePath(folder);
    if (!resolved)
        return FALSE;
    std::unique_ptr<DIR, DirCloser> dir(::opendir(resolved.native.c_str()));
    if (!dir)
        return FALSE;
    m_folder = resolved.path;
    if (m_folder.IsEmpty() || m_folder.GetAt(m_folder.GetLength() - 1) != '/')
        m_folder += '/';

    while (const dirent* entry = ::readdir(dir.get())) {
        const CString name(entry->d_name);
        if (!MatchesPattern(name, mask))
            continue;
        struct stat info {};
        const std::string full = resolved.native + "/" + entry->d_name;
        // lstat describes a link itself, not its target, so IsRegularFile and IsDirectory are
        // false for links. An entry removed since readdir is skipped.
        if (::lstat(full.c_str(), &info) != 0)
            continue;
        m_found.push_back({name, info.st_mode, info.st_uid});
    }
    std::sort(m_found.begin(), m_found.end(), [](const Found& a, const Found& b) { return a.name < b.name; });
    return m_found.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile()
{
    // With two matches the calls give TRUE, then FALSE with the second match current; further
    // calls stay there.
    if (m_next < static_cast<int>(m_found.size()))
        ++m_next;
    return m_next < static_cast<int>(m_found.size()) ? TRUE : FALSE;
}

void CFileFind::Close()
{
    m_found.clear();
    m_folder.Empty();
    m_next = 0;
}

const CFileFind::Found* CFileFind::Current() const
{
    // m_next is one past the current entry; before the first FindNextFile it is 0, which gives
    // index -1 and so null.
    const int index = m_next - 1;
    return index >= 0 && index < static_cast<int>(m_found.size()) ? &m_found[static_cast<size_t>(index)] : nullptr;
}

CString CFileFind::GetFileName() const
{
    const Found* found = Current();
    return found ? found->name : CString();
}

CString CFileFind::GetFilePath() const
{
    const Found* found = Current();
    return found ? m_folder + found->name : CString();
}

BOOL CFileFind::IsDirectory() const
{
    const Found* found = Current();
    return found && S_ISDIR(found->mode) ? TRUE : FALSE;
}

BOOL CFileFind::IsRegularFile() const
{
    const Found* found = Current();
    return found && S_ISREG(found->mode) ? TRUE : FALSE;
}

BOOL CFileFind::IsOwnedByCurrentUser() const
{
    const Found* found = Current();
    return found && found->owner == ::geteuid() ? TRUE : FALSE;
}
