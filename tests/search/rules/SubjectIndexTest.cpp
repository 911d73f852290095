// The subject index over files the tests' own writer lays out: the
// forgiving match (case, punctuation, leading articles, plural and
// possessive endings, hyphens, Jr. and Sr., both name orders), the match
// classes and their ranking, the qualifier, the cap of 100 headings, See
// and See also entries, and damaged files.

#include "SearchTestSupport.h"

#include "content/creflst.h"
#include "content/csubjref.h"
#include "search/rules/CSubjectIndexSearch.h"
#include "search/rules/subject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using SubjectHeading = TestSubjectHeading;
using SubjectSubEntry = TestSubEntry;

// A heading keyed as the query side normalises it.
SubjectHeading Keyed(const std::string& text, std::uint8_t flags, std::vector<SubjectSubEntry> subEntries)
{
    // The key comes first, then the text as shown. "Mercury [planet]" is keyed MERCURY and keeps
    // its qualifier only in the text, so headings that differ in the qualifier alone share one
    // key.
    return {subj_normalize_title(text).text, text, flags, std::move(subEntries)};
}

SubjectHeading Heading(const std::string& text, std::uint8_t flags = 0, std::int32_t rin = 1000)
{
    return Keyed(text, flags, {SubjectSubEntry{rin, 0, 0, text}});
}

class SubjectIndexTest : public SearchTest {
protected:
    // The subject index is held behind free functions, not in the fixture, so it would outlive the
    // test unless closed here, before the base class takes down the rest.
    void TearDown() override
    {
        subj_close();
        SearchTest::TearDown();
    }

    void Write(std::vector<SubjectHeading> headings)
    {
        WriteSubjectIndex(folder, std::move(headings));
    }

    // Hides the base class's Open, which serves the word index. The close lets one test open again
    // over new files. A failed ASSERT leaves only this helper, not the calling test.
    void Open(std::vector<SubjectHeading> headings)
    {
        Write(std::move(headings));
        subj_close();
        ASSERT_EQ(subj_open(), 1) << (services.messages.empty() ? "" : services.messages.front());
    }

    // "heading/class" of every result, in order.
    static std::vector<std::string> Found(const char* query)
    {
        // The results stay in the subject module until the next search, so subj_result and
        // subj_result_rank called after Found speak of the latest query.
        subj_search(query, 0);
        std::vector<std::string> found;
        // The rank packs three values: the class in bits 0 to 2, the plural level in bits 3 and 4,
        // the score above them. A score of 13 with class 1 and no plural level is 13 * 32 + 1 =
        // 417.
        for (int n = 0; n < subj_result_count(); ++n)
            found.push_back(subj_result(n)->heading + "/" + std::to_string(subj_result_rank(n) & 7));
        return found;
    }
};

TEST(SubjectNormalizeTest, QueriesTakeTheirIndexForm)
{
    // Only the first comma stays: "a, b, c" becomes "A, B C", and its leading A is not dropped as
    // an article. Endings go one after the other, so "Humanities's" loses the possessive and then
    // turns IES into Y. Full stops close up, hyphens stay.
    struct Case {
        const char* typed;
        const char* normalized;
    } cases[] = {
        {"The Counties of England", "COUNTY OF ENGLAND"},
        {"an apple", "APPLE"},
        {"Hadrian's Wall", "HADRIAN WALL"},
        {"Doctor of Humanities's", "DOCTOR OF HUMANITY"},
        {"U.S. Army", "US ARMY"},
        {"Smith,John", "SMITH, JOHN"},
        {"Smith, J.", "SMITH, J"},
        {"rock-and-roll!", "ROCK-AND-ROLL"},
        {"  many   blanks  ", "MANY BLANKS"},
        {"Mercury [planet]", "MERCURY"},
        {"Martin Luther King Jr.", "MARTIN LUTHER KING"},
        {"a, b, c", "A, B C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(subj_normalize_title(c.typed).text, c.normalized) << c.typed;
    // The normalized text no longer shows that Jr. or Sr. was typed; these flags are what keeps it
    // known.
    EXPECT_TRUE(subj_normalize_title("Martin Luther King Jr.").juniorRemoved);
    EXPECT_TRUE(subj_normalize_title("John Smith, Sr").seniorRemoved);
    EXPECT_FALSE(subj_normalize_title("Jr").juniorRemoved) << "the first word stays";
}

TEST(SubjectNormalizeTest, NamesInvertAtTheirSurname)
{
    // The last word is taken as the surname, with a numeral such as III kept at its side, while DE
    // stays with the given names. A name that already has its comma comes back unchanged, and a
    // single word gives an empty string.
    struct Case {
        const char* name;
        const char* inverted;
    } cases[] = {
        {"CHARLES DE GAULLE", "GAULLE, CHARLES DE"},
        {"JOHN SMITH III", "SMITH III, JOHN"},
        {"JOHN SMITH", "SMITH, JOHN"},
        {"CHARLES ROBERT DARWIN", "DARWIN, CHARLES ROBERT"},
        {"DARWIN", ""},
        {"SMITH, JOHN", "SMITH, JOHN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(subj_invert_name(c.name), c.inverted) << c.name;
}

TEST_F(SubjectIndexTest, ForgivingMatchesFindTheHeading)
{
    Open({Heading("County of England"), Heading("Smith, John"), Heading("Hadrian Wall"), Heading("Coca-Cola"),
          Heading("Gaulle, Charles de"), Heading("Tale of Two Cities"), Heading("Box"), Heading("Glass")});
    struct Case {
        const char* query;
        const char* heading;
    } cases[] = {
        {"The Counties of England", "County of England/1"},
        {"john smith", "Smith, John/1"},
        {"Smith, John", "Smith, John/1"},
        {"Smith, J.", "Smith, John/1"},
        {"Hadrian's Wall", "Hadrian Wall/1"},
        {"coca cola", "Coca-Cola/1"},
        {"Charles de Gaulle", "Gaulle, Charles de/1"},
        {"A Tale of Two Cities", "Tale of Two Cities/1"},
        {"boxes", "Box/1"},
        {"glasses", "Glass/1"},
    };
    // Only the best result is compared, as weaker ones may follow it. The ASSERT has to come
    // first, because front() of an empty vector is undefined.
    for (const Case& c : cases) {
        const auto found = Found(c.query);
        ASSERT_FALSE(found.empty()) << c.query;
        EXPECT_EQ(found.front(), c.heading) << c.query;
    }
    EXPECT_TRUE(Found("zebra crossing").empty());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SubjectIndexTest, PluralsRankAfterExactMatchesUnlessForbidden)
{
    // The flag 0x10 bars a heading from plural matches: "dog" does not reach Dogs, "dogs" does.
    // Catalogue begins with the same letters as "cat" but must stay out, since a match has to end
    // with the word.
    Open({Heading("Cats"), Heading("Cat"), Heading("Catalogue"), Heading("Dogs", 0x10)});
    EXPECT_EQ(Found("cat"), (std::vector<std::string>{"Cat/1", "Cats/1"}));
    // This has to stand before the next Found, which replaces the results: result 1 is Cats from
    // the query "cat".
    EXPECT_EQ(subj_result_rank(1) >> 3 & 3, 1) << "plural level S";
    EXPECT_TRUE(Found("dog").empty()) << "the heading takes no plural match";
    EXPECT_EQ(Found("dogs"), std::vector<std::string>{"Dogs/1"});
}

// Headings between a word and its plural ("Colorado ...") fill blocks of
// their own: the plural typed still finds the singular's headings, as far
// as one pass reads, and the plural's own.
TEST_F(SubjectIndexTest, APluralQueryReachesItsSingularPastTheHeadingsBetween)
{
    // COLORADO sorts after COLOR and before COLORS, so the 300 headings push the other two apart.
    std::vector<SubjectHeading> headings{Heading("Color [appearance]"), Heading("Colors of the flag")};
    for (int k = 0; k < 300; ++k)
        headings.push_back(Heading("Colorado place " + std::to_string(1000 + k), 0, 2000 + k));
    Open(headings);
    const auto found = Found("Colors");
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), "Color [appearance]/1");
    EXPECT_NE(std::find(found.begin(), found.end(), "Colors of the flag/2"), found.end());
    EXPECT_EQ(Found("colors of the flag").front(), "Colors of the flag/1");
}

TEST_F(SubjectIndexTest, ClassesScoresAndTheQualifier)
{
    // Flag 0x02 marks Bank as not preferred, and 0x08 marks the Smith that is ranked for "Jr.".
    // Both Mercury headings share the key MERCURY, so only the qualifier in the query can put one
    // before the other.
    Open({Heading("Mercury [element]"), Heading("Mercury [planet]"), Heading("Mercury program"),
          Heading("Smith, John", 0x08, 1001), Heading("Smith, John, Jr", 0, 1002), Heading("Bank", 0x02, 1003),
          Heading("Bank holiday", 0, 1004)});
    EXPECT_EQ(Found("mercury [planet]").front(), "Mercury [planet]/1");
    EXPECT_EQ(Found("mercury [element]").front(), "Mercury [element]/1");
    // A longer heading is class 2; with an exact match it stays listed.
    EXPECT_EQ(Found("mercury").back(), "Mercury program/2");
    // "Jr." ranks the heading marked for it at class 3, which an exact match drops.
    for (const std::string& found : Found("John Smith Jr."))
        EXPECT_NE(found, "Smith, John/3");
    EXPECT_EQ(Found("John Smith").front().substr(0, 11), "Smith, John");
    // The only exact match is not preferred: none counts as exact, and the
    // score (raised for preferred headings) orders the class.
    EXPECT_EQ(Found("bank"), (std::vector<std::string>{"Bank holiday/2", "Bank/2"}));
}

TEST_F(SubjectIndexTest, ScoresFollowTheSubEntriesAndStayInTheirBits)
{
    // Built without sub-entries, because Heading would add one of its own and the count has to be
    // exactly 250.
    SubjectHeading big = Keyed("Rose", 0, {});
    for (int k = 0; k < 250; ++k)
        big.subEntries.push_back({1000 + k, 0, 0, "entry " + std::to_string(k)});
    SubjectHeading small = Heading("Rose");
    small.flags = 0x01;
    Open({small, big});
    ASSERT_EQ(Found("rose").size(), 2u);
    EXPECT_EQ(subj_result(0)->subEntries.size(), 250u) << "more sub-entries rank first";
    // 2047 is the largest number eleven bits hold; with the five bits below it for class and
    // plural level the rank takes sixteen.
    EXPECT_EQ(subj_result_rank(0) >> 5, 2047) << "the score is held at its largest value";
    EXPECT_EQ(subj_result_rank(0) & 7, 1) << "the class is not disturbed";
    EXPECT_EQ(subj_result_rank(1) >> 5, 13);
}

// Headings sharing their first word fill more blocks than one pass reads:
// the whole text finds the blocks, a hyphen in it taken as a blank.
TEST_F(SubjectIndexTest, AHyphenedQueryFindsItsBlocksAmongManyHeadings)
{
    // All the numbers have five digits, so text order equals number order, and the queries for
    // 10000 and 12999 aim at the two ends. A hyphen sorts after a blank, so "genus-name" taken
    // literally would be looked for behind all of these headings.
    std::vector<SubjectHeading> headings;
    for (int k = 0; k < 3000; ++k)
        headings.push_back(Heading("Genus Name" + std::to_string(10000 + k), 0, 1000 + k));
    Open(headings);
    struct Case {
        const char* query;
        const char* heading;
    } cases[] = {
        {"genus name12999", "Genus Name12999/1"},
        {"genus-name12999", "Genus Name12999/1"},
        {"Genus Name10000", "Genus Name10000/1"},
        {"genus-name10000", "Genus Name10000/1"},
    };
    for (const Case& c : cases) {
        const auto found = Found(c.query);
        ASSERT_FALSE(found.empty()) << c.query;
        EXPECT_EQ(found.front(), c.heading) << c.query;
    }
}

TEST_F(SubjectIndexTest, AtMostOneHundredHeadings)
{
    // The bracketed numbers fall away in the key, so all 150 headings match "rose" exactly and
    // only the cap limits the result.
    std::vector<SubjectHeading> headings;
    for (int k = 0; k < 150; ++k)
        headings.push_back(Heading("Rose [" + std::to_string(1000 + k) + "]", 0, 1000 + k));
    Open(headings);
    EXPECT_EQ(Found("rose").size(), 100u);
}

TEST_F(SubjectIndexTest, SeeAndSeeAlsoEntries)
{
    // A negative number in place of a target marks a reference: -2 gives See, -1 gives See also.
    // The stored text holds the heading alone; the words in front of it are added on the way to
    // the reference list.
    Open({Keyed("Feline", 0x02, {SubjectSubEntry{-2, 0, 0, "Cat"}}),
          Keyed("Cat", 0x40, {SubjectSubEntry{1000, 0x05000100, 3, "Cat"}, SubjectSubEntry{-1, 0, 0, "Dog"},
                              SubjectSubEntry{0, 0, 0, "Cats in art"}})});
    CSubjectIndexSearch search;
    CReferenceList found;
    search.FindTopics("feline", found);
    ASSERT_EQ(found.GetCount(), 1);
    const CReferenceList* subEntries = found.ReferenceAt(0)->GetSubReferences();
    ASSERT_NE(subEntries, nullptr);
    ASSERT_EQ(subEntries->GetCount(), 1);
    EXPECT_EQ(subEntries->ReferenceAt(0)->GetTitle().str(), "See Cat");

    CReferenceList cat;
    search.FindTopics("cat", cat);
    ASSERT_EQ(cat.GetCount(), 1);
    EXPECT_EQ(cat.ReferenceAt(0)->GetTitle().str(), "Cat");
    const CReferenceList* entries = cat.ReferenceAt(0)->GetSubReferences();
    ASSERT_EQ(entries->GetCount(), 3);
    // The cast is unchecked and relies on FindTopics filling the sub-list with
    // CSubjectIndexReference objects.
    const auto* first = static_cast<const CSubjectIndexReference*>(entries->ReferenceAt(0));
    EXPECT_EQ(first->GetMediaNoteCode(), 3);
    ASSERT_NE(first->GetHitList(), nullptr);
    EXPECT_EQ(first->GetHitList()->GetAt(0)->GetValue(), 0x05000100u);
    // No link table knows 1000 here: no location, an entry without a target.
    EXPECT_EQ(first->GetLevel(), 2);
    EXPECT_EQ(entries->ReferenceAt(1)->GetTitle().str(), "See also Dog");
    EXPECT_EQ(entries->ReferenceAt(2)->GetLevel(), 2);
}

TEST_F(SubjectIndexTest, DamagedFilesGiveAMessageAndNoResult)
{
    std::vector<SubjectHeading> headings;
    for (int k = 0; k < 400; ++k)
        headings.push_back(Heading("Heading number " + std::to_string(10000 + k)));
    Write(headings);
    const std::string records = ReadBytes(folder / "SSUBJECT.NDX");
    ASSERT_GT(records.size(), 3 * 6144u);

    struct Case {
        const char* what;
        std::string master;
        std::string records;
        const char* message;
        bool opens;
    };
    std::string noMarker = records;
    // The marker keeps its length, so the offsets in the file stay as they were. Each changed
    // marker is no longer found, which is what ends the loop.
    for (std::size_t at = noMarker.find("%FIRST-REC%"); at != std::string::npos; at = noMarker.find("%FIRST-REC%"))
        noMarker[at] = '#';
    // Only 40 bytes remain, and bytes 23 and 24, low byte first, now read 0x7FFF: the record
    // claims 32767 bytes and reaches far past the end.
    std::string lyingSize = records.substr(0, 40);
    lyingSize[23] = static_cast<char>(0xFF);  // the first real record claims 32 KB
    lyingSize[24] = static_cast<char>(0x7F);
    const std::string master = ReadBytes(folder / "MASTER.NDX");
    const Case cases[] = {
        {"no master index", "", records, ">>> Error opening master index file", false},
        {"empty master index", std::string(), records, ">>> Error reading master index file", false},
        {"no record marker", master, noMarker, ">>> First record indicator not found in subject index", true},
        {"a record past the end", master, lyingSize, nullptr, true},
        {"cut short", master, records.substr(0, 100), nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's files are closed before they are replaced, and its messages are
        // cleared so that front() below belongs to this case.
        subj_close();
        services.messages.clear();
        std::filesystem::remove(folder / "MASTER.NDX");
        // The description itself decides whether a master file is written, as its content is empty
        // in both of the first two cases. Rewording "no master index" would turn that case into
        // the empty one.
        if (std::string(c.what) != "no master index")
            WriteBytes(folder / "MASTER.NDX", c.master);
        WriteBytes(folder / "SSUBJECT.NDX", c.records);
        // Damage in the record file does not keep the index from opening; it is met at the search.
        // The query names the last heading written, 10000 + 399, which the undamaged file does
        // hold.
        EXPECT_EQ(subj_open(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_TRUE(Found("heading number 10399").empty());
        }
        if (c.message) {
            ASSERT_FALSE(services.messages.empty());
            EXPECT_EQ(services.messages.front(), c.message);
        }
    }
}

}  // namespace
