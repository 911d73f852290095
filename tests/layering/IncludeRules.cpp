/*
 * Reads the list of libraries and checks two things against it. CheckIncludes walks the sources,
 * finds the library that owns each file and the one that owns the file an include names, and asks
 * Tree::MayUse whether the first may use the second. CheckFolderOrder needs no sources: it turns
 * the libraries' uses into uses between folders and reports those that form a circle. ReadLayers
 * throws on a bad list, while the two checks return what they find.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Folds "src/a/../b/x.h" to "src/b/x.h" and uses '/' throughout, since ownership is decided by
// comparing path texts. The disk is not consulted.
std::string Generic(const fs::path& path)
{
    return path.lexically_normal().generic_string();
}

// A folder counts as within itself. The '/' check keeps "src/shellext" out of "src/shell".
bool Within(const std::string& path, const std::string& folder)
{
    return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                              path[folder.size()] == '/');
}

// "src/shell" and "tools/shell" both give "tests/shell"; a folder already under tests stays as it
// is.
std::string TestFolderOf(const std::string& folder)
{
    if (Within(folder, "tests"))
        return folder;
    for (const char* prefix : {"src/", "tools/"})
        if (folder.rfind(prefix, 0) == 0)
            return "tests/" + folder.substr(std::string(prefix).size());
    return "tests/" + folder;
}

// Who owns a file: the library, and whether the file is one of its tests.
struct Owner {
    const Layer* layer = nullptr;
    bool test = false;
};

// Keeps pointers into the list of layers it was built from, so that list must outlive the tree and
// must not change meanwhile.
class Tree {
public:
    Tree(fs::path root, const std::vector<Layer>& layers) : m_root(std::move(root))
    {
        for (const Layer& layer : layers)
            m_byName[layer.library] = &layer;
        for (const Layer& layer : layers)
            for (const std::string& folder : layer.folders) {
                m_folders.push_back({folder, Owner{&layer, Within(folder, "tests")}});
                // The matching test folder is added without being listed, so a library's tests are
                // owned by it but marked as tests.
                if (!Within(folder, "tests"))
                    m_folders.push_back({TestFolderOf(folder), Owner{&layer, true}});
            }
    }

    // The owner of the longest folder that is a prefix of the file's path.
    Owner OwnerOf(const std::string& file) const
    {
        Owner best;
        size_t bestLength = 0;
        for (const auto& [folder, owner] : m_folders)
            if (Within(file, folder) && folder.size() >= bestLength) {
                best = owner;
                bestLength = folder.size();
            }
        return best;
    }

    // The file a quoted include names: beside the including file, else
    // under one of the include roots. Empty when none exists (a generated
    // header).
    std::string Resolve(const std::string& file, const std::string& include) const
    {
        // The including file's own folder goes first, as a compiler does for quoted includes, so a
        // header there hides one of the same name under a root.
        const fs::path beside = fs::path(file).parent_path() / include;
        if (fs::exists(m_root / beside))
            return Generic(beside);
        for (const char* base : {"src", "tests", "tools"})
            if (fs::exists(m_root / base / include))
                return Generic(fs::path(base) / include);
        return {};
    }

    // Whether a file of `owner` may include a file of `used`: its own
    // library's (a library's code not its tests'), those its library may
    // use, and for tests also the test-only libraries.
    bool MayUse(const Owner& owner, const Owner& used) const
    {
        // An unowned target is allowed. Within one library just one case is refused, code
        // including its own tests.
        if (!used.layer || used.layer == owner.layer)
            return !used.test || owner.test || used.layer == nullptr;
        // A test passes this point, but it still needs the other library among its uses to include
        // that library's tests.
        if (used.test && !owner.test)
            return false;
        if (used.layer->testOnly && !owner.layer->testOnly && !owner.test)
            return false;
        if (owner.layer->uses.count(used.layer->library))
            return true;
        return owner.test && used.layer->testOnly;
    }

    const fs::path& Root() const { return m_root; }

private:
    fs::path m_root;
    std::map<std::string, const Layer*> m_byName;
    std::vector<std::pair<std::string, Owner>> m_folders;
};

bool IsSourceFile(const fs::path& path)
{
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

} // namespace

// A line holds the library's name, its folders joined by commas without spaces, then the words
// "Qt", "test-only" or libraries from earlier lines. Since a library can use just those before it,
// the uses can form no circle.
std::vector<Layer> ReadLayers(std::istream& in)
{
    std::vector<Layer> layers;
    std::set<std::string> listed;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        const size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#')
            continue;
        std::istringstream words(text);
        Layer layer;
        std::string folders;
        words >> layer.library >> folders;
        // For "a,b" the pieces start at 0 and 2, and a start of 4 ends the loop. Empty pieces, as
        // in "a,,b", are skipped, and a missing field leaves the list empty for the check below.
        for (size_t start = 0; start <= folders.size();) {
            const size_t comma = std::min(folders.find(',', start), folders.size());
            if (comma > start)
                layer.folders.push_back(folders.substr(start, comma - start));
            start = comma + 1;
        }
        if (layer.folders.empty() || std::count(layer.folders.begin(), layer.folders.end(), "-"))
            throw std::runtime_error("line " + std::to_string(number) + ": " + layer.library +
                                     " has no folder of its own, so no file could be checked as its");
        for (std::string word; words >> word;) {
            if (word == "Qt")
                layer.qt = true;
            else if (word == "test-only")
                layer.testOnly = true;
            else if (!listed.count(word))
                throw std::runtime_error("line " + std::to_string(number) + ": " + layer.library + " uses " + word +
                                         ", which is not listed before it");
            else
                layer.uses.insert(word);
        }
        // The name is added after its uses are read, so a library that lists itself is refused.
        listed.insert(layer.library);
        layers.push_back(std::move(layer));
    }
    return layers;
}

std::vector<IncludeViolation> CheckIncludes(const fs::path& root, const std::vector<Layer>& layers)
{
    const Tree tree(root, layers);
    // The '#' must be the first thing on the line after blanks, so an include behind "//" is not
    // matched.
    const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<IncludeViolation> violations;
    for (const char* top : {"src", "tools", "tests"}) {
        if (!fs::is_directory(root / top))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || !IsSourceFile(entry.path()))
                continue;
            const std::string file = Generic(fs::relative(entry.path(), root));
            const Owner owner = tree.OwnerOf(file);
            if (!owner.layer) {
                if (Within(file, "src"))
                    violations.push_back({file, 0, "", "belongs to no library of cmake/layers.txt"});
                continue;
            }
            std::ifstream in(entry.path());
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                std::smatch match;
                if (!std::regex_search(text, match, includeLine))
                    continue;
                const std::string name = match[2];
                if (match[1] == "<") {
                    // "QWidget" matches by its capital second letter and "QtCore/QString" by its
                    // start. Other headers in angle brackets are not checked.
                    if ((name.size() > 1 && name[0] == 'Q' && std::isupper(static_cast<unsigned char>(name[1]))) ||
                        name.rfind("Qt", 0) == 0) {
                        if (!owner.layer->qt)
                            violations.push_back({file, number, name, "Qt header outside the platform"});
                    }
                    continue;
                }
                const std::string target = tree.Resolve(file, name);
                if (target.empty())
                    continue;
                const Owner used = tree.OwnerOf(target);
                if (!tree.MayUse(owner, used))
                    violations.push_back({file, number, name,
                                          owner.layer->library + (owner.test ? " (tests)" : "") + " may not use " +
                                              (used.layer ? used.layer->library : std::string("?")) +
                                              (used.test ? " (tests)" : "")});
            }
        }
    }
    return violations;
}

namespace {

// A use of one folder by another side by side with it, and the libraries'
// use it comes from.
struct FolderUse {
    std::string from;
    std::string to;
    std::string why;
};

// The two folders side by side under the nearest folder that holds both
// (src/shell and src/annotations for src/shell and src/annotations/rules);
// neither may lie inside the other.
std::pair<std::string, std::string> SideBySide(const std::string& first, const std::string& second)
{
    const fs::path a(first);
    const fs::path b(second);
    auto inA = a.begin();
    auto inB = b.begin();
    fs::path common;
    for (; *inA == *inB; ++inA, ++inB)
        common /= *inA;
    return {Generic(common / *inA), Generic(common / *inB)};
}

// Follows the uses from `from`, however many steps it takes. `seen` lets each folder be opened
// once, so the search ends even when the uses run in a circle.
bool Reaches(const std::vector<FolderUse>& uses, const std::string& from, const std::string& to)
{
    std::set<std::string> seen{from};
    std::vector<std::string> open{from};
    while (!open.empty()) {
        const std::string folder = open.back();
        open.pop_back();
        if (folder == to)
            return true;
        for (const FolderUse& use : uses)
            if (use.from == folder && seen.insert(use.to).second)
                open.push_back(use.to);
    }
    return false;
}

} // namespace

// Libraries without a circle can still give folders with one. If src/shell uses src/article/rules,
// and src/article uses src/shell, the first becomes src/shell to src/article and the second leads
// straight back, so both are reported.
std::vector<std::string> CheckFolderOrder(const std::vector<Layer>& layers)
{
    std::map<std::string, const Layer*> byName;
    for (const Layer& layer : layers)
        byName[layer.library] = &layer;
    std::vector<FolderUse> uses;
    std::vector<std::string> faults;
    for (const Layer& layer : layers)
        for (const std::string& usedName : layer.uses)
            for (const std::string& folder : layer.folders)
                for (const std::string& usedFolder : byName.at(usedName)->folders) {
                    // A folder may use what lies inside it, as src/shell does with
                    // src/shell/rules, and libraries may share one folder.
                    if (Within(usedFolder, folder))
                        continue;
                    const std::string why =
                        layer.library + " (" + folder + ") uses " + usedName + " (" + usedFolder + ")";
                    // The opposite direction, an inner folder using the one around it, is a fault
                    // by itself. It adds no use, because SideBySide cannot part such a pair.
                    if (Within(folder, usedFolder)) {
                        faults.push_back(why + ", whose folder holds its own");
                        continue;
                    }
                    const auto [from, to] = SideBySide(folder, usedFolder);
                    uses.push_back({from, to, why});
                }
    // This runs after all uses are gathered, since the way back may come from a library later in
    // the list.
    for (const FolderUse& use : uses)
        if (Reaches(uses, use.to, use.from))
            faults.push_back(use.why + ", but " + use.to + " reaches back to " + use.from +
                             ": give one of them a folder of its own");
    return faults;
}
