// Checks of the small sample that the build makes, read with the test's own
// byte readers, and of the builder's determinism.
#include "DiscBytes.h"

#include "mkdisc/DiscBuilder.h"
#include "mkdisc/Sample.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace {

using disctest::U16;
using disctest::U32;
using disctest::U8;

// Gives an empty path when the variable is not set, which the fixture takes as a reason to skip.
std::filesystem::path SampleDir()
{
    const char* dir = std::getenv("VT_SAMPLE_DIR");
    return dir == nullptr ? std::filesystem::path() : std::filesystem::path(dir);
}

// One line of the link table, with the members in the order of the line's fields. The last two
// count blocks of 2048 bytes: where the item starts and how many blocks it fills.
struct Record {
    std::uint32_t rin, category, type, linked, disc, first, count;
};

// The checks in here are EXPECTs, so a bad line is reported and reading goes on. Its record is
// still added, with zero in the fields that were not reached, so that the number of records
// matches the number of lines.
std::vector<Record> ReadLinkTable(const std::filesystem::path& path)
{
    const disctest::Bytes bytes = disctest::ReadFileBytes(path);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::vector<Record> records;
    std::string line;
    while (std::getline(in, line)) {
        // Reading by lines takes the LF away and leaves the CR, which must be the last character.
        // The test for an empty line comes first because back() may not be called on one.
        EXPECT_FALSE(line.empty() || line.back() != '\r') << "records end in CR LF";
        Record r{};
        char bar[6];
        std::istringstream fields(line);
        fields >> r.rin >> bar[0] >> r.category >> bar[1] >> r.type >> bar[2] >> r.linked >> bar[3] >> r.disc
            >> bar[4] >> r.first >> bar[5] >> r.count;
        EXPECT_FALSE(fields.fail()) << line;
        records.push_back(r);
    }
    return records;
}

// Holds the small sample's link table and the whole of VT.DAT in memory, both read anew for each
// test. The tests look up a record in the one and cut the item's bytes out of the other.
class MkdiscSmallSample : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so the bodies can rely on the files having
    // been there. The empty path is tested first, as it would otherwise be joined into a relative
    // one.
    void SetUp() override
    {
        root = SampleDir();
        if (root.empty() || !std::filesystem::exists(root / "discs/VTDS400/info_dat/VT.DAT"))
            GTEST_SKIP() << "the small sample was not built (VT_SAMPLE_DIR)";
        discOne = root / "discs/VTDS400/info_dat";
        discTwo = root / "discs/VTD2400/info_dat";
        records = ReadLinkTable(discOne / "ROM_LINK.DAT");
        data = disctest::ReadFileBytes(discOne / "VT.DAT");
    }

    // Cuts an item out of VT.DAT: with first 3 and count 2 it takes bytes 6144 up to 10240. The
    // record must belong to disc 1 and end within the data, which the caller checks beforehand, as
    // nothing is checked here.
    disctest::Bytes Item(const Record& r) const
    {
        return disctest::Bytes(data.begin() + static_cast<long>(r.first) * 2048,
                               data.begin() + static_cast<long>(r.first + r.count) * 2048);
    }

    std::filesystem::path root, discOne, discTwo;
    std::vector<Record> records;
    disctest::Bytes data;
};

TEST_F(MkdiscSmallSample, LinkTableIsSortedAndHoldsTheDefaultNumbers)
{
    ASSERT_FALSE(records.empty());
    std::set<std::uint32_t> rins;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) {
            // Strictly rising numbers also rule out that two records share one.
            EXPECT_LT(records[i - 1].rin, records[i].rin);
        }
        rins.insert(records[i].rin);
        EXPECT_LE(records[i].category, 8u);
        EXPECT_LE(records[i].type, 8u);
        EXPECT_TRUE(records[i].disc == 1 || records[i].disc == 2);
        EXPECT_GE(records[i].count, 1u);
        // A count of blocks has to fit in one byte, and an item without any block is not allowed.
        EXPECT_LE(records[i].count, 255u);
    }
    for (std::uint32_t rin : {20u, 2000461u, 3000258u, 4010010u, 4020019u, 4040006u, 199999u})
        EXPECT_EQ(rins.count(rin), 1u) << rin;
    // Type 0 marks an article. Category 0 is allowed by the range check above but not asked for
    // here; each of 1 to 8 must have at least one article.
    std::set<std::uint32_t> categories;
    for (const Record& r : records)
        if (r.type == 0)
            categories.insert(r.category);
    for (std::uint32_t digit = 1; digit <= 8; ++digit)
        EXPECT_EQ(categories.count(digit), 1u) << "no article of category " << digit;
}

TEST_F(MkdiscSmallSample, EveryItemLiesInItsFileAndStartsAsItsFormatSays)
{
    std::size_t articles = 0;
    // The blocks of VT.DAT taken so far, over all items. Only items on disc 1 add to it, because
    // those on disc 2 have files of their own and leave the loop earlier.
    std::set<std::uint32_t> usedBlocks;
    for (const Record& r : records) {
        SCOPED_TRACE(r.rin);
        if (r.disc == 2) {
            // The number is padded to eight digits, so 4020019 becomes 04020019.grf. Even a number
            // of ten digits needs only 15 bytes with its ending and the NUL.
            char name[16];
            std::snprintf(name, sizeof name, "%08u.grf", r.rin);
            // Movies and animations, simulations and panoramas have folders
            // of their own; the containers of other kinds lie at the top.
            const char* folder = r.type == 5 ? "Sims" : r.type == 7 ? "Qtvrs" : r.type <= 2 ? "Movies" : "";
            const disctest::Bytes grf = disctest::ReadFileBytes(discTwo / folder / name);
            // The file is filled up to whole blocks, so its size is exactly what the link table's
            // count says.
            EXPECT_EQ(grf.size(), r.count * 2048u);
            EXPECT_EQ(std::string(grf.begin(), grf.begin() + 2), "GR");
            continue;
        }
        // This has to stop the test before Item cuts the bytes, since a range past the end of the
        // data would be undefined.
        ASSERT_LE(static_cast<std::size_t>(r.first + r.count) * 2048, data.size());
        for (std::uint32_t block = r.first; block < r.first + r.count; ++block)
            EXPECT_TRUE(usedBlocks.insert(block).second) << "block " << block << " used twice";
        const disctest::Bytes item = Item(r);
        if (r.type != 0) {
            EXPECT_EQ(std::string(item.begin(), item.begin() + 2), "GR");
            // A container repeats its own number at byte 20, and holds at bytes 402 and 410 the
            // offsets of two GIF pictures, counted from the start of the item.
            EXPECT_EQ(U32(item, 20), r.rin);
            EXPECT_NO_THROW(disctest::DecodeGif(item, U32(item, 402)));
            EXPECT_NO_THROW(disctest::DecodeGif(item, U32(item, 410)));
            continue;
        }
        ++articles;
        EXPECT_EQ(U32(item, 0), r.rin);
        // The text pool follows a header of 82 bytes and several tables whose entry counts stand
        // in that header. With one entry counted at byte 40, two at byte 42 and none elsewhere,
        // the pool starts at 82 + 8 + 20 = 110.
        const std::size_t pool = 82 + 8 * U8(item, 40) + 8 * U8(item, 41) + 10 * U16(item, 72)
            + 10 * U16(item, 42) + 6 * U16(item, 44) + 4 * U16(item, 46) + 10 * U8(item, 55);
        // The pool's length stands at byte 48, and another twelve bytes lie between the pool's end
        // and the body. A wrong table size above would shift this and everything after it.
        const std::size_t body = pool + U16(item, 48) + 12;
        ASSERT_LE(body, item.size());
        EXPECT_EQ(item[pool + U16(item, 48) - 1], 0) << "the pool ends with a NUL";
        // Each embedded picture decodes, and together they fill the picture data.
        const std::size_t pictureEnd = body + U32(item, 50);
        // The pictures are the last part of the body, so their start is found by counting back
        // from its end. With the body at 500, a length of 3000 at byte 50 and 1000 at byte 78,
        // they run from 2500 to 3500.
        std::size_t at = pictureEnd - U32(item, 78);
        while (at < pictureEnd) {
            const disctest::DecodedGif gif = disctest::DecodeGif(item, at);
            // A GIF's length is known only once it is decoded, so each picture leads to the next.
            // Landing exactly on the end shows that there is no gap between them and that the last
            // one does not run over.
            at += gif.streamLength;
        }
        EXPECT_EQ(at, pictureEnd);
    }
    // Guards against a sample so small that the loop above would have checked next to nothing.
    EXPECT_GT(articles, 100u);
}

TEST_F(MkdiscSmallSample, ProgramFilesAreBesideTheProgram)
{
    const disctest::Bytes top = disctest::ReadFileBytes(root / "program/TOP50.DAT");
    std::istringstream lines(std::string(top.begin(), top.end()));
    // The numbers of all items in the link table; each entry of the list must lead to one of them.
    std::set<std::uint32_t> rins;
    for (const Record& r : records)
        rins.insert(r.rin);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // Six digits, a bar and at least one character more. The length must be known before the
        // bar is looked up at position 6.
        ASSERT_GE(line.size(), 8u);
        EXPECT_EQ(line[6], '|');
        EXPECT_EQ(rins.count(static_cast<std::uint32_t>(std::stoul(line.substr(0, 6)))), 1u) << line;
    }
    EXPECT_EQ(count, 49);
    EXPECT_EQ(disctest::DecodeGif(disctest::ReadFileBytes(discOne / "mainscrn.gif")).width, 640);
    EXPECT_TRUE(std::filesystem::exists(discOne / "ve97crd.htm"));
    EXPECT_TRUE(std::filesystem::exists(discOne / "ve97ack.htm"));
    const disctest::Bytes profile = disctest::ReadFileBytes(root / "program/vt97.ini");
    EXPECT_NE(std::string(profile.begin(), profile.end()).find("DataDir="), std::string::npos);
}

// Two builds from the same sources give the same bytes.
TEST(MkdiscSampleBuild, IsDeterministic)
{
    const std::filesystem::path sample = VT_SAMPLE_SOURCE_DIR;
    if (!std::filesystem::exists(sample / "node_modules/world-countries/countries.json")
        || !std::filesystem::exists("/usr/share/wordnet/data.noun"))
        GTEST_SKIP() << "the sample's open data is not installed";
    // A folder of this run's own: builds in other trees may run at the same time.
    const TempFolder folder;
    const std::filesystem::path temp = folder.Dir();
    // The files of the first run by their path below the run's own folder, so that a file of run 0
    // and its counterpart of run 1 have the same key.
    std::map<std::string, disctest::Bytes> first;
    for (int run = 0; run < 2; ++run) {
        // Both output folders lie below the run's folder, so one walk over it meets the disc files
        // and the program's files alike.
        const mkdisc::ParsedCommandLine parsed = mkdisc::ParseCommandLine(
            {"--sample", sample.string(), "--out", (temp / std::to_string(run) / "discs").string(), "--program-dir",
             (temp / std::to_string(run) / "program").string(), "--edition", "small", "--no-iso", "--no-profile"});
        ASSERT_TRUE(parsed.options) << parsed.message;
        std::ostringstream log;
        mkdisc::BuildDiscs(*parsed.options, log);
        const std::filesystem::path base = temp / std::to_string(run);
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
            if (!entry.is_regular_file())
                continue;
            ++files;
            const std::string name = std::filesystem::relative(entry.path(), base).generic_string();
            const disctest::Bytes bytes = disctest::ReadFileBytes(entry.path());
            if (run == 0)
                first[name] = bytes;
            else
                EXPECT_TRUE(first.count(name) == 1 && first[name] == bytes) << name << " differs";
        }
        // The comparison above finds files that are new or changed in the second run. Only this
        // count finds one that the second run did not write, since such a file is not met in the
        // walk.
        EXPECT_EQ(files, first.size());
    }
}

// Every text of the items, as written to the disc, and the articles' shapes.
class TextCollector : public mkdisc::SampleSink {
public:
    // The two maxima are taken separately, so in an article of several sections they may come from
    // different ones.
    struct Shape {
        std::size_t sections = 0;
        std::size_t largestSectionElements = 0;
        std::size_t largestSectionRuns = 0;
    };

    void AddArticle(const mkdisc::Article& article, std::uint8_t) override
    {
        // Title and shape are noted before word articles are turned away below, so the tests of
        // titles and shapes see those articles too, while the test for question marks does not.
        titles[article.rin] = article.title;
        Shape& shape = shapes[article.rin];
        shape.sections = article.sections.size();
        for (const mkdisc::Section& section : article.sections) {
            std::size_t runs = 0;
            for (const mkdisc::Element& element : section.elements)
                runs += element.runs.size();
            shape.largestSectionElements = std::max(shape.largestSectionElements, section.elements.size());
            shape.largestSectionRuns = std::max(shape.largestSectionRuns, runs);
        }
        // Word articles quote their sources' glosses, question marks and all.
        if (article.rin >= mkdisc::rin::kFirstWord)
            return;
        const std::string where = "article " + std::to_string(article.rin);
        Add(where, article.title);
        for (const mkdisc::Section& section : article.sections) {
            Add(where, section.heading);
            for (const mkdisc::Element& element : section.elements)
                for (const mkdisc::TextRun& run : element.runs)
                    Add(where, run.text);
        }
        for (const mkdisc::Table& table : article.tables) {
            Add(where, table.title);
            for (const auto* rows : {&table.upperBand, &table.headings, &table.body})
                for (const mkdisc::TableRow& row : *rows)
                    for (const mkdisc::TableCell& cell : row.cells)
                        Add(where, cell.text);
            for (const std::string& footnote : table.footnotes)
                Add(where, footnote);
        }
        for (const mkdisc::MediaItem& media : article.media)
            Add(where, media.title);
        for (const mkdisc::RelatedEntry& entry : article.related)
            Add(where, entry.title);
    }
    void AddContainer(const mkdisc::ContainerItem& item) override
    {
        const mkdisc::PictureContainer& c = item.container;
        const std::string where = "container " + std::to_string(c.mediaNumber);
        for (const std::string* text : {&c.title, &c.mapName, &c.caption, &c.firstPrintText, &c.secondPrintText})
            Add(where, *text);
        for (const auto* list : {&c.namedStrings, &c.labels})
            for (const std::string& text : *list)
                Add(where, text);
        for (const auto& items : c.itemLists)
            for (const mkdisc::ListItem& listItem : items)
                Add(where, listItem.name);
    }
    // The prefix says in a failure message where a text came from. It is also searched for: the
    // start articles are found again by "start list: ", so that wording must stay the same in both
    // places.
    void Add(const std::string& where, const std::string& text)
    {
        texts.push_back(where + ": " + text);
    }

    std::vector<std::string> texts;
    std::map<std::uint32_t, Shape> shapes;
    std::map<std::uint32_t, std::string> titles;  // of the articles
};

// The items of an edition, built once in memory for the tests that read them.
class MkdiscEdition : public ::testing::Test {
protected:
    // Gives null when the open data is not installed, and callers skip on that. The map is static,
    // so the tests of one run share the editions built. A pointer returned earlier stays good when
    // another edition is added, because a std::map does not move its entries.
    static const TextCollector* Built(mkdisc::Edition edition)
    {
        static std::map<mkdisc::Edition, TextCollector> built;
        const std::filesystem::path sample = VT_SAMPLE_SOURCE_DIR;
        if (!std::filesystem::exists(sample / "node_modules/world-countries/countries.json")
            || !std::filesystem::exists("/usr/share/wordnet/data.noun"))
            return nullptr;
        if (built.count(edition) == 0) {
            TextCollector& collector = built[edition];
            // The build passes articles and containers to the collector as it goes and returns the
            // start entries at the end, so their titles have to be added here by hand.
            for (const mkdisc::StartEntry& entry :
                 mkdisc::BuildSample(edition, {sample / "node_modules", "/usr/share/wordnet"}, collector))
                collector.Add("start list", entry.title);
        }
        return &built[edition];
    }
};

// The open data holds no question marks outside the word glosses, so any
// question mark in the other texts would stand for a character lost on the
// way to the code page.
TEST_F(MkdiscEdition, TheDefaultEditionWritesNoStandInForALostCharacter)
{
    const TextCollector* items = Built(mkdisc::Edition::Default);
    if (!items)
        GTEST_SKIP() << "the sample's open data is not installed";
    // Without a lower limit, a build that collected nothing would pass the loop below.
    ASSERT_GT(items->texts.size(), 10'000u);
    bool kazakhstan = false;
    for (const std::string& text : items->texts) {
        EXPECT_EQ(text.find('?'), std::string::npos) << text;
        kazakhstan = kazakhstan || text.find("Internet addresses end in .kz.") != std::string::npos;
    }
    EXPECT_TRUE(kazakhstan) << "a domain in another script is left out, the others stay";
}

// A result list or the browser's find list shows titles alone: no two
// articles share one, without regard to case ("France" the country and the
// word), and a title told apart by a number counts from 2 ("Substance
// (matter) 0" was once written).
TEST_F(MkdiscEdition, EveryArticleOfTheDefaultEditionHasATitleOfItsOwn)
{
    const TextCollector* items = Built(mkdisc::Edition::Default);
    if (!items)
        GTEST_SKIP() << "the sample's open data is not installed";
    std::map<std::string, std::uint32_t> seen;
    for (const auto& [rin, title] : items->titles) {
        // The key is in lower case while messages show the title as written. The cast to unsigned
        // char is needed because tolower is undefined for negative values, which bytes above 127
        // can be.
        std::string key = title;
        std::transform(key.begin(), key.end(), key.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        // A second title with the same key does not replace the first, so the message can name
        // both articles.
        const auto [it, added] = seen.emplace(key, rin);
        EXPECT_TRUE(added) << title << ": " << it->second << " and " << rin;
        // A title that ends in " 2" or higher is fine. The length is tested first so that size() -
        // 2 cannot wrap round on a very short title.
        for (const char* stray : {" 0", " 1"})
            EXPECT_FALSE(title.size() > 2 && title.compare(title.size() - 2, 2, stray) == 0) << title;
    }
    EXPECT_GT(seen.size(), 3000u);
    // The map is in order of article number, so this finds the lowest one with such a title. If
    // that one is among the words, all others like it are too.
    const auto france = std::find_if(items->titles.begin(), items->titles.end(),
                                     [](const auto& entry) { return entry.second.rfind("France [", 0) == 0; });
    ASSERT_NE(france, items->titles.end()) << "the word France says what it is in brackets";
    EXPECT_GE(france->first, mkdisc::rin::kFirstWord);
}

// The long articles measure the layout; a reader of the small or the
// default edition never meets them, neither as a start article nor at all.
TEST_F(MkdiscEdition, LongArticlesAreInTheLargeEditionOnly)
{
    const std::uint32_t longArticles[] = {mkdisc::rin::kCountriesAtLength, mkdisc::rin::kGazetteer,
                                          mkdisc::rin::kElementsAtLength};
    // The small and the default edition are checked in two ways: no article has one of the three
    // numbers, and no title in the start list speaks of "at Length".
    for (mkdisc::Edition edition : {mkdisc::Edition::Small, mkdisc::Edition::Default}) {
        const TextCollector* items = Built(edition);
        if (!items)
            GTEST_SKIP() << "the sample's open data is not installed";
        for (std::uint32_t rin : longArticles)
            EXPECT_EQ(items->shapes.count(rin), 0u) << rin;
        for (const std::string& text : items->texts) {
            if (text.rfind("start list: ", 0) == 0) {
                EXPECT_EQ(text.find("at Length"), std::string::npos) << text;
            }
        }
    }
    // The result is used without a test for null, because missing data has already led to a skip
    // in the loop above.
    const TextCollector& items = *Built(mkdisc::Edition::Large);
    // Many sections; one section of over a thousand paragraphs with a run at
    // nearly every word; many sections again.
    EXPECT_EQ(items.shapes.at(mkdisc::rin::kCountriesAtLength).sections, 200u);
    const TextCollector::Shape gazetteer = items.shapes.at(mkdisc::rin::kGazetteer);
    // With a single section, the two maxima that follow must describe that same section.
    EXPECT_EQ(gazetteer.sections, 1u);
    EXPECT_GT(gazetteer.largestSectionElements, 1'000u);
    EXPECT_GT(gazetteer.largestSectionRuns, 20'000u);
    EXPECT_GT(items.shapes.at(mkdisc::rin::kElementsAtLength).sections, 100u);
}

TEST(MkdiscCommandLine, NeedsItsThreeFoldersAndKnowsItsEditions)
{
    // Three refusals: a required folder left out, an edition that does not exist, and an option at
    // the end without its value. In each the options stay empty.
    EXPECT_FALSE(mkdisc::ParseCommandLine({"--out", "o", "--program-dir", "p"}).options);
    EXPECT_FALSE(mkdisc::ParseCommandLine({"--sample", "s", "--out", "o", "--program-dir", "p", "--edition", "huge"})
                     .options);
    EXPECT_FALSE(mkdisc::ParseCommandLine({"--sample"}).options);
    const auto parsed = mkdisc::ParseCommandLine({"--sample", "s", "--out", "o", "--program-dir", "p",
                                                  "--edition", "large"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->edition, mkdisc::Edition::Large);
    // The folder of the open data is not given by itself but derived from the sample folder. Disc
    // images are made unless --no-iso turns them off.
    EXPECT_EQ(parsed.options->data.nodeModules, std::filesystem::path("s") / "node_modules");
    EXPECT_TRUE(parsed.options->makeIsoImages);
}

}  // namespace
