/*
 * Serves the records of a data file to a list without holding the whole file in memory. LoadIndex,
 * called after OpenDataFile, reads or builds a sparse index of record positions and short keys;
 * requests then go through CacheItem, which uses the index to load a window of consecutive
 * records. FindString picks the window by key instead. Index building, cache filling and record
 * counting share one file position, so each must begin from a position set for it. A new index
 * empties the cache, because cached record numbers depend on it.
 */
#include "toolkit/CVTVDATA.h"

#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplacement.h"
#include "toolkit/ToolkitServices.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kTextBlockStep = 10000;
constexpr UINT kDataFileMode = CFile::modeRead | CFile::shareDenyNone;

// The decimal number at the start of `text`; returns how many digits it
// has, 0 when there are none or the number does not fit.
int LeadingNumber(const CString& text, int& value)
{
    // 64 bits hold the product before the range test. "120 ABCD" gives 3 and the value 120;
    // "2147483648" gives 0 and leaves `value` alone.
    long long n = 0;
    int i = 0;
    for (; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        if (n > 0x7FFFFFFF)
            return 0;
    }
    value = static_cast<int>(n);
    return i;
}

// The key of a record: its text less its last character, four characters,
// padded with blanks.
CString IndexKey(const CString& text)
{
    // "Smith;" gives "Smit" and "Al;" gives "Al" plus two blanks; max keeps the length from going
    // negative for an empty text.
    CString key = text.Left(std::max(0, text.GetLength() - 1)).Left(CVTVData::kKeyLength);
    while (key.GetLength() < CVTVData::kKeyLength)
        key += ' ';
    return key;
}

} // namespace

CVTVData::CVTVData() : m_textBlock(kTextBlockStep, 0) {}

CVTVData::~CVTVData() = default;

BOOL CVTVData::OpenDataFile(const char* path, BOOL binary)
{
    if (!path)
        return FALSE;
    m_dataFileMode = kDataFileMode | (binary ? CFile::typeBinary : CFile::typeText);
    try {
        if (!m_dataFile.Open(path, m_dataFileMode))
            return FALSE;
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
    // Neither index nor cache is touched here; LoadIndex has to follow for the counts to fit this
    // file.
    m_dataFilePath = path;
    m_fileState = FileState::Open;
    return TRUE;
}

void CVTVData::CloseDataFile()
{
    if (m_fileState != FileState::Open)
        return;
    m_savedPosition = m_dataFile.IsOpen() ? m_dataFile.GetPosition() : 0;
    m_dataFile.Abort();
    m_fileState = FileState::ClosedToReopen;
}

int CVTVData::ReopenDataFile()
{
    if (m_dataFilePath.IsEmpty())
        return -1;
    m_dataFile.Abort();
    try {
        if (m_dataFile.Open(m_dataFilePath, m_dataFileMode)) {
            m_dataFile.Seek(static_cast<LONGLONG>(m_savedPosition), CFile::begin);
            m_fileState = FileState::Open;
            return static_cast<int>(m_savedPosition);
        }
    } catch (CFileException* e) {
        e->Delete();
    }
    // Reached when Open fails and also when Seek throws on an opened file; the Failed state makes
    // GetCount give 0.
    m_dataFile.Abort();
    m_fileState = FileState::Failed;
    EmptyCache();
    return -1;
}

int CVTVData::GetCount()
{
    // A file closed for reopening still counts its records, so CloseDataFile does not change the
    // list's length.
    return m_fileState == FileState::Open || m_fileState == FileState::ClosedToReopen ? m_recordCount : 0;
}

void CVTVData::EmptyCache()
{
    m_cachedCount = 0;
    m_firstCachedIndex = 9999;
    m_endCachedIndex = 0;
    m_firstCachedPosition = 0;
    m_textUsed = 0;
}

BOOL CVTVData::LoadIndex(const char* indexPath)
{
    if (!indexPath)
        return FALSE;
    if (ReadIndexFile(indexPath))
        return TRUE;
    // BuildIndex reads from the current position to the end, so the file must be rewound first.
    if (CanRead())
        Seek(0);
    return BuildIndex(indexPath);
}

bool CVTVData::ReadIndexFile(const char* indexPath)
{
    CStdioFile file;
    try {
        if (!file.Open(indexPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeText))
            return false;
        CString line;
        int count = 0;
        if (!file.ReadString(line) || LeadingNumber(line, count) == 0) {
            ToolkitServices().LogProblem("The index file " + CString(indexPath) + " is damaged; it is built anew.");
            return false;
        }
        std::vector<IndexLine> lines;
        while (file.ReadString(line)) {
            // The position's digits, one blank, the key.
            IndexLine entry;
            const int digits = LeadingNumber(line, entry.position);
            const int blank = digits;
            if (digits == 0 || blank >= line.GetLength() || line[blank] != ' ') {
                lines.clear();
                // A count of -1 cannot pass IndexIsConsistent, so a malformed line ends in the
                // same log entry and rebuild.
                count = -1;
                break;
            }
            entry.key = line.Mid(blank + 1, kKeyLength);
            lines.push_back(entry);
        }
        file.Close();
        if (!IndexIsConsistent(count, lines)) {
            ToolkitServices().LogProblem("The index file " + CString(indexPath) + " is damaged; it is built anew.");
            return false;
        }
        // Assigned only after all checks, so a refused file leaves the index in use as it was.
        m_recordCount = count;
        m_indexLines = std::move(lines);
        EmptyCache();
        return true;
    } catch (CFileException* e) {
        e->Delete();
        return false;
    }
}

// One index line for each started hundred of records, positions rising
// and inside the data file.
bool CVTVData::IndexIsConsistent(int count, const std::vector<IndexLine>& lines)
{
    // Rounds up: 250 records need (250 + 99) / 100 = 3 lines, 200 need 2 and 0 need none. The
    // 64-bit sum cannot overflow near the top of int.
    if (count < 0 || lines.size() != static_cast<std::size_t>((static_cast<long long>(count) + kIndexStep - 1) / kIndexStep))
        return false;
    const ULONGLONG length = CanRead() ? m_dataFile.GetLength() : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // GetRecordIndex stops at the first greater position, so the order must be strict.
        if (i > 0 && lines[i].position <= lines[i - 1].position)
            return false;
        if (CanRead() && static_cast<ULONGLONG>(lines[i].position) >= length)
            return false;
    }
    return true;
}

BOOL CVTVData::RebuildIndex(const char* indexPath)
{
    if (m_fileState != FileState::Open && ReopenDataFile() < 0)
        return FALSE;
    m_indexLines.clear();
    Seek(0);
    return BuildIndex(indexPath);
}

BOOL CVTVData::BuildIndex(const char* indexPath)
{
    if (!CanRead())
        return FALSE;
    std::vector<IndexLine> lines;
    int count = 0;
    try {
        int value = 0;
        CString text;
        // With a step of 100, records 0, 100, 200 and so on get a line. A read error leaves the
        // members untouched.
        for (int position; (position = ReadRecord(&value, text)) != -1; ++count)
            if (count % kIndexStep == 0)
                lines.push_back({position, IndexKey(text)});
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
    m_recordCount = count;
    m_indexLines = std::move(lines);
    EmptyCache();
    if (indexPath)
        WriteIndexFile(indexPath);
    return TRUE;
}

void CVTVData::WriteIndexFile(const char* indexPath)
{
    // Written to a temporary file that then replaces the index in one step,
    // so that a failed write leaves the old index whole.
    CFileReplacement replacement(indexPath);
    bool written = false;
    CStdioFile file;
    try {
        if (replacement.Open(file, CFile::typeText)) {
            CString line;
            line.Format("%d\n", m_recordCount);
            file.WriteString(line);
            for (const IndexLine& entry : m_indexLines) {
                line.Format("%d %s\n", entry.position, entry.key.GetString());
                file.WriteString(line);
            }
            replacement.Commit(file);
            written = true;
        }
    } catch (CFileException* e) {
        e->Delete();
        replacement.Abandon(file);
    }
    // Logged only the first time; the index in memory serves on either way.
    if (!written && !m_writeFailureReported) {
        m_writeFailureReported = true;
        ToolkitServices().LogProblem("The index file " + CString(indexPath) +
                                     " could not be written; the index is kept in memory.");
    }
}

int CVTVData::FillCache(int position)
{
    EmptyCache();
    if (!CanRead())
        return 0;
    try {
        // GetRecordIndex seeks the same way, to one before the record's position. ReadRecord must
        // return that very record first, or the numbers counted there would shift.
        Seek(position <= 1 ? 0 : position - 1);
        int value = 0;
        CString text;
        while (m_cachedCount < kCacheWindow) {
            const int recordPosition = ReadRecord(&value, text);
            if (recordPosition == -1)
                break;
            const int needed = text.GetLength() + 1;
            // Grows in steps until the text fits and the block is at most 90 percent full before
            // the copy: at 10000 bytes, 9001 used makes it 20000. Growing may move the block, so
            // entries hold offsets, not pointers.
            while (m_textUsed > static_cast<int>(m_textBlock.size()) * 90 / 100 ||
                   m_textUsed + needed > static_cast<int>(m_textBlock.size()))
                m_textBlock.resize(m_textBlock.size() + kTextBlockStep, 0);
            CacheEntry& entry = m_cache[m_cachedCount++];
            entry.value = value;
            std::copy(std::begin(m_currentExtra), std::end(m_currentExtra), entry.extra);
            entry.textOffset = m_textUsed;
            entry.position = recordPosition;
            std::memcpy(m_textBlock.data() + m_textUsed, text.GetString(), static_cast<std::size_t>(needed));
            m_textUsed += needed;
        }
        if (m_cachedCount == 0)
            return 0;
        m_firstCachedPosition = m_cache[0].position;
        // Done after the loop, because GetRecordIndex may seek and read in the same file.
        m_firstCachedIndex = GetRecordIndex(m_firstCachedPosition);
        m_endCachedIndex = m_firstCachedIndex + m_cachedCount;
    } catch (CFileException* e) {
        e->Delete();
        EmptyCache();
    }
    return m_cachedCount;
}

int CVTVData::IndexLinePosition(int index) const
{
    const std::size_t line = std::min<std::size_t>(static_cast<std::size_t>(index / kIndexStep), m_indexLines.size() - 1);
    return std::max(0, m_indexLines[line].position);
}

int CVTVData::CacheItem(int index)
{
    // As unsigned, the -1 that comes from key 0 is huge and fails the same test as an index past
    // the end.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(GetCount()))
        return 0;
    if (index >= m_firstCachedIndex && index < m_endCachedIndex)
        return index + 1;
    if (m_indexLines.empty())
        return 0;
    FillCache(IndexLinePosition(index));
    // Tested again, since the window starts at the index line: for index 250 it starts at 200 and
    // must hold at least 51 records.
    return index >= m_firstCachedIndex && index < m_endCachedIndex ? index + 1 : 0;
}

BOOL CVTVData::GetItem(TV_ITEM* item)
{
    if (!item)
        return FALSE;
    const int key = KeyOfHandle(item->hItem);
    if (CacheItem(key - 1) == 0)
        return FALSE;
    const CacheEntry& entry = m_cache[key - 1 - m_firstCachedIndex];
    item->pszText = m_textBlock.data() + entry.textOffset;
    item->cchTextMax = static_cast<int>(std::strlen(item->pszText));
    item->cChildren = 0;
    item->lParam = entry.value;
    return TRUE;
}

int CVTVData::GetItemValue(int key)
{
    if (CacheItem(key - 1) == 0)
        return 0;
    return m_cache[key - 1 - m_firstCachedIndex].value;
}

int CVTVData::GetItemRecord(int key, int* record)
{
    if (CacheItem(key - 1) == 0)
        return 0;
    const CacheEntry& entry = m_cache[key - 1 - m_firstCachedIndex];
    if (record) {
        // `record` needs room for six ints. The text offset holds only until the cache is filled
        // again.
        record[0] = entry.value;
        std::copy(std::begin(entry.extra), std::end(entry.extra), record + 1);
        record[4] = entry.textOffset;
        record[5] = entry.position;
    }
    return entry.value;
}

void CVTVData::StepBackWindow(int* value) const
{
    if (value)
        *value = std::max(0, *value - kCacheWindow);
}

int CVTVData::GetRecordIndex(int position)
{
    if (position == 0)
        return 0;
    int startLine = -1;
    for (std::size_t i = 0; i < m_indexLines.size(); ++i) {
        if (m_indexLines[i].position == position)
            return static_cast<int>(i) * kIndexStep;
        if (m_indexLines[i].position > position)
            break;
        startLine = static_cast<int>(i);
    }
    if (!CanRead())
        return 0;
    try {
        const int start = startLine < 0 ? 0 : m_indexLines[static_cast<std::size_t>(startLine)].position;
        Seek(start <= 1 ? 0 : start - 1);
        int number = startLine < 0 ? 0 : startLine * kIndexStep;
        int value = 0;
        CString text;
        for (int recordPosition; (recordPosition = ReadRecord(&value, text)) != -1; ++number) {
            if (recordPosition == position)
                return number;
            // Positions rise, so once past the wanted one no record starts there; the result is
            // then 0, as for the first record.
            if (recordPosition > position)
                break;
        }
    } catch (CFileException* e) {
        e->Delete();
    }
    return 0;
}

const char* CVTVData::CachedText(int slot) const
{
    return m_textBlock.data() + m_cache[slot].textOffset;
}

int CVTVData::FirstCachedNotBelow(const CString& text) const
{
    for (int slot = 0; slot < m_cachedCount; ++slot)
        if (CString(CachedText(slot)).CompareNoCase(text) >= 0)
            return m_firstCachedIndex + slot + 1;
    return 0;
}

int CVTVData::FindString(const char* text)
{
    if (GetCount() == 0 || m_indexLines.empty())
        return 0;
    CString wanted(text ? text : "");
    wanted.TrimRight();
    if (wanted.IsEmpty()) {
        FillCache(0);
        return 1;
    }
    const CString prefix = wanted.Left(kKeyLength);
    std::size_t found = m_indexLines.size();
    for (std::size_t i = 0; i < m_indexLines.size(); ++i)
        if (m_indexLines[i].key.CompareNoCase(prefix) >= 0) {
            found = i;
            break;
        }
    const bool lineFound = found < m_indexLines.size();
    // The match may precede the line found, so the search starts one line earlier: with keys Adam,
    // Jone, Smit and the text King, Smit is found and reading starts at Jone. This needs a file
    // sorted by text, ignoring case.
    const int start = !lineFound ? m_indexLines.back().position : found == 0 ? 0 : m_indexLines[found - 1].position;
    if (FillCache(start) == 0)
        return 0;
    if (CString(CachedText(0)).CompareNoCase(wanted) <= 0) {
        if (const int key = FirstCachedNotBelow(wanted))
            return key;
    } else if (start == 0) {
        return 1;
    }
    if (lineFound) {
        if (FillCache(m_indexLines[found].position) == 0)
            return 0;
        if (CString(CachedText(0)).CompareNoCase(wanted) > 0)
            return m_firstCachedIndex + 1;
        if (const int key = FirstCachedNotBelow(wanted))
            return key;
    }
    // First index plus count is the key of the last cached record: 200 and 40 records give index
    // 239, key 240.
    return m_firstCachedIndex + m_cachedCount;
}
