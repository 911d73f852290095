/*
 * Implements ScratchFile over a POSIX descriptor. Create resolves the folder, makes the file with
 * mkostemp and unlinks its name, so that afterwards the data is reached through the descriptor
 * that PosixScratchFile holds. Both transfers name their offset in each call, leave the file
 * position alone, and loop until count bytes are done or the system gives no more.
 */
#include "platform/core/ScratchFile.h"

#include "platform/core/PathResolver.h"
#include "platform/core/UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

class PosixScratchFile : public ScratchFile {
public:
    explicit PosixScratchFile(int fd) : m_fd(fd) {}

    std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t count) override
    {
        std::size_t done = 0;
        while (done < count) {
            // A short read moves on: with 100 bytes wanted and 60 read, the next call asks for 40
            // at offset + 60.
            const ssize_t got = ::pread(m_fd.get(), static_cast<char*>(buffer) + done, count - done,
                                        static_cast<off_t>(offset + done));
            // An interrupted call moved nothing, so the same range is asked for again.
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    std::size_t WriteAt(std::uint64_t offset, const void* buffer, std::size_t count) override
    {
        std::size_t done = 0;
        while (done < count) {
            const ssize_t put = ::pwrite(m_fd.get(), static_cast<const char*>(buffer) + done, count - done,
                                         static_cast<off_t>(offset + done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                break;
            done += static_cast<std::size_t>(put);
        }
        return done;
    }

private:
    UniqueFd m_fd;
};

} // namespace

std::unique_ptr<ScratchFile> ScratchFile::Create(const CString& folder, const char* stem)
{
    const ResolvedPath resolved = ResolvePath(folder);
    if (!resolved)
        return nullptr;
    std::string pattern = resolved.native;
    if (pattern.back() != '/')
        pattern += '/';
    // A null stem leaves just the six characters that mkostemp replaces in place.
    pattern += stem ? stem : "";
    pattern += "XXXXXX";
    // mkstemp creates the file exclusively (O_EXCL) with mode 0600.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    ::unlink(pattern.c_str());
    return std::make_unique<PosixScratchFile>(fd);
}
