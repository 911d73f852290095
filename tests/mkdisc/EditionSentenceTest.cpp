// The word articles of the default edition read as English sentences: a
// class or a named whole stands with its article ("an American state", "the
// Iberian Peninsula"), a list names each thing once and as what it is, the
// lexicon's labels and plural meanings do not show through, a word is filed
// under the subject its meaning gives, the welcome article's examples are
// articles a reader knows, and a search for a title finds that article first.
#include "ArticleCollector.h"

#include "mkdisc/Article.h"
#include "mkdisc/PictureContainer.h"
#include "mkdisc/Sample.h"
#include "mkdisc/SampleIndex.h"
#include "mkdisc/SubjectIndex.h"
#include "mkdisc/WordPhrases.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The data root comes from a macro that the build has to define. The fixture looks for one file
// under each of these two roots, and its tests are skipped when either is not there.
const std::filesystem::path kSample = VT_SAMPLE_SOURCE_DIR;
const std::filesystem::path kWordNet = "/usr/share/wordnet";

using Built = disctest::BuiltArticle;
using SentenceCollector = disctest::ArticleCollector;

// Takes its argument by value, so the caller's string is left as it was. The cast to unsigned char
// is needed because std::tolower is undefined for a negative char, which a byte of an accented
// letter can be.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A paragraph as the reader sees it, with the names set in bold (the links
// of a list) beside it.
struct Paragraph {
    std::string text;
    std::vector<std::string> bold;
};

// Flattens the sections into one sequence, in document order. Elements without runs or with empty
// runs give no paragraph, so the tests never see an empty text.
std::vector<Paragraph> Paragraphs(const mkdisc::Article& article)
{
    std::vector<Paragraph> out;
    for (const mkdisc::Section& section : article.sections)
        for (const mkdisc::Element& element : section.elements) {
            // The comparison is with the whole mask and not with zero: if kHidden is made of
            // several bits, an element is left out when all of them are set, not when it shares
            // one.
            if ((element.flags & mkdisc::kHidden) == mkdisc::kHidden)
                continue;
            Paragraph p;
            for (const mkdisc::TextRun& run : element.runs) {
                p.text += run.text;
                // Each bold run is kept as a string of its own, so a name can be matched against
                // this list only when it was written as a single run.
                if (run.style == mkdisc::kBold)
                    p.bold.push_back(run.text);
            }
            if (!p.text.empty())
                out.push_back(std::move(p));
        }
    return out;
}

// The line break after each paragraph keeps a search for a phrase from matching across two of
// them. The first paragraph starts at position 0, which the test of the "In law, " label relies
// on.
std::string AllText(const mkdisc::Article& article)
{
    std::string text;
    for (const Paragraph& p : Paragraphs(article))
        text += p.text + "\n";
    return text;
}

// The sentences of a paragraph that list names after one of the openings
// the word articles use, each as its names (split at ", " and at the last
// " and ", so that "Gilbert and Ellice Islands" stays whole unless last).
struct NamedList {
    std::string opening;
    std::string sentence;
    std::vector<std::string> names;
};

// Walks the paragraph sentence by sentence and keeps those that begin with a known opening. "It is
// part of the United States and the Southwest." gives the opening "It is part of " and the names
// "the United States" and "the Southwest"; the articles stay on the names for the callers to
// judge.
std::vector<NamedList> Lists(const std::string& paragraph)
{
    // The first opening that fits wins, so the bare "It is " has to stay last: placed earlier it
    // would also take "It is a kind of " and "It is part of " and make the rest of those phrases
    // part of the first name. The tests compare openings as whole strings, trailing space
    // included.
    static const char* const openings[] = {"It is a kind of ", "Among its many kinds are ", "Its kinds are ",
                                           "It has one kind: ", "An example is ", "Examples are ",
                                           "It is part of ", "Its parts include ", "As food it is called ", "It is "};
    std::vector<NamedList> out;
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t end = paragraph.find(". ", start);
        // The sentence keeps its full stop and the next one starts after the space. In "It is X.
        // It is Y." the stop is at 7, so end is 8, the sentence is "It is X." and start becomes 9.
        // The last sentence has no space after it and runs to the end of the text, which puts
        // start past the end and stops the loop.
        end = end == std::string::npos ? paragraph.size() : end + 1;
        const std::string sentence = paragraph.substr(start, end - start);
        start = end + 1;
        for (const char* opening : openings) {
            if (sentence.rfind(opening, 0) != 0)
                continue;
            std::string body = sentence.substr(std::string(opening).size());
            // One full stop is taken off, so a last name that itself ends in one, such as
            // "Washington D.C.", loses it when the sentence has no second stop. Comparisons with
            // the lexicon's spelling must allow for that.
            if (!body.empty() && body.back() == '.')
                body.pop_back();
            NamedList list{opening, sentence, {}};
            std::size_t at = 0;
            // Each search begins just after the previous separator, whose two characters are
            // skipped. A body without a comma leaves at on 0, and the whole of it is handled as
            // the last piece below.
            for (std::size_t comma = body.find(", "); comma != std::string::npos; comma = body.find(", ", at)) {
                list.names.push_back(body.substr(at, comma - at));
                at = comma + 2;
            }
            const std::string last = body.substr(at);
            // The split is made in the piece after the last comma. "the Admiralty Range, the
            // Antarctic Peninsula and the Ross Sea" has the last piece "the Antarctic Peninsula
            // and the Ross Sea", which gives two names and three in all; the 5 is the length of "
            // and ".
            const std::size_t andAt = last.rfind(" and ");
            if (andAt != std::string::npos) {
                list.names.push_back(last.substr(0, andAt));
                list.names.push_back(last.substr(andAt + 5));
            } else {
                list.names.push_back(last);
            }
            out.push_back(std::move(list));
            break;
        }
    }
    return out;
}

// Holds one built edition and one index that the tests of this fixture share, because building
// them for each test would repeat the same work. The tests read both and change neither, so their
// order does not matter.
class EditionSentenceTest : public ::testing::Test {
protected:
    // Runs once before the fixture's first test. The edition and the index must be made from the
    // same edition value and paths, since WordOf uses an article's number from the one to look up
    // an entry in the other.
    static void SetUpTestSuite()
    {
        // When a file is missing both pointers stay null, and SetUp turns that into a skip of each
        // test instead of a failure.
        if (!std::filesystem::exists(kSample / "node_modules/world-countries/countries.json")
            || !std::filesystem::exists(kWordNet / "data.noun"))
            return;
        const mkdisc::DataPaths paths{kSample / "node_modules", kWordNet};
        edition = std::make_unique<SentenceCollector>();
        mkdisc::BuildSample(mkdisc::Edition::Default, paths, *edition);
        index = std::make_unique<mkdisc::SampleIndex>(mkdisc::Edition::Default, paths);
    }
    static void TearDownTestSuite()
    {
        // The pointers are static and would otherwise hold the whole edition until the program
        // ends, while tests of other suites run.
        edition.reset();
        index.reset();
    }

    void SetUp() override
    {
        // A skip raised in SetUp keeps the test body from running, so the bodies can dereference
        // the edition and the index without a check of their own. The plain WordPhrases tests do
        // not use the fixture and run without the data.
        if (!edition)
            GTEST_SKIP() << "the sample's open data is not installed";
    }

    static bool IsWord(const Built& b)
    {
        // Word articles have the numbers from kFirstWord up to but not including kFallback. This
        // has to be checked before WordOf, which turns the number into a position.
        return b.article.rin >= mkdisc::rin::kFirstWord && b.article.rin < mkdisc::rin::kFallback;
    }
    // Matches the exact title, so a qualifier belongs to it: "Portugal [European country]" and not
    // "Portugal". A title that is not found fails the test but still returns the first article, so
    // that the reference is valid and the remaining checks can run.
    static const Built& Find(const std::string& title)
    {
        for (const Built& built : edition->articles)
            if (built.article.title == title)
                return built;
        ADD_FAILURE() << "no article " << title;
        return edition->articles.front();
    }
    // Word articles are numbered in the order of the index's entries, so the distance from
    // kFirstWord is the entry's position. The caller must have an article for which IsWord holds;
    // at() throws for a position past the end.
    static const mkdisc::WordEntry& WordOf(const Built& built)
    {
        return index->Words().at(built.article.rin - mkdisc::rin::kFirstWord);
    }
    // Each article, by its title, says the text beside it.
    struct Says {
        const char* title;
        const char* text;
    };
    // The text may stand anywhere in the article, so one title can have several rows for different
    // sentences. The message names title and text, because the failed comparison alone would show
    // just a position.
    static void ExpectSays(const std::vector<Says>& cases)
    {
        for (const Says& c : cases)
            EXPECT_NE(AllText(Find(c.title).article).find(c.text), std::string::npos) << c.title << ": " << c.text;
    }

    static std::unique_ptr<SentenceCollector> edition;
    static std::unique_ptr<mkdisc::SampleIndex> index;
};

std::unique_ptr<SentenceCollector> EditionSentenceTest::edition;
std::unique_ptr<mkdisc::SampleIndex> EditionSentenceTest::index;

TEST(WordPhrases, ClassesAndWholesTakeTheArticleEnglishGivesThem)
{
    // The class form goes by sound and not by letter: "a European country" and "a university", but
    // "an hour". The whole form depends on the name: an ordinary noun keeps "a" or "an", "Madeira
    // Islands" and "Iberian Peninsula" take "the", and "Baffin Island", "Victoria Land" and
    // "Texas" stay bare.
    const struct {
        const char* name;
        const char* asClass;
        const char* asWhole;
    } cases[] = {
        {"American state", "an American state", "the American state"},
        {"European country", "a European country", "the European country"},
        {"hour", "an hour", "an hour"},
        {"university", "a university", "a university"},
        {"organism", "an organism", "an organism"},
        {"Iberian Peninsula", "an Iberian Peninsula", "the Iberian Peninsula"},
        {"Southwest", "a Southwest", "the Southwest"},
        {"Deep South", "a Deep South", "the Deep South"},
        {"Mid-Atlantic states", "a Mid-Atlantic states", "the Mid-Atlantic states"},
        {"Bible", "a Bible", "the Bible"},
        {"United States", "a United States", "the United States"},
        {"Europe", "a Europe", "Europe"},
        {"South America", "a South America", "South America"},
        {"Southeast Asia", "a Southeast Asia", "Southeast Asia"},
        {"Asia Minor", "an Asia Minor", "Asia Minor"},
        {"Austria-Hungary", "an Austria-Hungary", "Austria-Hungary"},
        {"South Pole", "a South Pole", "the South Pole"},
        {"Arctic Archipelago", "an Arctic Archipelago", "the Arctic Archipelago"},
        {"Northwest Territories", "a Northwest Territories", "the Northwest Territories"},
        {"Madeira Islands", "a Madeira Islands", "the Madeira Islands"},
        {"Azores", "an Azores", "the Azores"},
        {"Baffin Island", "a Baffin Island", "Baffin Island"},
        {"Victoria Land", "a Victoria Land", "Victoria Land"},
        {"Texas", "a Texas", "Texas"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mkdisc::WithArticle(c.name), c.asClass);
        EXPECT_EQ(mkdisc::WholeInText(c.name), c.asWhole);
    }
    // In a list of parts a word for a thing stays bare, even one named
    // after someone.
    for (const char* thing : {"leaf", "Cowper's gland", "Fallopian tube", "off-Broadway"})
        EXPECT_EQ(mkdisc::NameInList(thing), thing);
    // The counterpart to the bare words above. "Cowper's gland" shows that a capital at the start
    // is not enough to bring in "the"; here the name ends in a capitalised kind of feature.
    EXPECT_EQ(mkdisc::NameInList("Ross Sea"), "the Ross Sea");
}

TEST(WordPhrases, TheLexiconsLabelsAndPluralMeaningsAreTakenApart)
{
    // Each row gives the three parts expected from one gloss. A label goes either to field or to
    // usage, and a field is reworded to fit after "in": "game" becomes "games", "in team sports"
    // loses its "in". A plural opening gains "any of the", but not when the word is itself plural
    // (scissors), names a group (cattle) or is labelled as plural (authority). A gloss that opens
    // with the word's verb gains "someone who".
    const struct {
        const char* word;
        const char* gloss;
        const char* field;
        const char* usage;
        const char* meaning;
    } cases[] = {
        {"program", "(computer science) a sequence of instructions", "computer science", "", "a sequence of instructions"},
        {"county", "(United Kingdom) a region", "the United Kingdom", "", "a region"},
        {"myth", "(Greek mythology) a tale", "Greek mythology", "", "a tale"},
        {"period", "(in team sports) a part of play", "team sports", "", "a part of play"},
        {"turn", "(game) the activity", "games", "", "the activity"},
        {"firework", "(usually plural) a device", "", "usually in the plural", "a device"},
        {"people", "(plural) any group", "", "in the plural", "any group"},
        {"authority", "(usually plural) persons who exercise control", "", "usually in the plural",
         "persons who exercise control"},
        {"falcon", "diurnal birds of prey having long wings", "", "", "any of the diurnal birds of prey having long wings"},
        {"finch", "various small birds with short bills", "", "", "any of various small birds with short bills"},
        {"cattle", "domesticated bovine animals as a group", "", "", "domesticated bovine animals as a group"},
        {"scissors", "edge tools used to cut", "", "", "edge tools used to cut"},
        {"bird", "warm-blooded egg-laying vertebrates", "", "", "any of the warm-blooded egg-laying vertebrates"},
        {"hawk", "a diurnal bird of prey", "", "", "a diurnal bird of prey"},
        {"physics", "the science of matter and energy", "", "", "the science of matter and energy"},
        {"mathematics", "mathematics applied to problems", "", "", "mathematics applied to problems"},
        {"series", "species of a genus", "", "", "species of a genus"},
        {"method", "means of doing things", "", "", "means of doing things"},
        {"writer", "writes (books or stories) professionally", "", "", "someone who writes (books or stories) professionally"},
        {"teacher", "teaches pupils", "", "", "someone who teaches pupils"},
        {"wrestler", "wrestles", "", "", "someone who wrestles"},
        {"fox", "foxes of the north", "", "", "any of the foxes of the north"},
        {"book", "physical objects consisting of pages", "", "", "any of the physical objects consisting of pages"},
        {"thrush", "songbirds characteristically having a spotted breast", "", "",
         "any of the songbirds characteristically having a spotted breast"},
        {"gem", "a stone sparkling in the light", "", "", "a stone sparkling in the light"},
    };
    for (const auto& c : cases) {
        const mkdisc::GlossOpening opening = mkdisc::OpenGloss(c.word, c.gloss);
        EXPECT_EQ(opening.field, c.field) << c.gloss;
        EXPECT_EQ(opening.usage, c.usage) << c.gloss;
        EXPECT_EQ(opening.meaning, c.meaning) << c.gloss;
    }
}

// The rows stand on both sides of each limit. Eight uses are enough and seven are too few. Nine of
// ten uses after an article make a noun countable and eight of ten do not. "Bird" after "kind of"
// or "genus of" does not count against it, and a noun seen just behind an adjective, as in "a
// large bird", is not settled as countable.
TEST(WordPhrases, TheLexiconsGlossesTellWhichNounsEnglishCounts)
{
    // Each gloss counted `times` over.
    const struct {
        const char* gloss;
        int times;
        const char* noun;
        bool countable;
        bool mass;
    } cases[] = {
        {"a bird of prey; a large bird", 4, "bird", true, false},
        {"a bird of prey", 7, "bird", false, false},  // too seldom used to tell
        {"a large bird; a diurnal bird of prey", 4, "bird", false, false},  // never right after its article
        {"a kind of bird; a genus of bird; a bird", 8, "bird", true, false},
        {"a bird; a bird; a bird; a bird; a bird; a bird; a bird; a bird; a bird; as bird", 1, "bird", true, false},
        {"a bird; a bird; a bird; a bird; a bird; a bird; a bird; a bird; as bird; as bird", 1, "bird", false, false},
        {"the flesh of a duck; made of flesh", 8, "flesh", false, true},
        {"a glass of water; an ice; of water", 8, "water", false, true},
        {"a device similar to a lever; a device", 8, "similar", false, false},
        {"a lever; Lever", 8, "Lever", false, false},
    };
    for (const auto& c : cases) {
        // A new counter for each row keeps the uses of one gloss from adding to those of the next,
        // which would blur the limits the rows test.
        mkdisc::NounUses nouns;
        for (int i = 0; i < c.times; ++i)
            nouns.CountUses(c.gloss);
        EXPECT_EQ(nouns.Countable(c.noun), c.countable) << c.gloss << ": " << c.noun;
        // Both answers are checked for each noun because they are not opposites: a noun with too
        // few uses, or with mixed ones, is neither countable nor mass.
        EXPECT_EQ(nouns.Mass(c.noun), c.mass) << c.gloss << ": " << c.noun;
    }
}

// Nouns the lexicon counts and nouns it does not, as its glosses would
// tell of them.
const mkdisc::NounUses& CountedAndMassNouns()
{
    // Built on the first call and then shared, so callers get a reference that stays valid for the
    // whole run. Eight rounds are the fewest that the test above accepts as enough to judge a noun
    // by.
    static const mkdisc::NounUses nouns = [] {
        mkdisc::NounUses uses;
        for (int i = 0; i < 8; ++i) {
            uses.CountUses("a compound; an hour; a unit; a potherb; a bird; an insect; a device; a shrub; a vine; "
                           "a goddess; a vegetable; a duck; a law; a street; a deception");
            uses.CountUses("a glass of water; made of flesh; a piece of equipment; a plate of meat; a lack of grey");
        }
        // Counted once, outside the loop, so that "kestrel" stays below the limit. The tests use
        // it as the noun that is too rare to be given an article.
        uses.CountUses("a kestrel");
        return uses;
    }();
    return nouns;
}

// The head noun decides whether there is an article, and the first word decides which: in
// "aromatic potherb used in cookery" the head "potherb" is counted and "aromatic" asks for "an".
// With two heads joined by "or" the first counts, so "shrub or vine" gains "a" while "equipment or
// device" stays bare.
TEST(WordPhrases, ABareSingularMeaningTakesTheArticleItsHeadIsCountedWith)
{
    const struct {
        const char* meaning;
        const char* predicate;
    } cases[] = {
        {"aromatic potherb used in cookery", "an aromatic potherb used in cookery"},
        {"binary compound that occurs at room temperature", "a binary compound that occurs at room temperature"},
        {"two-winged insect whose female bites", "a two-winged insect whose female bites"},
        {"hour of the day", "an hour of the day"},
        {"unit of length", "a unit of length"},
        {"one-way street", "a one-way street"},
        {"Roman goddess of love", "a Roman goddess of love"},
        {"intentional deception resulting in injury", "an intentional deception resulting in injury"},
        {"stately heavy-bodied aquatic bird with a long neck", "a stately heavy-bodied aquatic bird with a long neck"},
        {"shrub or vine of the genus Lonicera", "a shrub or vine of the genus Lonicera"},
        {"wild or tame bird", "a wild or tame bird"},
        {"medium to large bird", "a medium to large bird"},
        // A mass, a plural, a name, a word seldom used, what opens with a
        // determiner, a possessive or a number, and what is no thing.
        {"water from a spring", "water from a spring"},
        {"equipment designed to serve a function", "equipment designed to serve a function"},
        {"equipment or device used in a game", "equipment or device used in a game"},
        {"diurnal birds of prey", "diurnal birds of prey"},
        {"amounts paid for goods", "amounts paid for goods"},
        {"annual or perennial herbs having showy flowers", "annual or perennial herbs having showy flowers"},
        {"medium to large butterflies found worldwide", "medium to large butterflies found worldwide"},
        {"Holy Roman Empire", "Holy Roman Empire"},
        {"small kestrel of the north", "small kestrel of the north"},
        {"the science of matter", "the science of matter"},
        {"someone who writes", "someone who writes"},
        {"any of the diurnal birds of prey", "any of the diurnal birds of prey"},
        {"his own law", "his own law"},
        {"Newton's law of gravitation", "Newton's law of gravitation"},
        {"12-hour unit", "12-hour unit"},
        {"two-thirds of a unit", "two-thirds of a unit"},
        {"taking a unit of length", "taking a unit of length"},
        {"how much there is of a compound", "how much there is of a compound"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mkdisc::MeaningAsPredicate(c.meaning, CountedAndMassNouns()), c.predicate) << c.meaning;
    // A name said as what a thing is called goes by its own meaning.
    const struct {
        const char* name;
        const char* meaning;
        const char* predicate;
    } names[] = {
        {"vegetable", "edible seeds or roots or stems", "a vegetable"},
        {"cruciferous vegetable", "a vegetable of the mustard family", "a cruciferous vegetable"},
        {"duck", "flesh of a duck (domestic or wild)", "duck"},
        {"duck", "the flesh of a duck", "duck"},
        {"meat", "the flesh of animals", "meat"},
        {"frog legs", "edible legs of frogs", "frog legs"},
        {"kestrel", "a small falcon", "kestrel"},
        {"Unit", "a dish", "Unit"},
    };
    // Name and meaning are weighed together. "Duck" is a counted noun in these glosses, yet it
    // stays bare when its meaning is flesh, while "vegetable" takes "a" although its meaning opens
    // with a plural. "Unit" stays bare because of its capital, although "unit" is counted.
    for (const auto& c : names)
        EXPECT_EQ(mkdisc::NameAsPredicate(c.name, c.meaning, CountedAndMassNouns()), c.predicate) << c.name;
}

TEST_F(EditionSentenceTest, ClassesAndNamedWholesStandWithTheirArticle)
{
    // An instance's class stands with "a" or "an"; a name of a whole that
    // ends in a common noun or a compass point takes "the".
    static const std::regex bareClass(R"((^|\. )It is (?!(a|an|the|part) )\w)");
    // Matches a name of two or more words that opens with a capital and ends in a lower-case word,
    // such as "Mid-Atlantic states". With its article the name opens with a small "t" and no
    // longer matches, so a match means that "the" is missing.
    static const std::regex commonHead(R"(^[A-Z][\w'-]*( [\w'-]+)* [a-z][\w-]*$)");
    // These names end in a capitalised word, so the pattern above does not see them and they are
    // listed. The comparison is with the whole name: "Southwest" is caught and "the Southwest" is
    // not.
    static const std::set<std::string> compass = {"North", "South", "East", "West", "Midwest", "Southwest",
                                                  "Northwest", "Southeast", "Northeast", "Deep South",
                                                  "Middle East", "Far East"};
    int wholes = 0;
    for (const Built& built : edition->articles) {
        if (!IsWord(built))
            continue;
        for (const Paragraph& p : Paragraphs(built.article)) {
            // Looks for "It is" at the start of a paragraph or after a full stop, followed by a
            // word other than an article or "part". "It is American state." would be caught and
            // "It is an American state." would not.
            EXPECT_FALSE(std::regex_search(p.text, bareClass)) << built.article.title << ": " << p.text;
            for (const NamedList& list : Lists(p.text)) {
                if (list.opening != "It is part of ")
                    continue;
                for (const std::string& name : list.names) {
                    ++wholes;
                    EXPECT_FALSE(std::regex_match(name, commonHead) || compass.count(name) != 0)
                        << built.article.title << ": " << list.sentence;
                }
            }
        }
    }
    // Guards against an empty pass: if the openings in the articles changed, Lists would find
    // nothing and the checks in the loop would hold without having looked at a single name.
    EXPECT_GT(wholes, 100);

    ExpectSays({
        {"Nevada", "It is an American state."},
        {"Nevada", "It is part of the United States and the Southwest."},
        {"Portugal [European country]", "It is a European country."},
        {"Portugal [European country]", "It is part of the Iberian Peninsula and Europe."},
        {"San Marino", "Its capital is the City of San Marino."},
    });
    // A capital named by its title takes "the"; a region without a capital
    // of its own names none.
    for (const Built& built : edition->articles)
        EXPECT_EQ(AllText(built.article).find("capital is City of"), std::string::npos) << built.article.title;
    // The search is for the small-letter word, as in "Its capital is". A table heads its row with
    // "Capital", which this search would miss, so the first cells of the rows are checked
    // separately below.
    const Built& hongKong = Find("Hong Kong");
    EXPECT_EQ(AllText(hongKong.article).find("capital"), std::string::npos);
    for (const mkdisc::Table& table : hongKong.article.tables)
        for (const mkdisc::TableRow& row : table.body)
            EXPECT_TRUE(row.cells.empty() || row.cells[0].text != "Capital") << table.title;
}

TEST_F(EditionSentenceTest, NamedPartsAndExamplesStandWithTheArticleEnglishGivesThem)
{
    // A name of a part or an example that ends in the kind of feature it
    // is, or in a plural of one, takes "the", as it does after "part of".
    static const std::regex namedFeature(
        R"(^[A-Z][\w'-]*( [A-Z][\w'-]*)* (Peninsula|Sea|Ocean|Pole|Plateau|Archipelago|Range|Gulf|Strait|Islands|Provinces|Territories|Mountains)$)");
    // Counts the lists looked at, for the lower bound after the loop. The pattern above leaves out
    // "Island" and "Land" in the singular, because such names rightly stand bare.
    int lists = 0;
    for (const Built& built : edition->articles) {
        if (!IsWord(built))
            continue;
        for (const Paragraph& p : Paragraphs(built.article))
            for (const NamedList& list : Lists(p.text)) {
                if (list.opening != "Its parts include " && list.opening != "Examples are ")
                    continue;
                ++lists;
                // The pattern asks for a capital at the start, so "the Ross Sea" passes and "Ross
                // Sea" fails. A single word such as "Azores" is outside the pattern and is checked
                // by its own row below.
                for (const std::string& name : list.names)
                    EXPECT_FALSE(std::regex_match(name, namedFeature))
                        << built.article.title << ": " << name << " without \"the\": " << list.sentence;
            }
    }
    EXPECT_GT(lists, 500);

    // Several names in one expected text fix their order and their articles together, so a change
    // in how parts are sorted also shows up here.
    ExpectSays({
        {"Canada [North American country]", "Its parts include Alberta, Baffin Island, British Columbia, the Great Lakes"},
        {"Canada [North American country]", "the Maritime Provinces, Newfoundland and Labrador, the Northwest Territories, Ontario"},
        {"Antarctica [continent]", "the South Pole, Victoria Land, Wilkes Land, the Admiralty Range, the Antarctic Peninsula and the Ross Sea."},
        {"Portugal [European country]", "Its parts include the Azores, the Madeira Islands"},
        {"Portugal [European country]", "Lisbon"},
    });
    // The opposite mistake needs its own check: a search for "Lisbon" also succeeds in "the
    // Lisbon", so the rows above would not notice an article too many.
    for (const char* bare : {"the Baffin Island", "the Alberta", "the Victoria Land", "the Lisbon", "the Ontario"})
        for (const char* title : {"Canada [North American country]", "Antarctica [continent]", "Portugal [European country]"})
            EXPECT_EQ(AllText(Find(title).article).find(bare), std::string::npos) << title << ": " << bare;
}

TEST_F(EditionSentenceTest, ListsNameEachThingOnceAndAsWhatItIs)
{
    // The word articles' titles without a qualifier: a named thing without
    // an article of its own that is written like one reads as that article
    // ("Colorado" the river in Nevada's parts, beside the state).
    std::set<std::string> plainTitles;
    for (const Built& built : edition->articles)
        if (IsWord(built) && built.article.title.find('[') == std::string::npos)
            plainTitles.insert(Lower(built.article.title));
    // True for a capitalised thing that has no article of its own, whose first name is the title
    // of another article, and which has a further name that is no such title. The river "Colorado"
    // qualifies through "Colorado River". A thing whose names are all taken is let through,
    // because there is nothing better to call it.
    const auto readsAsAnother = [&](const mkdisc::Synset& s) {
        if (index->FindWord(s.offset) != nullptr || !std::isupper(static_cast<unsigned char>(s.words[0][0]))
            || plainTitles.count(Lower(s.words[0])) == 0)
            return false;
        // Only where the lexicon gives the thing another name to go by.
        return std::any_of(s.words.begin() + 1, s.words.end(),
                           [&](const std::string& w) { return plainTitles.count(Lower(w)) == 0; });
    };
    int lists = 0;
    int misread = 0;
    for (const Built& built : edition->articles) {
        if (!IsWord(built))
            continue;
        std::set<std::string> misreadNames;
        const mkdisc::Synset& own = *WordOf(built).synset;
        // These are the four relations whose members the word articles list by name. An offset
        // without a synset in the index is passed over.
        for (const auto* related : {&own.hypernyms, &own.hyponyms, &own.partOf, &own.parts})
            for (std::uint32_t offset : *related)
                if (const mkdisc::Synset* s = index->FindSynset(offset); s != nullptr && readsAsAnother(*s))
                    misreadNames.insert(s->words[0]);
        // Adds up the risky names, so that the check after the loop can show that the edition has
        // such cases at all.
        misread += static_cast<int>(misreadNames.size());
        for (const Paragraph& p : Paragraphs(built.article))
            for (const NamedList& list : Lists(p.text)) {
                ++lists;
                std::set<std::string> seen;
                for (const std::string& named : list.names) {
                    // Without its article a name can be compared with the bold runs and with the
                    // first words of the synsets, and "the Southwest" and "Southwest" in one list
                    // count as the same thing named twice.
                    const std::string name = std::regex_replace(named, std::regex("^(a|an|the) "), "");
                    EXPECT_TRUE(seen.insert(Lower(name)).second)
                        << built.article.title << " names " << name << " twice: " << list.sentence;
                    // A bold name is a link, so there the article of that title is really meant.
                    // The same spelling may therefore be right for the state and wrong for the
                    // river, and just the unlinked one fails.
                    const bool linked = std::find(p.bold.begin(), p.bold.end(), name) != p.bold.end();
                    EXPECT_TRUE(linked || misreadNames.count(name) == 0)
                        << built.article.title << ": " << name << " reads as the article of that title: "
                        << list.sentence;
                }
            }
    }
    EXPECT_GT(lists, 2000);
    EXPECT_GT(misread, 0);
    const std::string war = AllText(Find("World War I").article);
    // The battles share their place name, so each must keep its ordinal for the list to name three
    // different things.
    for (const char* battle : {"first battle of Ypres", "second battle of Ypres", "third battle of Ypres"})
        EXPECT_NE(war.find(battle), std::string::npos) << battle;
    EXPECT_NE(AllText(Find("Nevada").article).find("Colorado River"), std::string::npos);
}

TEST_F(EditionSentenceTest, AListCutShortNamesTheBestKnownOfItsItems)
{
    // No kind or example a cut list leaves out is used in English more
    // often than one it names (the lexicon's tag counts).
    int cut = 0;
    for (const Built& built : edition->articles) {
        if (!IsWord(built))
            continue;
        const mkdisc::Synset& own = *WordOf(built).synset;
        // The instances also appear among the hyponyms. They are taken out here because they are
        // listed under "Examples are ", and counting them as kinds would report them as left out
        // of the other list.
        std::vector<std::uint32_t> kinds;
        for (std::uint32_t offset : own.hyponyms)
            if (std::find(own.instances.begin(), own.instances.end(), offset) == own.instances.end())
                kinds.push_back(offset);
        for (const Paragraph& p : Paragraphs(built.article))
            for (const NamedList& list : Lists(p.text)) {
                // Twelve names is the length at which a list is taken to be cut. A list that
                // happens to have exactly twelve items passes as well, since nothing is left out
                // and mostLeftOut stays 0.
                if (list.names.size() != 12 || (list.opening != "Among its many kinds are " && list.opening != "Examples are "))
                    continue;
                ++cut;
                // A name as the list gives it, without the sentence's full stop ("Washington D.C.").
                const auto key = [](const std::string& name) {
                    // Lists takes the sentence's stop off the last name, while the lexicon's word
                    // keeps its own. Both "Washington D.C" and "Washington D.C." become
                    // "washington d.c", and "the Mississippi River" meets "Mississippi River".
                    return Lower(std::regex_replace(name, std::regex("^the |\\.$"), ""));
                };
                std::set<std::string> names;
                for (const std::string& name : list.names)
                    names.insert(key(name));
                // Senses that share a name are named once, as the best used of them.
                std::map<std::string, int> usesOfName;
                int mostLeftOut = 0;
                std::string leftOut;
                for (std::uint32_t offset : list.opening == "Examples are " ? own.instances : kinds) {
                    // A thing may be named by another of its words ("Colorado River").
                    const mkdisc::Synset& s = *index->FindSynset(offset);
                    // A thing named by another of its words is not left out, but its count is not
                    // taken as that of a listed name either, because the list may show that word
                    // for a different reason than its first one.
                    const bool named = std::any_of(s.words.begin(), s.words.end(),
                                                   [&](const std::string& w) { return names.count(key(w)) != 0; });
                    // Of several senses with the same first word the largest count is kept. With
                    // counts of 2 and 9 the name stands for 9, so the rare sense does not pull
                    // down the least listed value.
                    if (names.count(key(s.words[0])) != 0)
                        usesOfName[key(s.words[0])] = std::max(usesOfName[key(s.words[0])], s.uses);
                    else if (!named && s.uses > mostLeftOut)
                        mostLeftOut = s.uses, leftOut = s.words[0];
                }
                // Starts above the counts expected here, so the first listed name replaces it. If
                // no listed name matches a first word, it stays and the comparison below cannot
                // fail.
                int leastListed = 1 << 30;
                for (const auto& [name, uses] : usesOfName)
                    leastListed = std::min(leastListed, uses);
                // Equal counts pass, because either of two equally used words may be the one that
                // is named. With 5 as the least listed count, an item left out may have 5 uses but
                // not 6.
                EXPECT_LE(mostLeftOut, leastListed) << built.article.title << " leaves out " << leftOut << ": " << list.sentence;
            }
    }
    EXPECT_GT(cut, 50);

    const struct {
        const char* title;
        const char* names;
    } cases[] = {
        {"Tree", "oak"}, {"Tree", "elm"}, {"Tree", "willow"}, {"River", "the Mississippi River"},
        {"River", "Danube"}, {"Writer", "Jean-Jacques Rousseau"},
    };
    for (const auto& c : cases)
        EXPECT_NE(AllText(Find(c.title).article).find(c.names), std::string::npos) << c.title << ": " << c.names;
}

TEST_F(EditionSentenceTest, MeaningsReadAsSentencesOfTheirWord)
{
    // The lexicon's own marks: a label in brackets after "means", a count
    // of one said as "one kind", a plural meaning for a singular word.
    static const std::regex label(R"( means \()");
    // The articles word a single kind as "It has one kind: ", which is also the opening that Lists
    // looks for.
    static const std::regex oneKind(R"(\bIts one kind is\b)");
    // Captures the word and a plural-looking head that has up to two words before it and a linking
    // word after it. "Falcon means diurnal birds of prey" gives "Falcon" and "birds". The
    // lookahead in front drops meanings that already open with a determiner such as "any".
    static const std::regex pluralMeaning(R"(^([A-Z][a-z]+) means (?!(a|an|the|any|one|each|every|some) )(?:[a-z-]+ ){0,2}?([a-z]+s) (of|having|that|with|which|in|(?!(some|any|no|every)thing )[a-z]+ing|[a-z]+ly) )");
    // Nouns that end in s but are singular, and so may stand as the head for a singular word.
    // Those with a regular ending, such as "class" or "genus", are recognised by the pattern
    // below.
    static const std::set<std::string> singularInS = {"series", "species", "means", "news", "lens", "gas", "bias"};
    for (const Built& built : edition->articles) {
        if (!IsWord(built))
            continue;
        for (const Paragraph& p : Paragraphs(built.article)) {
            EXPECT_FALSE(std::regex_search(p.text, label)) << built.article.title << ": " << p.text;
            EXPECT_FALSE(std::regex_search(p.text, oneKind)) << built.article.title << ": " << p.text;
            std::smatch m;
            if (std::regex_search(p.text, m, pluralMeaning)) {
                // The head is the third group, because the brackets inside the lookahead count as
                // the second.
                const std::string word = m[1], head = m[3];
                const bool singularHead = singularInS.count(head) != 0 || std::regex_search(head, std::regex("(ss|us|is|ics)$"));
                EXPECT_TRUE(word.back() == 's' || singularHead) << built.article.title << ": " << p.text;
            }
        }
    }
    // A bare singular head English counts takes its article.
    static const std::regex countedHead(
        R"(^[A-Z][^.]* means (?!(a|an|the|any|one|each|every|some|someone|something) )(?:[a-z-]+ ){0,3}?(bird|insect|mammal|device|compound|instrument|engine|tool|shrub|potherb|plant|tree|genus|family|person|group|vehicle|container|structure|organ) (of|that|with|having|who|used|for|in|from|native|typically|usually)\b)");
    // The converse of the plural check: "Herb means aromatic potherb used in cookery" would match,
    // with one word before the head "potherb" and "used" after it. The heads are a fixed
    // selection, so a meaning with some other head is not judged.
    for (const Built& built : edition->articles) {
        if (!IsWord(built))
            continue;
        for (const Paragraph& p : Paragraphs(built.article))
            EXPECT_FALSE(std::regex_search(p.text, countedHead)) << built.article.title << ": " << p.text;
    }
    // These rows follow a gloss through both steps, the opening taken apart and the article put in
    // front, as they appear in the finished text.
    ExpectSays({
        {"Herb [flavorer]", "Herb means an aromatic potherb used in cookery"},
        {"Water", "Water (also H2O) means a binary compound that occurs"},
        {"Hawk", "Hawk means a diurnal bird of prey"},
        {"Insect", "Insect means small air-breathing arthropod."},
    });
    EXPECT_NE(AllText(Find("Falcon").article).find("Falcon means any of the diurnal birds of prey"), std::string::npos);
    EXPECT_NE(AllText(Find("Book [product]").article).find("means any of the physical objects consisting of"),
              std::string::npos);
    EXPECT_NE(AllText(Find("Writer").article).find("means someone who writes (books"), std::string::npos);
    // A field label moves to the front of the sentence, after which the word itself is written
    // with a small letter.
    EXPECT_NE(AllText(Find("Program").article).find("In computer science, program"), std::string::npos);
}

TEST_F(EditionSentenceTest, WhatAnAnimalOrPlantGivesAsFoodIsNoPartOfIt)
{
    // Numbers of the lexicon's noun files, compared with a synset's lexFile to tell an animal or a
    // plant from a food.
    constexpr int kAnimalNouns = 5, kFoodNouns = 13, kPlantNouns = 20;
    int foods = 0;
    for (const Built& built : edition->articles) {
        if (!IsWord(built))
            continue;
        const mkdisc::Synset& whole = *WordOf(built).synset;
        if (whole.lexFile != kAnimalNouns && whole.lexFile != kPlantNouns)
            continue;
        for (const Paragraph& p : Paragraphs(built.article))
            for (const NamedList& list : Lists(p.text)) {
                if (list.opening != "Its parts include ")
                    continue;
                for (std::uint32_t offset : whole.parts) {
                    // A part that the index does not hold, or that is no food, says nothing about
                    // this rule and is not counted.
                    const mkdisc::Synset* part = index->FindSynset(offset);
                    if (part == nullptr || part->lexFile != kFoodNouns)
                        continue;
                    ++foods;
                    // The bare first word is looked for, since a word for a thing stands in a list
                    // of parts without an article.
                    EXPECT_EQ(std::count(list.names.begin(), list.names.end(), part->words[0]), 0)
                        << built.article.title << ": " << list.sentence;
                }
            }
    }
    EXPECT_GT(foods, 0);
    const std::string herb = AllText(Find("Herb [vascular plant]").article);
    EXPECT_EQ(herb.find("Its parts include vegetable"), std::string::npos);
    // The food is not dropped but moves to a sentence of its own, where a counted noun takes "a".
    // The mass words below stay bare in the same sentence.
    EXPECT_NE(herb.find("As food it is called a vegetable."), std::string::npos);
    // What is eaten of a duck is its flesh, and of cattle their meat.
    for (const char* mass : {"As food it is called duck.", "As food it is called beef."})
        EXPECT_TRUE(std::any_of(edition->articles.begin(), edition->articles.end(), [&](const Built& built) {
            // It is enough that one article has the sentence; which title it stands under is left
            // open.
            return AllText(built.article).find(mass) != std::string::npos;
        })) << mass;
}

TEST_F(EditionSentenceTest, AWordIsFiledUnderTheSubjectItsMeaningGives)
{
    using namespace mkdisc::category;
    // One row for each title, with the subject that its meaning should lead to. Titles with
    // several senses need the qualifier, because Find compares the full title.
    const struct {
        const char* title;
        std::uint8_t subject;
    } cases[] = {
        {"Doctor", kLifeScience},         {"Cartoonist", kHumanities},      {"Start", kSocialScience},
        {"Happening", kSocialScience},    {"World War I", kHistory},        {"Soldier", kHistory},
        {"Program", kTechnology},         {"Antarctica [continent]", kGeography},
        {"Actor", kRecreation},           {"Painter", kHumanities},           {"Athlete", kRecreation},         {"Deity", kHumanities},
        {"Hour", kPhysicalScience},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Find(c.title).category, c.subject) << c.title;
    // The lexicon's label of a field files the word under that field.
    int labelled = 0;
    // Position 0 limits this to articles whose first paragraph opens with the label; the words "In
    // law, " further on do not count.
    for (const Built& built : edition->articles)
        if (IsWord(built) && AllText(built.article).rfind("In law, ", 0) == 0) {
            ++labelled;
            EXPECT_EQ(built.category, kSocialScience) << built.article.title;
        }
    EXPECT_GT(labelled, 0);
}

TEST_F(EditionSentenceTest, TheWelcomeAndThePlatesShowTheBestKnownArticlesOfEachSubject)
{
    // Hot spots name their articles by number. The pointers lead into the shared edition's list
    // and stay valid because no test changes it.
    std::map<std::uint32_t, const Built*> byRin;
    for (const Built& built : edition->articles)
        byRin[built.article.rin] = &built;
    const Built& welcome = Find("Welcome to the Veltrane Encyclopedia");
    EXPECT_NE(AllText(welcome.article).find(" and 2,700 articles on the words"), std::string::npos);
    // Each plate's panels open articles of its subject, one sense of a word
    // each, and each of them that is a word is used in English at least as
    // often as any other word of that subject the plate leaves out.
    int plates = 0;
    for (const mkdisc::PictureContainer& plate : edition->containers) {
        // The pictures after kFirstCategoryPicture, up to eight places on, belong to the subjects.
        // The picture with that number itself is excluded, so the difference taken below runs from
        // 1 to 8 and is the subject's value.
        if (plate.mediaNumber <= mkdisc::rin::kFirstCategoryPicture || plate.mediaNumber > mkdisc::rin::kFirstCategoryPicture + 8)
            continue;
        const auto subject = static_cast<std::uint8_t>(plate.mediaNumber - mkdisc::rin::kFirstCategoryPicture);
        ++plates;
        ASSERT_FALSE(plate.hotSpots.empty()) << plate.title;
        int leastShown = 1 << 30;
        std::set<std::uint32_t> shown;
        std::set<std::string> bareTitles;
        for (const mkdisc::HotSpot& spot : plate.hotSpots) {
            // This has to be a fatal check, because operator[] would add a null pointer for an
            // unknown number and the next line would dereference it.
            ASSERT_EQ(byRin.count(spot.target), 1u) << plate.title;
            EXPECT_EQ(byRin[spot.target]->category, subject) << plate.title << ": " << byRin[spot.target]->article.title;
            shown.insert(spot.target);
            const std::string& title = byRin[spot.target]->article.title;
            // The qualifier is cut off, so "Portugal [European country]" counts as "portugal" and
            // a second sense of the word on the same plate is refused. A title without one is kept
            // whole, since substr accepts npos as the length.
            EXPECT_TRUE(bareTitles.insert(Lower(title.substr(0, title.find(" [")))).second)
                << plate.title << " shows two senses of " << title;
            // Articles that are not words have no use count, so they do not lower the bar that the
            // words left out are measured against.
            if (IsWord(*byRin[spot.target]))
                leastShown = std::min(leastShown, WordOf(*byRin[spot.target]).synset->uses);
        }
        for (const mkdisc::WordEntry& word : index->Words()) {
            const std::string bare = Lower(word.title.substr(0, word.title.find(" [")));
            // A word is compared with the plate when it has the plate's subject, is not shown, and
            // is not another sense of a title that is shown. A plate without any word article sets
            // no bar and is passed over.
            if (word.category == subject && shown.count(word.rin) == 0 && bareTitles.count(bare) == 0
                && leastShown != 1 << 30) {
                EXPECT_LE(word.synset->uses, leastShown) << plate.title << " leaves out " << word.title;
            }
        }
    }
    EXPECT_EQ(plates, 8);
    const std::string text = AllText(welcome.article);
    // Titles that must not follow their subject's name in the welcome article.
    for (const char* picked : {"History: Happening", "Recreation: Accomplishment", "Humanities: Abstraction"})
        EXPECT_EQ(text.find(picked), std::string::npos) << picked;
}

// The subject index of the whole edition, each heading as the engine reads
// its record: key, heading, flags and sub-entry count.
struct IndexedHeading {
    std::string key;
    std::string heading;
    // Two bits are read by the search test: 0x02, which keeps the heading from being raised in
    // score, and 0x40, which lets it move to the front.
    unsigned flags = 0;
    unsigned entries = 0;
};

// Reads records that each begin with their own length in two bytes. The flags are at offset 4, the
// sub-entry count at 5 and the key at 10; the key ends in a zero byte, and the heading follows it
// with a zero byte of its own.
std::vector<IndexedHeading> ReadHeadings(const std::string& bytes)
{
    const auto le16 = [&](std::size_t at) {
        // The low byte comes first: 34 01 in hexadecimal is 0x0134, or 308. The casts keep a byte
        // above 127 from turning negative and spoiling the sum.
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    std::vector<IndexedHeading> out;
    // The records start right behind the marker, which is 11 characters long.
    std::size_t at = bytes.find("%FIRST-REC%") + 11;
    // A length of zero marks the end of the records. The first condition makes sure that both
    // length bytes are there before they are read.
    while (at + 2 <= bytes.size() && le16(at) != 0) {
        const std::size_t keyEnd = bytes.find('\0', at + 10);
        const std::string key = bytes.substr(at + 10, keyEnd - at - 10);
        if (!key.empty()) {
            const std::size_t headingEnd = bytes.find('\0', keyEnd + 1);
            out.push_back({key, bytes.substr(keyEnd + 1, headingEnd - keyEnd - 1),
                           static_cast<unsigned char>(bytes[at + 4]), static_cast<unsigned char>(bytes[at + 5])});
        }
        // The step is taken from the stored length and not from the end of the heading, so
        // whatever else a record holds is skipped, and a record with an empty key is passed in the
        // same way.
        at += le16(at);
    }
    return out;
}

TEST_F(EditionSentenceTest, ATopicSearchForATitleFindsThatArticleFirst)
{
    mkdisc::SubjectIndexBuilder builder;
    for (const Built& built : edition->articles)
        builder.AddArticle(built.article);
    const TempFolder folder;
    std::ostringstream log;
    // The index is written to a temporary folder and read back as bytes, so the test covers what a
    // reader of the file would find. The log goes to a string that is not looked at.
    builder.Write(folder.Dir(), log);
    // Headings with the same key stay in file order within their group, which later settles ties.
    std::map<std::string, std::vector<IndexedHeading>> byKey;
    for (const IndexedHeading& h : ReadHeadings(folder.Read("SSUBJECT.NDX")))
        byKey[h.key].push_back(h);
    // A search for the bare title matches every heading of its key exactly;
    // the engine orders them by score (sub-entries, raised 20 % for a
    // preferred heading) and then moves the first that may lead to the front.
    int shared = 0;
    for (const Built& built : edition->articles) {
        const std::string& title = built.article.title;
        // Titles with a qualifier and articles on persons are left out, since the rule tested here
        // is for a search that types the bare title.
        if (title.find('[') != std::string::npos || built.article.person)
            continue;
        const auto it = byKey.find(mkdisc::SubjectKey(title));
        // A key with a single heading has no rival, so its order proves nothing.
        if (it == byKey.end() || it->second.size() < 2)
            continue;
        ++shared;
        std::vector<IndexedHeading> ranked = it->second;
        const auto score = [](const IndexedHeading& h) {
            // The factor of ten keeps the 20 % from being lost in whole-number division. Three
            // entries give 30, raised to 36; without the factor 3 * 120 / 100 would be 3 again.
            // The raise goes to headings whose 0x02 bit is clear.
            unsigned s = h.entries * 10;
            return (h.flags & 0x02) ? s : s * 120 / 100;
        };
        // The sort is stable, so headings with equal scores keep the order they have in the file.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [&](const IndexedHeading& a, const IndexedHeading& b) { return score(a) > score(b); });
        // The first heading in ranked order with the 0x40 bit goes before those with higher
        // scores. Without such a heading the best score comes first.
        const auto leader = std::find_if(ranked.begin(), ranked.end(), [](const IndexedHeading& h) { return (h.flags & 0x40) != 0; });
        const IndexedHeading& first = leader != ranked.end() ? *leader : ranked.front();
        EXPECT_EQ(first.heading, title) << "a search for " << title;
    }
    // Shows that some titles do share their key with another heading, without which the loop would
    // have compared nothing.
    EXPECT_GT(shared, 0);
}

}  // namespace
