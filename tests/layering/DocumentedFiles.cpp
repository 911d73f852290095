/*
 * Turns the page's headings and table rows into sections, then looks up each source path in them.
 * ReadDocumentedSections expands every row's token into file names at once, so UndocumentedFiles
 * compares plain strings. A file counts as named when a row gives its whole path, in whatever
 * section, or when a folder of a section joined to a name of that same section gives it. For the
 * rest, the longest folder holding the file picks the section the message points to.
 */
#include "DocumentedFiles.h"

#include <algorithm>
#include <regex>

namespace {

std::vector<std::string> Backticked(const std::string& text)
{
    std::vector<std::string> tokens;
    const std::regex token("`([^`]+)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        tokens.push_back((*it)[1]);
    return tokens;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The file names a row's token stands for: "a.h/.cpp" both, a stem both.
std::vector<std::string> NamesOf(const std::string& token)
{
    // This test must come before the one for ".cpp", which the token also ends with. The suffix
    // has 7 characters, so "cbase.h/.cpp" leaves the stem "cbase".
    if (EndsWith(token, ".h/.cpp")) {
        const std::string stem = token.substr(0, token.size() - 7);
        return {stem + ".h", stem + ".cpp"};
    }
    // A header stands for its class's first source too.
    if (EndsWith(token, ".h"))
        return {token, token.substr(0, token.size() - 2) + ".cpp"};
    if (EndsWith(token, ".cpp"))
        return {token};
    return {token + ".h", token + ".cpp"};
}

bool Within(const std::string& path, const std::string& folder)
{
    // The '/' after the folder is checked so that "src/shellext/a.h" is not taken to lie in
    // "src/shell". The folder itself is not within itself.
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

} // namespace

std::vector<DocumentedSection> ReadDocumentedSections(std::istream& in)
{
    std::vector<DocumentedSection> sections;
    for (std::string line; std::getline(in, line);) {
        // A deeper heading such as "### Rules" does not match, so the rows below it still belong
        // to the section above.
        if (line.rfind("## ", 0) == 0) {
            DocumentedSection section;
            section.heading = line;
            for (std::string token : Backticked(line))
                if (token.rfind("src/", 0) == 0) {
                    // Within and the joining with a name both supply the '/', so a folder kept
                    // with its own would match nothing.
                    while (!token.empty() && token.back() == '/')
                        token.pop_back();
                    section.folders.push_back(token);
                }
            sections.push_back(std::move(section));
            continue;
        }
        // Rows above the first section are dropped, which also keeps sections.back() valid below.
        // Heading and divider rows have no backtick after the bar.
        if (sections.empty() || line.rfind("| `", 0) != 0)
            continue;
        // For "| `a.h` | x |" the second bar is at 8, so 7 characters from 1 are taken. Backticks
        // in later cells name classes and must not count as files.
        const std::string firstCell = line.substr(1, line.find('|', 1) - 1);
        for (const std::string& token : Backticked(firstCell))
            for (const std::string& name : NamesOf(token))
                sections.back().names.push_back(name);
    }
    return sections;
}

std::vector<std::string> UndocumentedFiles(const std::vector<std::string>& files,
                                           const std::vector<DocumentedSection>& sections)
{
    std::vector<std::string> messages;
    for (const std::string& file : files) {
        // A row may name a file from the tree's root.
        bool named = std::any_of(sections.begin(), sections.end(), [&file](const DocumentedSection& section) {
            return std::find(section.names.begin(), section.names.end(), file) != section.names.end();
        });
        const DocumentedSection* home = nullptr;
        std::string homeFolder;
        for (const DocumentedSection& section : sections)
            for (const std::string& folder : section.folders) {
                if (!Within(file, folder))
                    continue;
                for (const std::string& name : section.names)
                    named = named || file == folder + "/" + name;
                // The strict comparison leaves the first section in place when two name the same
                // folder.
                if (folder.size() > homeFolder.size()) {
                    home = &section;
                    homeFolder = folder;
                }
            }
        if (named)
            continue;
        if (!home) {
            messages.push_back(file + " stands in no row of docs/architecture.md, and no section names its folder: "
                                      "name the folder in a section's heading and give the file a row there");
            continue;
        }
        // Named from the first of the section's folders that holds it, as the
        // rows write "rules/..." under the subsystem's folder.
        const auto first = std::find_if(home->folders.begin(), home->folders.end(),
                                        [&file](const std::string& folder) { return Within(file, folder); });
        // `first` is valid because home was chosen for a folder that holds the file. The 1 skips
        // the '/': "src/shell/rules/Keys.h" under "src/shell" becomes "rules/Keys.h".
        const std::string name = file.substr(first->size() + 1);
        messages.push_back(file + " stands in no row of docs/architecture.md: add \"| `" + name +
                           "` | class | role |\" to the table of \"" + home->heading + "\"");
    }
    return messages;
}
