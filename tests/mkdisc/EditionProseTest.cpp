// The default edition read as an editor reads a printed encyclopedia: every
// country, element and word article, table and caption it builds from the
// sample's open data, checked for the faults that show text filled in from a
// template (names repeated as official names, regions without their article,
// adjectives where the people are meant, doubled full stops, sentences about
// a missing figure, instances listed as kinds, figures shown past or short of
// their precision, neighbours that are parts of the country, ranks and news
// that say nothing) and for word searches that lead to the article named.
#include "ArticleCollector.h"

#include "mkdisc/Article.h"
#include "mkdisc/ArticleComposer.h"
#include "mkdisc/CodePage.h"
#include "mkdisc/FirstLineFile.h"
#include "mkdisc/KeywordIndex.h"
#include "mkdisc/OnlineFiles.h"
#include "mkdisc/OpenData.h"
#include "mkdisc/Sample.h"
#include "mkdisc/SectionHeadings.h"
#include "mkdisc/Table.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The path comes from a macro that the build defines; the JSON data is read from node_modules
// below it.
const std::filesystem::path kSample = VT_SAMPLE_SOURCE_DIR;
const std::filesystem::path kWordNet = "/usr/share/wordnet";

using Built = disctest::BuiltArticle;
using EditionCollector = disctest::ArticleCollector;

// The runs are joined with nothing between them, so a phrase whose format changes halfway is still
// found by the searches below.
std::string ElementText(const mkdisc::Element& element)
{
    std::string text;
    for (const mkdisc::TextRun& run : element.runs)
        text += run.text;
    return text;
}

// The paragraphs a reader sees, each as one line of text.
std::vector<std::string> Paragraphs(const mkdisc::Article& article)
{
    // kHidden is compared as a whole mask: an element is left out only when all of its bits are
    // set. Elements without text are dropped too, so front() on the result is the first paragraph
    // with words in it.
    std::vector<std::string> out;
    for (const mkdisc::Section& section : article.sections)
        for (const mkdisc::Element& element : section.elements)
            if ((element.flags & mkdisc::kHidden) != mkdisc::kHidden && !ElementText(element).empty())
                out.push_back(ElementText(element));
    return out;
}

// The newline after each paragraph keeps a sentence search from matching words that end one
// paragraph and begin the next.
std::string AllText(const mkdisc::Article& article)
{
    std::string text;
    for (const std::string& paragraph : Paragraphs(article))
        text += paragraph + "\n";
    return text;
}

// The title must end in ": Quick Facts", which is 13 characters long, and have a name before it.
// The pointer leads into the article given, so it may be used only while that article lives.
const mkdisc::Table* FactsTable(const mkdisc::Article& article)
{
    for (const mkdisc::Table& table : article.tables)
        if (table.title.size() > 13 && table.title.compare(table.title.size() - 13, 13, ": Quick Facts") == 0)
            return &table;
    return nullptr;
}

// The value beside a row heading of the Quick Facts table, or nothing.
std::vector<std::string> FactValues(const mkdisc::Article& article, const std::string& heading)
{
    // A heading that comes twice gives two values, which lets a caller check that a figure is
    // printed exactly once. Rows under a blank heading are not gathered here; NeighbourRows does
    // that.
    std::vector<std::string> values;
    if (const mkdisc::Table* table = FactsTable(article))
        for (const mkdisc::TableRow& row : table->body)
            if (row.kind == mkdisc::RowKind::Cells && row.cells.size() >= 2 && row.cells[0].text == heading)
                values.push_back(row.cells[1].text);
    return values;
}

// The neighbours the Quick Facts table lists: the row headed "Neighbours"
// and the rows under it with the heading column blank.
std::vector<std::string> NeighbourRows(const mkdisc::Article& article)
{
    std::vector<std::string> names;
    bool listing = false;
    if (const mkdisc::Table* table = FactsTable(article))
        for (const mkdisc::TableRow& row : table->body) {
            const bool cells = row.kind == mkdisc::RowKind::Cells && row.cells.size() >= 2;
            // Testing cells first keeps the cell lookups within bounds. With the rows "Neighbours
            // | A", " | B" and "Area | x", listing turns true, stays true on the blank heading and
            // turns false at "Area", giving A and B. A row of another kind ends the list as well.
            listing = cells && (row.cells[0].text == "Neighbours" || (listing && row.cells[0].text.empty()));
            if (listing)
                names.push_back(row.cells[1].text);
        }
    return names;
}

// The edition is built once for the whole suite and shared through static members, so a test must
// only read it: a change made in one test would be seen by those run after it.
class EditionProseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Returning here leaves edition null, and that null is the sign by which SetUp skips each
        // test.
        if (!std::filesystem::exists(kSample / "node_modules/world-countries/countries.json")
            || !std::filesystem::exists(kWordNet / "data.noun"))
            return;
        edition = std::make_unique<EditionCollector>();
        // The collector receives the articles while the sample is built; the start entries
        // returned are kept because the news box test writes the online files from them. Countries
        // and elements are read again from the source data, so that the tests can compare articles
        // with figures that did not pass through the composer.
        start = mkdisc::BuildSample(mkdisc::Edition::Default, {kSample / "node_modules", kWordNet}, *edition);
        countries = mkdisc::ReadCountries(kSample / "node_modules/world-countries");
        elements = mkdisc::ReadElements(kSample / "node_modules/periodic-table");
    }
    static void TearDownTestSuite() { edition.reset(); }

    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, which is why the tests use edition
        // without checking it.
        if (!edition)
            GTEST_SKIP() << "the sample's open data is not installed";
    }

    // The range includes first and excludes last. The three predicates below therefore need the
    // content numbers to rise from countries through elements and words to the fallback article;
    // an article outside these ranges belongs to none of them.
    static bool InRange(const Built& built, std::uint32_t first, std::uint32_t last)
    {
        return built.article.rin >= first && built.article.rin < last;
    }
    static bool IsCountry(const Built& b) { return InRange(b, mkdisc::rin::kFirstCountry, mkdisc::rin::kFirstElement); }
    static bool IsElement(const Built& b) { return InRange(b, mkdisc::rin::kFirstElement, mkdisc::rin::kFirstWord); }
    static bool IsWord(const Built& b) { return InRange(b, mkdisc::rin::kFirstWord, mkdisc::rin::kFallback); }

    // The title must match exactly, with its bracketed sense if it has one, and the first match
    // wins. The pointer leads into edition->articles and holds until the suite is torn down.
    static const Built* Find(const std::string& title)
    {
        for (const Built& built : edition->articles)
            if (built.article.title == title)
                return &built;
        return nullptr;
    }

    static std::unique_ptr<EditionCollector> edition;
    static std::vector<mkdisc::StartEntry> start;
    static std::vector<mkdisc::Country> countries;
    static std::vector<mkdisc::ChemicalElement> elements;
};

std::unique_ptr<EditionCollector> EditionProseTest::edition;
std::vector<mkdisc::StartEntry> EditionProseTest::start;
std::vector<mkdisc::Country> EditionProseTest::countries;
std::vector<mkdisc::ChemicalElement> EditionProseTest::elements;

// Every line a reader sees of a country, element or word article: its
// paragraphs and the rows of its tables.
std::vector<std::string> ReadLines(const mkdisc::Article& article)
{
    std::vector<std::string> lines = Paragraphs(article);
    for (const mkdisc::Table& table : article.tables)
        for (const auto* rows : {&table.upperBand, &table.body})
            for (const mkdisc::TableRow& row : *rows) {
                std::string line;
                // The separator is added only once the line has text, so "Density" and "7 g/cm"
                // become "Density: 7 g/cm" while a blank first cell leaves the value alone. The
                // pattern that looks for -1 after ": " or at the start of a line relies on this
                // form.
                for (const mkdisc::TableCell& cell : row.cells)
                    line += (line.empty() ? "" : ": ") + cell.text;
                if (!line.empty())
                    lines.push_back(line);
            }
    return lines;
}

std::string Lower(std::string text)
{
    // The text is in Windows-1252, where accented letters can be negative as char, and tolower is
    // undefined for such values without the cast. In the default locale only A to Z change, so
    // accented capitals stay as they are on both sides of a comparison.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(EditionProseTest, AnOfficialNameIsGivenOnlyWhereItDiffersFromTheName)
{
    // The article is captured apart from the name: "(officially the Commonwealth of Australia)"
    // gives "Commonwealth of Australia" as the second group, so a name repeated with nothing but
    // "the" added is still caught.
    static const std::regex officially(R"(\(officially (the )?([^)]*)\))");
    int named = 0;
    for (const Built& built : edition->articles) {
        if (!IsCountry(built))
            continue;
        const std::string name = Lower(built.article.title);
        std::smatch match;
        // The paragraph is kept in a variable because the match holds iterators into it and would
        // dangle over a temporary.
        const std::string opening = Paragraphs(built.article).front();
        if (std::regex_search(opening, match, officially)) {
            ++named;
            EXPECT_NE(Lower(match[2].str()), name) << opening;
        }
        if (const mkdisc::Table* table = FactsTable(built.article)) {
            // The label and the name are compared as the text of one cell, so the expected string
            // carries the label in lower case too.
            for (const mkdisc::TableRow& row : table->upperBand)
                EXPECT_NE(Lower(row.cells[0].text), "official name: " + name) << built.article.title;
        }
    }
    // Without this floor the test would pass on an edition that had stopped giving official names,
    // since the loop would then find nothing to compare.
    EXPECT_GT(named, 100) << "official names that differ are still given";
}

// Faults a line of any country, element or word article must not show.
TEST_F(EditionProseTest, SentencesReadAsAnEditorWouldWriteThem)
{
    // A line is at fault when the pattern matches it. The patterns heed case and see one line at a
    // time. Those for a missing article want the preposition right before the name, so "of the
    // United States" passes, and the lookahead lets the currency "United States dollar" through.
    struct Fault {
        const char* what;
        std::regex pattern;
    };
    // The lexicon's own glosses and examples are quoted as their authors
    // wrote them ("flirting is not unknown"), so these are checked in the
    // articles written from the countries' and elements' figures alone.
    const Fault countryFaults[] = {
        {"a region without its article", std::regex(R"(\b(of|in) (Americas|Caribbean|Antarctic)\b)")},
        {"a name that takes \"the\" without it",
         std::regex(R"((of|borders|shows|in|and|,) (United States|United Kingdom|Netherlands|Philippines|Bahamas|)"
                    R"(Central African Republic|Marshall Islands|United Arab Emirates)\b(?! dollar))")},
        {"a people named by an adjective", std::regex(R"(are called [\w-]*(an|ese|ish|ch|ss|ic)\.)")},
        {"a plural name with a singular verb", std::regex(R"(\b(Islands|Lands)( \([^)]*\))? (is|covers)\b)")},
        {"a figure written as not known", std::regex(R"(\bnot known\b|\bunknown\b|(^|: )-1\b| -1 km)")},
        {"a continent named twice", std::regex(R"(\bof (?:[\w-]+ )+(\w+), in (?:the )?\1\b)")},
    };
    // These hold for word articles as well, glosses included. The first pattern wants exactly two
    // full stops: "km.. The" is caught, but an ellipsis is not, because a third stop fits neither
    // the end of the line nor a character other than a stop.
    const Fault faults[] = {
        {"a doubled full stop", std::regex(R"([^.]\.\.($|[^.]))")},
        {"\"the 1st\" for \"the\"", std::regex(R"(\bthe 1st\b)")},
        {"a sentence without its subject", std::regex(R"((^|\. )and )")},
        {"a subject named after the word", std::regex(R"(\bis a word of\b)")},
        {"a singular after \"various\"", std::regex(R"(\bvarious genus\b)")},
        {"a whole that takes \"the\" without it",
         std::regex(R"(\bIt is part of (Antarctic|Arctic|Caribbean|United States|United Kingdom|Netherlands)\b)")},
    };
    for (const Built& built : edition->articles) {
        if (!IsCountry(built) && !IsElement(built) && !IsWord(built))
            continue;
        // Table rows are checked along with paragraphs, because a fault may stand in a cell and in
        // no sentence.
        for (const std::string& line : ReadLines(built.article)) {
            for (const Fault& fault : faults)
                EXPECT_FALSE(std::regex_search(line, fault.pattern))
                    << fault.what << " in " << built.article.title << ": " << line;
            for (const Fault& fault : countryFaults)
                EXPECT_FALSE(!IsWord(built) && std::regex_search(line, fault.pattern))
                    << fault.what << " in " << built.article.title << ": " << line;
        }
        // A country without a land border is not shown "with its neighbours".
        const std::string text = AllText(built.article);
        if (text.find("shares no land border") != std::string::npos) {
            EXPECT_EQ(text.find("with its neighbours"), std::string::npos) << built.article.title;
        }
    }
    // The assertion ends the test on a missing title, so the lines below can use the result of
    // Find directly.
    for (const char* label : {"Australia", "Japan", "Russia", "United States"})
        ASSERT_NE(Find(label), nullptr) << label;
    EXPECT_NE(AllText(Find("Russia")->article).find("The people of Russia are called Russians."), std::string::npos);
    // This sentence also marks the limit of the pattern for a continent named twice: the captured
    // word is "America", and in "the Americas" the s that follows denies it the word boundary.
    // "Northern Europe, in Europe" would be caught.
    EXPECT_NE(AllText(Find("United States")->article).find("The United States (officially the United States of America) is a country of North America, in the Americas."),
              std::string::npos);
    EXPECT_NE(AllText(Find("Australia")->article).find("Australia (officially the Commonwealth of Australia) is a country in Oceania."),
              std::string::npos);
}

TEST_F(EditionProseTest, AnElementSaysOnlyWhatTheDataKnowsAndWithItsPrecision)
{
    // The lone dot stands for any one character between "density" and "is". The match stops at
    // "cm", before the superscript three.
    static const std::regex density(R"(density . is ([\d.]+) g/cm)");
    for (const mkdisc::ChemicalElement& e : elements) {
        const Built* built = Find(e.name);
        ASSERT_NE(built, nullptr) << e.name;
        const std::string text = AllText(built->article);
        std::smatch match;
        // Only a density above zero counts as known; for the other elements this test asks nothing
        // of the text beyond that the article exists.
        if (e.density > 0) {
            ASSERT_TRUE(std::regex_search(text, match, density)) << e.name;
            const std::string shown = match[1].str();
            // The comparison is exact on purpose: the digits printed must read back as the very
            // number in the data. 19.3 printed for 19.32 fails.
            EXPECT_EQ(std::strtod(shown.c_str(), nullptr), e.density) << e.name << ": " << shown;
            // A last zero is a fault only after a decimal point: "2.70" is padded, while "20" is a
            // whole number and passes.
            EXPECT_FALSE(shown.find('.') != std::string::npos && shown.back() == '0')
                << e.name << ": a density padded past its precision: " << shown;
            if (const mkdisc::Table* table = FactsTable(built->article))
                for (const mkdisc::TableRow& row : table->body)
                    if (row.cells.size() >= 2 && row.cells[0].text == "Density") {
                        // The table must repeat the digits of the sentence, not merely an equal
                        // number. \xB3 is the superscript three of Windows-1252.
                        EXPECT_EQ(row.cells[1].text, shown + " g/cm\xB3") << e.name;
                        EXPECT_EQ(row.cells[1].font, mkdisc::CellFont::Regular) << e.name;
                    }
        }
    }
    // Helium's melting point is not in the data: only its boiling is told.
    EXPECT_NE(AllText(Find("Helium")->article).find("Helium boils at 4.2 K (-268.9 \xB0" "C)."), std::string::npos);
}

TEST_F(EditionProseTest, CountryFactsAreThoseAnEditorWouldPrint)
{
    const auto text = [](const char* title) { return AllText(Find(title)->article); };
    EXPECT_EQ(text("India").find("Tamil"), std::string::npos) << "Tamil is official in one state, not in the union";
    EXPECT_NE(text("India").find("English and Hindi"), std::string::npos);

    // No country borders a region of its own: a neighbour whose official
    // name makes it part of the country is none.
    std::map<std::string, const mkdisc::Country*> byName;
    // Titles and table cells are in Windows-1252, so the names are converted before they serve as
    // keys. The pointers lead into the static list, which must not change while the map is in use.
    for (const mkdisc::Country& country : countries)
        byName[mkdisc::ToCp1252(country.name)] = &country;
    int borders = 0;
    std::size_t populated = 0;
    for (const Built& built : edition->articles) {
        if (!IsCountry(built))
            continue;
        // An unknown title makes operator[] add a null entry, which the assertion below then
        // reports; the lookup of each neighbour works the same way.
        const mkdisc::Country* country = byName[built.article.title];
        ASSERT_NE(country, nullptr) << built.article.title;
        for (const std::string& neighbour : NeighbourRows(built.article)) {
            ++borders;
            const mkdisc::Country* other = byName[neighbour];
            ASSERT_NE(other, nullptr) << neighbour;
            // For example, a neighbour named officially as a "Special Administrative Region of the
            // People's Republic of China" may not be listed by the country whose official name is
            // "People's Republic of China".
            EXPECT_EQ(other->officialName.find("of the " + country->officialName), std::string::npos)
                << built.article.title << " borders its own region " << neighbour;
        }
        populated += FactValues(built.article, "Population").size();
    }
    // The two floors prove that the loop had rows to check; with renamed headings NeighbourRows
    // and FactValues would return nothing and the checks above would pass unused.
    EXPECT_GT(borders, 100);
    EXPECT_GT(populated, 200u) << "the Quick Facts give the populations";
    for (const char* country : {"Canada", "India", "China", "Russia"})
        EXPECT_EQ(FactValues(Find(country)->article, "Population").size(), 1u) << country;
    // The whole list is compared, so a row gathered from beyond the neighbours fails just as a
    // missing one does.
    EXPECT_EQ(NeighbourRows(Find("Canada")->article), std::vector<std::string>{"United States"});

    // One spelling of a capital everywhere, with the letters Windows-1252 has.
    for (const mkdisc::PictureContainer& map : edition->containers)
        for (const std::string& label : map.labels) {
            // ", capital " is 10 characters long, hence the step of 10 below: what stands before
            // it is the article's title, what follows is the capital. Labels of another form are
            // passed over.
            const std::size_t at = label.find(", capital ");
            if (at == std::string::npos)
                continue;
            const std::string country = label.substr(0, at);
            const std::string capital = label.substr(at + 10);
            const Built* built = Find(country);
            ASSERT_NE(built, nullptr) << country;
            const std::string text = AllText(built->article);
            // Either wording will do, as some names take "the". The full stop is not part of the
            // search, so the sentence may go on after the capital.
            EXPECT_TRUE(text.find("Its capital is " + capital) != std::string::npos
                        || text.find("Its capital is the " + capital) != std::string::npos)
                << country << ": the map names the capital " << capital;
        }
    // \xED is the accented i of Windows-1252. The escape ends by itself before the l, which is no
    // hexadecimal digit; the degree sign before a C in the element test needs a split literal,
    // since C is one.
    EXPECT_NE(text("Brazil").find("Its capital is Bras\xEDlia."), std::string::npos);
}

TEST_F(EditionProseTest, TableRowsStandBesideTheirHeadings)
{
    for (const Built& built : edition->articles)
        for (const mkdisc::Table& table : built.article.tables) {
            if (!IsCountry(built) && !IsElement(built))
                continue;  // the tour shows every kind of row on purpose
            // This remembers whether a row of cells has come since the table began or since the
            // last row of another kind. "Neighbours | A" followed by " | B" passes, but " | B"
            // straight after a spanning row has no heading to stand under.
            bool underHeading = false;
            for (const mkdisc::TableRow& row : table.body) {
                if (row.kind != mkdisc::RowKind::Cells) {
                    // A bold spanning row is taken for a heading that lacks its value; spanning
                    // rows in another font are allowed.
                    EXPECT_FALSE(row.kind == mkdisc::RowKind::Spanning && row.cells[0].font == mkdisc::CellFont::Bold)
                        << table.title << ": a heading row with nothing beside it: " << row.cells[0].text;
                    underHeading = false;
                    continue;
                }
                const mkdisc::TableCell& first = row.cells.front();
                // A footnote number of zero or more means that a marker is shown, so a cell
                // without text would show the marker alone.
                EXPECT_FALSE(first.text.empty() && first.footnote >= 0)
                    << table.title << ": a footnote marker standing for a heading";
                EXPECT_TRUE(!first.text.empty() || underHeading) << table.title << ": a value without its heading";
                underHeading = true;
            }
        }
}

// The occurrences of one word in each item of the keyword index, summed per
// article with its tables, as the word search ranks them: most first, the
// article with the smaller content number on ties.
class WordRanking {
public:
    // The counts are kept under the keys that TokeniseParagraph yields, so First must be asked
    // with keys made by the same function.
    explicit WordRanking(const std::vector<Built>& articles)
    {
        for (const Built& built : articles) {
            // The paragraphs are counted from the copy that has its section headings put in,
            // because those words add to the hits. The tables are taken from the article as built
            // and counted in their encoded text.
            const mkdisc::Article indexed = mkdisc::WithSectionHeadings(built.article);
            std::map<std::string, int>& counts = m_counts[built.article.rin];
            const auto add = [&](const std::string& text) {
                for (const mkdisc::IndexWord& word : mkdisc::TokeniseParagraph(text))
                    ++counts[word.key];
            };
            for (const std::string& paragraph : Paragraphs(indexed))
                add(paragraph);
            for (const mkdisc::Table& table : built.article.tables)
                add(mkdisc::EncodeTable(table).text);
        }
    }

    // The article a search for all the words ranks first.
    std::uint32_t First(const std::vector<std::string>& keys) const
    {
        // Zero is also the answer when no article holds all the words or when no keys are given,
        // since the hits must then exceed zero and cannot.
        std::uint32_t best = 0;
        int bestHits = 0;
        for (const auto& [rin, counts] : m_counts) {
            int hits = 0;
            bool all = true;
            for (const std::string& key : keys) {
                const auto it = counts.find(key);
                all = all && it != counts.end();
                hits += it == counts.end() ? 0 : it->second;
            }
            // An article that lacks one of the words is out, however often it has the others. The
            // map runs from the smallest content number up and only a greater sum replaces the
            // best, so of two articles with 7 hits each the smaller number stays.
            if (all && hits > bestHits) {
                best = rin;
                bestHits = hits;
            }
        }
        return best;
    }

private:
    std::map<std::uint32_t, std::map<std::string, int>> m_counts;
};

TEST_F(EditionProseTest, AWordSearchForACountryOrElementRanksItsOwnArticleFirst)
{
    const WordRanking ranking(edition->articles);
    int searched = 0;
    for (const Built& built : edition->articles) {
        if (!IsCountry(built) && !IsElement(built))
            continue;
        // The title is cut into words as the index is, and stop words are left out so that they
        // neither narrow the search nor add to the hits.
        std::vector<std::string> keys;
        for (const mkdisc::IndexWord& word : mkdisc::TokeniseParagraph(built.article.title))
            if (!mkdisc::IsStopWord(word.key))
                keys.push_back(word.key);
        // A name that is part of another country's (Georgia of South
        // Georgia, Samoa of American Samoa) finds both articles with every
        // word of it; the hits alone cannot tell which one is meant.
        const auto within = [&](const Built& other) {
            // The spaces put round both titles make this a match of whole words: "Guinea" lies
            // within "Papua New Guinea", but "Niger" does not lie within "Nigeria". Comparing
            // addresses leaves out the article itself.
            return &other != &built && IsCountry(other)
                && (" " + other.article.title + " ").find(" " + built.article.title + " ") != std::string::npos;
        };
        if (std::any_of(edition->articles.begin(), edition->articles.end(), within))
            continue;
        ++searched;
        EXPECT_EQ(ranking.First(keys), built.article.rin) << "a word search for " << built.article.title;
    }
    // The exceptions above could grow until hardly a name is searched; this floor keeps the test
    // from passing that way.
    EXPECT_GT(searched, 300);
}

TEST_F(EditionProseTest, CrossReferencesNameRelatedArticlesNeverTheWelcome)
{
    const std::string welcome = mkdisc::ArticleUrl(mkdisc::rin::kWelcome);
    for (const Built& built : edition->articles)
        if (IsCountry(built) || IsElement(built) || IsWord(built)) {
            // The set is made anew for each article: many articles may list the same one, but none
            // may list it twice.
            std::set<std::string> listed;
            for (const mkdisc::RelatedEntry& related : built.article.related) {
                EXPECT_NE(related.url, welcome) << built.article.title << " lists " << related.title;
                // Headings have no address; an article is listed once.
                EXPECT_TRUE(related.url.empty() || listed.insert(related.url).second)
                    << built.article.title << " lists " << related.title << " twice";
            }
        }
}

TEST_F(EditionProseTest, WordArticlesHaveAFittingSubjectAndListInstancesAsExamples)
{
    // Subjects the lexicographer files give but that do not fit the sense.
    const struct {
        const char* title;
        std::uint8_t wrong;
    } subjects[] = {
        {"Psychotherapy", mkdisc::category::kRecreation},
        {"Love", mkdisc::category::kRecreation},
        {"Art [creation]", mkdisc::category::kRecreation},
        {"Art [fine art]", mkdisc::category::kTechnology},
        {"Program", mkdisc::category::kHumanities},
    };
    // Only the one unfitting subject is ruled out, so an article may move between other subjects
    // without failing here.
    for (const auto& row : subjects) {
        const Built* built = Find(row.title);
        ASSERT_NE(built, nullptr) << row.title;
        EXPECT_NE(built->category, row.wrong) << row.title << " filed under " << mkdisc::CategoryName(row.wrong);
    }

    // The lexicon's words as it writes them, and the names of its instances.
    // Names only instances bear (Jericho the village, Feifer the
    // cartoonist), not the ones a kind shares (Devon the cattle, the county);
    // and the single words of capitalised names ("Food" of the Food and
    // Drug Administration), which a list may show split at its "and".
    std::set<std::string> lemmas, instanceNames, kindNames, nameWords;
    const std::vector<mkdisc::Synset> nouns = mkdisc::ReadNouns(kWordNet);
    std::set<std::uint32_t> kinds;
    // The hyponyms of a synset include its instances, so those are taken out; what is left in
    // kinds are offsets that at least one synset lists as a true kind.
    for (const mkdisc::Synset& synset : nouns)
        for (std::uint32_t offset : synset.hyponyms)
            if (std::find(synset.instances.begin(), synset.instances.end(), offset) == synset.instances.end())
                kinds.insert(offset);
    // A word that cannot be written in Windows-1252 is passed over, as no article could show it in
    // that spelling.
    for (const mkdisc::Synset& synset : nouns)
        for (const std::string& word : synset.words)
            if (const auto written = mkdisc::TryCp1252(word)) {
                lemmas.insert(*written);
                (synset.instanceOf.empty() ? kindNames : instanceNames).insert(*written);
                // A synset can be an instance of one thing and a kind of another. Its words then
                // go into both sets, and the check below lets them stand in a list of kinds.
                if (kinds.count(synset.offset) != 0)
                    kindNames.insert(*written);
                // The test for a space does not change within the loop; it only keeps single words
                // out. An entry of several words gives each of its parts, whether capitalised or
                // not.
                std::istringstream parts(*written);
                for (std::string part; written->find(' ') != std::string::npos && parts >> part;)
                    nameWords.insert(part);
            }
    // The second group runs to the next full stop and is then cut up by item: "kampong, kraal and
    // pueblo" gives "kampong", "kraal" and "pueblo". The lookahead leaves each separator in place
    // for the next match to take as its optional first group.
    static const std::regex list(R"((Its kinds are|Among its many kinds are|Its one kind is|Its parts include|It is a kind of) ([^.]*)\.)");
    static const std::regex item(R"((, | and )?([^,]+?)(?=, | and |$))");
    std::set<std::string> titles;
    for (const Built& built : edition->articles) {
        if (!IsWord(built))
            continue;
        // Senses must be told apart by the words in their brackets; a title such as "Art
        // [creation] 2" fails.
        EXPECT_FALSE(std::regex_search(built.article.title, std::regex(R"(\] \d+$)")))
            << "a heading told apart by a number: " << built.article.title;
        EXPECT_TRUE(titles.insert(Lower(built.article.title)).second) << built.article.title;
        const std::string text = AllText(built.article);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), list); it != std::sregex_iterator(); ++it) {
            // The name is copied into a variable because the inner iterator points into it for as
            // long as it runs; text above is kept for the same reason.
            const std::string names = (*it)[2].str();
            for (auto name = std::sregex_iterator(names.begin(), names.end(), item); name != std::sregex_iterator(); ++name) {
                const std::string shown = (*name)[2].str();
                // Wholes and parts may well be single named things, so only the three openings
                // that announce kinds are checked for instances.
                if ((*it)[1].str() != "Its parts include" && (*it)[1].str() != "It is a kind of") {
                    EXPECT_FALSE(instanceNames.count(shown) != 0 && kindNames.count(shown) == 0
                                 && nameWords.count(shown) == 0)
                        << built.article.title << " lists the instance " << shown << " as a kind";
                }
                // The fault is a capital that the lexicon lacks: if "kraal" is an entry and
                // "Kraal" is not, "Kraal" fails. A name found in neither form is let through.
                EXPECT_FALSE(lemmas.count(shown) == 0 && lemmas.count(Lower(shown)) != 0 && nameWords.count(shown) == 0)
                    << built.article.title << ": " << shown << " is capitalised where the lexicon is not";
            }
        }
    }
    // Kinds and instances must come in sentences of their own. The kinds are compared in full, the
    // examples only by their beginning.
    const std::string village = AllText(Find("Village")->article);
    EXPECT_NE(village.find("Its kinds are kampong, kraal and pueblo."), std::string::npos) << village;
    EXPECT_NE(village.find("Examples are Cheddar"), std::string::npos) << village;
    const std::string cartoonist = AllText(Find("Cartoonist")->article);
    EXPECT_NE(cartoonist.find("It has one kind: lampoon artist. Examples are Jules Feifer, Rube Goldberg"),
              std::string::npos) << cartoonist;
}

TEST_F(EditionProseTest, NoHeadingComesTwiceAndFirstLinesCloseTheirBrackets)
{
    // The headings of the subject index: every title and every other name.
    std::map<std::string, int> headings;
    for (const Built& built : edition->articles) {
        // The bracketed sense is cut off, and a title without one is kept whole because substr
        // takes npos as "to the end". Two senses of "Art" thus both count under "art", so the
        // check below names chosen words and does not ask this of each heading.
        ++headings[Lower(built.article.title.substr(0, built.article.title.find(" [")))];
        for (const std::string& name : built.article.otherNames)
            ++headings[Lower(name)];
    }
    // Two articles that both claimed the word as a title or other name would bring the count to 2;
    // a word that nobody claims counts as 0 and passes.
    for (const char* word : {"doctor", "start"})
        EXPECT_LE(headings[word], 1) << word;

    for (const Built& built : edition->articles) {
        const std::string line = mkdisc::FirstLineOf(built.article);
        int depth = 0;
        // Opening and closing brackets must cancel out. A first line cut short within its list of
        // other names would end at a depth of 1.
        for (char c : line)
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        EXPECT_EQ(depth, 0) << "a bracket left open: " << line;
    }
    // The 44 characters end in the middle of a word, so that the order of the names is fixed while
    // the rest of the line stays free.
    EXPECT_EQ(mkdisc::FirstLineOf(Find("Doctor")->article).substr(0, 44), "Doctor (also doc, physician, MD, Dr. or medi");
}

TEST_F(EditionProseTest, EveryNewsBoxHasNewsOfItsOwn)
{
    const TempFolder folder;
    const std::filesystem::path online = folder.Dir() / "online";
    // The files are written from the same start entries that the edition was built with, into a
    // folder that lasts as long as the test.
    mkdisc::WriteOnlineFiles(online, start, mkdisc::OnlineFilesTime());
    static const std::regex tag("<[^>]*>");
    int boxes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(online)) {
        if (entry.path().extension() != ".wum")
            continue;
        // Binary mode hands over the line ends as they were written, so the carriage return is
        // still there and is taken off below; otherwise a blank line would not look empty.
        std::ifstream in(entry.path(), std::ios::binary);
        bool texts = false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // What stands before the first blank line is not news and is skipped. Later blank
            // lines change nothing, as texts is never set back within a file.
            if (line.empty()) {
                texts = true;
                continue;
            }
            if (!texts || line.rfind("Checksum", 0) == 0)
                continue;
            // key|title|text: the text must say more than the title does.
            const std::size_t first = line.find('|');
            // If the first bar is missing, first + 1 wraps round to 0 and this search finds
            // nothing either, so the one assertion covers both bars. In "k|Ab|Xy" the bars are at
            // 1 and 4, and the title is the 2 characters from position 2.
            const std::size_t second = line.find('|', first + 1);
            ASSERT_NE(second, std::string::npos) << line;
            const std::string title = line.substr(first + 1, second - first - 1);
            // A tag becomes a space and is not simply removed, since "rain<br>wind" would
            // otherwise count as one word.
            std::string text = std::regex_replace(line.substr(second + 1), tag, " ");
            std::set<std::string> titleWords;
            std::istringstream words(title);
            for (std::string word; words >> word;)
                titleWords.insert(Lower(word));
            // Words are split at white space with their punctuation still on them, and a word that
            // comes again counts again. The title's words are matched without regard to case, the
            // three filler words only as spelt here.
            int news = 0;
            std::istringstream said(text);
            for (std::string word; said >> word;)
                news += titleWords.count(Lower(word)) == 0 && word != "News" && word != "of" && word != "from";
            EXPECT_GE(news, 8) << entry.path().filename() << ": " << line;
            ++boxes;
        }
    }
    // The checks above run only for the lines found, so at least one box must have been read.
    EXPECT_GT(boxes, 0);
}

}  // namespace
