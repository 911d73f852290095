// Topic, word and date searches through the link manager over the small
// sample, with both front ends made by the content services as the program
// makes them: titles typed loosely find their heading and article, a word
// finds its article with hits that the opened article carries, and a date
// term finds the articles naming the year.

#include "IndexWriter.h"

#include "content/CHITLST.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"
#include "content/creflst.h"
#include "content/csubjref.h"
#include "content/mediakind.h"
#include "search/rules/CKeywordSearch.h"
#include "search/rules/CSubjectIndexSearch.h"
#include "search/rules/keyword.h"
#include "search/rules/subject.h"
#include "search/rules/vmem.h"
#include "support/MessageCapture.h"
#include "support/SampleDiscs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>

namespace {

// Runs real searches over the sample and checks both the result rows and the articles they open.
// SearchServices creates the two search engines and captures messages, and the fixture points the
// link manager at the sample before opening it. Each test fills a CReferenceList, then checks the
// order, levels and numbers of its references, or loads the referenced articles and compares the
// text under their hits.
class SearchServices : public MessageCapture {
public:
    std::unique_ptr<CSubjectIndexSearchBase> CreateSubjectIndexSearch() override
    {
        return std::make_unique<CSubjectIndexSearch>();
    }
    std::unique_ptr<CKeywordSearchBase> CreateKeywordSearch() override { return std::make_unique<CKeywordSearch>(); }
};

class SampleSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::path root;
        // RequireSample may fail fatally, which only returns from that helper; the wrapper makes
        // SetUp return too, so nothing below runs with an empty root.
        ASSERT_NO_FATAL_FAILURE(RequireSample(root));
        PointAtSampleDiscs(services, root, links, factory);
        services.SetAppDir((root / "program/").c_str());
        // The keyword and memory state belongs to free functions, not to the fixture, so it is
        // closed down before the new swap factory is set and the link manager opens.
        kw_close();
        VM_term();
        VM_set_swap_factory([this] { return std::make_unique<MemorySwapFile>(swap); });
        // The first captured message explains a failed open; the empty check is needed because
        // front() on an empty container is undefined.
        ASSERT_TRUE(links.Open()) << (services.messages.empty() ? "" : services.messages.front());
    }
    // The factory lambda captures this fixture and its swap counters, so it is removed before they
    // are destroyed.
    void TearDown() override { VM_set_swap_factory(nullptr); }

    // The tests pass mode 1 for a topic search and 0 for a word search. The caller owns the
    // returned list.
    std::unique_ptr<CReferenceList> Topics(const char* text, int mode)
    {
        auto list = std::make_unique<CReferenceList>();
        links.SearchTopics(text, list.get(), mode);
        return list;
    }

    // Members are destroyed in reverse order: links goes first, while the counters, factory and
    // services declared above it still exist.
    SearchServices services;
    CReferenceFactory factory;
    MemorySwapFile::Counters swap;
    CLinkManager links;
};

TEST_F(SampleSearchTest, TitlesTypedLooselyFindTheirArticle)
{
    struct Case {
        const char* typed;
        const char* heading;
        DWORD rin;
    } cases[] = {
        {"Belgium", "Belgium", 1002},
        {"the belgium", "Belgium", 1002},
        {"BELGIUM'S", "Belgium", 1002},
        {"hydrogens", "Hydrogen", 2001},
        {"Welcome", "Welcome", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto found = Topics(c.typed, 1);
        // Rows 0 and 1 are both read below, so a shorter list must stop the test here.
        ASSERT_GE(found->GetCount(), 2);
        // Only the start of the title is compared, so a heading that continues after "Belgium"
        // passes as well.
        EXPECT_EQ(found->ReferenceAt(0)->GetTitle().str().substr(0, std::string(c.heading).size()), c.heading);
        EXPECT_EQ(found->ReferenceAt(1)->GetRin(), c.rin) << "the heading's first entry is its article";
        EXPECT_EQ(found->ReferenceAt(1)->GetType(), MEDIA_ARTICLE);
    }
    // The streamed front() is evaluated only when the expectation fails, that is, when there is a
    // message to show.
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

// A heading is shown with the entries beneath it; at least one of them has
// to open an article, or the heading is a dead end in the list. Other names
// of an article ("America") are headings with a "See " cross-reference.
TEST_F(SampleSearchTest, EveryHeadingATopicSearchListsHasAnArticleBeneathIt)
{
    struct Case {
        const char* typed;
        const char* heading;
        const char* article;
    } cases[] = {
        {"tour", "A Tour of the Encyclopedia", "A Tour of the Encyclopedia"},
        {"america", "America", "United States"},
        {"author", "Author", "Writer"},
        {"belgium", "Belgium", "Belgium"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto found = Topics(c.typed, 1);
        ASSERT_GT(found->GetCount(), 0);
        // The walk below takes the row at k for a heading, so the list has to begin with one.
        ASSERT_EQ(found->ReferenceAt(0)->GetLevel(), 0);
        bool headingSeen = false;
        for (int k = 0; k < found->GetCount();) {
            const CReference* heading = found->ReferenceAt(k);
            EXPECT_EQ(heading->GetLevel(), 0) << heading->GetTitle().str();
            const CReference* article = nullptr;
            // This loop does the stepping for the outer one, moving past the heading and stopping
            // at the next level-0 row or the end. With levels 0, 3, 3, 0, 2, k goes from 0 to 3 to
            // 5.
            for (++k; k < found->GetCount() && found->ReferenceAt(k)->GetLevel() != 0; ++k) {
                const CReference* entry = found->ReferenceAt(k);
                // The first match is kept. An entry of the article type with number 0 opens
                // nothing and does not count.
                if (!article && entry->GetType() == MEDIA_ARTICLE && entry->GetRin() != 0 && entry->IsAvailable())
                    article = entry;
            }
            ASSERT_NE(article, nullptr) << heading->GetTitle().str() << " has no article beneath it";
            if (heading->GetTitle().str() == c.heading) {
                // Without this flag the title check could be skipped unnoticed when the expected
                // heading is not in the list.
                headingSeen = true;
                EXPECT_EQ(article->GetTitle().str(), c.article);
            }
        }
        EXPECT_TRUE(headingSeen);
    }
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

TEST_F(SampleSearchTest, AWordSearchOpensItsArticleWithItsHits)
{
    const auto found = Topics("encyclopedia", 0);
    ASSERT_GT(found->GetCount(), 0);
    const CReference* welcome = nullptr;
    for (int k = 0; k < found->GetCount(); ++k)
        if (found->ReferenceAt(k)->GetRin() == 20 && found->ReferenceAt(k)->GetHitList())
            welcome = found->ReferenceAt(k);
    ASSERT_NE(welcome, nullptr) << "the welcome article names the encyclopedia";
    CArticleDocument document;
    // The document receives a clone, so the reference in the list stays with the list.
    ASSERT_TRUE(document.LoadArticle(welcome->Clone()));
    const CHitList* hits = document.GetHitList();
    ASSERT_NE(hits, nullptr);
    ASSERT_GT(hits->GetCount(), 0);
    for (int k = 0; k < hits->GetCount(); ++k) {
        const CHit* hit = hits->GetAt(k);
        ASSERT_LT(hit->GetPart(), 200u);
        const auto section = document.GetSection(static_cast<int>(hit->GetPart()));
        ASSERT_NE(section, nullptr);
        // The text is read through a raw pointer, so the range is checked first. The end is
        // exclusive: offset 10 with length 12 needs at least 22 characters.
        ASSERT_LE(hit->GetOffset() + hit->GetLength(), section->GetTextLength());
        std::string word(section->GetText() + hit->GetOffset(), hit->GetLength());
        for (char& c : word)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Comparing 12 letters in upper case accepts any casing and a longer marked word, such as
        // a plural.
        EXPECT_EQ(word.substr(0, 12), "ENCYCLOPEDIA");
    }
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

TEST_F(SampleSearchTest, ADateTermFindsTheArticlesNamingTheYear)
{
    CReferenceList found;
    // A date term is written as the year's four digits between "A" and "D".
    links.SearchKeywords("A1669D", &found);
    ASSERT_GT(found.GetCount(), 0);
    for (int k = 0; k < found.GetCount(); ++k) {
        const CReference* r = found.ReferenceAt(k);
        ASSERT_NE(r->GetHitList(), nullptr);
        CArticleDocument document;
        ASSERT_TRUE(document.LoadArticle(r->Clone()));
        const CHit* hit = document.GetHitList()->GetAt(0);
        const auto section = document.GetSection(static_cast<int>(hit->GetPart()));
        ASSERT_NE(section, nullptr);
        // Just the first hit's first four characters count, so a mark that runs on past the year
        // still passes.
        EXPECT_EQ(std::string(section->GetText() + hit->GetOffset(), hit->GetLength()).substr(0, 4), "1669");
    }
    CReferenceList none;
    links.SearchKeywords("xqzvjkw", &none);
    EXPECT_EQ(none.GetCount(), 0);
}

// Whether the marked text is just a year of the digits, '#' standing for any digit.
bool SpellsYear(const std::string& marked, const std::string& digits)
{
    // Equal lengths keep marked[k] in range and reject "1760's" (six characters) for "1760".
    if (marked.size() != digits.size())
        return false;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // The conditional yields the mismatch test: "176#" accepts "1766" but rejects "176x".
        if (digits[k] == '#' ? !std::isdigit(static_cast<unsigned char>(marked[k])) : marked[k] != digits[k])
            return false;
    }
    return true;
}

TEST_F(SampleSearchTest, AYearFindsOnlyTheArticlesNamingThatYear)
{
    // Hydrogen says "first described in 1766, in the 1760's": the decade
    // written after the year names no year of its own.
    auto rinsOf = [this](const char* code) {
        CReferenceList found;
        links.SearchKeywords(code, &found);
        std::set<DWORD> rins;
        for (int k = 0; k < found.GetCount(); ++k) {
            const CReference* r = found.ReferenceAt(k);
            // The number is recorded before the article is loaded, so references that are skipped
            // below still count as found.
            rins.insert(r->GetRin());
            CArticleDocument document;
            if (r->GetType() != MEDIA_ARTICLE || !document.LoadArticle(r->Clone()))
                continue;
            for (int h = 0; h < document.GetHitList()->GetCount(); ++h) {
                const CHit* hit = document.GetHitList()->GetAt(h);
                const auto section = document.GetSection(static_cast<int>(hit->GetPart()));
                // The ASSERT macros need a void function and this lambda returns a set, so a
                // missing section is passed over with a plain test.
                if (section) {
                    const std::string marked(section->GetText() + hit->GetOffset(), hit->GetLength());
                    // substr(1, 4) drops the letters around the year: "A176#D" becomes "176#".
                    EXPECT_TRUE(SpellsYear(marked, std::string(code).substr(1, 4))) << code << " marks " << marked;
                }
            }
        }
        return rins;
    };
    EXPECT_TRUE(rinsOf("A1766D").count(2001));
    EXPECT_FALSE(rinsOf("A1760D").count(2001));
    EXPECT_TRUE(rinsOf("A176#D").count(2001)) << "the decade still holds the year";
}

}  // namespace
