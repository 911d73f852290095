#pragma once
// The article loader: reads one article (a run of 2048-byte blocks of VT.DAT,
// or the whole of a downloaded ".rcv" file) into a zero-filled block and
// indexes its strings, sections and tables. Every count and offset of the
// header is checked against the bytes actually read, so that a damaged or
// hostile file is refused instead of read past its end. A failed load shows
// its message in a system-modal "ERROR" box and returns none; the caller
// falls back.
//
// Layout (little-endian; offsets from the article start): an 82-byte header
// (section count S at 40, table count T at 41, links L at 42, related
// entries R at 44, anchors A at 46, pool length P at 48, end of the section
// data at 50, extra entries X (signed) at 55, media entries M at 72, length
// of the embedded pictures at 78); the index tables from 82 (sections 8 S,
// tables 8 T, media 10 M, links 10 L, related 6 R, anchors 4 A, extra 10 X
// bytes); the string pool; the body 12 bytes after the pool, holding the
// sections, the embedded pictures and the tables at their body offsets.

#include "platform/core/CString.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// Where one section's parts lie, as offsets from the article start.
struct ArticleSectionLayout {
    static constexpr std::size_t kHeaderSize = 22;
    static constexpr std::size_t kElementSize = 10;

    std::size_t header = 0;
    std::size_t elements = 0;
    std::size_t formatRuns = 0;
    std::size_t singleBytes = 0;
    std::size_t indents = 0;
    std::size_t items = 0;
    std::size_t text = 0;
    int elementCount = 0;
    int formatRunCount = 0;
    int singleByteCount = 0;
    int indentCount = 0;
    int itemCount = 0;
    // Sum of the text lengths of the elements that are not inline pictures.
    std::size_t textLength = 0;
    // Where the text offsets of this section's elements begin in the
    // record's element text offsets.
    std::size_t firstTextOffset = 0;
};

// Where one table's blocks lie, as offsets from the article start.
struct ArticleTableLayout {
    static constexpr std::size_t kHeaderSize = 34;
    static constexpr std::size_t kCursorSize = 12;

    std::size_t header = 0;
    std::size_t columnWidths = 0;
    std::size_t secondBlock = 0;
    std::size_t thirdBlock = 0;
    std::size_t fourthBlock = 0;
    std::size_t partBoundaries = 0;
    std::size_t cursors = 0;
    std::size_t codeStream = 0;
    std::size_t textStream = 0;
    int columnCount = 0;
    int partBoundaryCount = 0;
    int codeLength = 0;
    int textLength = 0;
    int displayLineCount = 0;
    // The next table begins here.
    std::size_t end = 0;
};

struct ArticleRecord {
    static constexpr std::size_t kHeaderSize = 82;
    static constexpr std::size_t kBlockSize = 2048;
    // Most entries the record keeps of each kind.
    static constexpr int kMaxSections = 200;
    static constexpr int kMaxTables = 20;
    static constexpr int kMaxMediaTitles = 500;
    static constexpr int kMaxLinks = 1000;
    static constexpr int kMaxRelated = 500;

    DWORD firstBlock = 0;
    DWORD blockCount = 0;
    // The block, zero-filled beyond the bytes read.
    std::vector<BYTE> data;
    // The bytes actually read; every check is made against this length.
    std::size_t length = 0;

    int sectionCount = 0;
    int tableCount = 0;
    int linkCount = 0;
    int relatedCount = 0;
    int anchorCount = 0;
    int poolLength = 0;
    int extraCount = 0;
    int mediaCount = 0;
    DWORD sectionDataEnd = 0;
    DWORD pictureLength = 0;

    std::size_t sectionTable = kHeaderSize;
    std::size_t tableTable = 0;
    std::size_t mediaTable = 0;
    std::size_t linkTable = 0;
    std::size_t relatedTable = 0;
    std::size_t anchorTable = 0;
    std::size_t extraTable = 0;
    std::size_t pool = 0;
    std::size_t body = 0;

    // The pool's strings; they point into data.
    std::string_view title;
    std::vector<std::string_view> sectionHeadings;
    std::vector<std::string_view> tableTitles;
    std::vector<std::string_view> mediaTitles; // ceil(M / 2) of them
    std::vector<std::string_view> linkTargets;
    std::vector<std::string_view> relatedTitles;
    std::vector<std::string_view> relatedUrls;
    std::vector<std::string_view> furtherStrings;

    std::vector<ArticleSectionLayout> sections;
    // For every element of every section in turn, the offset of its text in
    // its section's text (the lengths of the text elements before it).
    std::vector<std::size_t> elementTextOffsets;
    std::vector<ArticleTableLayout> tables;
    // The embedded GIF pictures lie in [pictureBase, pictureEnd).
    std::size_t pictureBase = 0;
    std::size_t pictureEnd = 0;
};

// Loads the article of `blockCount` blocks from `firstBlock` of the file; a
// block count below 1 (online articles carry none) reads the file to its end.
std::unique_ptr<ArticleRecord> art_load_article(const CString& path, DWORD firstBlock, DWORD blockCount);
// Computes the table offsets, checks every count and offset against the bytes
// read and fills the string, section and table indexes. FALSE on damage.
bool art_index_strings(ArticleRecord& record);
