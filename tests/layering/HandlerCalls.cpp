/*
 * Finds calls of message handlers by matching patterns on source text, without parsing the
 * language. CheckHandlerCalls first gets the standard names from CWnd's header, then passes each
 * source file above the platform to FindHandlerCalls. That one gathers the file's own handler
 * tables, walks the bodies of its method definitions and keeps the calls IsOwnCall accepts. The
 * patterns and brace counting work on what CodeOf returns, not on the raw text.
 */
#include "HandlerCalls.h"

#include "MessageLiterals.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <tuple>

namespace fs = std::filesystem;

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "OnGo" passes; "Once" fails on its third letter and "On" is too short.
bool IsHandlerName(const std::string& name)
{
    return name.size() > 2 && name.compare(0, 2, "On") == 0 && std::isupper(static_cast<unsigned char>(name[2]));
}

// The position after the brace that closes the one at `open`.
size_t BlockEnd(const std::string& code, size_t open)
{
    // `open` must be the index of a '{', so that the depth starts at 1. A block that is never
    // closed runs to the end of the text.
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == '{')
            ++depth;
        else if (code[i] == '}' && --depth == 0)
            return i + 1;
    }
    return code.size();
}

int LineAt(const std::string& code, size_t pos)
{
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// Class name to the `On...` handlers its handler tables in `code` name.
std::map<std::string, std::set<std::string>> TableHandlersOf(const std::string& code)
{
    // Asking for "const {" after the parentheses leaves out a call such as CBase::GetMessageMap()
    // inside a table.
    static const std::regex mapDefinition(R"((\w+)::GetMessageMap\s*\(\s*\)\s*const\s*\{)");
    static const std::regex entry(R"(&\s*(\w+)\s*::\s*(\w+))");
    std::map<std::string, std::set<std::string>> handlers;
    for (std::sregex_iterator it(code.begin(), code.end(), mapDefinition), end; it != end; ++it) {
        // The pattern ends with the brace, so the last matched character is where the block opens.
        const size_t open = static_cast<size_t>(it->position(0) + it->length(0)) - 1;
        const std::string table = code.substr(open, BlockEnd(code, open) - open);
        for (std::sregex_iterator e(table.begin(), table.end(), entry); e != end; ++e)
            if (IsHandlerName((*e)[2]))
                handlers[(*e)[1]].insert((*e)[2]);
    }
    return handlers;
}

// Whether the name at `pos` of `code` is called on this object: not named
// through a class (`Base::OnSize`), an address (`&C::OnX`) or another object.
bool IsOwnCall(const std::string& code, size_t pos)
{
    if (pos >= 6 && code.compare(pos - 6, 6, "this->") == 0)
        return true;
    size_t before = pos;
    while (before > 0 && (code[before - 1] == ' ' || code[before - 1] == '\t'))
        --before;
    if (before == 0)
        return true;
    const char c = code[before - 1];
    // Two characters decide. "Base::OnGo" and "child->OnGo" are turned away, while "case 1:
    // OnGo()" and "a > OnGo()" have a single ':' or '>' and count as calls on this object.
    const bool pair = before >= 2 && code[before - 2] == (c == ':' ? ':' : '-');
    if ((c == ':' || c == '>') && pair)
        return false; // named through a class, or another object's
    return !(IsWordChar(c) || c == '&' || c == '.' || c == '~');
}

} // namespace

std::set<std::string> StandardHandlersIn(const std::string& windowHeader)
{
    // The characters allowed between "virtual" and the name include no ';' or '(', so a match
    // cannot run from one declaration into the next.
    static const std::regex declaration(R"(\bvirtual\s+[\w\s\*&]*?\b(On[A-Z]\w*)\s*\()");
    const std::string code = CodeOf(windowHeader);
    std::set<std::string> names;
    for (std::sregex_iterator it(code.begin(), code.end(), declaration), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

std::vector<HandlerCall> FindHandlerCalls(const std::string& file, const std::string& text,
                                          const std::set<std::string>& standard)
{
    // No ';' or brace may stand between the name and the opening brace, so a statement like
    // "CBase::OnTimer(id);" is not taken for a definition.
    static const std::regex definition(R"(\b(\w+)::(~?\w+)\s*\([^;{}]*\)[^;{}]*\{)");
    static const std::regex call(R"(\b(On[A-Z]\w*)\s*\()");
    const std::string code = CodeOf(text);
    const auto tables = TableHandlersOf(code);
    std::vector<HandlerCall> calls;
    std::set<std::pair<int, std::string>> seen;
    for (std::sregex_iterator it(code.begin(), code.end(), definition), end; it != end; ++it) {
        const std::string owner = (*it)[1];
        const auto table = tables.find(owner);
        const size_t open = static_cast<size_t>(it->position(0) + it->length(0)) - 1;
        const size_t close = BlockEnd(code, open);
        for (std::sregex_iterator c(code.begin() + static_cast<std::ptrdiff_t>(open),
                                    code.begin() + static_cast<std::ptrdiff_t>(close), call);
             c != end; ++c) {
            const std::string name = (*c)[1];
            // The inner search starts at the body's brace and its positions count from there, so
            // `open` is added to get a place in the whole text.
            const size_t pos = open + static_cast<size_t>(c->position(1));
            const bool inTable = table != tables.end() && table->second.count(name) != 0;
            if ((!inTable && standard.count(name) == 0) || !IsOwnCall(code, pos))
                continue;
            const int line = LineAt(code, pos);
            // An "if (CBase::Ready()) {" inside a body also matches the definition pattern, and
            // its block is then searched a second time. The first find is kept, with the enclosing
            // method as caller. Two calls of one handler on one line are reported once as well.
            if (seen.insert({line, name}).second)
                calls.push_back({file, line, owner + "::" + std::string((*it)[2]), name});
        }
    }
    return calls;
}

std::vector<HandlerCall> CheckHandlerCalls(const fs::path& root)
{
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // A file that cannot be opened reads as empty text, so if the header moves, this path must
    // follow or no standard handler is known.
    const std::set<std::string> standard = StandardHandlersIn(read(root / "src/platform/ui/CWnd.h"));
    std::vector<HandlerCall> calls;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string file = fs::relative(entry.path(), root).generic_string();
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp" || file.rfind("src/platform/", 0) == 0)
            continue;
        for (HandlerCall& found : FindHandlerCalls(file, read(entry.path()), standard))
            calls.push_back(std::move(found));
    }
    // The directory walk has no fixed order, so the calls are sorted to keep reports alike.
    std::sort(calls.begin(), calls.end(),
              [](const HandlerCall& a, const HandlerCall& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    return calls;
}
