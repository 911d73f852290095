/*
 * Reads and writes 32-bit words at byte offsets in strings, and moves whole files in and out of
 * such strings, for the code that builds and checks index files. A word out of range reads as 0,
 * and a file that cannot be opened or read gives no string.
 */
#include "media/rules/IndexFileBytes.h"

#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplacement.h"

namespace index_bytes {

void PutWord(std::string& bytes, std::size_t at, DWORD value)
{
    // Appending relies on this growth: it puts the word at the string's present end.
    if (bytes.size() < at + 4)
        bytes.resize(at + 4, '\0');
    WriteLE32(reinterpret_cast<BYTE*>(bytes.data() + at), value);
}

void AppendWord(std::string& bytes, DWORD value)
{
    PutWord(bytes, bytes.size(), value);
}

DWORD WordAt(const std::string& bytes, std::size_t at)
{
    // The first test keeps the subtraction from wrapping.
    if (at > bytes.size() || bytes.size() - at < 4)
        return 0;
    return ReadLE32(reinterpret_cast<const BYTE*>(bytes.data() + at));
}

std::optional<std::string> ReadWholeFile(const char* path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return std::nullopt;
    try {
        std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            // A read may return less than asked, so it is repeated; if the data ends early, the
            // string is cut to what came.
            const UINT got = file.Read(bytes.data() + done, static_cast<UINT>(bytes.size() - done));
            if (got == 0)
                break;
            done += got;
        }
        bytes.resize(done);
        return bytes;
    } catch (CException* error) {
        error->Delete();
        return std::nullopt;
    }
}

bool ReplaceFileWith(const char* path, const std::string& bytes)
{
    return ReplaceFileContents(path, bytes.data(), bytes.size()) != FALSE;
}

} // namespace index_bytes
