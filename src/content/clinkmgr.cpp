/*
 * Turns a text table into link records, answers lookups by number from them, and runs the
 * subject-index and keyword searches. Open creates the front ends, loads the table and then fills
 * the default records through the same lookup that later falls back on them, so the table has to
 * come first. A topic search goes from SearchTopics to BuildTopicList, which opens the manager if
 * needed, gathers index entries and keyword hits, flattens the entries and merges both into the
 * caller's list. The mode members decide which searches run on that path.
 */
#include "content/clinkmgr.h"

#include "content/ContentServices.h"
#include "content/creflst.h"
#include "platform/core/CFile.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

namespace {

// The six numbers whose records answer for missing numbers, in slot order.
constexpr std::array<DWORD, 6> kDefaultRins{20, 2'000'461, 3'000'258, 4'010'010, 4'020'019, 4'040'006};
constexpr int kFieldsPerRecord = 7;

bool IsSeparator(char c)
{
    return c == '|' || c == '\r' || c == '\n';
}

// Decimal conversion as the C library's atol does it: blanks, a sign, then
// digits up to the first other character; saturated instead of overflowing.
std::int64_t DecimalValue(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    std::int64_t value = 0;
    // The cap of 2^40 keeps the next multiplication by ten within 64 bits however long the digit
    // run is, while any 32-bit value passes unchanged. "12a" gives 12, and a field without digits
    // gives 0.
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (field[i] - '0'), INT64_C(1) << 40);
    return negative ? -value : value;
}

// The character '0' plus the digit; a value outside 0..9 is no digit.
char DigitField(std::int64_t value)
{
    return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : LinkRecord::kNoDigit;
}

void StoreField(LinkRecord& record, int field, std::int64_t value)
{
    switch (field) {
    case 0: record.rin = static_cast<DWORD>(value); break;
    case 1: record.category = DigitField(value); break;
    case 2: record.type = DigitField(value); break;
    case 3: record.linked = DigitField(value); break;
    case 4: record.disc = DigitField(value); break;
    // The last two fields share one DWORD: the first block in the low 24 bits, the count in the
    // top 8. First block 1000 and count 3 give 0x030003E8. Both are ORed in, which relies on block
    // being zero in a new record.
    case 5: record.block |= static_cast<DWORD>(value) & 0xFFFFFF; break;
    default: record.block |= (static_cast<DWORD>(value) & 0xFF) << 24; break;
    }
}

// Keeps a flag set for the length of one search, also when it throws.
class FlagScope {
public:
    FlagScope(int& flag, int value) : m_flag(flag), m_saved(flag) { m_flag = value; }
    ~FlagScope() { m_flag = m_saved; }
    // Not copyable, since a second object would write the saved value back a second time.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    int& m_flag;
    int m_saved;
};

} // namespace

CLinkManager::CLinkManager() = default;

CLinkManager::~CLinkManager() = default;

BOOL CLinkManager::Open()
{
    m_subjectIndex = ContentServices().CreateSubjectIndexSearch();
    // A front end that the services do not give is accepted and its search is skipped later; one
    // that is given but does not open fails the call.
    if (m_subjectIndex && !m_subjectIndex->Open())
        return FALSE;
    m_keywordSearch = ContentServices().CreateKeywordSearch();
    if ((m_keywordSearch && !m_keywordSearch->Open()) || !LoadLinkTable())
        return FALSE;

    // A default number the table lacks takes what the slot of its range
    // holds at that moment: an empty record, or for the last one the fifth.
    m_defaults = {};
    for (std::size_t slot = 0; slot < kDefaultRins.size(); ++slot)
        GetLinkRecord(kDefaultRins[slot], m_defaults[slot]);
    m_opened = TRUE;
    return TRUE;
}

BOOL CLinkManager::LoadLinkTable()
{
    // The old table goes first, so every failure below leaves no table and a size of 0.
    m_table.reset();
    m_tableSize = 0;
    const CString path = AppendFileName(ContentServices().GetCDPath(1), "ROM_LINK.DAT");
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone))
        return FALSE;
    try {
        const ULONGLONG length = file.GetLength();
        std::string text(static_cast<std::size_t>(length), '\0');
        std::size_t done = 0;
        while (done < text.size()) {
            const std::size_t chunk = std::min<std::size_t>(text.size() - done, std::size_t{1} << 20);
            const UINT got = file.Read(text.data() + done, static_cast<UINT>(chunk));
            if (got == 0)
                break;
            done += got;
        }
        // A file that ends before its reported length counts as a failure, so a partly read table
        // is never installed.
        if (done < text.size())
            return FALSE;
        auto records = std::make_unique<LinkRecordTable>();
        const DWORD size = ParseLinkTable(text, *records);
        if (size == 0)
            return FALSE;
        records->shrink_to_fit();
        m_table = std::move(records);
        m_tableSize = size;
        return TRUE;
    } catch (CException* error) {
        error->Delete();
    } catch (const std::bad_alloc&) {
    }
    return FALSE;
}

DWORD CLinkManager::ParseLinkTable(std::string_view text, LinkRecordTable& records)
{
    const std::size_t first = records.size();
    int field = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsSeparator(text[at]))
            ++at;
        if (at == text.size())
            break;
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        // A record starts at its first field, and the field counter alone tells records apart: a
        // line end is just another separator. Eight fields make two records, the second with only
        // its number set, and the result is 2 x 12 = 24.
        if (field == 0)
            records.emplace_back();
        StoreField(records.back(), field, DecimalValue(text.substr(at, end - at)));
        field = (field + 1) % kFieldsPerRecord;
        at = end;
    }
    return static_cast<DWORD>((records.size() - first) * sizeof(LinkRecord));
}

BOOL CLinkManager::GetLinkRecord(DWORD rin, LinkRecord& record) const
{
    if (!m_table)
        return FALSE;
    return FindLinkRecord(*m_table, rin, record);
}

BOOL CLinkManager::FindLinkRecord(const LinkRecordTable& records, DWORD rin, LinkRecord& record) const
{
    record = LinkRecord{};
    // The table must ascend in signed order for the halving to work, so a number of 0x80000000 or
    // more sorts before 0.
    const LONG key = static_cast<LONG>(rin);
    std::ptrdiff_t low = 0;
    std::ptrdiff_t high = static_cast<std::ptrdiff_t>(records.size()) - 1;
    while (low <= high) {
        const std::ptrdiff_t middle = low + (high - low) / 2;
        const LONG value = static_cast<LONG>(records[static_cast<std::size_t>(middle)].rin);
        if (value == key) {
            record = records[static_cast<std::size_t>(middle)];
            return TRUE;
        }
        if (value < key)
            low = middle + 1;
        else
            high = middle - 1;
    }
    record = DefaultRecordFor(rin);
    return TRUE;
}

const LinkRecord& CLinkManager::DefaultRecordFor(DWORD rin) const
{
    // The ranges are tested in ascending order, so each test needs only its upper bound. 2,500,000
    // fails the first and passes the second, giving slot 1, which is filled from 2,000,461.
    if (rin < 1'000'000)
        return m_defaults[0];
    if (rin < 3'000'000)
        return m_defaults[1];
    if (rin < 4'010'000)
        return m_defaults[2];
    if (rin < 4'020'000)
        return m_defaults[3];
    return m_defaults[4];
}

const LinkRecordTable* CLinkManager::GetTableHandle() const
{
    // The manager keeps ownership; the pointer is good until the table is loaded again or the
    // manager is destroyed.
    return m_table.get();
}

void CLinkManager::SearchTopics(const CString& text, CReferenceList* result, int mode)
{
    const FlagScope topicMode(m_topicMode, TRUE);
    // Not restored afterwards, which does no harm because the mode is read only while m_topicMode
    // is set.
    m_searchMode = mode;
    BuildTopicList(text, result);
}

void CLinkManager::SearchKeywords(const CString& text, CReferenceList* result)
{
    const FlagScope interactive(m_interactive, 0);
    if (m_keywordSearch && result)
        m_keywordSearch->Search(text, *result, 0);
}

void CLinkManager::BuildTopicList(const CString& text, CReferenceList* result)
{
    if (!m_opened)
        Open();
    if (!m_opened || !result)
        return;
    auto entries = std::make_unique<CReferenceList>();
    CReferenceList hits;
    if ((!m_topicMode || m_searchMode != 0) && m_subjectIndex)
        m_subjectIndex->FindTopics(text, *entries);
    // Outside topic mode the keyword search runs regardless of the index. In topic mode it runs
    // for mode 0, or as a fallback when the index gave no entries.
    if (m_keywordSearch) {
        if (!m_topicMode)
            m_keywordSearch->Search(text, hits, 0);
        else if (m_searchMode == 0 || entries->GetCount() == 0)
            m_keywordSearch->Search(text, hits, m_interactive);
    }
    // Flattening comes after the count test above, so that test sees top-level entries, not
    // sub-entries.
    entries = FlattenIndexResults(std::move(entries));
    // Merge appends, so what the caller's list already holds stays in front.
    result->Merge(*entries, hits);
}

std::unique_ptr<CReferenceList> CLinkManager::FlattenIndexResults(std::unique_ptr<CReferenceList> entries)
{
    auto flat = std::make_unique<CReferenceList>();
    if (!entries)
        return flat;
    while (std::unique_ptr<CReference> entry = entries->PopFirst()) {
        // The plain pointer stays valid after the move below, because the list takes over the same
        // object. Outside topic mode the entry dies at the end of this pass, after its sub-entries
        // have been moved out.
        CReference* owner = entry.get();
        if (m_topicMode)
            flat->Add(std::move(entry));
        if (CReferenceList* subEntries = owner->GetSubReferences()) {
            while (std::unique_ptr<CReference> subEntry = subEntries->PopFirst())
                flat->Add(std::move(subEntry));
        }
        owner->SetSubReferences(nullptr);
    }
    return flat;
}
