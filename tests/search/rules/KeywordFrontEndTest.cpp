// The keyword front end over an index, a link table and a TITLELNK.DAT the
// test writes: occurrences grouped by item and ranked (most hits first,
// the smaller item number on ties, 100 at most), table items as children
// of their article, occurrences without length, unknown content numbers,
// and a title-link file cut short.

#include "SearchTestSupport.h"

#include "content/CHITLST.h"
#include "content/clinkmgr.h"
#include "content/cmitmref.h"
#include "content/creflst.h"
#include "search/rules/CKeywordSearch.h"

#include <gtest/gtest.h>

namespace {

struct Item {
    std::uint32_t rin;
    std::uint16_t parent;  // item number of a table's article
};

std::string TitleLinks(const std::vector<Item>& items)
{
    std::string out(12, '\0');
    for (const Item& item : items) {
        std::string record;
        for (int b = 0; b < 4; ++b)
            record += static_cast<char>((item.rin >> (8 * b)) & 0xFF);
        record += static_cast<char>(item.parent & 0xFF);
        record += static_cast<char>(item.parent >> 8);
        record += 'T';
        record.append(std::to_string(item.rin % 1000));
        record += '\n';
        record.resize(12, '\0');
        out += record;
    }
    return out;
}

class KeywordFrontEndTest : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        services.SetAppDir(folder.string().c_str());
        services.SetLinkManager(&links);
    }
    void TearDown() override
    {
        search.Close();
        SearchTest::TearDown();
    }

    // Articles 1000 + k are in the link table as articles; others are not.
    void Write(const TestIndex& index, const std::vector<Item>& items, std::uint32_t knownUpTo = 2000)
    {
        std::string table;
        for (std::uint32_t rin = 1000; rin < knownUpTo; ++rin)
            table += std::to_string(rin) + "|1|0|0|1|" + std::to_string(rin) + "|1\r\n";
        WriteBytes(folder / "ROM_LINK.DAT", table);
        WriteBytes(folder / "TITLELNK.DAT", TitleLinks(items));
        index.Write(folder);
        ASSERT_TRUE(links.LoadLinkTable());
    }

    // "rin:hits:link" per reference.
    std::vector<std::string> Run(const char* query)
    {
        CReferenceList found;
        EXPECT_TRUE(search.Search(query, found, 0));
        std::vector<std::string> rows;
        for (int k = 0; k < found.GetCount(); ++k) {
            const auto* r = static_cast<const CMediaItemReference*>(found.ReferenceAt(k));
            rows.push_back(std::to_string(r->GetRin()) + ":" + std::to_string(r->GetValue(2)) + ":"
                           + std::to_string(r->GetValue(7)));
            const CHitList* hits = r->GetHitList();
            EXPECT_EQ(hits ? hits->GetCount() : 0, static_cast<int>(r->GetValue(2))) << rows.back();
        }
        return rows;
    }

    CLinkManager links;
    CKeywordSearch search;
};

TEST_F(KeywordFrontEndTest, GroupsRankByHitsThenItemAndStopAtOneHundred)
{
    TestIndex index;
    std::vector<Item> items;
    for (unsigned k = 1; k <= 150; ++k) {
        items.push_back({1000 + k, 0});
        const unsigned hits = k % 7 + 1;
        for (unsigned h = 0; h < hits; ++h)
            index.Add("ROSE", {static_cast<std::uint16_t>(k), Hit(0, 10 * h, 4), Position(0, 0, 0, h)});
    }
    Write(index, items);
    const auto rows = Run("rose");
    ASSERT_EQ(rows.size(), 100u);
    // Seven hits: items 6, 13, 20, ... in item order; then six hits from 5.
    EXPECT_EQ(rows[0], "1006:7:0");
    EXPECT_EQ(rows[1], "1013:7:0");
    EXPECT_EQ(rows[21], "1005:6:0");
    EXPECT_EQ(rows.back().substr(rows.back().size() - 4), ":3:0");
    // No article file here: one message says so, and the short titles stay.
    EXPECT_EQ(services.messages.size(), 1u);
    CReferenceList found;
    ASSERT_TRUE(search.Search("rose", found, 0));
    EXPECT_EQ(found.ReferenceAt(0)->GetTitle().str(), "T6");
}

TEST_F(KeywordFrontEndTest, TablesFollowTheirArticleOrStartAGroupOfTheirOwn)
{
    // Items: 1 article A, 2 a table of A, 3 article B, 4 a table of A again
    // (out of order on purpose), 5 article C with hits of length 0 only,
    // 6 article D whose number the link table does not know.
    TestIndex index;
    index.Add("ROSE", {1, Hit(0, 5, 4), Position(0, 0, 0, 1)});
    index.Add("ROSE", {1, Hit(1, 7, 4), Position(1, 0, 0, 1)});
    index.Add("ROSE", {2, Hit(220, 3, 4), Position(220, 0, 0, 0)});
    index.Add("ROSE", {3, Hit(0, 1, 4), Position(0, 0, 0, 0)});
    index.Add("ROSE", {4, Hit(221, 9, 4), Position(221, 0, 0, 0)});
    index.Add("ROSE", {5, Hit(0, 1, 0), Position(0, 0, 0, 0)});
    index.Add("ROSE", {6, Hit(0, 1, 4), Position(0, 0, 0, 0)});
    Write(index, {{1001, 0}, {1001, 1}, {1003, 0}, {1001, 1}, {1005, 0}, {5006, 0}});
    const auto rows = Run("rose");
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "1001:2:0",  // A with its two text hits
                        "1001:1:1",  // its table, a child
                        "1001:0:0",  // the other table's group: the parent article, no hits
                        "1001:1:1",  // and the table item
                        "1003:1:0",  // B
                    }));
    CReferenceList found;
    ASSERT_TRUE(search.Search("rose", found, 0));
    const CHit* tableHit = found.ReferenceAt(1)->GetHitList()->GetAt(0);
    EXPECT_EQ(tableHit->GetPart(), 200u) << "the viewer numbers tables from 200";
    EXPECT_EQ(tableHit->GetOffset(), 3u);
}

TEST_F(KeywordFrontEndTest, ATitleLinkFileCutShortGivesNoReferenceBeyondIt)
{
    TestIndex index;
    index.Add("ROSE", {1, Hit(0, 5, 4), Position(0, 0, 0, 1)});
    index.Add("ROSE", {2, Hit(0, 5, 4), Position(0, 0, 0, 1)});
    Write(index, {{1001, 0}, {1002, 0}});
    std::string titles = ReadBytes(folder / "TITLELNK.DAT");
    titles.resize(titles.size() - 3);  // item 2 is no longer whole
    WriteBytes(folder / "TITLELNK.DAT", titles);
    EXPECT_EQ(Run("rose"), std::vector<std::string>{"1001:1:0"});

    search.Close();
    std::filesystem::remove(folder / "TITLELNK.DAT");
    services.messages.clear();
    CReferenceList found;
    EXPECT_FALSE(search.Search("rose", found, 0));
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.back(), "Cannot open TITLELNK.DAT");
    EXPECT_EQ(found.GetCount(), 0);
}

TEST(TitleLinkDecodeTest, RecordsAreReadWithinTheFile)
{
    const std::string bytes = TitleLinks({{1001, 0}, {2002, 1}}).substr(0, 36) + std::string("\x05\x00\x00\x00\x01\x00Long title", 16);
    TitleLinkRecord record;
    const auto* data = reinterpret_cast<const BYTE*>(bytes.data());
    ASSERT_TRUE(DecodeTitleLink(data, bytes.size(), 2, record));
    EXPECT_EQ(record.GetRin(), 2002u);
    EXPECT_EQ(record.link, 1);
    EXPECT_EQ(record.title, "T2");
    ASSERT_TRUE(DecodeTitleLink(data, bytes.size(), 3, record));
    EXPECT_EQ(record.title, "Long t") << "a title without line end stops at its record's end";
    EXPECT_FALSE(DecodeTitleLink(data, bytes.size(), 4, record)) << "only four bytes of it";
    EXPECT_FALSE(DecodeTitleLink(data, bytes.size(), 0, record));
    EXPECT_FALSE(DecodeTitleLink(data, bytes.size(), 0xFFFFFFFF, record));
}

}  // namespace

namespace {

TEST_F(KeywordFrontEndTest, AThinnedResultSaysThatHitsWereLeftOut)
{
    TestIndex index;
    std::vector<Item> items;
    for (unsigned k = 1; k <= 800; ++k) {
        items.push_back({1000 + k, 0});
        for (unsigned h = 0; h < 40; ++h) {
            index.Add("ROSE", {static_cast<std::uint16_t>(k), Hit(0, 20 * h, 4), Position(0, h, 0, 0)});
            index.Add("TULIP", {static_cast<std::uint16_t>(k), Hit(0, 20 * h + 8, 5), Position(0, h, 0, 1)});
        }
    }
    Write(index, items);
    // The other messages say that the test has no article file.
    auto notices = [&] {
        std::vector<std::string> said;
        for (const std::string& message : services.messages)
            if (message.find("hits are not marked") != std::string::npos)
                said.push_back(message);
        services.messages.clear();
        return said;
    };
    CReferenceList found;
    ASSERT_TRUE(search.Search("rose", found, 1));
    EXPECT_TRUE(notices().empty()) << "nothing was left out";
    ASSERT_TRUE(search.Search("rose or tulip", found, 0));
    EXPECT_TRUE(notices().empty()) << "a search that asks nobody says nothing";
    ASSERT_TRUE(search.Search("rose or tulip", found, 1));
    const std::vector<std::string> said = notices();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("Every article that matches is listed"), std::string::npos) << said[0];
    // Half a list at 40 each for the first 768 articles, then 40 each.
    EXPECT_NE(said[0].find(" 32000 of the hits"), std::string::npos) << said[0];
}

} // namespace
