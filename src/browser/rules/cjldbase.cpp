/*
 * Builds, checks and reads a pair of files: a merged text file with one record per line, and a
 * filter index that lists the byte offsets of those records by category and content. Rebuild
 * merges the disc list with the online records, derives the index from the result, checks the pair
 * and then swaps it into place. For reading, ReadDirectory fills m_lists, GetList picks an entry
 * and LoadFilterOffsets fetches that entry's offsets. ReadDirectory has to succeed first, as
 * GetList knows only empty lists until then.
 */
#include "browser/rules/cjldbase.h"

#include "browser/rules/CTitleOffsetList.h"
#include "content/DiscPresence.h"
#include "content/crin.h"
#include "onlinerules/CFlagFile.h"
#include "onlinerules/CPipeRecord.h"
#include "platform/core/CFile.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/DialogAnswers.h"
#include "platform/core/Environment.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SwappedFolder.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace {

constexpr const char* kInputMessage =
    "Veltrane is unable to open the zozu zavadav input data file\nIt is currently in use.\nPlease try agin later";
constexpr const char* kMergedOpenMessage = "Unable to open jlmerge.dat file\nCannot update JL Indexes";
constexpr const char* kFilterOpenMessage = "Unable to open jlfilter.ndx file\nCannot update JL Indexes";
constexpr const char* kIndexMemoryMessage = "OUT OF MEMORY IN ZOZU ZAVADAV INDEX BUILDING";
// Stands in as the key of an online record whose title cannot be read. It compares after ordinary
// titles, so the record does not come up ahead of the remaining disc lines, and MakeOnlineRecord
// then leaves it out.
constexpr const char* kNoTitleKey = "ZZZZZZZZZZZ";
// Where the category list's title begins.
constexpr int kTitleColumn = 20;
// The longest record line the check of a merged file reads back.
constexpr ULONGLONG kLongestCheckedLine = 64 * 1024;
// Binary mode keeps offsets and lengths in stored bytes, which the checks below depend on.
constexpr UINT kReadFlags = CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary;

// The bytes [offset, offset + count) of a file, fewer at its end.
std::string ReadBytesAt(CFile& file, ULONGLONG offset, ULONGLONG count)
{
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.Seek(static_cast<LONGLONG>(offset), CFile::begin);
    const UINT read = file.Read(bytes.data(), static_cast<UINT>(count));
    // A short read shrinks the string instead of failing, so callers have to look at its size or
    // content.
    bytes.resize(read);
    return bytes;
}

// A whole decimal number of at most nine digits, optionally signed.
bool ParseNumber(std::string_view text, LONG& value)
{
    // Ten characters are enough for a minus sign and nine digits. Ten unsigned digits also get
    // through here, and from_chars then refuses a value too large for LONG.
    if (text.empty() || text.size() > 10)
        return false;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // Requiring the whole text to be consumed refuses something like "12x".
    return error == std::errc() && next == end;
}

// The fields of a jlcatmrg.dat line split at runs of '|': fields 0 to 5,
// and the rest of the line after the separators that follow field 5.
bool SplitCategoryLine(const CString& line, CString (&fields)[7])
{
    const int length = line.GetLength();
    int at = 0;
    for (int field = 0; field < 7; ++field) {
        // A run of bars counts as one separator, so "a||b" yields "a" and "b" and a field is never
        // empty. Bars at the start of the line are skipped too.
        while (at < length && line[at] == '|')
            ++at;
        // The line ended before all seven fields began.
        if (at >= length)
            return false;
        if (field == 6) {
            // The last field is taken whole, with any bars it contains.
            fields[6] = line.Mid(at);
            return true;
        }
        const int start = at;
        while (at < length && line[at] != '|')
            ++at;
        fields[field] = line.Mid(start, at - start);
    }
    return true;
}

bool IsSevenDigits(const CString& text)
{
    if (text.GetLength() != 7)
        return false;
    for (int i = 0; i < 7; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// The online side of the merge: the sorted records, each read again at its
// offset when it comes up.
class OnlineSide {
public:
    // Loads the first record at once, so Key and Record can be used straight away unless Exhausted
    // is true. The list is held by reference and the reader by plain pointer; both must outlive
    // this object. A null reader simply means there are no online records.
    OnlineSide(CFlagFile* flags, const CTitleOffsetList& list) : m_flags(flags), m_list(list) { Load(); }

    bool Exhausted() const { return m_exhausted; }
    const CString& Key() const { return m_key; }
    const CPipeRecord& Record() const { return m_record; }
    void Advance()
    {
        ++m_next;
        Load();
    }

private:
    void Load()
    {
        // Exhausted is assumed until a record has been read completely, so each early return below
        // ends the online side.
        m_exhausted = true;
        if (!m_flags || m_next >= m_list.GetCount())
            return;
        try {
            if (!m_flags->ReadRecordAt(m_list.GetOffset(m_next), m_record))
                return;
        } catch (CException* e) {
            // A record that cannot be read ends the online side, and the merge carries on with the
            // disc lines alone.
            e->Delete();
            return;
        }
        if (!m_record.GetTitleField(m_key))
            m_key = kNoTitleKey;
        m_exhausted = false;
    }

    CFlagFile* m_flags;
    const CTitleOffsetList& m_list;
    int m_next = 0;
    bool m_exhausted = true;
    CString m_key;
    CPipeRecord m_record;
};

// Reads the online records to merge: in file order up to the first without
// a title, web sites left out, sorted by title. A file that is missing or
// that the reader rejects gives none.
std::unique_ptr<CFlagFile> CollectOnlineRecords(const CString& path, CTitleOffsetList& list)
{
    std::unique_ptr<CFlagFile> flags;
    try {
        flags = std::make_unique<CFlagFile>(path);
        if (!flags->Rewind())
            return nullptr;
        CPipeRecord record;
        CString title, category;
        // Reading stops at the first record without a title, and whatever follows it is not looked
        // at.
        while (flags->ReadRecord(record) && record.GetTitleField(title)) {
            record.GetCategoryField(category);
            if (category != "WS")
                list.Add(title, record.GetOffset());
        }
    } catch (CException* e) {
        e->Delete();
        // Drops what was gathered before the failure, so the merge gets either the full list or
        // none of it.
        list = CTitleOffsetList();
        return nullptr;
    }
    list.Sort();
    return flags;
}

} // namespace

// The list table has its full size from the start, so GetList can index it before a directory has
// been read.
CZozuZavadavDataBase::CZozuZavadavDataBase(ZozuZavadavFiles files, Reporter report)
    : m_files(std::move(files)), m_report(std::move(report)), m_lists(zozu::kFilterListCount)
{
}

void CZozuZavadavDataBase::Report(const CString& text, UINT type) const
{
    // Without a reporter, messages are dropped silently.
    if (m_report)
        m_report(text, type);
}

// Takes over the exception and deletes it, so the caller must not use it afterwards.
void CZozuZavadavDataBase::ReportFileError(CFileException* e) const
{
    Report(e->GetErrorText(), MB_ICONERROR);
    e->Delete();
}

// Opening can fail by returning FALSE or by throwing; both end in the same message and FALSE.
BOOL CZozuZavadavDataBase::OpenOrReport(CFile& file, const CString& path, UINT flags, const char* failure) const
{
    try {
        if (file.Open(path, flags))
            return TRUE;
    } catch (CFileException* e) {
        e->Delete();
    }
    Report(failure, MB_ICONERROR);
    return FALSE;
}

// The flag badCategory is set only for an unknown category. Other malformed lines return FALSE
// with it clear, and WriteMergedFile passes over them without a message.
BOOL CZozuZavadavDataBase::MakeDiscRecord(const CString& line, CString& record, bool& badCategory)
{
    badCategory = false;
    CString fields[7];
    if (!SplitCategoryLine(line, fields))
        return FALSE;
    const char digit = zozu::DiscCategoryDigit(fields[0]);
    if (digit == 0) {
        badCategory = true;
        return FALSE;
    }
    if (!IsSevenDigits(fields[1]))
        return FALSE;
    // The prefix is always twelve characters: category digit, two-digit content code, "00" and the
    // seven-digit id. Digit 3, code 5, id 0012345 and title "Beta" give "305000012345Beta". The
    // first character of field 2 exists because the split never yields an empty field.
    record.Format("%c%02d00%s%s", digit, zozu::DiscContentCode(fields[2][0]), fields[1].GetString(),
                  fields[6].GetString());
    return TRUE;
}

BOOL CZozuZavadavDataBase::MakeOnlineRecord(const CPipeRecord& pipeRecord, CString& record)
{
    CString category, title, id;
    pipeRecord.GetCategoryField(category);
    if (category == "WS" || !pipeRecord.GetTitleField(title) || !pipeRecord.GetIdField(id))
        return FALSE;
    LONG number = 0;
    // An id that makes the parser throw costs only this record.
    try {
        CRin rin;
        rin.ParseName(id, 1);
        number = static_cast<LONG>(rin.GetValue());
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    // The upper limit keeps the number within the nine columns it is given below. Zero has to be
    // refused because a precision of 0 prints nothing for it.
    if (number <= 0 || number > 999'999'999)
        return FALSE;
    // The number is padded with blanks to nine columns, so 12345 becomes four blanks and "12345".
    // The title thus begins at the same column as in a disc record.
    record.Format("%c%02d%9.0d%s", zozu::OnlineCategoryDigit(pipeRecord.GetSubjectMask()),
                  zozu::OnlineContentCode(category), number, title.Left(kLongestTitle).GetString());
    return TRUE;
}

CZozuZavadavDataBase::State CZozuZavadavDataBase::CheckFiles() const
{
    CFileStatus merged;
    if (!CFile::GetStatus(m_files.Merged(), merged))
        return State::Missing;
    CFileStatus flags;
    // Without a flag file the merged file cannot count as outdated, and equal times count as up to
    // date.
    if (CFile::GetStatus(m_files.flagFile, flags) && merged.m_mtime < flags.m_mtime)
        return State::OnlineNewer;
    // The directory is read into a local table only to test it. m_lists stays as it was, and
    // ReadDirectory has to be called to fill it.
    std::vector<ZozuZavadavFilterList> lists;
    if (!ReadFilterDirectory(m_files.Filter(), m_files.Merged(), lists))
        return State::Damaged;
    return State::Ready;
}

bool CZozuZavadavDataBase::IndexOutOfDate() const
{
    CFileStatus index, merged;
    // A file whose status cannot be read counts as out of date as well.
    return !CFile::GetStatus(m_files.Index(), index) || !CFile::GetStatus(m_files.Merged(), merged) ||
           index.m_mtime < merged.m_mtime;
}

// Null means that there is nothing to tell the user.
const char* CZozuZavadavDataBase::MessageBeforeRebuild(State state)
{
    switch (state) {
    case State::Ready: return nullptr;
    case State::Missing:
        return "Zozu Zavadav Must Now Build Its Data Base.\nPlease Wait for This Process to Complete.\nThank You for "
               "your patience";
    case State::OnlineNewer:
        return "Zozu Zavadav Must Now Update Its Data Base Because Online Information Has Been Updated.\nPlease Wait "
               "for This Process to Complete.\nThank You for your patience";
    case State::Damaged: return kDamagedMessage;
    }
    return nullptr;
}

bool CZozuZavadavDataBase::IsCategoryDiscMissing() const
{
    return IsOnMissingDisc(m_files.categoryList);
}

// On success the files are replaced but m_lists is not, so ReadDirectory must follow before
// GetList reflects the new data. On failure the new set is abandoned.
BOOL CZozuZavadavDataBase::Rebuild()
{
    // Checked before a new set is begun, so nothing has to be undone.
    if (IsCategoryDiscMissing())
        return FALSE;
    SwappedFolder place(m_files.folder);
    try {
        const CString next = place.BeginSet();
        const CString merged = next + ZozuZavadavFiles::kMergedName;
        const CString filter = next + ZozuZavadavFiles::kFilterName;
        // The index is made from the finished merged file, so the order matters, and a failed
        // merge skips the second step.
        if (!WriteMergedFile(merged) || !WriteFilterIndex(merged, filter)) {
            place.AbandonSet();
            return FALSE;
        }
        std::vector<ZozuZavadavFilterList> lists;
        // The new pair goes through the same checks that CheckFiles applies later, while the old
        // pair is still in place.
        if (!ReadFilterDirectory(filter, merged, lists)) {
            place.AbandonSet();
            Report("The Zozu Zavadav data base could not be written completely.\nThe data base in place is kept.",
                   MB_ICONERROR);
            return FALSE;
        }
        // The new pair, with no title index yet, takes the old one's place
        // in one step.
        place.CommitSet();
    } catch (CFileException* e) {
        place.AbandonSet();
        ReportFileError(e);
        return FALSE;
    }
    return TRUE;
}

// A two-way merge by title. It expects the disc list to be in title order already, as that side is
// read straight through, while the online side was sorted when it was collected.
BOOL CZozuZavadavDataBase::WriteMergedFile(const CString& path)
{
    CStdioFile in;
    if (!OpenOrReport(in, m_files.categoryList, CFile::modeRead | CFile::shareDenyNone | CFile::typeText,
                      kInputMessage))
        return FALSE;
    CStdioFile out;
    if (!OpenOrReport(out, path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeText,
                      kOutputInUseMessage))
        return FALSE;

    // The list and the reader are declared before OnlineSide, which refers to both, and so are
    // destroyed after it.
    CTitleOffsetList online;
    std::unique_ptr<CFlagFile> flags = CollectOnlineRecords(m_files.flagFile, online);
    OnlineSide onlineSide(flags.get(), online);
    try {
        CString line, record, discKey;
        int lineNumber = 0;
        bool discLeft = in.ReadString(line) != FALSE;
        bool badCategoryReported = false;
        while (discLeft || !onlineSide.Exhausted()) {
            if (discLeft)
                discKey = line.Mid(kTitleColumn) + "\n";
            // The online record goes first only when the disc title is strictly greater, ignoring
            // case, so on a tie the disc line is written first. Once the disc lines run out, this
            // branch drains the online side.
            if (!discLeft || (!onlineSide.Exhausted() && discKey.CompareNoCase(onlineSide.Key()) > 0)) {
                if (MakeOnlineRecord(onlineSide.Record(), record))
                    out.WriteString(record + "\n");
                // Advances whether or not a record was written; otherwise a rejected one would be
                // met again for ever.
                onlineSide.Advance();
                continue;
            }
            // Counts disc lines from 1, rejected ones included, so the message names the line's
            // place in the input.
            ++lineNumber;
            bool badCategory = false;
            if (MakeDiscRecord(line, record, badCategory)) {
                out.WriteString(record + "\n");
            } else if (badCategory && !badCategoryReported) {
                // One message per rebuild: a damaged list must not bury the
                // user in boxes. Lines of unknown category are left out.
                badCategoryReported = true;
                CString text;
                text.Format("Bad Zozu Zavadav Category in line %d of jlcatmrg.dat", lineNumber);
                Report(text, MB_ICONERROR);
            }
            discLeft = in.ReadString(line) != FALSE;
        }
        // Closed inside the try so that an error raised on closing is reported like one raised on
        // writing.
        out.Close();
    } catch (CFileException* e) {
        ReportFileError(e);
        out.Abort();
        return FALSE;
    }
    return TRUE;
}

namespace {

// The offsets of the merged file's records in each filter list they belong
// to; lines that are no record are passed over.
void GatherFilterLists(CStdioFile& merged, std::vector<std::vector<LONG>>& lists)
{
    lists.resize(zozu::kFilterListCount);
    CString line;
    // The position is taken before each line is read, so it is the offset of the record's first
    // byte.
    for (ULONGLONG start = merged.GetPosition(); merged.ReadString(line); start = merged.GetPosition()) {
        // A record starts with a category digit and two content digits: "305" is category 3, code
        // 5.
        if (line.GetLength() < 3 || line[0] < '1' || line[0] > '8' || line[1] < '0' || line[1] > '9' ||
            line[2] < '0' || line[2] > '9')
            continue;
        const int code = (line[1] - '0') * 10 + (line[2] - '0');
        // Offsets are stored as LONG, so a record starting beyond 31 bits cannot be listed.
        if (code < 1 || code > 10 || start > 0x7FFFFFFF)
            continue;
        // One record can go into several lists. As the file is read from front to back, each list
        // comes out in ascending order, which ZozuZavadavFilter::Load insists on.
        for (int list : zozu::FilterListsOfRecord(line[0] - '0', code))
            lists[static_cast<std::size_t>(list)].push_back(static_cast<LONG>(start));
    }
}

// The index text: the lists back to back, each ended by "-1", then the
// directory "start|count" and its offset; false when the lists outgrow the
// offset's 31 bits.
bool FormatFilterIndex(const std::vector<std::vector<LONG>>& lists, std::string& text)
{
    // Expects an empty `text`, because its size serves as the file offset. Lists {0, 57} and {}
    // give "0\r\n57\r\n-1\r\n" and "-1\r\n", with directory entries 0|2 and 11|0 and the directory
    // itself at 15.
    std::vector<ZozuZavadavFilterList> directory;
    char number[16];
    for (const std::vector<LONG>& list : lists) {
        directory.push_back({static_cast<LONG>(text.size()), static_cast<LONG>(list.size())});
        for (LONG offset : list) {
            const auto end = std::to_chars(number, number + sizeof number, offset).ptr;
            text.append(number, end).append("\r\n");
        }
        text.append("-1\r\n");
    }
    const std::size_t directoryOffset = text.size();
    // No list starts beyond the directory, so this one test also covers the starts stored above.
    if (directoryOffset > 0x7FFFFFFF)
        return false;
    for (const ZozuZavadavFilterList& entry : directory) {
        CString line;
        line.Format("%d|%d\r\n", entry.start, entry.count);
        text.append(line.GetString());
    }
    BYTE offsetBytes[4];
    // Four bytes of fixed size and byte order at the very end let a reader find the directory
    // without scanning the lists.
    WriteLE32(offsetBytes, static_cast<DWORD>(directoryOffset));
    text.append(reinterpret_cast<const char*>(offsetBytes), sizeof offsetBytes);
    return true;
}

} // namespace

// Works from the merged file as written, because the offsets must be those of the stored lines.
BOOL CZozuZavadavDataBase::WriteFilterIndex(const CString& mergedPath, const CString& filterPath)
{
    CStdioFile merged;
    if (!OpenOrReport(merged, mergedPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeText, kMergedOpenMessage))
        return FALSE;
    std::vector<std::vector<LONG>> lists;
    std::string text;
    try {
        GatherFilterLists(merged, lists);
        merged.Close();
        // Lists too large for the format are reported with the same message as a lack of memory.
        if (!FormatFilterIndex(lists, text)) {
            Report(kIndexMemoryMessage, MB_ICONERROR);
            return FALSE;
        }
    } catch (const std::bad_alloc&) {
        Report(kIndexMemoryMessage, MB_ICONERROR);
        return FALSE;
    } catch (CFileException* e) {
        ReportFileError(e);
        return FALSE;
    }
    return WriteIndexFile(filterPath, text);
}

BOOL CZozuZavadavDataBase::WriteIndexFile(const CString& filterPath, const std::string& text)
{
    CFile out;
    try {
        // Binary mode writes the line ends exactly as FormatFilterIndex counted them; any
        // translation would shift the offsets in the directory.
        if (!out.Open(filterPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
            Report(kFilterOpenMessage, MB_ICONERROR);
            return FALSE;
        }
        out.Write(text.data(), static_cast<UINT>(text.size()));
        out.Flush();
        out.Close();
    } catch (CFileException* e) {
        ReportFileError(e);
        out.Abort();
        return FALSE;
    }
    return TRUE;
}

namespace {

// The directory's offset, from the file's last four bytes; false when the
// file is too short or the directory is out of place or too long.
bool ReadDirectoryOffset(CFile& filter, ULONGLONG length, ULONGLONG& directoryOffset)
{
    if (length < 4)
        return false;
    const std::string tail = ReadBytesAt(filter, length - 4, 4);
    if (tail.size() != 4)
        return false;
    directoryOffset = ReadLE32(reinterpret_cast<const BYTE*>(tail.data()));
    // The first comparison keeps the unsigned subtraction after it from wrapping. The limit is
    // generous: 107 lines of at most 23 bytes take 2461.
    return directoryOffset <= length - 4 && length - 4 - directoryOffset <= 64 * 1024;
}

// The directory: exactly 107 lines "start|count", nothing after.
bool ParseDirectory(const std::string& directory, std::vector<ZozuZavadavFilterList>& read)
{
    std::size_t at = 0;
    for (int i = 0; i < zozu::kFilterListCount; ++i) {
        const std::size_t end = directory.find("\r\n", at);
        // A bar found beyond the line end belongs to a later line, which means this one has none.
        const std::size_t bar = directory.find('|', at);
        if (end == std::string::npos || bar == std::string::npos || bar > end)
            return false;
        ZozuZavadavFilterList entry;
        if (!ParseNumber(std::string_view(directory).substr(at, bar - at), entry.start) ||
            !ParseNumber(std::string_view(directory).substr(bar + 1, end - bar - 1), entry.count) ||
            entry.start < 0 || entry.count < 0)
            return false;
        read.push_back(entry);
        at = end + 2;
    }
    // Bytes left over after the last line make the directory invalid.
    return at == directory.size();
}

// A list's last offset: the line before its "-1", in `end`, the last
// `window` bytes of a list `listLength` long.
bool ReadLastOffset(const std::string& end, ULONGLONG window, ULONGLONG listLength, LONG& offset)
{
    // CheckLists has already made sure that `end` closes with "-1\r\n", so four bytes can be cut
    // off.
    const std::string body = end.substr(0, end.size() - 4);
    if (body.size() < 3 || body.compare(body.size() - 2, 2, "\r\n") != 0)
        return false;
    // The search starts before the final line end. For "0\r\n57\r\n" it finds the one at 1, so the
    // last line begins at 3 and reads "57".
    const std::size_t lineStart = body.rfind("\r\n", body.size() - 3);
    // Without an earlier line end the number may have been cut by the window. That is acceptable
    // only when the window covers the whole list, which then has a single offset.
    if (lineStart == std::string::npos && window != listLength)
        return false;
    const std::size_t first = lineStart == std::string::npos ? 0 : lineStart + 2;
    return ParseNumber(std::string_view(body).substr(first, body.size() - 2 - first), offset) && offset >= 0;
}

// The lists lie back to back from the file's start, each ended by "-1"; an
// empty one is that line alone. Gathers the last offsets of the lists that
// hold a category's whole content, and how many records those lists name.
bool CheckLists(CFile& filter, const std::vector<ZozuZavadavFilterList>& read, ULONGLONG directoryOffset,
                std::vector<LONG>& lastOffsets, LONG& records)
{
    for (std::size_t i = 0; i < read.size(); ++i) {
        const ULONGLONG start = static_cast<ULONGLONG>(read[i].start);
        // A list ends where the next one starts, and the last one ends at the directory.
        const ULONGLONG next = i + 1 < read.size() ? static_cast<ULONGLONG>(read[i + 1].start) : directoryOffset;
        // Testing for four bytes first keeps the subtraction from wrapping. An offset line takes
        // at least three bytes, as "0\r\n" does, so a count too large for the list's space is
        // refused.
        if ((i == 0 && start != 0) || next < start + 4 ||
            next - start < 4 + 3 * static_cast<ULONGLONG>(read[i].count) ||
            (read[i].count == 0 && next != start + 4))
            return false;
        // Ten digits with their line end, the preceding line end and the closing "-1\r\n" take 18
        // bytes, so 24 always show the whole last offset.
        const ULONGLONG window = std::min<ULONGLONG>(next - start, 24);
        const std::string end = ReadBytesAt(filter, next - window, window);
        if (end.size() != window || end.compare(end.size() - 4, 4, "-1\r\n") != 0)
            return false;
        // List numbers leave out the pair 0, 0, which has no list, hence the shift by one: entry 0
        // is category 0, slot 1.
        const int category = static_cast<int>((i + 1) / zozu::kContentSlotCount);
        const int slot = static_cast<int>((i + 1) % zozu::kContentSlotCount);
        // Slot 0 of a real category lists all its records. A record has one category, so these
        // lists together count each record once.
        if (category >= 1 && slot == 0 && read[i].count > 0) {
            LONG offset = 0;
            if (!ReadLastOffset(end, window, next - start, offset))
                return false;
            lastOffsets.push_back(offset);
            records += read[i].count;
        }
    }
    return true;
}

// Every list of all categories holds the records of that content of each
// category.
bool AllCategoriesAddUp(const std::vector<ZozuZavadavFilterList>& read)
{
    // Slot 0 is skipped because all content in all categories has no list to compare with.
    for (int slot = 1; slot < zozu::kContentSlotCount; ++slot) {
        LONG byCategory = 0;
        for (int category = 1; category < zozu::kCategoryCount; ++category)
            byCategory += read[static_cast<std::size_t>(zozu::FilterListNumber(category, slot))].count;
        if (byCategory != read[static_cast<std::size_t>(zozu::FilterListNumber(0, slot))].count)
            return false;
    }
    return true;
}

// The merged file ends with the last record the lists name (and is empty
// when they name none).
bool MergedEndsWithLastRecord(const CString& mergedPath, const std::vector<LONG>& lastOffsets, LONG records)
{
    CFile merged;
    if (!merged.Open(mergedPath, kReadFlags))
        return false;
    const ULONGLONG mergedLength = merged.GetLength();
    if (records == 0)
        return mergedLength == 0;
    LONG last = 0;
    // Each offset is the last of its own category; the greatest of them is the last record of the
    // file.
    for (LONG offset : lastOffsets)
        last = std::max(last, offset);
    const auto lastStart = static_cast<ULONGLONG>(last);
    // The first test guards the subtraction, and the second bounds how much is read into memory.
    if (lastStart >= mergedLength || mergedLength - lastStart > kLongestCheckedLine)
        return false;
    // A record at offset 0 has nothing before it, so the file's start is treated like a line end.
    const std::string before = lastStart > 0 ? ReadBytesAt(merged, lastStart - 1, 1) : std::string("\n");
    const std::string record = ReadBytesAt(merged, lastStart, mergedLength - lastStart);
    // The only line end must be the very last byte. A file cut off inside the record fails this,
    // and so does one with further lines after it.
    return before == "\n" && record.size() >= 4 && record.find('\n') == record.size() - 1 && record[0] >= '1' &&
           record[0] <= '8';
}

} // namespace

BOOL CZozuZavadavDataBase::ReadFilterDirectory(const CString& filterPath, const CString& mergedPath,
                                               std::vector<ZozuZavadavFilterList>& lists)
{
    // The result is set to empty lists first and replaced only after all checks pass, so a failure
    // never leaves a partly read table.
    lists.assign(zozu::kFilterListCount, {});
    std::vector<ZozuZavadavFilterList> read;
    try {
        CFile filter;
        if (!filter.Open(filterPath, kReadFlags))
            return FALSE;
        const ULONGLONG length = filter.GetLength();
        ULONGLONG directoryOffset = 0;
        if (!ReadDirectoryOffset(filter, length, directoryOffset))
            return FALSE;
        if (!ParseDirectory(ReadBytesAt(filter, directoryOffset, length - 4 - directoryOffset), read))
            return FALSE;
        std::vector<LONG> lastOffsets;
        LONG records = 0;
        // CheckLists has to run first, since it gathers the offsets and the record count that the
        // last check uses.
        if (!CheckLists(filter, read, directoryOffset, lastOffsets, records) || !AllCategoriesAddUp(read) ||
            !MergedEndsWithLastRecord(mergedPath, lastOffsets, records))
            return FALSE;
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
    lists = std::move(read);
    return TRUE;
}

// A failed read leaves m_lists full of empty entries, not the previous ones.
BOOL CZozuZavadavDataBase::ReadDirectory() { return ReadFilterDirectory(m_files.Filter(), m_files.Merged(), m_lists); }

ZozuZavadavFilterList CZozuZavadavDataBase::GetList(int category, int slot) const
{
    const int number = zozu::FilterListNumber(category, slot);
    // A negative number stands for a pair without a list and gives an empty entry.
    return number < 0 ? ZozuZavadavFilterList{} : m_lists[static_cast<std::size_t>(number)];
}

// On failure the offsets read so far stay in `offsets`; ZozuZavadavFilter::Load clears them
// itself.
BOOL CZozuZavadavDataBase::LoadFilterOffsets(LONG start, LONG count, std::vector<LONG>& offsets) const
{
    offsets.clear();
    try {
        CStdioFile filter;
        if (!filter.Open(m_files.Filter(), CFile::modeRead | CFile::shareDenyNone | CFile::typeText))
            return FALSE;
        // The start must lie inside the file, which also keeps the subtraction below from
        // wrapping.
        if (start < 0 || static_cast<ULONGLONG>(start) >= filter.GetLength())
            return FALSE;
        filter.Seek(start, CFile::begin);
        // Room for what the file can hold (an offset line takes at least
        // three bytes), whatever count the directory claims.
        const ULONGLONG room = (filter.GetLength() - static_cast<ULONGLONG>(start)) / 3 + 1;
        offsets.reserve(
            static_cast<std::size_t>(std::min<ULONGLONG>(static_cast<ULONGLONG>(std::max<LONG>(count, 0)), room)));
        CString line;
        // A count of zero or less reads nothing and succeeds.
        while (static_cast<LONG>(offsets.size()) < count) {
            LONG offset = 0;
            if (!filter.ReadString(line) || !ParseNumber(std::string_view(line.GetString(), line.GetLength()), offset))
                return FALSE;
            // The list's closing "-1" ends the reading even if the count asks for more, and the
            // shorter result still counts as success.
            if (offset < 0)
                break;
            offsets.push_back(offset);
        }
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}
