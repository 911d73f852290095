/*
 * Reads an article record from a file and works out where each of its parts lies, refusing a
 * record whose parts do not fit. art_load_article reads the bytes and hands them to
 * art_index_strings, which takes the counts from the header, places the fixed-size tables one
 * after another, and then has the pool, sections, tables and pictures located in turn. The later
 * steps rely on the offsets set by the earlier ones, so their order matters. Offsets count from
 * the start of the record, and strings are kept as views, so the record's data must not be changed
 * or reallocated afterwards.
 */
#include "content/artload.h"

#include "content/ByteView.h"
#include "content/ContentServices.h"
#include "content/DiscPresence.h"
#include "platform/core/CFile.h"
#include "platform/core/PathText.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

constexpr std::size_t kSectionEntrySize = 8;
constexpr std::size_t kTableEntrySize = 8;
constexpr std::size_t kMediaEntrySize = 10;
constexpr std::size_t kLinkEntrySize = 10;
constexpr std::size_t kRelatedEntrySize = 6;
constexpr std::size_t kAnchorSize = 4;
constexpr std::size_t kExtraEntrySize = 10;
constexpr std::size_t kBodyGap = 12;
// An element with this bit set adds nothing to its section's text length.
constexpr WORD kInlinePicture = 0x10;
// The most that one read asks for, 1 MiB, which keeps the request within a UINT.
constexpr std::size_t kReadChunk = std::size_t{1} << 20;

void Fail(const CString& text)
{
    ReportMessage(text, MessageStyle::ErrorStop);
}

// Takes `count` strings from the pool cursor; false when one of them is not
// terminated inside the pool.
bool TakeStrings(const ByteView& view, std::size_t& cursor, std::size_t poolEnd, std::size_t count,
                 std::vector<std::string_view>& out)
{
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto text = view.String(cursor, poolEnd);
        if (!text)
            return false;
        out.push_back(*text);
        // The extra 1 steps over the terminator: "ab" taken at 100 leaves the cursor at 103. The
        // cursor is shared by successive calls, so the groups of strings must be taken in the
        // order they are stored.
        cursor += text->size() + 1;
    }
    return true;
}

bool ReadHeader(const ByteView& view, ArticleRecord& record)
{
    // The fixed offsets below are read only after the record is known to hold a whole header.
    if (record.length < ArticleRecord::kHeaderSize)
        return false;
    record.sectionCount = view.U8(40);
    record.tableCount = view.U8(41);
    record.linkCount = view.U16(42);
    record.relatedCount = view.U16(44);
    record.anchorCount = view.U16(46);
    record.poolLength = view.U16(48);
    record.sectionDataEnd = view.U32(50);
    // The byte is signed, so 0xFF reads as -1 and is refused below. A negative count cast to
    // std::size_t would otherwise throw off every offset after the extra table.
    record.extraCount = static_cast<signed char>(view.U8(55));
    record.mediaCount = view.U16(72);
    record.pictureLength = view.U32(78);
    // One media title serves two media entries, rounded up: 3 entries need 2 titles. IndexPool
    // takes the same number from the pool, so the two expressions must agree.
    return record.extraCount >= 0 && record.sectionCount <= ArticleRecord::kMaxSections &&
           record.tableCount <= ArticleRecord::kMaxTables &&
           (record.mediaCount + 1) / 2 <= ArticleRecord::kMaxMediaTitles &&
           record.linkCount <= ArticleRecord::kMaxLinks && record.relatedCount <= ArticleRecord::kMaxRelated;
}

bool LayOutTables(const ByteView& view, ArticleRecord& record)
{
    const auto count = static_cast<std::size_t>(record.tableCount);
    for (std::size_t n = 0; n < count; ++n) {
        // Each table's offset must fall within the record, though only the first one is used to
        // place tables; the others follow from where the table before them ends.
        if (!view.Has(record.body, view.U32(record.tableTable + n * kTableEntrySize)))
            return false;
    }
    // With no tables this reads bytes that belong to something else, but the value goes unused.
    // The read stays inside the record because the body starts at least kBodyGap bytes after this
    // point.
    std::size_t at = record.body + view.U32(record.tableTable);
    for (std::size_t n = 0; n < count; ++n) {
        ArticleTableLayout table;
        table.header = at;
        // The header must fit before its counts are read, as a table's start is known only from
        // the end of the one before.
        if (!view.Has(at, ArticleTableLayout::kHeaderSize))
            return false;
        table.columnCount = view.U8(at + 16);
        table.partBoundaryCount = view.U8(at + 23);
        table.displayLineCount = view.U16(at + 28);
        table.codeLength = view.U16(at + 30);
        table.textLength = view.U16(at + 32);
        // Every block is at most a few kilobytes, so these sums cannot overflow.
        table.columnWidths = at + ArticleTableLayout::kHeaderSize;
        // Each block starts where the one before it ends, at a size given by a header count. With
        // 3 columns and the bytes at 22, 19, 18 and 23 holding 2, 5, 1 and 1, the cursors start 3
        // + 4 + 5 + 12 + 16 = 40 bytes after the column widths.
        table.secondBlock = table.columnWidths + static_cast<std::size_t>(table.columnCount);
        table.thirdBlock = table.secondBlock + 2 * std::size_t{view.U8(at + 22)};
        table.fourthBlock = table.thirdBlock + view.U8(at + 19);
        table.partBoundaries = table.fourthBlock + 12 * std::size_t{view.U8(at + 18)};
        table.cursors = table.partBoundaries + 16 * static_cast<std::size_t>(table.partBoundaryCount);
        table.codeStream = table.cursors + 2 * ArticleTableLayout::kCursorSize;
        table.textStream = table.codeStream + static_cast<std::size_t>(table.codeLength);
        table.end = table.textStream + static_cast<std::size_t>(table.textLength);
        // The offsets above never decrease, so checking the last one covers all the blocks.
        if (table.end > record.length)
            return false;
        record.tables.push_back(table);
        at = table.end;
    }
    return true;
}

bool LayOutSections(const ByteView& view, ArticleRecord& record)
{
    for (int n = 0; n < record.sectionCount; ++n) {
        ArticleSectionLayout section;
        const DWORD offset = view.U32(record.sectionTable + static_cast<std::size_t>(n) * kSectionEntrySize);
        // The offset is checked on its own before it is added to the body, and then the header at
        // that place, so the counts read next lie inside the record.
        if (!view.Has(record.body, offset) || !view.Has(record.body + offset, ArticleSectionLayout::kHeaderSize))
            return false;
        section.header = record.body + offset;
        section.elementCount = view.U16(section.header);
        section.formatRunCount = view.U16(section.header + 8);
        section.singleByteCount = view.U16(section.header + 10);
        section.indentCount = view.U8(section.header + 12);
        section.itemCount = view.U8(section.header + 13);
        section.elements = section.header + ArticleSectionLayout::kHeaderSize;
        section.formatRuns =
            section.elements + ArticleSectionLayout::kElementSize * static_cast<std::size_t>(section.elementCount);
        section.singleBytes = section.formatRuns + 2 * static_cast<std::size_t>(section.formatRunCount);
        section.indents = section.singleBytes + static_cast<std::size_t>(section.singleByteCount);
        section.items = section.indents + 4 * static_cast<std::size_t>(section.indentCount);
        section.text = section.items + 4 * static_cast<std::size_t>(section.itemCount);
        // This must hold before the element loop reads its entries, and it keeps the subtraction
        // after the loop from wrapping.
        if (section.text > record.length)
            return false;
        // Summed in 64 bits and compared with the record's length before each addition, so large
        // lengths in the data can neither wrap the sum nor be cut by the cast.
        std::uint64_t textLength = 0;
        // The text offsets of all sections share one vector; this is the index of the section's
        // first entry, and its elementCount entries follow from there.
        section.firstTextOffset = record.elementTextOffsets.size();
        for (int e = 0; e < section.elementCount; ++e) {
            const std::size_t element =
                section.elements + ArticleSectionLayout::kElementSize * static_cast<std::size_t>(e);
            if (textLength > record.length)
                return false;
            // The offset counts from the section's text. Elements with 10 characters, an inline
            // picture and 5 characters get 0, 10 and 10, and the section's text length becomes 15.
            record.elementTextOffsets.push_back(static_cast<std::size_t>(textLength));
            if ((view.U16(element) & kInlinePicture) == 0)
                textLength += view.U32(element + 2);
        }
        if (textLength > record.length - section.text)
            return false;
        section.textLength = static_cast<std::size_t>(textLength);
        record.sections.push_back(section);
    }
    return true;
}

bool LocatePictures(const ByteView& view, ArticleRecord& record)
{
    const DWORD endOffset = record.tableCount > 0 ? view.U32(record.tableTable) : record.sectionDataEnd;
    // A picture length greater than the end offset would put the base before the body.
    if (!view.Has(record.body, endOffset) || record.pictureLength > endOffset)
        return false;
    // The pictures end where the first table begins, or at the end of the section data when there
    // are no tables. With the body at 1000, an end offset of 5000 and a length of 1200, they run
    // from 4800 to 6000.
    record.pictureEnd = record.body + endOffset;
    record.pictureBase = record.pictureEnd - record.pictureLength;
    return true;
}

bool IndexPool(const ByteView& view, ArticleRecord& record)
{
    const std::size_t poolEnd = record.pool + static_cast<std::size_t>(record.poolLength);
    std::size_t cursor = record.pool;
    std::vector<std::string_view> title;
    if (!TakeStrings(view, cursor, poolEnd, 1, title))
        return false;
    record.title = title.front();

    std::size_t urlCount = 0;
    for (int n = 0; n < record.relatedCount; ++n) {
        // A zero in the entry's last byte means that a URL is stored for it. Entries with 0, 1 and
        // 0 give two URLs for three titles, so relatedUrls and relatedTitles do not share an
        // index.
        if (view.U8(record.relatedTable + static_cast<std::size_t>(n) * kRelatedEntrySize + 5) == 0)
            ++urlCount;
    }
    // The pool has no directory, so this order is the only thing that tells one group from
    // another; changing it would assign strings to the wrong group.
    if (!TakeStrings(view, cursor, poolEnd, static_cast<std::size_t>(record.sectionCount), record.sectionHeadings) ||
        !TakeStrings(view, cursor, poolEnd, static_cast<std::size_t>(record.tableCount), record.tableTitles) ||
        !TakeStrings(view, cursor, poolEnd, static_cast<std::size_t>(record.mediaCount + 1) / 2, record.mediaTitles) ||
        !TakeStrings(view, cursor, poolEnd, static_cast<std::size_t>(record.linkCount), record.linkTargets) ||
        !TakeStrings(view, cursor, poolEnd, static_cast<std::size_t>(record.relatedCount), record.relatedTitles) ||
        !TakeStrings(view, cursor, poolEnd, urlCount, record.relatedUrls))
        return false;
    // Whatever the counts did not claim is kept too. An empty string still moves the cursor by
    // one, so the loop ends.
    while (cursor < poolEnd) {
        const auto text = view.String(cursor, poolEnd);
        if (!text)
            return false;
        record.furtherStrings.push_back(*text);
        cursor += text->size() + 1;
    }
    return true;
}

} // namespace

// Expects a fresh record, because the vectors are appended to and a second call would add
// everything again. After false the record may be partly filled and should be dropped.
bool art_index_strings(ArticleRecord& record)
{
    const ByteView view(record.data.data(), record.length);
    if (!ReadHeader(view, record))
        return false;
    // The counts are at most 16 bits each, so these sums cannot overflow.
    record.sectionTable = ArticleRecord::kHeaderSize;
    // Each table begins at the end of the one before: 2 sections, 1 table and 3 media entries put
    // the table, media and link tables 16, 24 and 54 bytes after the header.
    record.tableTable = record.sectionTable + kSectionEntrySize * static_cast<std::size_t>(record.sectionCount);
    record.mediaTable = record.tableTable + kTableEntrySize * static_cast<std::size_t>(record.tableCount);
    record.linkTable = record.mediaTable + kMediaEntrySize * static_cast<std::size_t>(record.mediaCount);
    record.relatedTable = record.linkTable + kLinkEntrySize * static_cast<std::size_t>(record.linkCount);
    record.anchorTable = record.relatedTable + kRelatedEntrySize * static_cast<std::size_t>(record.relatedCount);
    record.extraTable = record.anchorTable + kAnchorSize * static_cast<std::size_t>(record.anchorCount);
    record.pool = record.extraTable + kExtraEntrySize * static_cast<std::size_t>(record.extraCount);
    record.body = record.pool + static_cast<std::size_t>(record.poolLength) + kBodyGap;
    // The body is the last of these offsets, so this one test shows that all the tables and the
    // pool lie inside the record before any of them is read.
    if (record.body > record.length)
        return false;
    return IndexPool(view, record) && LayOutSections(view, record) && LayOutTables(view, record) &&
           LocatePictures(view, record);
}

std::unique_ptr<ArticleRecord> art_load_article(const CString& path, DWORD firstBlock, DWORD blockCount)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) {
        // Without its disc the article is not shown, and the missing disc
        // has been said once already.
        if (IsOnMissingDisc(path))
            return nullptr;
        CString text;
        text.Format("Unable to access article file: %s", PathForDisplay(path.view()).GetString());
        Fail(text);
        return nullptr;
    }

    NoteDiscFileOpened();
    auto record = std::make_unique<ArticleRecord>();
    record->firstBlock = firstBlock;
    record->blockCount = blockCount;
    // Widened before multiplying, so a start beyond 4 GB does not wrap.
    const ULONGLONG start = ULONGLONG{firstBlock} * ArticleRecord::kBlockSize;
    try {
        file.Seek(static_cast<LONGLONG>(start), CFile::begin);
    } catch (CException* error) {
        // The framework throws its exceptions as pointers, and the handler that ends one must
        // delete it.
        error->Delete();
        Fail("Unable to read article: seek error");
        return nullptr;
    }

    try {
        // Only a read to the end of the file needs its length.
        ULONGLONG size = ULONGLONG{blockCount} * ArticleRecord::kBlockSize;
        // A block count of 0 means everything from the start to the end of the file. A start past
        // the end gives a size of 0, which ReadHeader then refuses.
        if (blockCount < 1) {
            const ULONGLONG fileLength = file.GetLength();
            size = fileLength > start ? fileLength - start : 0;
        }
        // The buffer has the size asked for, while length counts the bytes that arrived. After a
        // short read the tail stays zero, and the layout checks use length, so that tail is not
        // taken for record data.
        record->data.assign(static_cast<std::size_t>(size), 0);
        while (record->length < record->data.size()) {
            const std::size_t chunk = std::min(record->data.size() - record->length, kReadChunk);
            const UINT got = file.Read(record->data.data() + record->length, static_cast<UINT>(chunk));
            if (got == 0)
                break; // the end of a downloaded file is not an error
            record->length += got;
        }
    } catch (CException* error) {
        error->Delete();
        Fail("Unable to read article: read error");
        return nullptr;
    } catch (const std::bad_alloc&) {
        Fail("Unable to access article data");
        return nullptr;
    }

    if (!art_index_strings(*record)) {
        Fail("Unable to access article data");
        return nullptr;
    }
    return record;
}
