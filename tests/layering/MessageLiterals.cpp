#include "MessageLiterals.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The one place that declares the protocol's numbers.
constexpr const char* kProtocolHeader = "src/content/WindowProtocol.h";

// Literals of the refused ranges that are no message and no window id.
struct AllowedLiteral {
    const char* file;
    std::set<std::string> literals;
};

const AllowedLiteral kAllowed[] = {
    // The help file's context numbers, the base plus the number of the window
    // whose page they open: the help viewer's table of the help file, in the
    // platform, below every library that may see the protocol.
    {"src/platform/system/HelpTopics.cpp", {"8001", "8002", "8003", "8004", "8005", "8006", "8007", "8008", "8009"}},
    // The media kind flag of videos (MEDIA_VIDEO), in the content's kinds and
    // in the table of the search's filter masks.
    {"src/content/mediakind.h", {"0x400"}},
    {"src/search/rules/MediaFilterState.h", {"0x400"}},
    // The value of the first-line index that says the look-up failed.
    {"src/media/rules/FirstLineIndex.h", {"0x400"}},
    // A code of the mini-article markup (the end of bold).
    {"src/media/rules/MiniArticleMarkup.h", {"0x400"}},
};

bool IsAllowed(const std::string& file, const std::string& literal)
{
    return std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](const AllowedLiteral& entry) {
        return file == entry.file && entry.literals.count(literal) != 0;
    });
}

bool IsSourceFile(const fs::path& path)
{
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Blanks from `from` up to the end of a quoted literal opened there (the
// quote `quote`, backslash escapes); answers the position after it.
size_t BlankQuoted(std::string& code, size_t from, char quote)
{
    size_t i = from + 1;
    while (i < code.size() && code[i] != quote && code[i] != '\n') {
        if (code[i] == '\\' && i + 1 < code.size())
            code[i++] = ' ';
        code[i++] = ' ';
    }
    return i < code.size() && code[i] == quote ? i + 1 : i;
}

// Blanks a raw string R"delim( ... )delim" whose quote is at `from`.
size_t BlankRaw(std::string& code, size_t from)
{
    const size_t open = code.find('(', from);
    if (open == std::string::npos)
        return from + 1;
    std::string close(1, ')');
    close.append(code, from + 1, open - from - 1);
    close.push_back('"');
    const size_t end = code.find(close, open);
    const size_t stop = end == std::string::npos ? code.size() : end + close.size() - 1;
    for (size_t i = from + 1; i < stop; ++i)
        if (code[i] != '\n')
            code[i] = ' ';
    return end == std::string::npos ? stop : stop + 1;
}

} // namespace

std::string CodeOf(const std::string& text)
{
    std::string code = text;
    for (size_t i = 0; i < code.size();) {
        if (code.compare(i, 2, "//") == 0) {
            while (i < code.size() && code[i] != '\n')
                code[i++] = ' ';
        } else if (code.compare(i, 2, "/*") == 0) {
            const size_t end = code.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? code.size() : end + 2;
            for (; i < stop; ++i)
                if (code[i] != '\n')
                    code[i] = ' ';
        } else if (code[i] == '"') {
            i = i > 0 && code[i - 1] == 'R' ? BlankRaw(code, i) : BlankQuoted(code, i, '"');
        } else if (code[i] == '\'' && (i == 0 || !IsWordChar(code[i - 1]))) {
            // A character literal; after a digit or a letter it is a digit
            // separator (1'000) or ends a prefix, and stays.
            i = BlankQuoted(code, i, '\'');
        } else {
            ++i;
        }
    }
    return code;
}

std::vector<MessageLiteral> FindMessageLiterals(const std::string& file, const std::string& text)
{
    std::vector<MessageLiteral> found;
    if (file == kProtocolHeader)
        return found;
    // 0x400 to 0x4FF (leading zeros and suffixes too), 8001 to 8009 and the
    // article window's messages 20010 to 20012 as whole numbers, and WM_USER
    // with an offset. The platform, below the protocol,
    // is looked at for the decimal numbers alone: its window system's own numbers
    // (style and format bits, WM_USER itself, its controls' messages as
    // WM_USER plus an offset) fill the same range and are no private message
    // of the program.
    static const std::regex number(R"(\b(0[xX]0*4[0-9A-Fa-f]{2}|800[1-9]|2001[0-2])(?:[uUlL]*)\b(?![.'])|\bWM_USER\s*\+)");
    const bool platform = file.rfind("src/platform/", 0) == 0;
    // A message registered by name is registered and handled by the name's
    // constant; a string in place of it, outside the platform, is a copy.
    static const std::regex registered(R"(\b(?:RegisterWindowMessage|Registered)\s*\(\s*")");
    std::istringstream lines(CodeOf(text));
    std::string line;
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        if (!platform && std::regex_search(line, registered))
            found.push_back({file, lineNumber, "registered name"});
        if (line.find("0x") == std::string::npos && line.find("0X") == std::string::npos &&
            line.find("800") == std::string::npos && line.find("2001") == std::string::npos &&
            line.find("WM_USER") == std::string::npos)
            continue;
        for (std::sregex_iterator it(line.begin(), line.end(), number), end; it != end; ++it) {
            const std::string literal = (*it)[1].matched ? (*it)[1].str() : std::string("WM_USER +");
            const bool decimal = std::isdigit(static_cast<unsigned char>(literal[0])) && literal.rfind("0x", 0) != 0 &&
                                 literal.rfind("0X", 0) != 0;
            if ((platform && !decimal) || IsAllowed(file, literal))
                continue;
            found.push_back({file, lineNumber, literal});
        }
    }
    return found;
}

std::vector<MessageLiteral> CheckMessageLiterals(const fs::path& root)
{
    std::vector<MessageLiteral> found;
    for (const char* top : {"src", "tools"}) {
        if (!fs::is_directory(root / top))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || !IsSourceFile(entry.path()))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::vector<MessageLiteral> more = FindMessageLiterals(
                fs::relative(entry.path(), root).generic_string(), text);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}
