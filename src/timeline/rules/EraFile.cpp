#include "timeline/rules/EraFile.h"

#include "content/CRomFile.h"
#include "content/DiscPresence.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <limits>
#include <string>

EraTables::EraTables() { Clear(); }

void EraTables::Clear()
{
    entries.assign(kEntrySlots, EraEntry{});
    sections.assign(kSectionSlots, EraSection{});
    sectionCount = 0;
}

CString EraTitle(const CString& name)
{
    const int colon = name.Find(':');
    return colon < 0 ? CString() : name.Left(colon);
}

std::vector<EraEntry> EraEntriesOf(const EraTables& tables, int section)
{
    std::vector<EraEntry> listed;
    if (section < 0 || section >= tables.sectionCount)
        return listed;
    const EraSection& era = tables.sections[static_cast<std::size_t>(section)];
    const LONG end = std::min<LONG>(era.end, EraTables::kEntrySlots);
    for (LONG slot = std::max<LONG>(era.first, 0); slot < end; ++slot)
        listed.push_back(tables.entries[static_cast<std::size_t>(slot)]);
    return listed;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A signed decimal number after optional blanks, read up to the first
// character that is not a digit; one that does not fit in 32 bits reads as 0.
LONG ReadTopicNumber(const std::string& field)
{
    std::size_t i = 0;
    while (i < field.size() && IsBlank(field[i]))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        negative = field[i++] == '-';
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > std::numeric_limits<LONG>::max())
            return 0;
    }
    return static_cast<LONG>(negative ? -value : value);
}

// The walk over the bytes: the field read since the last separator, the
// entry slot of the line being read and the section it belongs to.
class EraParser {
public:
    explicit EraParser(EraTables& tables) : m_tables(tables) {}

    void Parse(const BYTE* bytes, std::size_t length)
    {
        for (std::size_t p = 0; p < length; ++p) {
            const char c = static_cast<char>(bytes[p]);
            if (c == '[') {
                RestartField();
            } else if (c == ']') {
                OpenSection();
                // The rest of the header line is no part of any entry.
                while (p < length && bytes[p] != '\n')
                    ++p;
            } else if (c == '\r' && p + 1 < length && bytes[p + 1] == '\n') {
                EndLine();
                ++p;
            } else if (c == '|') {
                SetTopic();
            } else {
                Store(c);
            }
        }
        // A last line without its CR LF keeps its text all the same.
        if (m_lineStarted)
            EndLine();
    }

private:
    void RestartField()
    {
        m_field.clear();
        m_lineStarted = false;
    }

    void Store(char c)
    {
        m_lineStarted = true;
        if (m_field.size() < EraTables::kFieldLength)
            m_field.push_back(c);
    }

    // The field up to its first NUL, as the text it names.
    CString Field() const { return CString(std::string(m_field.c_str())); }

    bool InSection() const { return m_section >= 0 && m_section < EraTables::kSectionSlots; }
    bool InTable() const { return InSection() && m_slot >= 0 && m_slot < EraTables::kEntrySlots; }

    void OpenSection()
    {
        const CString name = Field();
        RestartField();
        ++m_slot;
        ++m_section;
        if (!InSection())
            return;
        const LONG slot = std::min<LONG>(m_slot, EraTables::kEntrySlots);
        EraSection& section = m_tables.sections[static_cast<std::size_t>(m_section)];
        section.name = name;
        section.first = slot;
        section.end = slot;
        m_tables.sectionCount = m_section + 1;
        if (InTable())
            m_tables.entries[static_cast<std::size_t>(m_slot)] = EraEntry{};
    }

    void SetTopic()
    {
        if (InTable()) {
            m_tables.entries[static_cast<std::size_t>(m_slot)].topicId = ReadTopicNumber(m_field);
            m_tables.sections[static_cast<std::size_t>(m_section)].end = m_slot + 1;
        }
        RestartField();
        m_lineStarted = true;
    }

    // A data line fills its slot with its text and moves on to the next;
    // lines before the first header or beyond the tables are skipped.
    void EndLine()
    {
        if (InTable()) {
            m_tables.entries[static_cast<std::size_t>(m_slot)].text = Field();
            ++m_slot;
        }
        RestartField();
    }

    EraTables& m_tables;
    std::string m_field;
    bool m_lineStarted = false;
    LONG m_slot = -1;
    int m_section = -1;
};

} // namespace

void ParseEraSort(const BYTE* bytes, std::size_t length, EraTables& tables)
{
    tables.Clear();
    if (bytes)
        EraParser(tables).Parse(bytes, length);
}

EraFileResult LoadEraSort(const CString& path, EraTables& tables)
{
    tables.Clear();
    CRomFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error)) {
        if (IsOnMissingDisc(path))
            return {false, {}, true};
        error.m_strFileName = path;
        return {false, error.GetErrorText()};
    }
    std::string bytes;
    try {
        const ULONGLONG length = file.GetLength();
        if (length > std::numeric_limits<UINT>::max())
            return {false, CFileException(CFileException::invalidFile, -1, path).GetErrorText()};
        bytes.resize(static_cast<std::size_t>(length));
        file.SeekToBegin();
        const UINT read = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
        if (read < bytes.size())
            return {false, CFileException(CFileException::endOfFile, -1, path).GetErrorText()};
    } catch (CException* e) {
        const CString text = e->GetErrorText();
        e->Delete();
        return {false, text.IsEmpty() ? CString("The era file could not be read.") : text};
    }
    ParseEraSort(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), tables);
    return {true, {}};
}
