/*
 * Fetches fixed-size records by item number, from bytes in memory or from an open file. Open keeps
 * the length that Read checks before touching the disc, and both ways share DecodeTitleLink.
 */
#include "search/rules/TitleLinkFile.h"

#include "search/rules/IndexFileReading.h"

#include "platform/core/Types.h"

#include <cstring>

bool DecodeTitleLink(const BYTE* bytes, std::size_t size, DWORD item, TitleLinkRecord& record)
{
    record = {};
    const std::size_t at = static_cast<std::size_t>(item) * kTitleLinkStride;
    // Subtracting avoids a sum that could wrap, and needs the size test before it. With 24 bytes,
    // item 1 at 12 passes and item 2 at 24 fails.
    if (!bytes || item == 0 || size < kTitleLinkStride || at > size - kTitleLinkStride)
        return false;
    const BYTE* p = bytes + at;
    record.word = ReadLE32(p);
    record.link = ReadLE16(p + 4);
    const char* title = reinterpret_cast<const char*>(p + 6);
    std::size_t length = 0;
    // A title that fills its field has no end mark, so the field size also stops the scan.
    while (length < kTitleLinkTitleBytes && title[length] != '\n' && title[length] != '\r' && title[length] != '\0')
        ++length;
    record.title.assign(title, length);
    return true;
}

BOOL TitleLinkFile::Open(const char* path)
{
    Close();
    auto file = std::make_unique<CRomFile>();
    if (!file->Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone))
        return FALSE;
    try {
        m_length = file->GetLength();
    } catch (CException* error) {
        error->Delete();
        return FALSE;
    }
    // Taken over only once the length is known, so a failed Open leaves the reader closed.
    m_file = std::move(file);
    return TRUE;
}

void TitleLinkFile::Close()
{
    m_file.reset();
    m_length = 0;
}

BOOL TitleLinkFile::Read(DWORD item, TitleLinkRecord& record)
{
    record = {};
    const ULONGLONG at = static_cast<ULONGLONG>(item) * kTitleLinkStride;
    if (!m_file || item == 0 || at + kTitleLinkStride > m_length)
        return FALSE;
    BYTE bytes[kTitleLinkStride * 2] = {};
    if (indexfile::ReadAt(*m_file, at, bytes + kTitleLinkStride, kTitleLinkStride) != kTitleLinkStride)
        return FALSE;
    // Decoded as record 1 of a two-record buffer.
    return DecodeTitleLink(bytes, sizeof bytes, 1, record) ? TRUE : FALSE;
}
