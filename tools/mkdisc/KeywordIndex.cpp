/*
 * Builds the files of a keyword search from articles. AddArticle notes each article and table as
 * an item and passes their text to AddText, which splits it into words and collects the
 * occurrences under normalised keys. Write, to be called once the articles are in, numbers the
 * items and writes the title links, the occurrence list, and keyword pages with a master index,
 * both forwards and spelled backwards. Both sets of pages point into the one occurrence list by
 * running number, so the order in which it is written must match the numbers handed out.
 */
#include "mkdisc/KeywordIndex.h"

#include "mkdisc/ByteWriter.h"
#include "mkdisc/CodePage.h"
#include "mkdisc/Table.h"
#include "mkdisc/ProgramFiles.h"

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>

namespace mkdisc {
namespace {

constexpr std::size_t kPageBytes = 1024;
// A record takes at least eight bytes besides its text, so a page filled this far is closed.
constexpr std::size_t kPageEnd = 1016;
// Every eighth master key is stored with nothing shared, so it can be decoded without the keys
// before it.
constexpr unsigned kKeyRestart = 8;
// The length occupies the top seven bits of a hit, and 127 is the most they hold.
constexpr std::uint32_t kMaxLength = 127;
// The highest section number, counted from zero, so 220 sections of an article are indexed.
constexpr std::uint32_t kMaxSection = 219;

// Ordinary English words that carry no meaning of their own in a search.
const std::set<std::string>& StopWords()
{
    // In capitals, since they are compared with normalised keys. The set keeps them sorted, which
    // is also their order in DROPWORD.LST.
    static const std::set<std::string> words = {
        "A",    "AN",   "AS",   "AT",    "BE",    "BEEN", "BY",   "FOR",  "FROM", "HAD",   "HAS",  "HAVE",
        "HE",   "HER",  "HIS",  "I",     "IF",    "IN",   "INTO", "IS",   "IT",   "ITS",   "OF",   "ON",
        "ONTO", "SHE",  "SO",   "THAN",  "THAT",  "THE",  "THEIR", "THEM", "THEN", "THERE", "THESE", "THEY",
        "THIS", "THOSE", "TO",  "UPON",  "WAS",   "WERE", "WHICH", "WHO", "WITH", "WOULD",
    };
    return words;
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// As the query does it: "." not after a digit goes, a final "'" or "'s" goes.
std::string Normalise(const std::string& word)
{
    std::string out;
    for (std::size_t k = 0; k < word.size(); ++k) {
        // "U.S" becomes "US", while "3.5" keeps its dot.
        if (word[k] == '.' && !(k > 0 && IsDigit(static_cast<unsigned char>(word[k - 1]))))
            continue;
        out += static_cast<char>(UpperCp1252(static_cast<unsigned char>(word[k])));
    }
    // Runs after upper-casing, so testing for 'S' covers "dog's" too, which becomes "DOG".
    if (!out.empty() && out.back() == '\'')
        out.pop_back();
    else if (out.size() >= 2 && out[out.size() - 2] == '\'' && out.back() == 'S')
        out.resize(out.size() - 2);
    return out;
}

bool EndsSentence(const std::string& text, std::size_t k)
{
    // The mark must stand before a space or the end of the text, so the dot inside "3.5" ends
    // nothing.
    const char c = text[k];
    return (c == '.' || c == '!' || c == '?') && (k + 1 == text.size() || text[k + 1] == ' ');
}

// One occurrence under its item number.
struct Numbered {
    // The item's place in the list from Items, counted from one; not the article's rin.
    std::uint16_t article;
    std::uint32_t hit;
    std::uint32_t position;
};

struct KeywordRecord {
    std::string text;
    // Number of the first occurrence in the occurrence list, counted in entries and not in bytes.
    std::uint32_t first;
    std::uint16_t count;
};

// Keyword pages and their master index: the last keyword of each page,
// shortened to what it shares with the key before plus five characters.
void WritePages(std::vector<KeywordRecord> records, std::string& pages, std::string& master)
{
    // The records of a word that takes more than one stay in file order.
    std::stable_sort(records.begin(), records.end(),
                     [](const KeywordRecord& a, const KeywordRecord& b) { return a.text < b.text; });
    // One entry per page, overwritten by each record added, so that the page's last keyword
    // remains.
    std::vector<std::string> lastWords;
    std::string page;
    for (const KeywordRecord& record : records) {
        // A record is 4 + 2 + 1 bytes, the text and a closing zero, and never crosses a page:
        // "CAT" needs 11 bytes, so with 1015 in use it opens a new page. Closed pages are padded,
        // which puts page n at byte n * 1024.
        if (!page.empty() && (page.size() >= kPageEnd || page.size() + record.text.size() + 8 > kPageBytes)) {
            page.resize(kPageBytes, '\0');
            pages += page;
            page.clear();
        }
        if (page.empty())
            lastWords.emplace_back();
        AppendU32(page, record.first);
        AppendU16(page, record.count);
        // The length has a single byte, so kMaxKeywordLength must not be raised above 255.
        page += static_cast<char>(record.text.size());
        page += record.text;
        page += '\0';
        lastWords.back() = record.text;
    }
    // The last page is padded like the others; without any records there is neither a page nor a
    // master key.
    if (!page.empty()) {
        page.resize(kPageBytes, '\0');
        pages += page;
    }
    master += FrontCodedKeys(lastWords);
}

}  // namespace

std::vector<std::uint16_t> RecordCounts(const std::string& word, std::size_t occurrences)
{
    // Checked before anything is split, so a word over the limit throws and is not shortened. No
    // occurrences at all give an empty list.
    if (occurrences > kMaxWordOccurrences)
        throw std::invalid_argument("the word " + word + " occurs " + std::to_string(occurrences) +
                                    " times, more than the engine reads for one word (" +
                                    std::to_string(kMaxWordOccurrences) + ")");
    std::vector<std::uint16_t> counts;
    for (std::size_t done = 0; done < occurrences;) {
        // Full records come first and the remainder last: with a limit of 100, a count of 250
        // would give 100, 100 and 50. kMaxOccurrences has to fit the 16-bit count.
        const std::size_t count = std::min<std::size_t>(occurrences - done, kMaxOccurrences);
        counts.push_back(static_cast<std::uint16_t>(count));
        done += count;
    }
    return counts;
}

// The key must have been normalised already, as the list holds capitals only.
bool IsStopWord(const std::string& key) { return StopWords().count(key) != 0; }

std::string FrontCodedKeys(const std::vector<std::string>& lastWords)
{
    std::string master;
    std::string previous;
    for (std::size_t k = 0; k < lastWords.size(); ++k) {
        const std::string& word = lastWords[k];
        std::size_t shared = 0;
        if (k % kKeyRestart != 0) {
            while (shared < previous.size() && shared < word.size() && previous[shared] == word[shared])
                ++shared;
        }
        // Each key is six bytes: the number of characters shared with the key before, then up to
        // five more, padded with zeros. After "CASTING", stored as 0 and "CASTI", the word
        // "CASTLE" is stored as 4 and "LE".
        std::array<char, 6> key{};
        key[0] = static_cast<char>(shared);
        for (std::size_t c = 0; c < 5 && shared + c < word.size(); ++c)
            key[1 + c] = word[shared + c];
        master.append(key.data(), key.size());
        // Keeps what a reader can rebuild so far and not the whole word; counting shared
        // characters against the full word would refer to letters that were never stored.
        previous = word.substr(0, std::min(word.size(), shared + 5));
    }
    return master;
}

std::vector<IndexWord> TokeniseParagraph(const std::string& text)
{
    std::vector<IndexWord> words;
    std::uint32_t sentence = 0;
    std::uint32_t word = 0;
    std::size_t k = 0;
    // Gives zero past the end, so the look at the character after next needs no bounds test.
    auto at = [&](std::size_t i) -> unsigned char { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    while (k < text.size()) {
        const unsigned char c = at(k);
        // Reached by marks that no word took in, such as '?' or a dot after a bracket.
        if (EndsSentence(text, k)) {
            ++sentence;
            word = 0;
            ++k;
            continue;
        }
        std::size_t end = k;
        if (IsLetterCp1252(c)) {
            // Inner dots and apostrophes stay with the word, so "U.S." is taken in one piece;
            // closing ones are cut off below.
            while (end < text.size() && (IsLetterCp1252(at(end)) || IsDigit(at(end)) || at(end) == '.' || at(end) == '\''))
                ++end;
        } else if (IsDigit(c)) {
            while (end < text.size()) {
                const unsigned char d = at(end);
                if (IsLetterCp1252(d) || IsDigit(d) || d == '%' || d == '\'')
                    ++end;
                else if ((d == ',' || d == '.' || d == ':' || d == '/') && IsDigit(at(end + 1)))
                    ++end;
                else
                    break;
            }
        } else {
            ++k;
            continue;
        }
        // A word's closing dots and apostrophes are punctuation, except the
        // dots of an abbreviation ("U.S.") that the query drops anyway.
        std::size_t last = end;
        while (last > k && (text[last - 1] == '.' || text[last - 1] == '\''))
            --last;
        const std::string token = text.substr(k, last - k);
        IndexWord entry;
        entry.key = Normalise(token);
        // Offset and length describe the word as written, while the key is for lookup: "Dog's" has
        // length 5 and the key "DOG".
        entry.offset = static_cast<std::uint32_t>(k);
        entry.length = static_cast<std::uint32_t>(last - k);
        entry.sentence = sentence;
        entry.word = word++;
        if (!entry.key.empty())
            words.push_back(entry);
        k = end;
        // A sentence end that the word swallowed ("mat." at a sentence end),
        // unless the word is an abbreviation with dots inside ("U.S.").
        if (end > last && text[end - 1] == '.' && (end == text.size() || text[end] == ' ')
            && token.find('.') == std::string::npos) {
            ++sentence;
            word = 0;
        }
    }
    return words;
}

std::string DateWord(const std::string& text, const IndexWord& word)
{
    // The word as written, not its key: the key of "1990's" (a decade) is
    // the bare digits too.
    const std::string written = text.substr(word.offset, word.length);
    // One to four digits without a leading zero, so std::stoi below can neither fail nor overflow.
    const bool number = !written.empty() && written.size() <= 4 && written[0] != '0'
                        && std::all_of(written.begin(), written.end(),
                                       [](char c) { return IsDigit(static_cast<unsigned char>(c)); });
    if (!number)
        return {};
    // The text must be the one the word was cut from, or the offset may lie beyond its end. Taking
    // rfind at position 0 is a test for a prefix.
    const std::string rest = text.substr(word.offset + word.length, 5);
    // The era is tested before the range of years, so that "44 BC" gives "B44C" although 44 alone
    // would give no date.
    if (rest.rfind(" BC", 0) == 0 || rest.rfind(" B.C", 0) == 0)
        return "B" + written + "C";
    const int year = std::stoi(written);
    // "1990" gives "A1990D"; a bare number below 100 or above 2099 is not taken for a year.
    if (year >= 100 && year <= 2099)
        return "A" + written + "D";
    return {};
}

void KeywordIndexBuilder::AddText(std::uint32_t rin, int table, std::uint32_t part, std::uint32_t partOffset,
                                  std::uint32_t paragraph, const std::string& text)
{
    const std::vector<IndexWord> words = TokeniseParagraph(text);
    for (const IndexWord& word : words) {
        // The word's offset is within its paragraph; adding partOffset makes it count from the
        // start of the section or table.
        const std::uint32_t offset = partOffset + word.offset;
        // Words that would not fit the packed fields are left out here, since an oversized value
        // would spill into its neighbour's bits.
        if (IsStopWord(word.key) || word.key.size() > kMaxKeywordLength || word.length > kMaxLength
            || offset > kMaxHitOffset)
            continue;
        // Bits 0 to 7 hold the part, 8 to 24 the offset and 25 to 31 the length: part 2, offset
        // 100 and length 5 give 2 + 25600 + 167772160 = 167797762.
        const std::uint32_t hit = part | (offset << 8) | (word.length << 25);
        // Word number in bits 0 to 7, sentence in 8 to 13, paragraph in 14 to 23 and part above.
        // With the part highest, comparing two values as numbers gives reading order, on which
        // Write's sort relies. Counters too large are held at their maximum, so distant words can
        // share a position.
        const std::uint32_t position = std::min<std::uint32_t>(word.word, 255)
                                       | (std::min<std::uint32_t>(word.sentence, 63) << 8)
                                       | (std::min(paragraph, kMaxParagraph) << 14) | (part << 24);
        m_words[word.key].push_back({rin, table, hit, position});
        // A year is filed a second time under its date word with the same hit, so both keys lead
        // to the same place.
        const std::string date = DateWord(text, word);
        if (!date.empty())
            m_words[date].push_back({rin, table, hit, position});
    }
}

void KeywordIndexBuilder::AddArticle(const Article& article)
{
    // Table -1 marks the article itself; its negative value also sorts it before its own tables in
    // Items.
    m_articles.push_back({article.rin, -1, 0, article.title});
    const std::size_t sections = std::min<std::size_t>(article.sections.size(), kMaxSection + 1);
    for (std::size_t s = 0; s < sections; ++s) {
        const Section& section = article.sections[s];
        std::uint32_t sectionOffset = 0;
        std::uint32_t paragraph = 0;
        for (const Element& element : section.elements) {
            std::string text;
            for (const TextRun& run : element.runs)
                text += run.text;
            // Compared with the whole mask, so an element counts as hidden only when all bits of
            // kHidden are set.
            const bool hidden = (element.flags & kHidden) == kHidden;
            if (!hidden && !text.empty()) {
                AddText(article.rin, -1, static_cast<std::uint32_t>(s), sectionOffset, paragraph, text);
                ++paragraph;
            }
            // Hidden text still advances the offset, so that hits match the section's complete
            // text, while the paragraph number counts only what was indexed.
            sectionOffset += static_cast<std::uint32_t>(text.size());
        }
    }
    // Tables take the part numbers from kFirstTablePart to 255, the last that fits the part's
    // eight bits.
    const std::size_t tables = std::min<std::size_t>(article.tables.size(), 255 - kFirstTablePart + 1);
    for (std::size_t t = 0; t < tables; ++t) {
        m_articles.push_back({article.rin, static_cast<int>(t), 0, article.tables[t].title});
        // The encoded text is what gets indexed, so offsets count within it and not within the
        // table's separate cells.
        const EncodedTable encoded = EncodeTable(article.tables[t]);
        AddText(article.rin, static_cast<int>(t), kFirstTablePart + static_cast<std::uint32_t>(t), 0, 0, encoded.text);
    }
}

std::vector<IndexItem> KeywordIndexBuilder::Items() const
{
    std::vector<IndexItem> items = m_articles;
    std::stable_sort(items.begin(), items.end(), [](const IndexItem& a, const IndexItem& b) {
        return a.rin != b.rin ? a.rin < b.rin : a.table < b.table;
    });
    // Holds the number, from one, of the latest article. If the first article has two tables, the
    // three items are numbered 1, 2 and 3, and both tables get parent 1; articles keep 0.
    std::uint16_t article = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k].table < 0)
            article = static_cast<std::uint16_t>(k + 1);
        else
            items[k].parent = article;
    }
    return items;
}

std::string FormatTitleLinks(const std::vector<IndexItem>& items)
{
    // An empty record stands first because items count from one; item n is then found at n *
    // kTitleLinkStride.
    std::string out(kTitleLinkStride, '\0');
    for (const IndexItem& item : items) {
        std::string record;
        AppendU32(record, item.rin & 0xFFFFFF);
        AppendU16(record, item.parent);
        // Cuts a long title so that the newline still fits after the six bytes of numbers; shorter
        // records are filled with zeros.
        record += item.title.substr(0, kTitleLinkStride - record.size() - 1);
        record += '\n';
        record.resize(kTitleLinkStride, '\0');
        out += record;
    }
    return out;
}

void KeywordIndexBuilder::Write(const std::filesystem::path& discOne, const std::filesystem::path& programDir,
                                std::ostream& log) const
{
    const std::vector<IndexItem> items = Items();
    // A word may occur in every item, and its list must still hold each.
    if (items.size() > kMaxOccurrences)
        throw std::invalid_argument("the keyword index numbers at most " + std::to_string(kMaxOccurrences) +
                                    " items, what one result holds");
    // Maps each item to its place plus one, the same numbering that Items uses for parents and the
    // title links follow.
    std::map<std::pair<std::uint32_t, int>, std::uint16_t> numbers;
    for (std::size_t k = 0; k < items.size(); ++k)
        numbers[{items[k].rin, items[k].table}] = static_cast<std::uint16_t>(k + 1);
    WriteFileAtomically(programDir / "TITLELNK.DAT", FormatTitleLinks(items));

    std::vector<const std::string*> keys;
    keys.reserve(m_words.size());
    for (const auto& entry : m_words)
        keys.push_back(&entry.first);
    // The pages must be in key order. std::string compares bytes as unsigned, so accented letters
    // come after Z.
    std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });

    std::string occurrences;
    std::vector<KeywordRecord> forward;
    std::vector<KeywordRecord> reverse;
    std::uint32_t index = 0;
    std::size_t split = 0;
    std::vector<Numbered> list;
    std::vector<std::uint16_t> counts;
    for (const std::string* key : keys) {
        list.clear();
        for (const Occurrence& o : m_words.at(*key))
            list.push_back({numbers.at({o.rin, o.table}), o.hit, o.position});
        // By item, then in reading order; occurrences with equal positions stay in the order they
        // were added.
        std::stable_sort(list.begin(), list.end(), [](const Numbered& a, const Numbered& b) {
            return a.article != b.article ? a.article < b.article : a.position < b.position;
        });
        for (const Numbered& o : list) {
            // Ten bytes per occurrence, so the one numbered n starts at byte 10 * n.
            AppendU16(occurrences, o.article);
            AppendU32(occurrences, o.hit);
            AppendU32(occurrences, o.position);
        }
        counts = RecordCounts(*key, list.size());
        if (counts.size() > 1)
            ++split;
        // A word above the limit of one record gets several with the same text, each starting
        // where the last one ended. The reversed record names the same occurrences, so one list
        // serves both files, and words with a common ending stand together in the reversed one.
        for (const std::uint16_t count : counts) {
            forward.push_back({*key, index, count});
            reverse.push_back({std::string(key->rbegin(), key->rend()), index, count});
            index += count;
        }
    }
    std::string pages;
    std::string master;
    WritePages(std::move(forward), pages, master);
    WriteFileAtomically(discOne / "KEYWORD.LST", pages);
    WriteFileAtomically(discOne / "KWMST.NDX", master);
    // Each page has one six-byte key, so 63000 bytes stand for 10500 pages. This only warns; the
    // files are written all the same.
    if (master.size() > 63000)
        log << "mkdisc: the keyword master index has " << master.size() / 6 << " pages, more than the engine holds\n";
    // WritePages appends to both strings, so they must be emptied before the reversed set or its
    // files would begin with the forward one.
    pages.clear();
    master.clear();
    WritePages(std::move(reverse), pages, master);
    WriteFileAtomically(discOne / "KEYWORD.REV", pages);
    WriteFileAtomically(discOne / "REVKWMST.NDX", master);
    WriteFileAtomically(discOne / "OCCURENC.LST", occurrences);
    std::string stops;
    for (const std::string& word : StopWords())
        stops += word + "\r\n";
    WriteFileAtomically(discOne / "DROPWORD.LST", stops);
    log << "mkdisc: keyword index of " << keys.size() << " words and " << index << " occurrences";
    if (split)
        log << " (" << split << " words occur more often than one record counts and take several records)";
    log << "\n";
    if (m_splitSections)
        log << "mkdisc: " << m_splitSections << " sections longer than a hit can address were split, giving "
            << m_addedSections << " more sections\n";
}

}  // namespace mkdisc
