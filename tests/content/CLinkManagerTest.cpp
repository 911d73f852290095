/*
 * Checks how CLinkManager parses the link table, looks up numbers in it and combines two search
 * engines. Parsing yields 12-byte records; a number that is absent gets the default record of its
 * range, which may be empty. For searches the fixture plugs in scripted front ends that log each
 * call and return fixed topics, so the tests can compare both the order of the calls and the
 * merged result. The manager opens only if the table and both front ends do.
 */
#include "content/clinkmgr.h"
#include "content/creflst.h"
#include "content/csubjref.h"

#include "DiscFixture.h"

namespace {

std::unique_ptr<CReference> Ref(DWORD rin, const char* title)
{
    auto reference = std::make_unique<CReference>();
    reference->SetLocation(rin, 0, 0);
    reference->SetTitle(title);
    return reference;
}

// Leaves a space after each title, the last one included, so expected strings end in a space. The
// walk moves the list's own cursor.
std::string Titles(CReferenceList& list)
{
    std::string titles;
    for (CReference* each = list.GetFirst(); each; each = list.GetNext())
        titles += each->GetTitle().str() + ' ';
    return titles;
}

// Front ends that log their calls and answer with fixed results.
struct SearchScript {
    BOOL subjectOpens = TRUE;
    BOOL keywordOpens = TRUE;
    bool subjectFinds = true;
    std::vector<std::string> calls;
};

class ScriptedSubjectIndex : public CSubjectIndexSearchBase {
public:
    explicit ScriptedSubjectIndex(SearchScript& script) : m_script(script) {}
    BOOL Open() override { return m_script.subjectOpens; }
    void FindTopics(const CString& text, CReferenceList& result) override
    {
        m_script.calls.push_back("topics " + text.str());
        if (!m_script.subjectFinds)
            return;
        auto entry = std::make_unique<CSubjectIndexReference>();
        entry->SetTitle("Entry");
        entry->SetLocation(1, 0, 0);
        auto subEntries = std::make_unique<CReferenceList>();
        subEntries->Add(Ref(2, "Sub1"));
        subEntries->Add(Ref(3, "Sub2"));
        entry->SetSubReferences(std::move(subEntries));
        result.Add(std::move(entry));
    }
    void Close() override {}

private:
    SearchScript& m_script;
};

class ScriptedKeywordSearch : public CKeywordSearchBase {
public:
    explicit ScriptedKeywordSearch(SearchScript& script) : m_script(script) {}
    BOOL Open() override { return m_script.keywordOpens; }
    BOOL Search(const CString& text, CReferenceList& result, int interactive) override
    {
        m_script.calls.push_back("keywords " + text.str() + " " + std::to_string(interactive));
        result.Add(Ref(3, "Hit3")); // the same topic as Sub2
        result.Add(Ref(4, "Hit4"));
        return TRUE;
    }
    void Close() override {}

private:
    SearchScript& m_script;
};

class CLinkManagerTest : public DiscFixture {
protected:
    void SetUp() override
    {
        DiscFixture::SetUp();
        services.subjectIndex = [this] { return std::make_unique<ScriptedSubjectIndex>(script); };
        services.keyword = [this] { return std::make_unique<ScriptedKeywordSearch>(script); };
    }
    SearchScript script;
};

TEST(CLinkManagerParseTest, OnlyTheFieldCountMattersAndDigitsAboveNineAreNone)
{
    const char* const forms[] = {
        "10|1|3|0|1|100|2\r\n20|0|8|1|2|16777217|300\r\n",
        "10|1|3|0|1\r\n100|2|20|0\n8|1|2|16777217|300",
        "10|1|3|0|1|100|2|20|0|8|1|2|16777217|300||\r\r\n\n",
    };
    for (const char* text : forms) {
        SCOPED_TRACE(text);
        LinkRecordTable records;
        ASSERT_EQ(CLinkManager::ParseLinkTable(text, records), 24u);
        EXPECT_EQ(records[0].rin, 10u);
        EXPECT_EQ(records[0].GetCategoryBit(), 1);
        EXPECT_EQ(records[0].GetMediaType(), MEDIA_PICTURE);
        EXPECT_FALSE(records[0].HasLinkedItem());
        EXPECT_EQ(records[0].GetDisc(), 1);
        EXPECT_EQ(records[0].GetFirstBlock(), 100u);
        EXPECT_EQ(records[0].GetBlockCount(), 2u);
        EXPECT_EQ(records[1].GetMediaType(), MEDIA_FURTHER);
        EXPECT_TRUE(records[1].HasLinkedItem());
        EXPECT_EQ(records[1].GetFirstBlock(), 1u);      // low 24 bits
        EXPECT_EQ(records[1].GetBlockCount(), 300u & 0xFF);
    }

    LinkRecordTable records;
    EXPECT_EQ(CLinkManager::ParseLinkTable("5|12|10|0|1|7|1\r\n6|9|3", records), 24u);
    EXPECT_EQ(records[0].category, LinkRecord::kNoDigit);
    EXPECT_EQ(records[0].GetCategoryBit(), 0);
    EXPECT_EQ(records[0].GetMediaType(), 0);
    EXPECT_EQ(records[1].GetCategoryBit(), 256); // digit 9: 2 to the power 8
    EXPECT_EQ(records[1].GetMediaType(), MEDIA_PICTURE);
    EXPECT_EQ(records[1].GetDisc(), 0);           // cut short: the rest stays empty
    EXPECT_EQ(records[1].block, 0u);
}

TEST_F(CLinkManagerTest, MissingNumbersAnswerTheDefaultOfTheirRange)
{
    OpenLinks("10|1|0|0|1|1|1\r\n20|2|0|0|1|2|1\r\n30|3|0|0|1|3|1\r\n");
    const struct {
        DWORD asked, answered;
    } cases[] = {{20, 20}, {25, 20}, {40, 20}, {5, 20}, {999'999, 20}, {1'000'000, 0}, {4'020'000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        LinkRecord record;
        ASSERT_TRUE(links.GetLinkRecord(c.asked, record));
        EXPECT_EQ(record.rin, c.answered);
    }
    ASSERT_NE(links.GetTableHandle(), nullptr);
    EXPECT_EQ(links.GetTableHandle()->size(), 3u);
    EXPECT_EQ(links.GetTableSize(), 36u);
}

TEST_F(CLinkManagerTest, DefaultSlotsAreFilledInOrderFromWhatTheTableHolds)
{
    // No 20 and no 4,040,006: slot 1 stays empty, slot 6 takes slot 5's record.
    OpenLinks("3000258|1|6|0|1|1|1\r\n4020019|0|2|0|2|7|1\r\n");
    LinkRecord record;
    links.GetLinkRecord(123, record);
    EXPECT_EQ(record.rin, 0u);
    EXPECT_FALSE(record.HasLinkedItem());
    EXPECT_EQ(record.GetMediaType(), 0);
    links.GetLinkRecord(3'100'000, record);
    EXPECT_EQ(record.rin, 3'000'258u);
    links.GetLinkRecord(4'050'000, record);
    EXPECT_EQ(record.rin, 4'020'019u);
}

TEST_F(CLinkManagerTest, TheSearchComparesSignedNumbers)
{
    // A number above 2^31 sorts last as unsigned but compares below every
    // other as signed, so the search does not find it.
    OpenLinks("10|1|0|0|1|1|1\r\n20|2|0|0|1|2|1\r\n3000000000|3|0|0|1|3|1\r\n");
    LinkRecord record;
    links.GetLinkRecord(3'000'000'000u, record);
    EXPECT_EQ(record.rin, 0u); // the default of its range: slot 5, empty here
}

TEST_F(CLinkManagerTest, OpeningFailsWithoutAUsableTable)
{
    const struct {
        const char* content; // null: no file
    } cases[] = {{nullptr}, {""}, {"|\r\n|"}};
    for (const auto& c : cases) {
        std::filesystem::remove(dir.File("disc1/ROM_LINK.DAT"));
        if (c.content)
            dir.Write("disc1/ROM_LINK.DAT", c.content);
        CLinkManager manager;
        EXPECT_FALSE(manager.Open());
        LinkRecord record;
        EXPECT_FALSE(manager.GetLinkRecord(20, record));
        EXPECT_EQ(manager.GetTableHandle(), nullptr);
    }
}

TEST_F(CLinkManagerTest, OpeningFailsWhenAFrontEndDoesNotOpen)
{
    dir.Write("disc1/ROM_LINK.DAT", kSampleLinkTable);
    for (int failing = 0; failing < 2; ++failing) {
        script.subjectOpens = failing != 0;
        script.keywordOpens = failing == 0;
        CLinkManager manager;
        EXPECT_FALSE(manager.Open());
        CReferenceList result;
        result.Add(Ref(9, "Before"));
        manager.SearchTopics("query", &result, 1);
        EXPECT_EQ(Titles(result), "Before ");
    }
}

TEST_F(CLinkManagerTest, TopicSearchAsksTheKeywordEngineOnlyWhenTheSubjectIndexFindsNothing)
{
    OpenLinks(kSampleLinkTable);
    const struct {
        int mode;
        bool subjectFinds;
        std::vector<std::string> calls;
        std::string result;
    } cases[] = {
        {1, true, {"topics q"}, "Entry Sub1 Sub2 "},
        {1, false, {"topics q", "keywords q 1"}, "Hit3 Hit4 "},
        {0, true, {"keywords q 1"}, "Hit3 Hit4 "},
    };
    for (const auto& c : cases) {
        script.calls.clear();
        script.subjectFinds = c.subjectFinds;
        CReferenceList result;
        links.SearchTopics("q", &result, c.mode);
        EXPECT_EQ(script.calls, c.calls);
        EXPECT_EQ(Titles(result), c.result);
    }
}

TEST_F(CLinkManagerTest, DirectTopicListRunsBothSearchesWithoutChoicesAndKeepsOnlySubEntries)
{
    OpenLinks(kSampleLinkTable);
    CReferenceList result;
    links.BuildTopicList("q", &result);
    EXPECT_EQ(script.calls, (std::vector<std::string>{"topics q", "keywords q 0"}));
    EXPECT_EQ(Titles(result), "Sub1 Sub2 Hit4 "); // Hit3 names Sub2's number

    script.calls.clear();
    CReferenceList dates;
    links.SearchKeywords("A199#D", &dates);
    EXPECT_EQ(script.calls, (std::vector<std::string>{"keywords A199#D 0"}));
    EXPECT_EQ(dates.GetCount(), 2);
}

TEST_F(CLinkManagerTest, ATopicSearchOpensTheManagerWhenTheFirstOpeningFailed)
{
    CReferenceList result;
    links.SearchTopics("q", &result, 1);
    EXPECT_EQ(result.GetCount(), 0);
    EXPECT_FALSE(links.IsOpen());
    dir.Write("disc1/ROM_LINK.DAT", kSampleLinkTable);
    links.SearchTopics("q", &result, 1);
    EXPECT_TRUE(links.IsOpen());
    EXPECT_EQ(Titles(result), "Entry Sub1 Sub2 ");
}

} // namespace
