/*
 * Replaces whole files by writing a uniquely named temporary file in the target's folder and
 * renaming it over the target. CFileReplacement does this for a CFile in the order Open, writes,
 * then Commit or Abandon; ReplaceFileContents wraps that sequence for a block of memory, and
 * CopyFileReplacing does the same with bare descriptors. Both ways share the name generator and
 * the sweep of old temporary files, which keeps a process-wide list of the targets already swept.
 * The temporary file must share the target's folder because rename cannot cross file systems.
 */
#include "platform/core/FileReplacement.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FolderSync.h"
#include "platform/core/PathResolver.h"
#include "platform/core/UniqueFd.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Bounds the retries when a generated name is already taken.
constexpr int kNameAttempts = 100;
constexpr std::size_t kUniqueLength = 6;
constexpr const char* kSuffix = ".tmp";
constexpr std::size_t kSuffixLength = 4;
// A temporary file not written for this long belongs to no running writer.
constexpr time_t kLeftoverAgeSeconds = 24 * 60 * 60;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The closing '\0' is not counted, which leaves 62 characters.
constexpr std::size_t kAlphabetSize = sizeof kAlphabet - 1;

// Six characters that no other name in the folder is likely to have; the
// exclusive create settles the rare repeat.
std::string UniqueCharacters()
{
    unsigned char bytes[kUniqueLength];
    // GRND_NONBLOCK keeps an early start from waiting for the system's random pool; a failed or
    // short answer falls back to the mix below.
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        static std::atomic<unsigned long long> counter{0};
        // The process id tells processes apart, and the counter tells calls apart that read the
        // same clock value.
        unsigned long long mix = static_cast<unsigned long long>(::getpid()) * 0x9E3779B97F4A7C15ull ^
                                 static_cast<unsigned long long>(
                                     std::chrono::steady_clock::now().time_since_epoch().count()) ^
                                 (++counter * 0xBF58476D1CE4E5B9ull);
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(mix);
            // Rotating by eight bits brings the next byte of the mix to the bottom.
            mix = (mix >> 8) | (mix << 56);
        }
    }
    std::string text;
    for (unsigned char byte : bytes)
        text += kAlphabet[byte % kAlphabetSize];
    return text;
}

// The target's name as the temporary names begin, cut so that the whole
// name stays within the file system's limit (a file system counts bytes:
// a code-page character takes up to three of them there).
CString TemporaryStem(const CString& target)
{
    // Without a slash ReverseFind gives -1, so the folder is empty and the name is the whole text.
    const int slash = target.ReverseFind('/');
    const CString folder = target.Left(slash + 1);
    const CString name = target.Mid(slash + 1);
    // With a NAME_MAX of 255 this is (255 - 1 - 10) / 3 = 81 characters: at most 243 bytes, plus
    // the dot and the ten bytes of unique part and suffix, 254 in all.
    constexpr int kRoom = (NAME_MAX - 1 - static_cast<int>(kUniqueLength + kSuffixLength)) / 3;
    return folder + (name.GetLength() > kRoom ? name.Left(kRoom) : name) + ".";
}

void Fill(CFileException* error, int cause, LONG osError, const char* fileName)
{
    if (error) {
        error->m_cause = cause;
        error->m_lOsError = osError;
        error->m_strFileName = fileName;
    }
}

// The exact length keeps other files' names out: for the stem "a." a match has 12 bytes, so
// "a.b.Ab3xY9.tmp" with 14 is not taken for one.
bool IsTemporaryOf(const std::string& name, const std::string& stem)
{
    if (name.size() != stem.size() + kUniqueLength + kSuffixLength || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - kSuffixLength, kSuffixLength, kSuffix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()),
                       name.end() - static_cast<std::ptrdiff_t>(kSuffixLength),
                       [](char c) { return std::find(kAlphabet, kAlphabet + kAlphabetSize, c) != kAlphabet + kAlphabetSize; });
}

// Removes the temporary files of one target that a killed run left: regular
// files of the replacement's names, not written for a day. Once per target
// and run, so that a file saved often costs one folder listing.
void RemoveLeftovers(const std::string& temporaryNative)
{
    const fs::path temporary(temporaryNative);
    const std::string name = temporary.filename().string();
    // Cuts the ten generated bytes off again, leaving the stem with its dot. The name must have
    // been made in this file; a shorter one would wrap the subtraction.
    const std::string stem = name.substr(0, name.size() - kUniqueLength - kSuffixLength);
    const fs::path folder = temporary.parent_path();
    {
        static std::mutex mutex;
        static std::set<std::string> swept;
        const std::lock_guard lock(mutex);
        // The target is marked before the listing starts, so a second thread returns at once, and
        // the lock is not held during the slow part.
        if (!swept.insert((folder / stem).string()).second)
            return;
    }
    const time_t now = ::time(nullptr);
    std::error_code ec;
    // The error_code forms end the loop on a listing error instead of throwing, since a failed
    // sweep must not fail the replacement.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (entry == name || !IsTemporaryOf(entry, stem))
            continue;
        struct stat st {};
        // lstat looks at the entry itself, so a link with a matching name is left alone.
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > kLeftoverAgeSeconds)
            ::unlink(it->path().c_str());
    }
}

bool CopyAll(int from, int to)
{
    char block[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        // write may take fewer bytes than asked, so the rest is offered again from where it
        // stopped. A result of 0 counts as failure, or the loop might not end.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, block + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

} // namespace

CFileReplacement::CFileReplacement(const char* target) : m_target(target ? target : "")
{
}

CFileReplacement::~CFileReplacement()
{
    RemoveTemporary();
}

BOOL CFileReplacement::Open(CFile& file, UINT openFlags, CFileException* error)
{
    // A second Open without a Commit drops the first temporary file here, before its name is
    // overwritten.
    RemoveTemporary();
    const ResolvedPath target = ResolvePath(m_target);
    if (!target) {
        Fill(error, CFileException::badPath, EINVAL, m_target);
        return FALSE;
    }
    const CString stem = TemporaryStem(target.path);
    // Of the caller's flags only the text or binary type survives, so no caller can turn off the
    // exclusive create.
    const UINT flags = (openFlags & (CFile::typeText | CFile::typeBinary)) | CFile::modeWrite | CFile::modeCreateNew;
    CFileException failure;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const CString temporary = stem + UniqueCharacters().c_str() + kSuffix;
        if (file.Open(temporary, flags, &failure)) {
            m_temporary = temporary;
            m_temporaryNative = file.m_nativePath;
            // Errors while writing name the file the user knows.
            file.m_strFileName = target.path;
            // The new file keeps the old one's permissions; a link at the
            // target says nothing of them.
            struct stat existing {};
            if (::lstat(target.native.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
                ::fchmod(file.m_fd, existing.st_mode & 07777);
            RemoveLeftovers(m_temporaryNative);
            return TRUE;
        }
        // Only a taken name is worth another try; a missing folder or a lack of rights would fail
        // the same way again.
        if (failure.m_lOsError != EEXIST)
            break;
    }
    Fill(error, failure.m_cause, failure.m_lOsError, m_target);
    return FALSE;
}

// The order matters: a buffer must reach the file before the file is synced, and the contents must
// be on the disc before the rename, or a crash could leave the target's name on incomplete data.
void CFileReplacement::Commit(CFile& file)
{
    try {
        file.Flush();        // a buffered file's own buffer
        file.CFile::Flush(); // and the disc
        file.Close();
        CFile::Replace(m_temporary, m_target);
    } catch (CFileException* e) {
        file.Abort();
        RemoveTemporary();
        // The message names the file the user knows.
        e->m_strFileName = m_target;
        // Rethrows the same pointer, so the caller now has to Delete it.
        throw;
    }
    // The temporary name no longer belongs to this object; clearing it keeps the destructor from
    // unlinking whatever may bear that name later.
    m_temporary.Empty();
    m_temporaryNative.clear();
}

void CFileReplacement::Abandon(CFile& file)
{
    file.Abort();
    RemoveTemporary();
}

void CFileReplacement::RemoveTemporary()
{
    // Clearing the names afterwards makes a repeated call do nothing, so Commit, Abandon and the
    // destructor may follow one another.
    if (!m_temporaryNative.empty())
        ::unlink(m_temporaryNative.c_str());
    m_temporary.Empty();
    m_temporaryNative.clear();
}

BOOL ReplaceFileContents(const char* target, const void* bytes, std::size_t count, CFileException* error)
{
    // Declared before the file, so the file is destroyed first and the temporary removed after it.
    CFileReplacement replacement(target);
    CFile file;
    if (!replacement.Open(file, CFile::typeBinary, error))
        return FALSE;
    try {
        const auto* next = static_cast<const BYTE*>(bytes);
        for (std::size_t left = count; left > 0;) {
            // Write takes a UINT, so large blocks go out in pieces of 1 GiB: 2.5 GiB takes three
            // writes. A count of 0 writes nothing and leaves an empty target.
            const UINT chunk = static_cast<UINT>(std::min<std::size_t>(left, 1u << 30));
            file.Write(next, chunk);
            next += chunk;
            left -= chunk;
        }
        replacement.Commit(file);
    } catch (CFileException* e) {
        // After a failed Commit this aborts the file a second time, so Abort has to accept a file
        // that is already closed.
        replacement.Abandon(file);
        Fill(error, e->m_cause, e->m_lOsError, target);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

bool CopyFileReplacing(const std::string& sourceNative, const std::string& targetNative)
{
    // O_NONBLOCK keeps the open from hanging on a pipe without a writer. The fstat then checks the
    // opened descriptor, not the path, which could change in between.
    const UniqueFd source(::open(sourceNative.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (source.get() < 0 || ::fstat(source.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const fs::path target(targetNative);
    std::string stem = target.filename().string();
    // These names are already in bytes, so no division by three is needed: 255 - 1 - 10 leaves
    // 244.
    stem.resize(std::min<std::size_t>(stem.size(), NAME_MAX - 1 - kUniqueLength - kSuffixLength));
    stem = (target.parent_path() / stem).string() + ".";
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string temporary = stem + UniqueCharacters() + kSuffix;
        // O_EXCL makes the open fail on an existing name, even a dangling link.
        const UniqueFd out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (out.get() < 0 && errno == EEXIST)
            continue;
        if (out.get() < 0)
            return false;
        RemoveLeftovers(temporary);
        // The short circuit keeps the order copy, sync, rename; a failure at one step skips the
        // later ones and removes the temporary file.
        if (!CopyAll(source.get(), out.get()) || ::fsync(out.get()) != 0 ||
            ::rename(temporary.c_str(), targetNative.c_str()) != 0) {
            ::unlink(temporary.c_str());
            return false;
        }
        // The rename itself is a change to the folder, so the folder is synced after it.
        SyncFolder(target.parent_path().c_str());
        return true;
    }
    return false;
}
