/*
 * Builds a disc's dictionary from a WordNet directory: the definition text, an index in blocks
 * that leads from a key to its place in the text, and a master index with one record for each
 * block. WriteDictionary drives it: the lexicon and the irregular forms are read, laid out in
 * memory by FormatDictionary and then written. Headwords, forms and their base words all go
 * through DictionaryKey, so they meet only as long as they share its rules. The offsets in the
 * index count bytes of the definition text, so the files belong together and must come from the
 * same run.
 */
#include "mkdisc/DictionaryWriter.h"

#include "mkdisc/ByteWriter.h"
#include "mkdisc/OpenData.h"
#include "mkdisc/ProgramFiles.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace mkdisc {

namespace {

// The codes from 0xB3 to 0xFF lie outside the range PlainText lets through, so no byte of the
// lexicon's text can be taken for one of them.
constexpr char kEntryStart = static_cast<char>(0xBD);
constexpr char kBoldCode = static_cast<char>(0xB3);
constexpr char kPlainCode = static_cast<char>(0xB4);
constexpr char kItalicCode = static_cast<char>(0xB6);
constexpr char kHeadwordEnd = static_cast<char>(0xBF);
constexpr char kEntryEnd = static_cast<char>(0xCA);
constexpr char kWordBreak = static_cast<char>(0xFF);
constexpr char kEndOfFile = 0x1A;
constexpr std::size_t kIndexBlockSize = 512;
// A key's length is stored in one byte, and 127 fits even where char is signed. The longest index
// record is then 127 + 6 = 133 bytes, well within a block.
constexpr std::size_t kLongestKey = 127;
constexpr std::size_t kLongestLine = 2047;
// With the byte for the shared length before it, each master record is 1 + 5 = 6 bytes long.
constexpr std::size_t kMasterTail = 5;

struct PartOfSpeech {
    const char* file;  // data.<file> and index.<file>
    const char* name;  // as the entry shows it
};
// The order matters: it is the order of the parts inside an entry, the index into the vectors of
// ReadWordNetDictionary, and the order in which the exception files are read.
constexpr PartOfSpeech kParts[] = {
    {"noun", "noun"}, {"verb", "verb"}, {"adj", "adjective"}, {"adv", "adverb"}};

struct Sense {
    std::vector<std::string> words;
    std::string definition;
    std::vector<std::string> examples;
};

// Plain ASCII text: bytes that the entry codes use, and every other byte
// outside printable ASCII, become '?'.
std::string PlainText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte >= 0x20 && byte < 0x7F ? c : '?';
    }
    return out;
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" ;");
    if (first == std::string::npos)
        return {};
    // The carriage return is cut at the end only, where a line with a CRLF ending leaves it.
    const std::size_t last = text.find_last_not_of(" ;\r");
    return text.substr(first, last - first + 1);
}

// The gloss splits into the definition and the quoted examples after it.
void SplitGloss(const std::string& gloss, Sense& sense)
{
    // The first semicolon followed by a quote ends the definition: a tame animal; "he has a dog"
    // gives "a tame animal" and the example "he has a dog". Quotes inside the definition without
    // that semicolon do not split it.
    std::size_t quote = gloss.find("; \"");
    // A gloss that opens with a quote has examples only, and its definition stays empty.
    if (quote == std::string::npos && !gloss.empty() && gloss[0] == '"')
        quote = 0;
    sense.definition = PlainText(Trim(gloss.substr(0, quote)));
    while (quote != std::string::npos) {
        const std::size_t open = gloss.find('"', quote);
        if (open == std::string::npos)
            break;
        const std::size_t close = gloss.find('"', open + 1);
        if (close == std::string::npos)
            break;
        sense.examples.push_back(PlainText(gloss.substr(open + 1, close - open - 1)));
        // The search goes on from the closing quote, so whatever stands between it and the next
        // separator is left out.
        quote = gloss.find("; \"", close);
    }
}

std::string WithSpaces(std::string word)
{
    std::replace(word.begin(), word.end(), '_', ' ');
    return word;
}

// The synsets of one data file by their offset.
std::unordered_map<std::uint32_t, Sense> ReadSenses(const std::filesystem::path& path)
{
    std::unordered_map<std::uint32_t, Sense> senses;
    std::istringstream lines(ReadOpenDataFile(path));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == ' ')
            continue;  // the licence block at the top
        const std::size_t bar = line.find(" | ");
        std::istringstream fields(line.substr(0, bar));
        std::string offset, lexFile, type, wordCount;
        fields >> offset >> lexFile >> type >> wordCount;
        Sense sense;
        // The count is written in hexadecimal, so "0a" means ten words. Each word is followed by a
        // number that is read only to step past it.
        const long words = std::strtol(wordCount.c_str(), nullptr, 16);
        for (long i = 0; i < words; ++i) {
            std::string word, lexId;
            fields >> word >> lexId;
            // "asleep(p)" is cut to "asleep", so that SameWord can match it with the lemma.
            const std::size_t marker = word.find('(');  // adjective markers such as (p)
            sense.words.push_back(PlainText(WithSpaces(marker == std::string::npos ? word : word.substr(0, marker))));
        }
        if (bar != std::string::npos)
            SplitGloss(line.substr(bar + 3), sense);
        // A line that ran out of fields is dropped whole. The check also makes sure that offset
        // holds some text before stoul, which throws on an empty string.
        if (!fields.fail())
            senses.emplace(static_cast<std::uint32_t>(std::stoul(offset)), std::move(sense));
    }
    return senses;
}

// One lemma's synsets of one part of speech, most frequent sense first.
struct LemmaSenses {
    std::string lemma;
    // Keys into the map that ReadSenses returns for the same part of speech; an offset means
    // nothing in the map of another part.
    std::vector<std::uint32_t> offsets;
};

std::vector<LemmaSenses> ReadIndex(const std::filesystem::path& path)
{
    std::vector<LemmaSenses> lemmas;
    std::istringstream lines(ReadOpenDataFile(path));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == ' ')
            continue;
        std::istringstream fields(line);
        LemmaSenses entry;
        std::string pos;
        int synsets = 0, pointers = 0, senseCount = 0, tagged = 0;
        fields >> entry.lemma >> pos >> synsets >> pointers;
        // The symbols are not used, but each must be read, or the counts and offsets after them
        // would be taken from the wrong fields.
        for (int i = 0; i < pointers; ++i) {
            std::string symbol;
            fields >> symbol;
        }
        fields >> senseCount >> tagged;
        for (int i = 0; i < synsets; ++i) {
            std::string offset;
            fields >> offset;
            if (!fields.fail())
                entry.offsets.push_back(static_cast<std::uint32_t>(std::stoul(offset)));
        }
        // A line with fewer offsets than it announces is dropped whole, even if some of them were
        // read.
        if (!fields.fail() && !entry.offsets.empty()) {
            entry.lemma = PlainText(WithSpaces(entry.lemma));
            lemmas.push_back(std::move(entry));
        }
    }
    return lemmas;
}

bool SameWord(const std::string& a, const std::string& b)
{
    // The sizes are compared first because equal walks as far into b as a is long.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Bounded(std::string line)
{
    // The codes count towards the limit too. FormatDictionary adds a newline, so a full line takes
    // 2048 bytes in the file.
    if (line.size() > kLongestLine)
        line.resize(kLongestLine);
    return line;
}

// The senses of one part of speech as entry lines.
void AddPartLines(const char* partName, const std::string& lemma, const std::vector<const Sense*>& senses,
                  std::vector<std::string>& lines)
{
    lines.push_back(std::string(1, kItalicCode) + partName + kPlainCode);
    // Numbering starts again at 1 for each part of speech.
    int number = 0;
    for (const Sense* sense : senses) {
        std::string line(1, kBoldCode);
        line += std::to_string(++number);
        line += '.';
        line += kPlainCode;
        line += ' ';
        line += sense->definition;
        for (const std::string& example : sense->examples) {
            line += "; ";
            line += kItalicCode;
            line += '"';
            line += example;
            line += '"';
            line += kPlainCode;
        }
        lines.push_back(Bounded(line));
        std::string synonyms;
        std::vector<std::string> listed;
        for (const std::string& word : sense->words) {
            // The headword is left out whatever its capitals, while repeats among the synonyms are
            // found by exact spelling. For the lemma "dog", the words "dog" and "domestic dog"
            // leave only "domestic dog".
            if (SameWord(word, lemma) || std::find(listed.begin(), listed.end(), word) != listed.end())
                continue;
            listed.push_back(word);
            synonyms += (synonyms.empty() ? "" : ", ") + word;
        }
        if (!synonyms.empty())
            lines.push_back(Bounded(std::string("\t") + kItalicCode + "Synonyms:" + kPlainCode + " " + synonyms));
    }
}

std::size_t SharedLength(const std::string& a, const std::string& b)
{
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

} // namespace

// Keeps ASCII letters and digits, in capitals, and drops the rest: "hot dog" becomes "HOTDOG".
// Different headwords can share a key, as "re-form" and "reform" do, so a key does not identify an
// entry. A word of punctuation alone gives an empty key, which callers have to skip.
std::string DictionaryKey(const std::string& headword)
{
    std::string key;
    for (const char c : headword) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) && byte < 0x80)
            key += static_cast<char>(std::toupper(byte));
    }
    if (key.size() > kLongestKey)
        key.resize(kLongestKey);
    return key;
}

// Lays out the text first, since the indexes need its offsets, then adds the irregular forms to
// the index, sorts it and cuts it into blocks. The text keeps the order in which the entries are
// given.
DictionaryFiles FormatDictionary(const std::vector<DictionaryEntry>& sortedEntries,
                                 const std::vector<IrregularForm>& forms)
{
    DictionaryFiles files;
    struct IndexEntry {
        std::string key;
        std::uint32_t offset = 0;
    };
    std::vector<IndexEntry> index;
    std::unordered_map<std::string, std::uint32_t> offsetOf;  // of each key's first entry
    for (const DictionaryEntry& entry : sortedEntries) {
        if (entry.key.empty())
            continue;
        // Taken before the entry's lines are appended, so it points at the first byte of its
        // headword line; the first entry has offset 0.
        const auto offset = static_cast<std::uint32_t>(files.definitions.size());
        for (const std::string& line : entry.lines)
            files.definitions += line + "\n";
        files.definitions += std::string(1, kEntryEnd) + "\n";
        const std::string key = entry.key.substr(0, kLongestKey);
        index.push_back({key, offset});
        // emplace keeps the value already there, so of several entries with one key the first is
        // the one that forms lead to. All of them still get their own index record.
        offsetOf.emplace(key, offset);
    }
    files.definitions += kEndOfFile;

    std::unordered_map<std::string, std::uint32_t> formOffsets;
    for (const IrregularForm& form : forms) {
        const std::string key = form.key.substr(0, kLongestKey);
        // A form spelled like a headword needs no record, as its key already leads to an entry. Of
        // equal forms, the first that finds a base is kept.
        if (key.empty() || offsetOf.count(key) != 0 || formOffsets.count(key) != 0)
            continue;
        // Bases are tried in turn until one has an entry: "WENT" gets the offset of "GO" and adds
        // no text of its own. A form without such a base is left out.
        for (const std::string& base : form.baseKeys)
            if (const auto it = offsetOf.find(base.substr(0, kLongestKey)); it != offsetOf.end()) {
                formOffsets.emplace(key, it->second);
                index.push_back({key, it->second});
                break;
            }
    }
    files.irregularForms = formOffsets.size();
    // The headwords' entries are in key order already; the forms go among them.
    std::stable_sort(index.begin(), index.end(),
                     [](const IndexEntry& a, const IndexEntry& b) { return a.key < b.key; });

    std::string block;
    std::string lastKeyOfBlock;
    std::string previousMaster;  // the rebuilt key of the record before
    auto closeBlock = [&] {
        // Keeps an empty dictionary from producing a block of zeros and a master record for it.
        if (block.empty())
            return;
        // Padding to the full size puts block n at byte 512 * n, and its master record at byte 6 *
        // n.
        block.resize(kIndexBlockSize, '\0');
        files.entryIndex += block;
        block.clear();
        // The record's key is the block's last key, cut after the part it
        // shares with the record before and five characters more.
        std::size_t shared = std::min(SharedLength(lastKeyOfBlock, previousMaster), lastKeyOfBlock.size());
        shared = std::min<std::size_t>(shared, 190);
        // If the record before rebuilds to "HOUSE" and this block ends with "HOUSEKEEPER", the
        // shared length is 5 and the tail "KEEPE". A following block that ends with "HOUSEWIFE"
        // shares 5 again and stores "WIFE" and one zero byte.
        std::string tail = lastKeyOfBlock.substr(shared, kMasterTail);
        files.masterIndex += static_cast<char>(shared);
        files.masterIndex += tail;
        files.masterIndex.append(kMasterTail - tail.size(), '\0');
        // The next record must be compared with the cut key, "HOUSEKEEPE" in that example, because
        // the full key cannot be rebuilt from the master index.
        previousMaster = lastKeyOfBlock.substr(0, shared) + tail;
    };
    for (const IndexEntry& entry : index) {
        // The 6 bytes are the offset's four, the length byte and the closing zero, so "DOG" takes
        // 9. A record that would not fit opens a new block, and none is split between two.
        if (block.size() + entry.key.size() + 6 > kIndexBlockSize)
            closeBlock();
        AppendU32(block, entry.offset);
        block += static_cast<char>(entry.key.size());
        block += entry.key;
        block += '\0';
        // Set only after the call to closeBlock above, which needs the last key of the block it
        // closes and not the key that did not fit.
        lastKeyOfBlock = entry.key;
    }
    // The last block is still open when the loop ends.
    closeBlock();
    return files;
}

std::vector<IrregularForm> ReadIrregularForms(const std::filesystem::path& wordnetDir)
{
    std::vector<IrregularForm> forms;
    std::unordered_set<std::string> seen;
    for (const PartOfSpeech& part : kParts) {
        const std::filesystem::path path = wordnetDir / (std::string(part.file) + ".exc");
        // With an error code exists does not throw, and a part without an exception file is passed
        // over.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
            continue;
        std::istringstream lines(ReadOpenDataFile(path));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string word;
            if (!(fields >> word))
                continue;
            // The first word of a line is the form and the others are its bases: "geese goose"
            // gives the key "GEESE" with the base "GOOSE".
            IrregularForm form{DictionaryKey(WithSpaces(word)), {}};
            while (fields >> word)
                form.baseKeys.push_back(DictionaryKey(WithSpaces(word)));
            // The set spans the files of all parts, so a form listed for both nouns and verbs
            // keeps its noun bases.
            if (form.key.empty() || form.baseKeys.empty() || seen.count(form.key) != 0)
                continue;
            seen.insert(form.key);
            forms.push_back(std::move(form));
        }
    }
    return forms;
}

// Gathers each lemma's senses from all parts of speech into one entry, then sorts the entries by
// key.
std::vector<DictionaryEntry> ReadWordNetDictionary(const std::filesystem::path& wordnetDir)
{
    // Lemma (lower case) -> part index -> offsets, in the order of the parts.
    std::map<std::string, std::vector<std::vector<std::uint32_t>>> lemmas;
    // Must stay unchanged once the entries are being built, because found holds pointers into
    // these maps. The finished entries hold text of their own.
    std::vector<std::unordered_map<std::uint32_t, Sense>> senses;
    for (std::size_t part = 0; part < std::size(kParts); ++part) {
        senses.push_back(ReadSenses(wordnetDir / (std::string("data.") + kParts[part].file)));
        for (LemmaSenses& entry : ReadIndex(wordnetDir / (std::string("index.") + kParts[part].file))) {
            auto& parts = lemmas[entry.lemma];
            // Gives every lemma one slot for each part; slots filled earlier keep their offsets,
            // and a part that lacks the lemma stays empty.
            parts.resize(std::size(kParts));
            parts[part] = std::move(entry.offsets);
        }
    }
    std::vector<DictionaryEntry> entries;
    entries.reserve(lemmas.size());
    for (const auto& [lemma, parts] : lemmas) {
        DictionaryEntry entry;
        entry.key = DictionaryKey(lemma);
        if (entry.key.empty())
            continue;
        // The headword as the lexicon spells it (capitals of names kept).
        std::string headword = lemma;
        std::vector<std::vector<const Sense*>> found(std::size(kParts));
        for (std::size_t part = 0; part < parts.size(); ++part)
            for (const std::uint32_t offset : parts[part])
                if (auto it = senses[part].find(offset); it != senses[part].end()) {
                    found[part].push_back(&it->second);
                    // Open to change only while the spelling still equals the lemma: "paris"
                    // becomes "Paris" at the first synset that writes it so, and later synsets
                    // leave it alone.
                    if (headword == lemma)
                        for (const std::string& word : it->second.words)
                            if (SameWord(word, lemma))
                                headword = word;
                }
        std::string first(1, kEntryStart);
        first += kBoldCode;
        for (const char c : headword)
            first += c == ' ' ? kWordBreak : c;
        first += kHeadwordEnd;
        first += kPlainCode;
        entry.lines.push_back(first);
        for (std::size_t part = 0; part < found.size(); ++part)
            if (!found[part].empty())
                AddPartLines(kParts[part].name, lemma, found[part], entry.lines);
        // The headword line is always there, so more than one line means that some part had
        // senses. A lemma without any gets no entry.
        if (entry.lines.size() > 1)
            entries.push_back(std::move(entry));
    }
    // The map's order is not the order of keys: "hot dog" comes before "hotbed" there, but
    // "HOTDOG" after "HOTBED". Entries with equal keys stay in lemma order, which settles the one
    // that irregular forms lead to.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DictionaryEntry& a, const DictionaryEntry& b) { return a.key < b.key; });
    return entries;
}

void WriteDictionary(const std::filesystem::path& wordnetDir, const std::filesystem::path& discOne,
                     std::ostream& log)
{
    const std::vector<DictionaryEntry> entries = ReadWordNetDictionary(wordnetDir);
    // Everything is read and laid out before the first write, so an exception up to this point
    // leaves the files on the disc as they were.
    const DictionaryFiles files = FormatDictionary(entries, ReadIrregularForms(wordnetDir));
    WriteFileAtomically(discOne / "DICTDEFS.ROM", files.definitions);
    WriteFileAtomically(discOne / "DICMAIN.NDX", files.entryIndex);
    WriteFileAtomically(discOne / "DICMSTR.NDX", files.masterIndex);
    // The division drops the remainder, so 1500 bytes are logged as 1 KB.
    log << "mkdisc: dictionary of " << entries.size() << " headwords and " << files.irregularForms
        << " irregular forms (" << files.definitions.size() / 1024 << " KB of text)\n";
}

}  // namespace mkdisc
