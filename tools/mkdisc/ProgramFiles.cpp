/*
 * Formats the start list, converts text pages and edits the program's profile, all with CR LF line
 * ends. Pages and profile are read whole, split into lines without their ends and joined again,
 * then written by WriteFileAtomically. FormatStartList only returns its text and leaves the
 * writing to the caller.
 */
#include "mkdisc/ProgramFiles.h"

#include "mkdisc/CodePage.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mkdisc {
namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        // Files with LF and with CR LF ends give the same lines; without this, the callers' own CR
        // LF would double the CR.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool SameKey(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower needs a value in the range of unsigned char; a plain char above 127 may be
        // negative.
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y))
            return false;
    }
    return true;
}

// The section name of a "[name]" line, or empty.
std::string SectionOf(const std::string& line)
{
    // Blanks inside the brackets are dropped too, so "[ Files ]" gives "Files". A bare "[]" gives
    // an empty name and so does not end a section.
    const std::string t = Trim(line);
    return t.size() >= 2 && t.front() == '[' && t.back() == ']' ? Trim(t.substr(1, t.size() - 2)) : std::string();
}

}  // namespace

std::string FormatStartList(const std::vector<StartEntry>& entries)
{
    std::string text;
    for (const StartEntry& entry : entries) {
        if (entry.title.find_first_of("\r\n") != std::string::npos)
            throw std::invalid_argument("start-list title with a line break");
        char number[16];
        // Pads to six digits, so number 20 starts its line as "000020|"; longer numbers are
        // written in full.
        std::snprintf(number, sizeof number, "%06u", entry.rin);
        text += std::string(number) + "|" + entry.title + "\r\n";
    }
    return text;
}

void CopyPage(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::string out;
    for (const std::string& line : SplitLines(ReadFile(from)))
        out += ToCp1252(line) + "\r\n";
    WriteFileAtomically(to, out);
}

// Works in two passes: the first finds the section and returns before anything is changed if the
// user has other discs, the second edits the lines and writes them. A missing profile is treated
// as an empty one.
ProfileOutcome UpdateProfile(const std::filesystem::path& profile, const std::string& discOne,
                             const std::string& discTwo)
{
    std::vector<std::string> lines;
    if (std::filesystem::exists(profile))
        lines = SplitLines(ReadFile(profile));

    const std::pair<std::string, std::string> wanted[] = {{"DataDir", discOne}, {"CD2", discTwo}};
    // The line count stands for "not found". It is also the right end when the section runs to the
    // end of the file.
    std::size_t filesLine = lines.size();
    std::size_t filesEnd = lines.size();
    std::string current;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string section = SectionOf(lines[i]);
        if (!section.empty()) {
            // Only the first "Files" section is marked for editing, but the keys of a later one
            // are still checked below.
            if (SameKey(current, "Files") && filesEnd == lines.size())
                filesEnd = i;
            current = section;
            if (SameKey(section, "Files") && filesLine == lines.size())
                filesLine = i;
            continue;
        }
        if (!SameKey(current, "Files"))
            continue;
        const std::size_t equals = lines[i].find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = Trim(lines[i].substr(0, equals));
        for (const auto& [name, value] : wanted) {
            const std::string present = Trim(lines[i].substr(equals + 1));
            // An empty value counts as free, and an equal one lets a repeated run through. Values
            // are compared with regard to case, keys without.
            if (SameKey(key, name) && !present.empty() && present != value)
                return ProfileOutcome::KeptUserDiscs;
        }
    }

    if (filesLine == lines.size()) {
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.emplace_back();
        lines.emplace_back("[Files]");
        filesLine = lines.size() - 1;
        filesEnd = lines.size();
    }
    // Replace empty keys of the section, add the missing ones at its end.
    for (const auto& [name, value] : wanted) {
        bool done = false;
        // Does not stop at the first match, so a key given twice gets the new value in both lines.
        for (std::size_t i = filesLine + 1; i < filesEnd; ++i) {
            const std::size_t equals = lines[i].find('=');
            if (equals != std::string::npos && SameKey(Trim(lines[i].substr(0, equals)), name)) {
                lines[i] = name + "=" + value;
                done = true;
            }
        }
        if (!done) {
            // Steps back over blank lines so that the new key joins the others and the gap before
            // the next section stays.
            std::size_t at = filesEnd;
            while (at > filesLine + 1 && Trim(lines[at - 1]).empty())
                --at;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), name + "=" + value);
            // The insertion moved the section's end down by one; the next key needs the new
            // position.
            ++filesEnd;
        }
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    WriteFileAtomically(profile, text);
    return ProfileOutcome::Written;
}

void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary file lies in the same folder, so the rename stays within one file system.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing first flushes the data, so the check also catches a late write error, and the
        // old file is then still untouched.
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace mkdisc
