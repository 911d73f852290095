#pragma once
// What the readers of the keyword and subject indexes share besides the
// little-endian fields of platform/core/Types.h: a read of a run of bytes at
// an offset that reports how many it got, and the keys of a master index
// (six bytes each: the characters shared with the key before it, then five
// of its own). Free functions; the caller owns the file and the buffers.

#include "content/CRomFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Types.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace indexfile {

constexpr DWORD kMasterKeyBytes = 6;

// Reads up to count bytes at offset; the number read (0 on any file error).
inline DWORD ReadAt(CRomFile& file, ULONGLONG offset, void* buffer, DWORD count)
{
    try {
        file.Seek(static_cast<LONGLONG>(offset), CFile::begin);
        auto* target = static_cast<BYTE*>(buffer);
        DWORD done = 0;
        while (done < count) {
            const UINT got = file.Read(target + done, count - done);
            if (got == 0)
                break;
            done += got;
        }
        return done;
    } catch (CException* error) {
        error->Delete();
        return 0;
    }
}

// Key i of a master index, rebuilt from its front coding: the characters
// it shares with the key before it and its own (up to five).
inline std::string RebuildMasterKey(const BYTE* keys, DWORD i)
{
    DWORD start = i;
    while (start > 0 && keys[start * kMasterKeyBytes] != 0)
        --start;
    char buffer[200] = {};
    DWORD length = 0;
    for (DWORD k = start; k <= i; ++k) {
        const BYTE* key = keys + k * kMasterKeyBytes;
        const DWORD shared = std::min<DWORD>(key[0], sizeof buffer - 5);
        std::memcpy(buffer + shared, key + 1, 5);
        length = shared + 5;
    }
    return std::string(buffer, strnlen(buffer, length));
}

} // namespace indexfile
