/*
 * Splits INI text into lines and answers each lookup by scanning those lines again, so no index
 * has to be kept in step with edits. SectionName and ParseKeyLine decide what a line means;
 * FindSections and FindKey use them to turn names into line numbers, on which the getters and the
 * editing methods work. Such line numbers hold only until a line is inserted or erased. IsText and
 * ReadablePart work on raw bytes, before a document is built from them.
 */
#include "platform/core/IniDocument.h"

#include "platform/core/CodePage.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr size_t npos = std::string_view::npos;

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == npos)
        return {};
    // A non-blank character exists at this point, so find_last_not_of cannot return npos.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view Name(const char* name)
{
    // Null counts as the empty name, which matches a "[]" header but no key line, as ParseKeyLine
    // refuses empty keys.
    return Trim(name ? std::string_view(name) : std::string_view());
}

bool SameName(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return codepage::ToLower(static_cast<unsigned char>(x)) == codepage::ToLower(static_cast<unsigned char>(y));
           });
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // The last ']' closes the name, so "[a]b]" names "a]b", and text after that bracket is
    // ignored.
    const size_t close = line.rfind(']');
    if (close == npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// Both views point into the line that was parsed and are valid only while that string is
// unchanged.
struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// The key and value of a "key=value" line; nothing for comments, headers and
// lines without '='.
std::optional<KeyLine> ParseKeyLine(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '[')
        return std::nullopt;
    // Only the first '=' separates, so "a=b=c" gives the key "a" and the value "b=c".
    const size_t equals = line.find('=');
    if (equals == npos)
        return std::nullopt;
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return KeyLine{key, Trim(line.substr(equals + 1))};
}

// Names in their first spelling, each once without regard to case. The
// folded forms are kept in a hash set, so a list of many names is made in
// time proportional to its length.
class UniqueNames {
public:
    void Add(std::string_view name)
    {
        std::string folded(name);
        for (char& c : folded)
            c = static_cast<char>(codepage::ToLower(static_cast<unsigned char>(c)));
        // The folded form decides whether the name is new, while the spelling given is what gets
        // stored: "Key" followed by "KEY" leaves just "Key".
        if (m_seen.insert(std::move(folded)).second)
            m_names.emplace_back(name);
    }
    // Moves the list out but leaves m_seen filled, so this is the last call on the object.
    std::vector<CString> Take() { return std::move(m_names); }

private:
    std::unordered_set<std::string> m_seen;
    std::vector<CString> m_names;
};

// A control character that text does not hold (tab, line ends, form feed
// and the old end-of-file mark aside).
bool IsBinaryControl(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f' && c != 0x1A) || c == 0x7F;
}

// A "[name]" line or a "key=value" line, free of binary control characters.
bool IsCleanEntryLine(std::string_view line)
{
    if (std::any_of(line.begin(), line.end(), [](char c) { return IsBinaryControl(static_cast<unsigned char>(c)); }))
        return false;
    const std::string_view text = Trim(line);
    if (text.size() >= 2 && text.front() == '[' && text.find(']') != npos)
        return true;
    const size_t equals = text.find('=');
    // A blank line has no '=', so the first test fails before front() could be called on an empty
    // view.
    return equals != npos && equals > 0 && text.front() != ';';
}

} // namespace

bool CIniDocument::IsText(std::string_view content)
{
    // NUL needs its own test: in the loop below, one clean line elsewhere would be enough to
    // accept the content.
    if (content.find('\0') != npos)
        return false;
    if (std::none_of(content.begin(), content.end(), [](char c) { return IsBinaryControl(static_cast<unsigned char>(c)); }))
        return true;
    for (size_t start = 0; start < content.size();) {
        // For a last line without a newline, find gives npos and min turns it into the content's
        // size.
        const size_t end = std::min(content.find('\n', start), content.size());
        if (IsCleanEntryLine(content.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

std::string CIniDocument::ReadablePart(std::string_view content)
{
    std::string withoutNuls(content);
    // The NULs are taken out for this test only; the loop below reads the original content, where
    // they mark the damaged lines.
    std::erase(withoutNuls, '\0');
    if (!IsText(withoutNuls))
        return {};
    std::string kept;
    bool anyEntry = false;
    bool sectionLost = false;
    for (size_t start = 0; start < content.size();) {
        const size_t newline = content.find('\n', start);
        const size_t end = newline == npos ? content.size() : newline;
        const std::string_view line = content.substr(start, end - start);
        // Includes the newline when there is one, so kept lines are copied byte for byte.
        const std::string_view withEnd = content.substr(start, newline == npos ? end - start : end - start + 1);
        start = end + 1;
        if (line.find('\0') != npos) {
            sectionLost = true;
            continue;
        }
        if (SectionName(line))
            sectionLost = false;
        else if (sectionLost && ParseKeyLine(line))
            continue;
        anyEntry = anyEntry || IsCleanEntryLine(line);
        kept.append(withEnd);
    }
    return anyEntry ? kept : std::string();
}

CIniDocument::CIniDocument(std::string_view content)
{
    // The first newline alone sets the line end for the whole document; without a newline the CR
    // LF default stays.
    const size_t firstNewline = content.find('\n');
    if (firstNewline != npos && (firstNewline == 0 || content[firstNewline - 1] != '\r'))
        m_lineEnd = "\n";
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == npos)
            end = content.size();
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_lines.emplace_back(line);
        // Content ending in a newline adds no empty line after it: "a\n" is one line.
        start = end + 1;
    }
}

std::vector<CIniDocument::Range> CIniDocument::FindSections(std::string_view name) const
{
    std::vector<Range> ranges;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const auto header = SectionName(m_lines[i]);
        if (!header)
            continue;
        // A header of whatever name closes the open range. For "A", the lines "[A]", "x=1", "[B]",
        // "[a]" give the ranges 0 to 2 and 3 to 4, end excluded.
        if (!ranges.empty() && ranges.back().end == npos)
            ranges.back().end = i;
        if (SameName(*header, name))
            ranges.push_back({i, npos});
    }
    if (!ranges.empty() && ranges.back().end == npos)
        ranges.back().end = m_lines.size();
    return ranges;
}

size_t CIniDocument::FindKey(const Range& section, std::string_view key) const
{
    for (size_t i = section.header + 1; i < section.end; ++i) {
        const auto line = ParseKeyLine(m_lines[i]);
        if (line && SameName(line->key, key))
            return i;
    }
    return npos;
}

std::optional<CString> CIniDocument::GetValue(const char* section, const char* key) const
{
    const std::vector<Range> sections = FindSections(Name(section));
    if (sections.empty())
        return std::nullopt;
    const size_t index = FindKey(sections.front(), Name(key));
    if (index == npos)
        return std::nullopt;
    // FindKey returns only lines that ParseKeyLine accepts, so the optional holds a value here.
    return CString(ParseKeyLine(m_lines[index])->value);
}

std::vector<CString> CIniDocument::GetSectionNames() const
{
    UniqueNames names;
    for (const std::string& line : m_lines)
        if (const auto name = SectionName(line))
            names.Add(*name);
    return names.Take();
}

std::vector<CString> CIniDocument::GetKeyNames(const char* section) const
{
    UniqueNames names;
    const std::vector<Range> sections = FindSections(Name(section));
    if (sections.empty())
        return {};
    // Lists the first section of the name only, so that the keys agree with what GetValue can
    // find.
    for (size_t i = sections.front().header + 1; i < sections.front().end; ++i)
        if (const auto line = ParseKeyLine(m_lines[i]))
            names.Add(line->key);
    return names.Take();
}

// Names and value go into the line unchecked, so the caller must keep out line breaks, and ']' or
// '=' where they would end a name early. WritePrivateProfileString does this before calling.
bool CIniDocument::SetValue(const char* section, const char* key, const char* value)
{
    const std::string_view sectionName = Name(section);
    const std::string_view keyName = Name(key);
    const std::string_view text = value ? value : "";
    const std::vector<Range> sections = FindSections(sectionName);
    if (sections.empty()) {
        // Puts one blank line before the new section unless the document is empty or already ends
        // in a blank line.
        if (!m_lines.empty() && !Trim(m_lines.back()).empty())
            m_lines.emplace_back();
        std::string header(1, '[');
        header.append(sectionName).push_back(']');
        m_lines.push_back(std::move(header));
        m_lines.push_back(std::string(keyName) + "=" + std::string(text));
        return true;
    }
    const Range& range = sections.front();
    const size_t index = FindKey(range, keyName);
    if (index != npos) {
        const KeyLine line = *ParseKeyLine(m_lines[index]);
        // Returning false lets WritePrivateProfileString succeed without rewriting the file.
        if (line.value == text)
            return false;
        // The key keeps its spelling in the file, but blanks around '=' go: "Key = 1" becomes
        // "Key=2". The new string is complete before the assignment replaces the text that
        // line.key points into.
        m_lines[index] = std::string(line.key) + "=" + std::string(text);
        return true;
    }
    // Inserts after the last key line, or right under the header if there is none, so blank lines
    // before the next section stay there. With "[A]", "x=1", "", "[B]", a new key goes in at index
    // 2.
    size_t insertAt = range.header + 1;
    for (size_t i = range.header + 1; i < range.end; ++i)
        if (ParseKeyLine(m_lines[i]))
            insertAt = i + 1;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::string(keyName) + "=" + std::string(text));
    return true;
}

bool CIniDocument::DeleteKey(const char* section, const char* key)
{
    const std::vector<Range> sections = FindSections(Name(section));
    if (sections.empty())
        return false;
    const std::string_view keyName = Name(key);
    bool changed = false;
    // Runs backwards from end - 1 to header + 1, so an erase moves only lines already checked.
    // Repeated lines of the key must go too, or the next one would become its value.
    for (size_t i = sections.front().end; i-- > sections.front().header + 1;) {
        const auto line = ParseKeyLine(m_lines[i]);
        if (line && SameName(line->key, keyName)) {
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
        }
    }
    return changed;
}

bool CIniDocument::DeleteSection(const char* section)
{
    const std::vector<Range> sections = FindSections(Name(section));
    // Last range first, because erasing lines would shift the indices of the ranges after them.
    for (auto range = sections.rbegin(); range != sections.rend(); ++range)
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    return !sections.empty();
}

std::string CIniDocument::Serialize() const
{
    std::string content;
    for (const std::string& line : m_lines) {
        content += line;
        // Each line gets the same end, so mixed line ends become uniform and an unterminated last
        // line gains one.
        content += m_lineEnd;
    }
    return content;
}
