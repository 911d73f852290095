#include "media/rules/FlagLineIndex.h"

#include "content/crin.h"
#include "media/rules/IndexFileBytes.h"
#include "onlinerules/CFlagFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/RemoveFileQuietly.h"

using index_bytes::AppendWord;
using index_bytes::PutWord;
using index_bytes::WordAt;

namespace {

constexpr char kMagic[] = "FFLF";

DWORD OnlineNumberOf(const CPipeRecord& record)
{
    CString id;
    record.GetIdField(id);
    CRin rin;
    rin.ParseName(id, 1);
    return rin.GetValue();
}

} // namespace

FlagLineIndex::FlagLineIndex(const CString& flagPath, const CString& indexPath)
    : m_flagPath(flagPath), m_indexPath(indexPath)
{
}

void FlagLineIndex::Succeed()
{
    m_status |= kFlagIndexReady;
    m_status &= ~(kFlagIndexBuildFailed | kFlagIndexMissing);
}

void FlagLineIndex::DropIndex()
{
    m_entries.clear();
    RemoveFileQuietly(m_indexPath);
}

void FlagLineIndex::Fail(DWORD flags)
{
    m_status |= flags;
    m_status &= ~kFlagIndexReady;
}

bool FlagLineIndex::IndexMatches() const
{
    const auto index = index_bytes::ReadWholeFile(m_indexPath);
    if (!index || index->size() <= kHeaderBytes || index->compare(0, 4, kMagic) != 0 ||
        (index->size() - kHeaderBytes) % 8 != 0 || (index->size() - kHeaderBytes) / 8 != WordAt(*index, 12) + 1ULL)
        return false;
    // A flag.upd that cannot be read fails the build as it would fail a
    // rebuild; only what is read at the kept offsets is the index's check.
    CFlagFile flags(m_flagPath);
    flags.Rewind();
    try {
        // The kept first record must be the file's first record, and the kept
        // last one a record that nothing follows. An index of another
        // flag.upd points anywhere in this one: into a record, or past its
        // end, or at a line that does not parse.
        CPipeRecord first;
        if (!flags.ReadRecord(first) || static_cast<DWORD>(first.GetOffset()) != WordAt(*index, 16) ||
            OnlineNumberOf(first) != WordAt(*index, 20))
            return false;
        CPipeRecord last;
        if (!flags.ReadRecordAt(static_cast<LONG>(WordAt(*index, 24)), last) ||
            OnlineNumberOf(last) != WordAt(*index, 28))
            return false;
        CPipeRecord after;
        return !flags.ReadRecord(after);
    } catch (CException* error) {
        error->Delete();
        return false;
    }
}

BOOL FlagLineIndex::Rebuild()
{
    CFlagFile flags(m_flagPath);
    flags.Rewind();
    std::string header(kMagic, 4);
    AppendWord(header, kHeaderBytes);
    for (int k = 0; k < 6; ++k)
        AppendWord(header, 0);
    std::string entries;
    long long last = -1;
    CPipeRecord record;
    while (flags.ReadRecord(record)) {
        const DWORD number = OnlineNumberOf(record);
        const DWORD offset = static_cast<DWORD>(record.GetOffset());
        if (++last == 0) {
            PutWord(header, 16, offset);
            PutWord(header, 20, number);
        }
        PutWord(header, 24, offset);
        PutWord(header, 28, number);
        AppendWord(entries, number);
        AppendWord(entries, offset);
    }
    PutWord(header, 12, static_cast<DWORD>(last));
    PutWord(header, 8, static_cast<DWORD>(last) * 8);
    if (!index_bytes::ReplaceFileWith(m_indexPath, header + entries)) {
        DropIndex();
        Fail(kFlagIndexMissing);
        return FALSE;
    }
    m_entries.clear(); // loaded again from the new file
    Succeed();
    return TRUE;
}

BOOL FlagLineIndex::BuildFlagIndex()
{
    try {
        if (IndexMatches()) {
            Succeed();
            return TRUE;
        }
        return Rebuild();
    } catch (CException* error) {
        error->Delete();
        DropIndex();
        Fail(kFlagIndexBuildFailed);
        return FALSE;
    }
}

BOOL FlagLineIndex::LoadFlagIndex()
{
    const auto index = index_bytes::ReadWholeFile(m_indexPath);
    if (!index || index->size() < kHeaderBytes) {
        Fail(kFlagIndexMissing);
        return FALSE;
    }
    const std::size_t count = (index->size() - kHeaderBytes) / 8;
    m_entries.assign(count, Entry{});
    for (std::size_t k = 0; k < count; ++k)
        m_entries[k] = {WordAt(*index, kHeaderBytes + k * 8), WordAt(*index, kHeaderBytes + k * 8 + 4)};
    Succeed();
    return TRUE;
}

BOOL FlagLineIndex::ReloadFlagIndex()
{
    try {
        if (Rebuild() && LoadFlagIndex())
            return TRUE;
    } catch (CException* error) {
        error->Delete();
    }
    // The index of the flag.upd before this one would lead to the wrong
    // records: neither the file nor the entries are used again.
    DropIndex();
    Fail(kFlagIndexMissing | kFlagIndexBuildFailed);
    return FALSE;
}

const CString* FlagLineIndex::GetOnlineFirstLine(DWORD number)
{
    if (m_entries.empty() && (!BuildFlagIndex() || !LoadFlagIndex())) {
        Fail(kFlagIndexMissing);
        return nullptr;
    }
    m_title.Empty();
    m_firstLine.Empty();
    try {
        CFlagFile flags(m_flagPath);
        flags.Rewind();
        for (const Entry& entry : m_entries) {
            if (entry.number != number)
                continue;
            CPipeRecord record;
            if (flags.ReadRecordAt(static_cast<LONG>(entry.offset), record)) {
                record.GetDescriptionField(m_firstLine);
                record.GetTitleField(m_title);
            }
            break;
        }
        m_firstLine = m_title + " " + m_firstLine + ".";
        Succeed();
    } catch (CException* error) {
        error->Delete();
        m_firstLine.Format("No first line text returned due to flag file access error.  RIN CODE: %u", number);
        Fail(kFlagIndexMissing);
    }
    return &m_firstLine;
}
