/*
 * Turns the text of a kernel mount table into MountEntry records. Read loads the file and picks
 * the format from its first line; ParseMountInfo and ParseMounts then share ParseLines, which
 * hands the split fields of each line to the parser of that format. Fields are split first and
 * decoded afterwards, since a decoded blank would otherwise break a path in two.
 */
#include "platform/system/MountTable.h"

#include "platform/system/TextFile.h"

#include <sys/sysmacros.h>

namespace mounttable {
namespace {

// The returned views point into the text behind line and are valid only as long as it is; runs of
// blanks yield no empty fields.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

template <typename LineParser>
std::vector<MountEntry> ParseLines(std::string_view text, LineParser parseLine)
{
    std::vector<MountEntry> entries;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without '\n' empties text and ends the loop; a blank line has no fields,
        // which both line parsers reject.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        MountEntry entry;
        if (parseLine(SplitFields(line), entry))
            entries.push_back(std::move(entry));
    }
    return entries;
}

bool ParseDecimal(std::string_view text, unsigned long& value)
{
    // At most nine digits keep the value at or below 999999999, which fits even a 32-bit unsigned
    // long.
    if (text.empty() || text.size() > 9)
        return false;
    value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return false;
        value = value * 10 + static_cast<unsigned long>(ch - '0');
    }
    return true;
}

bool ParseDeviceNumber(std::string_view text, dev_t& device)
{
    const size_t colon = text.find(':');
    unsigned long major = 0;
    unsigned long minor = 0;
    if (colon == std::string_view::npos || !ParseDecimal(text.substr(0, colon), major) ||
        !ParseDecimal(text.substr(colon + 1), minor))
        return false;
    device = makedev(major, minor);
    return true;
}

bool ParseMountInfoLine(const std::vector<std::string_view>& fields, MountEntry& entry)
{
    // Six fixed fields, optional fields, the separator, then three more.
    constexpr size_t kFixedFields = 6;
    size_t separator = kFixedFields;
    while (separator < fields.size() && fields[separator] != "-")
        ++separator;
    // In "36 35 8:1 / /mnt rw shared:1 - ext4 /dev/sda1 rw" the separator is field 7, so type and
    // source are fields 8 and 9; a line that ends before them is rejected.
    if (separator + 2 >= fields.size() || !ParseDeviceNumber(fields[2], entry.device))
        return false;
    entry.mountPoint = DecodeOctalEscapes(fields[4]);
    entry.fsType = DecodeOctalEscapes(fields[separator + 1]);
    entry.source = DecodeOctalEscapes(fields[separator + 2]);
    return !entry.mountPoint.empty() && entry.mountPoint.front() == '/';
}

// This format carries no device number, so entry.device keeps its default 0.
bool ParseMountsLine(const std::vector<std::string_view>& fields, MountEntry& entry)
{
    if (fields.size() < 3)
        return false;
    entry.source = DecodeOctalEscapes(fields[0]);
    entry.mountPoint = DecodeOctalEscapes(fields[1]);
    entry.fsType = DecodeOctalEscapes(fields[2]);
    return !entry.mountPoint.empty() && entry.mountPoint.front() == '/';
}

bool IsOctalDigit(char ch) { return ch >= '0' && ch <= '7'; }

} // namespace

std::string DecodeOctalEscapes(std::string_view field)
{
    std::string result;
    result.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
            IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
            // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space; "\777" would be 511, more than a byte
            // holds, and stays as text.
            const int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
            if (value <= 0xFF) {
                result.push_back(static_cast<char>(value));
                // Skipping the digits means decoded output is not scanned again: "\134040" becomes
                // the four characters "\040", not a space.
                i += 3;
                continue;
            }
        }
        result.push_back(field[i]);
    }
    return result;
}

std::vector<MountEntry> ParseMountInfo(std::string_view text) { return ParseLines(text, ParseMountInfoLine); }

std::vector<MountEntry> ParseMounts(std::string_view text) { return ParseLines(text, ParseMountsLine); }

std::vector<MountEntry> Read(const std::string& path)
{
    const std::string text = textfile::ReadSmall(path);
    // A mountinfo line carries the " - " separator before the file system type.
    const std::string_view firstLine = std::string_view(text).substr(0, text.find('\n'));
    return firstLine.find(" - ") != std::string_view::npos ? ParseMountInfo(text) : ParseMounts(text);
}

} // namespace mounttable
