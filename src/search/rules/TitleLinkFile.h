#pragma once
// TITLELNK.DAT in the program folder: for every item number of the keyword
// index (an article, or a table kept as an item of its own), a 12-byte
// record at item x 12: the 32-bit word whose bits 0-23 are the content
// number, the 16-bit link (for a table item, the item number of its
// article; 0 for an article) and a short title field that ends at its line
// end. Item 0 is never used. The reader opens the file as a disc-aware file
// and reads one record at a time; a record that the file does not hold
// whole is refused, never read beyond.

#include "content/CRomFile.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>

struct TitleLinkRecord {
    DWORD word = 0;
    WORD link = 0;
    std::string title;

    DWORD GetRin() const { return word & 0xFFFFFF; }
};

inline constexpr DWORD kTitleLinkStride = 12;
inline constexpr DWORD kTitleLinkTitleBytes = kTitleLinkStride - 6;

// Decodes the record of `item` from the file's bytes; false when the file
// does not hold it whole.
bool DecodeTitleLink(const BYTE* bytes, std::size_t size, DWORD item, TitleLinkRecord& record);

class TitleLinkFile {
public:
    // Opens the file of that path; FALSE when it cannot be opened.
    BOOL Open(const char* path);
    void Close();
    BOOL IsOpen() const { return m_file != nullptr; }
    // FALSE when the record lies beyond the file or cannot be read.
    BOOL Read(DWORD item, TitleLinkRecord& record);

private:
    std::unique_ptr<CRomFile> m_file;
    ULONGLONG m_length = 0;
};
