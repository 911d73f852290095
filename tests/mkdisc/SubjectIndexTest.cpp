// The disc builder's subject index and title links: heading keys, the
// headings an article gives, the block layout that the reader's marker
// search and master keys rely on, and the 12-byte title-link records.

#include "mkdisc/KeywordIndex.h"
#include "mkdisc/SubjectIndex.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Reads a two-byte number stored low byte first: the bytes E8 03 give 0xE8 + 0x03 * 256 = 1000.
// Both casts to unsigned char are needed, since where char is signed 0xE8 would widen to a
// negative number and fill the high bits. The caller keeps at + 1 inside the string.
unsigned Le16(const std::string& b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// Each row pins a rule of the key: a leading article goes, plural words become singular, a
// bracketed qualifier, a possessive ending and full stops are dropped, while hyphens and commas
// stay.
TEST(SubjectIndexKeys, HeadingsTakeTheFormTheQueryGives)
{
    const struct {
        const char* heading;
        const char* key;
    } cases[] = {
        {"The Counties of England", "COUNTY OF ENGLAND"},
        {"Bank [institution]", "BANK"},
        {"Darwin, Charles", "DARWIN, CHARLES"},
        {"Hadrian's Wall", "HADRIAN WALL"},
        {"U.S. Army", "US ARMY"},
        {"Coca-Cola", "COCA-COLA"},
        {"A Tale of Two Cities", "TALE OF TWO CITY"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mkdisc::SubjectKey(c.heading), c.key) << c.heading;
    EXPECT_EQ(mkdisc::InvertedName("Charles Darwin"), "Darwin, Charles");
    // A name of one word has nothing to invert, so it comes back without a comma.
    EXPECT_EQ(mkdisc::InvertedName("Plato"), "Plato");
}

// "key|heading|flags|sub-entry links" of a record; a sub-entry's media-note
// code follows its text after a "+".
std::vector<std::string> Records(const std::string& bytes)
{
    std::vector<std::string> out;
    // The records begin right after the marker, whose text is 11 characters long.
    std::size_t at = bytes.find("%FIRST-REC%") + 11;
    // A size of zero ends the walk. The bound comes first so that Le16 is not asked for bytes past
    // the end.
    while (at + 2 <= bytes.size() && Le16(bytes, at) != 0) {
        const std::size_t size = Le16(bytes, at);
        const std::string record = bytes.substr(at, size);
        // The key starts at byte 10, after the fixed fields, and ends at a NUL; the heading
        // follows it and ends the same way.
        const std::size_t keyEnd = record.find('\0', 10);
        const std::string key = record.substr(10, keyEnd - 10);
        // A record with an empty key names no heading, so it adds no line, yet its size still
        // moves the walk on.
        if (!key.empty()) {
            const std::size_t headingEnd = record.find('\0', keyEnd + 1);
            std::string line = key + "|" + record.substr(keyEnd + 1, headingEnd - keyEnd - 1) + "|"
                               + std::to_string(static_cast<unsigned char>(record[4])) + "|";
            std::size_t p = headingEnd + 1;
            // Byte 5 holds the number of sub-entries. Each is ten fixed bytes and a NUL-terminated
            // text, so the next one can only be found by reading this one's text to its end.
            for (int n = 0; n < static_cast<unsigned char>(record[5]); ++n) {
                // The link is signed and put together from two halves: FE FF FF FF reads as
                // 0xFFFFFFFE, which becomes -2.
                const auto link = static_cast<std::int32_t>(Le16(record, p) | Le16(record, p + 2) << 16);
                const std::size_t textEnd = record.find('\0', p + 10);
                line += std::to_string(link) + ":" + record.substr(p + 10, textEnd - p - 10);
                if (const auto note = static_cast<unsigned char>(record[p + 9]); note != 0)
                    line += "+" + std::to_string(note);
                line += ";";
                p = textEnd + 1;
            }
            out.push_back(line);
        }
        // The size counts from the record's own first byte, so adding it lands on the next record.
        at += size;
    }
    return out;
}

// The person is added before the cactus, yet the records are expected in key order, with "DARWIN"
// ahead of the longer "DARWIN, CHARLES". The section that repeats the title gives no second
// sub-entry, "Early life" loses its indent, and the related entry "People" leaves nothing. The
// other name "Darwin" and the plural "Cacti" become headings of their own, with a -2 sub-entry
// naming the main heading and then a link to the article.
TEST(SubjectIndexHeadings, AnArticleGivesItsHeadingSectionsAndCrossReferences)
{
    mkdisc::Article person;
    person.rin = 10001;
    person.title = "Charles Darwin";
    person.person = true;
    person.sections = {{"Charles Darwin", {}, {}}, {"  Early life", {}, {}}};
    person.related = {{"Evolution", false, false, "vt://10002"}, {"People", false, true, ""}};
    person.otherNames = {"Darwin"};
    mkdisc::Article cactus;
    cactus.rin = 10002;
    cactus.title = "Cactus";

    mkdisc::SubjectIndexBuilder builder;
    builder.AddArticle(person);
    builder.AddArticle(cactus);
    const TempFolder folder;
    std::ostringstream log;
    builder.Write(folder.Dir(), log);
    const std::string bytes = folder.Read("SSUBJECT.NDX");
    EXPECT_EQ(Records(bytes), (std::vector<std::string>{
                                  "CACTI|Cacti|2|-2:Cactus;10002:Cactus;",
                                  "CACTUS|Cactus|64|10002:Cactus;",
                                  "DARWIN|Darwin|2|-2:Darwin, Charles;10001:Charles Darwin;",
                                  "DARWIN, CHARLES|Darwin, Charles|65|10001:Charles Darwin;10001:Early life;-1:Evolution;",
                              }));
}

// The article's own entry says what the article shows, so that it reads
// unlike the heading it stands under; a qualified title keeps its brackets
// as the heading.
TEST(SubjectIndexHeadings, TheArticlesEntryCarriesTheMediaNoteOfWhatItShows)
{
    const mkdisc::Bytes gif = {'G', 'I', 'F'};
    const mkdisc::MediaItem map{1, 'M', 0, "Map"};
    const mkdisc::MediaItem picture{2, 'P', 0, "Tile"};
    const mkdisc::MediaItem video{3, 'V', 0, "Waves"};
    const mkdisc::MediaItem sound{4, 'S', 0, "Song"};
    // The note depends on the media items and the stored pictures together. One stored picture
    // alone gives 13, the singular, but with a picture item beside it the result is 14, the
    // plural. A person's single picture becomes a portrait, and a video or a sound outweighs the
    // pictures.
    const struct {
        std::vector<mkdisc::MediaItem> media;
        std::size_t pictures;
        bool person;
        int note;
    } cases[] = {
        {{}, 0, false, 0},
        {{map}, 1, false, 3},          // ", with picture and map"
        {{map, map}, 1, false, 2},     // ", with pictures and maps"
        {{map}, 2, false, 4},          // ", with pictures and map"
        {{picture}, 1, false, 14},     // ", with pictures"
        {{}, 1, false, 13},            // ", with picture"
        {{}, 1, true, 1},              // ", with portrait"
        {{map}, 0, false, 17},         // ", with map"
        {{map, map}, 0, false, 18},    // ", with maps"
        {{picture, video}, 1, false, 15}, // ", with multimedia"
        {{sound}, 1, false, 16},       // ", with sound"
    };
    for (const auto& c : cases) {
        mkdisc::Article article;
        article.rin = 10003;
        article.title = c.person ? "Marie Curie" : "Neon [gas]";
        article.person = c.person;
        article.media = c.media;
        article.pictures.assign(c.pictures, gif);
        mkdisc::SubjectIndexBuilder builder;
        builder.AddArticle(article);
        const TempFolder folder;
        std::ostringstream log;
        builder.Write(folder.Dir(), log);
        const std::vector<std::string> records = Records(folder.Read("SSUBJECT.NDX"));
        // Stops here when nothing was read, because back() on an empty vector is undefined.
        ASSERT_FALSE(records.empty());
        const std::string heading = c.person ? "CURIE, MARIE|Curie, Marie|65|" : "NEON|Neon [gas]|0|";
        // Records leaves out a note of zero, so the expected line has no "+" part then either.
        const std::string note = c.note ? "+" + std::to_string(c.note) : std::string();
        EXPECT_EQ(records.back(), heading + "10003:" + article.title + note + ";") << "case with note " << c.note;
    }
}

// Reads the index the way a reader would, record by record across the blocks, and checks that each
// record can be reached from its own block's marker.
TEST(SubjectIndexBlocks, EveryBlockMarksItsFirstRecordAndHasItsLastKey)
{
    std::vector<mkdisc::SubjectHeading> headings;
    // Counting from 10000 keeps every number at five digits, so the order of the texts is also the
    // order of the numbers, which the ascending-key check below depends on.
    for (int k = 0; k < 900; ++k)
        headings.push_back({"Heading " + std::to_string(10000 + k), 0, {{1000 + k, 0, 0, "entry"}}});
    const mkdisc::SubjectFiles files = mkdisc::FormatSubjectIndex(headings);
    // Even the last block is filled to its full length.
    ASSERT_EQ(files.records.size() % mkdisc::kSubjectBlockBytes, 0u);
    const std::size_t blocks = files.records.size() / mkdisc::kSubjectBlockBytes;
    ASSERT_GT(blocks, 3u);
    EXPECT_EQ(files.master.size(), 6 * blocks);
    // Walking all records from the first marker: each block's first record
    // that starts in it follows a marker in that block.
    std::size_t at = files.records.find("%FIRST-REC%") + 11;
    std::size_t seen = 0;
    std::string lastKey;
    while (Le16(files.records, at) != 0) {
        const std::size_t block = at / mkdisc::kSubjectBlockBytes;
        const std::size_t keyEnd = files.records.find('\0', at + 10);
        const std::string key = files.records.substr(at + 10, keyEnd - at - 10);
        if (!key.empty()) {
            // The search starts at the block that holds the record, not at the top of the file. A
            // marker found only in a later block would lie past the record and fail the check
            // below.
            const std::size_t marker = files.records.find("%FIRST-REC%", block * mkdisc::kSubjectBlockBytes);
            EXPECT_LE(marker + 11, at) << "record at " << at;
            // Keys must rise strictly, so a repeated heading fails as well as one out of order.
            // The first key passes because lastKey starts empty.
            EXPECT_LT(lastKey, key);
            lastKey = key;
            ++seen;
        }
        at += Le16(files.records, at);
    }
    // Together with the strictly rising keys, the count shows that no heading was lost at a block
    // boundary.
    EXPECT_EQ(seen, headings.size());
    // The last block's key begins the last heading's key.
    const std::string lastMaster = files.master.substr(files.master.size() - 6);
    // A master entry is a count byte and up to five characters. The count says how far into the
    // key those characters begin: 8 with "10899" would stand for "HEADING 10899". When all five
    // places are filled there may be no NUL, and substr then takes the rest of the entry.
    const std::string ownPart = lastMaster.substr(1, lastMaster.find('\0', 1) - 1);
    EXPECT_EQ(lastKey.substr(static_cast<unsigned char>(lastMaster[0]), 5), ownPart);
}

// Three links give four records, because an all-zero record comes first. 1000 is stored as E8 03
// 00 00, and the two Andorra records share that number and the shortened title, differing only in
// the byte at offset 4. A title is cut to five characters and closed by a newline; after the
// shorter "Hi" the newline follows at once and zeros fill the rest. The expected strings are given
// a length because they contain NULs, at which a plain literal would be cut off.
TEST(TitleLinks, RecordsAreTwelveBytesWithTheTitleStartEndingInTheRecord)
{
    const std::string bytes = mkdisc::FormatTitleLinks({{1000, -1, 0, "Andorra"}, {1000, 0, 1, "Andorra: Quick Facts"},
                                                        {20, -1, 0, "Hi"}});
    ASSERT_EQ(bytes.size(), 4 * mkdisc::kTitleLinkStride);
    EXPECT_EQ(bytes.substr(0, 12), std::string(12, '\0'));
    EXPECT_EQ(bytes.substr(12, 12), std::string("\xE8\x03\0\0\0\0Andor\n", 12));
    EXPECT_EQ(bytes.substr(24, 12), std::string("\xE8\x03\0\0\x01\0Andor\n", 12));
    EXPECT_EQ(bytes.substr(36, 12), std::string("\x14\0\0\0\0\0Hi\n\0\0\0", 12));
}

} // namespace
