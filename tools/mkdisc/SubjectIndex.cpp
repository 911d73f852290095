/*
 * Turns articles into the headings of a subject index and writes them as sorted records in
 * fixed-size blocks, with a second file that holds one key per block. AddArticle collects a main
 * heading for each titled article and cross-references from its other names; Write then has
 * FormatSubjectIndex key, sort and pack them all. SubjectKey decides both the sort order and which
 * names count as the same. Sub-entries store section numbers, so long sections must be split
 * before an article is added.
 */
#include "mkdisc/SubjectIndex.h"

#include "mkdisc/ByteWriter.h"
#include "mkdisc/CodePage.h"
#include "mkdisc/KeywordIndex.h"
#include "mkdisc/ProgramFiles.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <set>

namespace mkdisc {
namespace {

constexpr std::uint8_t kRaise = 0x01;
constexpr std::uint8_t kNotPreferred = 0x02;
constexpr std::uint8_t kMayLead = 0x40;
constexpr std::size_t kRecordHeader = 10;
constexpr std::size_t kMaxRecord = 32767;
constexpr std::size_t kMaxSubEntries = 255;
constexpr std::size_t kMaxSeeAlso = 8;
constexpr char kMarker[] = "%FIRST-REC%";

bool WordEnd(const std::string& t, std::size_t at) { return at >= t.size() || t[at] == ' ' || t[at] == ','; }
bool IsLetter(char c) { return IsLetterCp1252(static_cast<unsigned char>(c)); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A record is its length in two bytes, two zero bytes, the flags, the number of sub-entries, four
// zero bytes, then the key and the heading, each ended by a zero byte, and the sub-entries. The
// length includes its own four leading bytes.
std::string Record(const std::string& key, const SubjectHeading& heading)
{
    std::string body;
    body += static_cast<char>(heading.flags);
    const std::size_t count = std::min(heading.subEntries.size(), kMaxSubEntries);
    body += '\0';  // the count, set below
    AppendU32(body, 0);
    body += key;
    body += '\0';
    body += heading.heading;
    body += '\0';
    std::size_t written = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const SubjectSubEntry& entry = heading.subEntries[k];
        // Four bytes each for link and hit and two single bytes make the 10, and the last 1 is the
        // text's closing zero. The first entry that does not fit ends the list, so those kept are
        // the leading ones in their order.
        if (2 + 2 + body.size() + 10 + entry.text.size() + 1 > kMaxRecord)
            break;
        AppendU32(body, static_cast<std::uint32_t>(entry.link));
        AppendU32(body, entry.hit);
        body += '\0';
        body += static_cast<char>(entry.extra);
        body += entry.text;
        body += '\0';
        ++written;
    }
    // Set only now, because the size limit may have stopped the loop short of count.
    body[1] = static_cast<char>(written);
    std::string record;
    AppendU16(record, static_cast<unsigned>(body.size() + 4));
    AppendU16(record, 0);
    return record + body;
}

// The empty record whose last bytes are the marker the reader looks for.
std::string Filler()
{
    // Six zero bytes stand for the flags, the count and the four bytes after them; the next two
    // end an empty key and an empty heading. With the marker's 11 characters and the 4 leading
    // bytes the record is 23 long.
    std::string body(kRecordHeader - 4, '\0');
    body += '\0';
    body += '\0';
    body += kMarker;
    std::string record;
    AppendU16(record, static_cast<unsigned>(body.size() + 4));
    AppendU16(record, 0);
    return record + body;
}

// Plural forms the endings rule cannot reach from the singular.
std::string IrregularPlural(const std::string& word)
{
    // Phrases and words under four letters get no plural here. The endings are matched in lower
    // case: "cactus" gives "cacti", "knife" gives "knives", "woman" gives "women".
    if (word.find(' ') != std::string::npos || word.size() < 4)
        return {};
    auto ends = [&](const char* tail) {
        const std::size_t n = std::strlen(tail);
        return word.size() > n && word.compare(word.size() - n, n, tail) == 0;
    };
    const std::string stem2 = word.substr(0, word.size() - 2);
    if (ends("us"))
        return stem2 + "i";
    if (ends("um"))
        return stem2 + "a";
    if (ends("fe"))
        return stem2 + "ves";
    if (ends("man"))
        return word.substr(0, word.size() - 3) + "men";
    return {};
}

// Media-note codes of a sub-entry: the reader appends the note to the
// entry's text (", with portrait", ", with pictures and maps" and so on).
enum MediaNote : std::uint8_t {
    kNoNote = 0,
    kWithPortrait = 1,
    kWithPicturesAndMaps = 2,
    kWithPictureAndMap = 3,
    kWithPicturesAndMap = 4,
    kWithPicture = 13,
    kWithPictures = 14,
    kWithMultimedia = 15,
    kWithSound = 16,
    kWithMap = 17,
    kWithMaps = 18,
};

// The note of an article's own entry, from what the article shows: its
// pictures (inline and media), maps, sound pictures and moving media.
std::uint8_t ArticleMediaNote(const Article& article)
{
    std::size_t pictures = article.pictures.size();
    std::size_t maps = 0;
    bool sound = false;
    bool moving = false;
    for (const MediaItem& item : article.media) {
        switch (item.typeLetter) {
        case 'P': ++pictures; break;
        case 'M': ++maps; break;
        case 'S': sound = true; break;
        default: moving = true; break;
        }
    }
    // The order of the tests is the order of precedence: one moving item hides sound, and sound
    // hides pictures and maps. A person with pictures but no map gets the portrait note; with a
    // map as well, the person is treated like any other article. Two pictures and one map give
    // kWithPicturesAndMap.
    if (moving)
        return kWithMultimedia;
    if (sound)
        return kWithSound;
    if (article.person && pictures > 0 && maps == 0)
        return kWithPortrait;
    if (pictures > 0 && maps > 0) {
        if (maps > 1)
            return kWithPicturesAndMaps;
        return pictures > 1 ? kWithPicturesAndMap : kWithPictureAndMap;
    }
    if (maps > 0)
        return maps > 1 ? kWithMaps : kWithMap;
    if (pictures > 0)
        return pictures > 1 ? kWithPictures : kWithPicture;
    return kNoNote;
}

// Takes off leading blanks only; text of nothing but blanks becomes empty.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

// Reduces a heading to the form it is sorted and compared by, in passes that each rely on the one
// before. "The Cat's Countries [tale]" loses its qualifier and is put in capitals, loses the 'S,
// has IES turned into Y, and without its article ends as "CAT COUNTRY". The result can be empty,
// and callers must allow for that.
std::string SubjectKey(const std::string& heading)
{
    std::string t;
    for (char c : heading.substr(0, heading.find('[')))
        t += static_cast<char>(UpperCp1252(static_cast<unsigned char>(c)));
    std::string unquoted;
    for (std::size_t k = 0; k < t.size(); ++k) {
        // A possessive 'S goes as a whole at the end of a word; elsewhere only the apostrophe
        // goes, so "O'CLOCK" becomes "OCLOCK".
        if (k > 0 && t.compare(k, 2, "'S") == 0 && WordEnd(t, k + 2))
            ++k;
        else if (t[k] != '\'')
            unquoted += t[k];
    }
    std::string step;
    for (std::size_t k = 0; k < unquoted.size(); ++k) {
        if (k > 0 && unquoted[k - 1] != ' ' && unquoted.compare(k, 3, "IES") == 0 && WordEnd(unquoted, k + 3)) {
            step += 'Y';
            k += 2;
        } else {
            step += unquoted[k];
        }
    }
    std::string punctuated;
    bool commaKept = false;
    for (std::size_t k = 0; k < step.size(); ++k) {
        const char c = step[k];
        if (c == '-' || c == ' ' || IsLetter(c) || IsDigit(c) || static_cast<unsigned char>(c) >= 0x80) {
            punctuated += c;
        } else if (c == ',' && !commaKept && k + 1 < step.size()) {
            // Only the first comma survives, and it ends up with a blank after it whether or not
            // the heading had one. Later commas, and one at the very end, become blanks.
            commaKept = true;
            punctuated += step[k + 1] == ' ' ? "," : ", ";
        } else if (c == '.' && (k + 1 == step.size()
                                || (IsLetter(step[k + 1]) && (k + 2 >= step.size() || !IsLetter(step[k + 2]))))) {
            // Drops the stop at the end or before a single letter, so "U.S.A." becomes "USA".
            // Before a longer word it turns into a blank, so "ST.LOUIS" becomes "ST LOUIS".
            continue;
        } else {
            punctuated += ' ';
        }
    }
    std::string out;
    for (char c : punctuated)
        if (!(c == ' ' && (out.empty() || out.back() == ' ')))
            out += c;
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    // Comes after the blanks are trimmed, so a heading that is just "A" or "The" keeps its word.
    // One article at most is removed.
    for (const char* article : {"A ", "AN ", "THE "})
        if (out.rfind(article, 0) == 0) {
            out.erase(0, std::strlen(article));
            break;
        }
    return out;
}

// Puts the last word first: "Ludwig van Beethoven" becomes "Beethoven, Ludwig van". A single word
// stays as it is.
std::string InvertedName(const std::string& name)
{
    const std::size_t last = name.rfind(' ');
    if (last == std::string::npos)
        return name;
    return name.substr(last + 1) + ", " + name.substr(0, last);
}

SubjectFiles FormatSubjectIndex(std::vector<SubjectHeading> headings)
{
    struct Keyed {
        std::string key;
        const SubjectHeading* heading;
    };
    // The entries point into headings, which must stay unchanged until the records are written.
    // Headings with an empty key are left out.
    std::vector<Keyed> keyed;
    for (const SubjectHeading& h : headings) {
        std::string key = SubjectKey(h.heading);
        if (!key.empty())
            keyed.push_back({std::move(key), &h});
    }
    // Stable, so headings with equal keys stay in the order they were added.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

    SubjectFiles files;
    std::vector<std::string> lastKeys;
    std::size_t fillerBlock = static_cast<std::size_t>(-1);
    for (const Keyed& k : keyed) {
        std::size_t block = files.records.size() / kSubjectBlockBytes;
        // Puts a filler in front when the next record would start in a block that has not had one.
        if (block != fillerBlock) {
            files.records += Filler();
            fillerBlock = block;
        }
        // Worked out again because the filler may have moved the end of the records into the next
        // block.
        block = files.records.size() / kSubjectBlockBytes;
        // Blocks in which no record starts take over the key before them. If a record starts in
        // block 3 and ends in block 5, block 4 repeats the key of block 3.
        while (lastKeys.size() <= block)
            lastKeys.push_back(lastKeys.empty() ? k.key : lastKeys.back());
        files.records += Record(k.key, *k.heading);
        lastKeys[block] = k.key;
    }
    // Two zero bytes stand where another record would have its length. The padding then fills the
    // last block, so even an index without headings has one whole block.
    files.records += std::string(2, '\0');
    files.records.resize((files.records.size() + kSubjectBlockBytes - 1) / kSubjectBlockBytes * kSubjectBlockBytes,
                         '\0');
    while (lastKeys.size() < files.records.size() / kSubjectBlockBytes)
        lastKeys.push_back(lastKeys.empty() ? std::string() : lastKeys.back());
    files.master = FrontCodedKeys(lastKeys);
    return files;
}

void SubjectIndexBuilder::AddArticle(const Article& article)
{
    if (article.title.empty())
        return;
    SubjectHeading main;
    main.heading = article.person ? InvertedName(article.title) : article.title;
    // Only a title without a qualifier may be moved first: it is the one a
    // search for the bare name means ("Antarctica" the country rather than
    // "Antarctica [continent]" the lexicon's sense, which a search naming
    // its qualifier still brings first).
    const bool qualified = article.title.find('[') != std::string::npos;
    main.flags = (qualified ? 0 : kMayLead) | (article.person ? kRaise : 0);
    // The article's own entry carries its media note, so that it does not
    // read like a second copy of the heading above it.
    main.subEntries.push_back({static_cast<std::int32_t>(article.rin), 0, ArticleMediaNote(article), article.title});
    // Section 0 is reached through the article's own entry, whose hit is 0, so the list starts at
    // 1.
    for (std::size_t s = 1; s < article.sections.size() && s < 200; ++s) {
        const std::string heading = Trimmed(article.sections[s].heading);
        if (!heading.empty())
            main.subEntries.push_back({static_cast<std::int32_t>(article.rin), static_cast<std::uint32_t>(s), 0, heading});
    }
    std::size_t seeAlso = 0;
    for (const RelatedEntry& related : article.related) {
        if (related.heading || related.url.empty() || related.title.empty() || seeAlso == kMaxSeeAlso)
            continue;
        main.subEntries.push_back({kSeeAlsoLink, 0, 0, related.title});
        ++seeAlso;
    }
    const std::string mainKey = SubjectKey(main.heading);
    // Starting with the main key keeps out other names that reduce to the same key as the title,
    // and each name added bars its own repeats.
    std::set<std::string> keys = {mainKey};
    auto see = [&](const std::string& name) {
        const std::string key = SubjectKey(name);
        if (key.empty() || !keys.insert(key).second)
            return;
        SubjectHeading other;
        other.heading = name;
        other.flags = kNotPreferred;
        // The cross-reference names the heading to look under; the article
        // itself follows it, so the other name leads straight to it.
        other.subEntries.push_back({kSeeLink, 0, 0, main.heading});
        other.subEntries.push_back(main.subEntries.front());
        m_headings.push_back(std::move(other));
    };
    for (const std::string& name : article.otherNames)
        see(name);
    if (!article.person) {
        const std::string plural = IrregularPlural(article.title);
        if (!plural.empty())
            see(plural);
    }
    // Must come last, since see reads main's heading and first sub-entry until then.
    m_headings.push_back(std::move(main));
}

void SubjectIndexBuilder::Write(const std::filesystem::path& discOne, std::ostream& log) const
{
    // Both files must come from the same call, because the master's keys describe exactly these
    // blocks.
    const SubjectFiles files = FormatSubjectIndex(m_headings);
    WriteFileAtomically(discOne / "SSUBJECT.NDX", files.records);
    WriteFileAtomically(discOne / "MASTER.NDX", files.master);
    log << "mkdisc: subject index of " << m_headings.size() << " headings in "
        << files.records.size() / kSubjectBlockBytes << " blocks\n";
}

}  // namespace mkdisc
