#pragma once
// Little helpers for the factory's index files: 32-bit little-endian words
// in a byte buffer, a whole file read into memory, and a file replaced in
// one step through a temporary file beside it.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <optional>
#include <string>

namespace index_bytes {

void PutWord(std::string& bytes, std::size_t at, DWORD value);
void AppendWord(std::string& bytes, DWORD value);
// 0 when the word lies beyond the buffer.
DWORD WordAt(const std::string& bytes, std::size_t at);
// The whole file; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const char* path);
// Replaces the file with the bytes in one step (FileReplacement.h); false
// when that fails (the old file then stays as it was).
bool ReplaceFileWith(const char* path, const std::string& bytes);

} // namespace index_bytes
