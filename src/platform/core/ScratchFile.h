#pragma once
// ScratchFile: a private temporary file for working data that must not
// outlive the process. It is created exclusively with mode 0600 under a
// fresh unique name (so no link planted in the folder can be followed), its
// name is removed at once, and it is read and written at explicit offsets.
// The file disappears when the object is destroyed or the process ends.
// Reads and writes report how many bytes were transferred; they never throw.

#include "platform/core/CString.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class ScratchFile {
public:
    virtual ~ScratchFile() = default;
    // Bytes read at offset; fewer than count at the end of the file or on an
    // input/output error.
    virtual std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t count) = 0;
    // Bytes written at offset; fewer than count when the disk is full or on
    // an input/output error.
    virtual std::size_t WriteAt(std::uint64_t offset, const void* buffer, std::size_t count) = 0;

    // A new scratch file in the folder, its name made from `stem` and six
    // unique characters; none when the folder does not take it.
    static std::unique_ptr<ScratchFile> Create(const CString& folder, const char* stem);
};
