/*
 * Finds the first line of an article or table by its number, through an index file that it builds
 * from the text file and checks before use. The first look-up runs the check and then the open
 * step, which loads the bucket table into memory and keeps both files open. A look-up picks the
 * bucket whose range holds the number, walks the items in the index file from there and reads the
 * text at the offset found. Building and checking cut the data into chunks by the same function,
 * so their bucket counts agree.
 */
#include "media/rules/FirstLineIndex.h"

#include "media/rules/IndexFileBytes.h"
#include "platform/core/Exceptions.h"

#include <cctype>

using index_bytes::AppendWord;
using index_bytes::PutWord;
using index_bytes::WordAt;

namespace {

constexpr char kMagic[] = "BDLF";
constexpr UINT kReadFlags = CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary;

// The decimal number at the start of a text, leading white space skipped.
DWORD LeadingNumber(std::string_view text)
{
    // A line start can be the LF of the pair before it, which is skipped here as white space; a
    // text without digits gives 0.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    DWORD value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + static_cast<DWORD>(text[i] - '0');
    return value;
}

// Position of the CR of the first CR LF pair at or after `from`, else the
// end of the data.
std::size_t NextLineEnd(const std::string& data, std::size_t from)
{
    const std::size_t at = data.find("\r\n", from);
    return at == std::string::npos ? data.size() : at;
}

struct Chunk {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The chunks in which the data file is read: up to 4048 bytes each, cut
// after the last CR of a CR LF pair within them, the next one beginning at
// that pair's LF; together they cover the whole file.
std::vector<Chunk> Chunks(const std::string& data)
{
    std::vector<Chunk> chunks;
    std::size_t position = 0;
    while (position < data.size()) {
        Chunk chunk{position, std::min(FirstLineIndex::kChunkBytes, data.size() - position)};
        // The search starts at the last position where both CR and LF still fit in the chunk: 4046
        // for a first chunk of 4048 bytes. With fewer than two bytes no pair fits, and the
        // subtraction could wrap.
        const std::size_t pair = chunk.length >= 2 ? data.rfind("\r\n", chunk.start + chunk.length - 2)
                                                   : std::string::npos;
        // A pair before the chunk's start belongs to an earlier chunk and does not count. An
        // accepted pair leaves at least one byte in the chunk, so the loop moves on. The five
        // bytes 1|a CR LF give two chunks: bytes 0 to 3, and the lone LF at 4.
        if (pair != std::string::npos && pair >= chunk.start) {
            chunk.length = pair + 1 - chunk.start;
            position = pair + 1; // the next chunk begins with the LF
        } else {
            position = chunk.start + chunk.length;
        }
        chunks.push_back(chunk);
    }
    return chunks;
}

} // namespace

FirstLineIndex::FirstLineIndex(const CString& dataPath, const CString& indexPath)
    : m_dataPath(dataPath), m_indexPath(indexPath)
{
}

void FirstLineIndex::Fail(DWORD flag)
{
    m_status |= flag;
    m_status &= ~kFirstLineReady;
}

std::string FirstLineIndex::BuildIndexBytes(const std::string& data)
{
    const std::vector<Chunk> chunks = Chunks(data);
    const std::size_t bucketCount = chunks.size();
    // Item offsets count from the start of the index file, so the table size must be known first:
    // two chunks put the first item at 40 + 24 = 64.
    const std::size_t itemStart = kHeaderBytes + bucketCount * 12;
    std::string header(kMagic, 4);
    AppendWord(header, kHeaderBytes);
    for (int k = 0; k < 8; ++k)
        AppendWord(header, 0);
    PutWord(header, 8, static_cast<DWORD>(bucketCount * 12));
    PutWord(header, 12, static_cast<DWORD>(itemStart));
    std::vector<Bucket> buckets(bucketCount);
    std::string items;
    long long recordIndex = -1;
    for (std::size_t k = 0; k < bucketCount; ++k) {
        const std::size_t chunkStart = chunks[k].start;
        const std::size_t chunkLength = chunks[k].length;
        std::size_t lineStart = chunkStart;
        bool numberTaken = false;
        for (std::size_t j = chunkStart; j < chunkStart + chunkLength; ++j) {
            const char c = data[j];
            if (c == '\r' && j + 1 < data.size() && data[j + 1] == '\n') {
                lineStart = j + 1;
                numberTaken = false;
                continue;
            }
            // Only the first '|' of a line ends its number: the text may hold more.
            if (c != '|' || numberTaken)
                continue;
            numberTaken = true;
            const DWORD number = LeadingNumber(std::string_view(data).substr(lineStart, j - lineStart));
            const std::size_t end = NextLineEnd(data, j);
            ++recordIndex;
            AppendWord(items, number);
            AppendWord(items, static_cast<DWORD>(j + 1));
            // Counted from the '|', the length is one more than the text and so takes in the CR:
            // 12|abc gives 4. The look-up trims it off. The cap keeps the value within the 16 bits
            // that the look-up reads.
            const std::size_t length = std::min<std::size_t>(end - j, 0xFFFF);
            AppendWord(items, static_cast<DWORD>(length));
            std::size_t lineOffset = lineStart;
            if (lineOffset < data.size() && data[lineOffset] == '\n')
                ++lineOffset;
            if (recordIndex == 0) {
                PutWord(header, 24, static_cast<DWORD>(lineOffset));
                PutWord(header, 28, number);
            }
            // Every record so far may be the last one.
            PutWord(header, 32, static_cast<DWORD>(lineOffset));
            PutWord(header, 36, number);
            Bucket& bucket = buckets[k];
            // A first number of 0 marks a bucket still without records. With two buckets, the
            // third record's item lies at 64 + 2 * 12 = 88.
            if (bucket.first == 0) {
                bucket.first = number;
                bucket.itemOffset = static_cast<DWORD>(itemStart + static_cast<std::size_t>(recordIndex) * 12);
            } else {
                bucket.last = number;
            }
        }
    }
    // This is the last record's index, not a count: five records store 4 here and 48 in the word
    // before.
    PutWord(header, 20, static_cast<DWORD>(recordIndex));
    PutWord(header, 16, static_cast<DWORD>(recordIndex) * 12);
    std::string index = header;
    for (const Bucket& bucket : buckets) {
        AppendWord(index, bucket.first);
        AppendWord(index, bucket.last);
        AppendWord(index, bucket.itemOffset);
    }
    return index + items;
}

bool FirstLineIndex::IndexMatches(const std::string& data) const
{
    const auto index = index_bytes::ReadWholeFile(m_indexPath);
    if (!index || index->size() <= kHeaderBytes || index->compare(0, 4, kMagic) != 0)
        return false;
    if (WordAt(*index, 20) * 12 != WordAt(*index, 16))
        return false;
    const auto numberAt = [&data](DWORD offset, DWORD& number) {
        // The first test keeps the subtraction from wrapping. Fewer than 7 bytes left means no
        // match, and the check then builds the index anew.
        if (offset > data.size() || data.size() - offset < 7)
            return false;
        number = LeadingNumber(std::string_view(data).substr(offset, 7));
        return true;
    };
    DWORD first = 0;
    DWORD last = 0;
    // One bucket for every chunk: an index with fewer leaves the end of the
    // file unindexed.
    const std::size_t tableBytes = Chunks(data).size() * 12;
    return numberAt(WordAt(*index, 24), first) && numberAt(WordAt(*index, 32), last) &&
           first == WordAt(*index, 28) && last == WordAt(*index, 36) && WordAt(*index, 8) == tableBytes &&
           WordAt(*index, 12) == kHeaderBytes + tableBytes && index->size() >= kHeaderBytes + tableBytes;
}

BOOL FirstLineIndex::CheckFirstLineIndex()
{
    const auto data = index_bytes::ReadWholeFile(m_dataPath);
    if (!data) {
        Fail(kFirstLineDataMissing);
        return FALSE;
    }
    if (!IndexMatches(*data) && !index_bytes::ReplaceFileWith(m_indexPath, BuildIndexBytes(*data))) {
        Fail(kFirstLineIndexFailed);
        return FALSE;
    }
    // A data missing flag from before stays set until the files are opened.
    m_status &= ~kFirstLineIndexFailed;
    m_status |= kFirstLineReady;
    return TRUE;
}

BOOL FirstLineIndex::OpenFirstLineFiles()
{
    // The new files stay in locals until the table is read, so a failure leaves the object closed
    // and the next look-up starts again with the check.
    m_index.reset();
    m_data.reset();
    auto index = std::make_unique<CFile>();
    if (!index->Open(m_indexPath, kReadFlags)) {
        Fail(kFirstLineIndexFailed);
        return FALSE;
    }
    auto data = std::make_unique<CFile>();
    if (!data->Open(m_dataPath, kReadFlags)) {
        Fail(kFirstLineDataMissing);
        return FALSE;
    }
    // The bucket table's size is in the header, which Check has matched
    // against the data file.
    std::string header(kHeaderBytes, '\0');
    // The length is compared only after a full header was read, so taking 40 from it cannot wrap.
    // A damaged table size is refused before memory is taken for it.
    if (index->Read(header.data(), static_cast<UINT>(header.size())) != header.size() ||
        WordAt(header, 8) % 12 != 0 || WordAt(header, 8) > index->GetLength() - kHeaderBytes) {
        Fail(kFirstLineIndexFailed);
        return FALSE;
    }
    const std::size_t bucketCount = WordAt(header, 8) / 12;
    std::string table(bucketCount * 12, '\0');
    if (index->Read(table.data(), static_cast<UINT>(table.size())) != table.size()) {
        Fail(kFirstLineIndexFailed);
        return FALSE;
    }
    m_buckets.assign(bucketCount, Bucket{});
    for (std::size_t k = 0; k < bucketCount; ++k)
        m_buckets[k] = {WordAt(table, k * 12), WordAt(table, k * 12 + 4), WordAt(table, k * 12 + 8)};
    m_indexLength = index->GetLength();
    m_index = std::move(index);
    m_data = std::move(data);
    m_status &= ~(kFirstLineIndexFailed | kFirstLineDataMissing);
    m_status |= kFirstLineReady;
    return TRUE;
}

const CString* FirstLineIndex::GetFirstLine(DWORD number)
{
    try {
        if (!IsOpen() && (!CheckFirstLineIndex() || !OpenFirstLineFiles())) {
            Fail(kFirstLineIndexFailed);
            return nullptr;
        }
        m_firstLine.Empty();
        const Bucket* found = nullptr;
        for (const Bucket& bucket : m_buckets) {
            const DWORD last = bucket.last == 0 ? bucket.first : bucket.last;
            if (bucket.first != 0 && bucket.first <= number && number <= last) {
                found = &bucket;
                break;
            }
        }
        // An empty text, not null, tells the caller that the data base works but no bucket covers
        // the number.
        if (!found)
            return &m_firstLine;
        m_index->Seek(found->itemOffset, CFile::begin);
        // Each read moves the file on by one item, in step with `at`. The walk may run into the
        // next bucket's items; a larger number or the file's end stops it. Among equal numbers the
        // first item wins.
        for (ULONGLONG at = found->itemOffset; at + 12 <= m_indexLength; at += 12) {
            std::string item(12, '\0');
            if (m_index->Read(item.data(), 12) != 12)
                break;
            const DWORD itemNumber = WordAt(item, 0);
            if (itemNumber > number)
                break;
            if (itemNumber != number)
                continue;
            const DWORD length = WordAt(item, 8) & 0xFFFF;
            std::string text(length, '\0');
            m_data->Seek(WordAt(item, 4), CFile::begin);
            // A last line without CR LF has a length that reaches one byte past the file's end, so
            // the text shrinks to what was read.
            text.resize(m_data->Read(text.data(), length));
            m_firstLine = CString(text);
            m_firstLine.TrimRight();
            break;
        }
        return &m_firstLine;
    } catch (CException* error) {
        error->Delete();
        Fail(kFirstLineIndexFailed);
        return nullptr;
    }
}
