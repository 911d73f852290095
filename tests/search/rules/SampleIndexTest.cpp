// The keyword index of the small sample against its articles: every stored
// hit locator must point, through the content readers, at its keyword in
// its article's text or table, every item number must name its article or
// table in TITLELNK.DAT, and real queries must find words read from the
// articles.

#include "IndexWriter.h"

#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"
#include "content/carttbl.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"
#include "content/mediakind.h"
#include "platform/core/CodePage.h"
#include "search/rules/TitleLinkFile.h"
#include "search/rules/keyword.h"
#include "search/rules/query.h"
#include "search/rules/vmem.h"
#include "support/MessageCapture.h"
#include "support/SampleDiscs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Low byte first: the bytes 34 12 (hex) give 0x1234. The casts stop bytes above 0x7F from being
// sign-extended into the upper bits. Nothing checks the range, so the caller must make sure that
// both bytes exist.
unsigned Le16(const std::string& b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

std::uint32_t Le32(const std::string& b, std::size_t at) { return Le16(b, at) | static_cast<std::uint32_t>(Le16(b, at + 2)) << 16; }

// Uses the program's code page rather than the C locale, so that accented letters are raised by
// the same table as elsewhere.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(codepage::ToUpper(static_cast<unsigned char>(c)));
    return text;
}

// Opens the sample's links, articles and keyword index together, so a test can follow an item
// number from the index to the article text it stands for.
class SampleIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::path sample;
        // A fatal failure inside a helper function ends only the helper; this macro also ends
        // SetUp, so nothing below runs with an empty path.
        ASSERT_NO_FATAL_FAILURE(RequireSample(sample));
        discOne = sample / "discs/VTDS400/info_dat/";
        PointAtSampleDiscs(services, sample, links, factory);
        ASSERT_TRUE(links.Open());
        const LinkRecordTable* table = links.GetTableHandle();
        for (std::size_t i = 0; table && i < table->size(); ++i) {
            if ((*table)[i].GetMediaType() == MEDIA_ARTICLE)
                articleRins.push_back((*table)[i].rin);
        }
        // Item n of the keyword index: its record in TITLELNK.DAT.
        const std::string titles = ReadBytes(sample / "program/TITLELNK.DAT");
        ASSERT_EQ(titles.size() % kTitleLinkStride, 0u);
        TitleLinkRecord record;
        // Records are numbered from 1 and the first failed decode ends the loop, so item n is
        // stored at items[n - 1].
        for (DWORD n = 1; DecodeTitleLink(reinterpret_cast<const BYTE*>(titles.data()), titles.size(), n, record); ++n)
            items.push_back(record);
        // Ends any engine state left by an earlier test, because the swap factory has to be in
        // place before kw_init.
        kw_close();
        VM_term();
        VM_set_swap_factory([this] { return std::make_unique<MemorySwapFile>(swap); });
        ASSERT_EQ(kw_init(), 1) << (services.messages.empty() ? "" : services.messages.front());
    }
    void TearDown() override
    {
        kw_close();
        VM_term();
        // The factory holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        VM_set_swap_factory(nullptr);
    }

    // The article of item n (for a table item, the article holding it).
    CArticleDocument& Article(unsigned number)
    {
        // A table item has the same reference number as its article, so both share one loaded
        // document. An item number of 0 wraps to a huge index, and at() then throws instead of
        // reading outside the list.
        const DWORD rin = items.at(number - 1).GetRin();
        auto& slot = documents[rin];
        // The slot stays filled even if loading fails, so the failure is reported once and not for
        // every occurrence in that article.
        if (!slot) {
            slot = std::make_unique<CArticleDocument>();
            EXPECT_TRUE(slot->LoadArticle(factory.CreateReference(rin)));
        }
        return *slot;
    }

    // The item number of an article's text.
    unsigned NumberOf(DWORD rin) const
    {
        // Tables repeat their article's reference number, so only an item without a link is the
        // article itself. Item numbers start at 1, which leaves 0 free to mean not found.
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (items[k].GetRin() == rin && items[k].link == 0)
                return static_cast<unsigned>(k + 1);
        }
        return 0;
    }

    // The text of a part: a section's text, or a table's text stream.
    std::string PartText(unsigned number, unsigned part)
    {
        CArticleDocument& document = Article(number);
        // Parts from 220 up are tables: part 223 is table 3 of the article. Lower numbers are
        // sections.
        if (part >= 220) {
            CArticleTable table(document, static_cast<int>(part - 220));
            return std::string(reinterpret_cast<const char*>(table.GetTextStream()),
                               static_cast<std::size_t>(table.GetTextStreamLength()));
        }
        // A missing section gives an empty text, which the caller's length check then reports.
        const auto section = document.GetSection(static_cast<int>(part));
        return section ? std::string(section->GetText(), section->GetTextLength()) : std::string();
    }

    std::filesystem::path discOne;
    MessageCapture services;
    CLinkManager links;
    CReferenceFactory factory;
    MemorySwapFile::Counters swap;
    std::vector<DWORD> articleRins;
    std::vector<TitleLinkRecord> items;
    std::map<DWORD, std::unique_ptr<CArticleDocument>> documents;
};

TEST_F(SampleIndexTest, EveryStoredLocatorPointsAtItsWord)
{
    const std::string pages = ReadBytes(discOne / "KEYWORD.LST");
    const std::string occurrences = ReadBytes(discOne / "OCCURENC.LST");
    ASSERT_FALSE(pages.empty());
    std::size_t checked = 0;
    std::size_t inTables = 0;
    std::uint32_t expectedFirst = 0;
    // Keyword records fill at most the first 1016 bytes of a 1024-byte page, and a zero length
    // byte ends a page early. A record is a 4-byte first occurrence number, a 2-byte count, a
    // length byte, the keyword and one more byte, so CAT takes 3 + 8 = 11 bytes.
    for (std::size_t page = 0; page + 1024 <= pages.size(); page += 1024) {
        for (std::size_t at = page; at < page + 1016 && pages[at + 6] != 0; at += static_cast<unsigned char>(pages[at + 6]) + 8) {
            const std::uint32_t first = Le32(pages, at);
            const unsigned count = Le16(pages, at + 4);
            const std::string keyword = pages.substr(at + 7, static_cast<unsigned char>(pages[at + 6]));
            SCOPED_TRACE(keyword);
            ASSERT_EQ(first, expectedFirst) << "keywords take consecutive occurrence records";
            // The next keyword must start where this one's occurrences end, so a gap or an overlap
            // between keywords shows at once.
            expectedFirst += count;
            std::uint64_t previous = 0;
            for (std::uint32_t k = first; k < first + count; ++k) {
                // An occurrence record has 10 bytes: article in 2, hit in 4, position in 4. The
                // ull suffix makes the product 64-bit, so a large record number cannot overflow
                // it.
                ASSERT_LE((k + 1) * 10ull, occurrences.size());
                const unsigned article = Le16(occurrences, k * 10);
                const std::uint32_t hit = Le32(occurrences, k * 10 + 2);
                const std::uint32_t position = Le32(occurrences, k * 10 + 6);
                // With the article in the upper half, one comparison orders by article first and
                // by position within it.
                const std::uint64_t order = static_cast<std::uint64_t>(article) << 32 | position;
                EXPECT_LE(previous, order) << "in article and position order";
                previous = order;
                // Zero has to be ruled out before article - 1 is used as an index below.
                ASSERT_GE(article, 1u);
                ASSERT_LE(article, items.size());
                // A hit packs the part into 8 bits, the offset into 17 and the length into 7. Part
                // 0, offset 40 and length 4 make 0x08002800.
                const unsigned part = hit & 0xFF;
                const unsigned offset = (hit >> 8) & 0x1FFFF;
                const unsigned length = hit >> 25;
                EXPECT_EQ(position >> 24, part);
                EXPECT_EQ(part >= 220, items[article - 1].link != 0) << "tables are items of their own";
                inTables += part >= 220;
                const std::string text = PartText(article, part);
                // Must stop the test here: substr would throw for an offset beyond the text, and
                // would shorten a word that runs past its end.
                ASSERT_LE(offset + length, text.size()) << "item " << article;
                const std::string word = kw_normalize_word(Upper(text.substr(offset, length)));
                // A date word is the number from the text with one character added on each side,
                // such as A1990D for 1990. The size is compared first, so front() never meets an
                // empty keyword.
                const bool dateWord = keyword.size() == word.size() + 2 && keyword.substr(1, word.size()) == word
                                      && (keyword.front() == 'A' || keyword.front() == 'B');
                EXPECT_TRUE(word == keyword || dateWord) << "article " << article << " has " << word;
                ++checked;
            }
        }
    }
    // Together with the consecutive check above, this shows that each occurrence record belongs to
    // exactly one keyword.
    EXPECT_EQ(expectedFirst * 10ull, occurrences.size()) << "no occurrence record is left over";
    // Guards against a run that passes because its loops found little or nothing to check.
    EXPECT_GT(checked, 1000u);
    EXPECT_GT(inTables, 100u);
}

// Every item number names its article's title, or its table's title and
// the item number of the article that holds it.
TEST_F(SampleIndexTest, EveryItemNumberNamesItsTitle)
{
    ASSERT_FALSE(items.empty());
    std::size_t articles = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const TitleLinkRecord& item = items[k];
        SCOPED_TRACE(k + 1);
        CArticleDocument& document = Article(static_cast<unsigned>(k + 1));
        std::string title = document.GetTitle().str();
        if (item.link != 0) {
            ASSERT_LT(item.link, k + 1) << "a table follows its article";
            EXPECT_EQ(items[item.link - 1].GetRin(), item.GetRin());
            EXPECT_EQ(items[item.link - 1].link, 0);
            const auto tables = document.GetTableTitles();
            // Tables follow their article directly, in table order. With the article as item 5,
            // item 7 gives 7 - 5 - 1 = 1, its second table.
            const std::size_t table = k + 1 - item.link - 1;
            ASSERT_LT(table, static_cast<std::size_t>(tables->GetSize()));
            title = tables->GetAt(static_cast<int>(table)).str();
        } else {
            ++articles;
        }
        // Stored titles are cut to a fixed size, so only the beginning can be compared. The length
        // check after it is needed too, because a title cut too short would still be a correct
        // beginning.
        EXPECT_EQ(item.title, title.substr(0, item.title.size()));
        EXPECT_EQ(item.title.size(), std::min<std::size_t>(title.size(), kTitleLinkTitleBytes - 1));
    }
    EXPECT_EQ(articles, articleRins.size()) << "every article has its item";
}

// Words read from the welcome article through the content readers are
// found by one-word, AND and phrase queries at their places.
TEST_F(SampleIndexTest, QueriesFindWordsOfTheWelcomeArticle)
{
    const unsigned welcome = NumberOf(20);
    ASSERT_NE(welcome, 0u);
    const auto section = Article(welcome).GetSection(0);
    ASSERT_NE(section, nullptr);
    const std::string text(section->GetText(), section->GetTextLength());
    struct Word {
        std::string text;
        std::size_t offset;
        int sentence;
    };
    std::vector<Word> words;
    int sentence = 0;
    for (int e = 0; e < section->GetElementCount(); ++e) {
        const auto element = section->CreateElementCursor(e);
        ASSERT_NE(element, nullptr);
        // Raising the number for each element keeps words of two elements apart even when the
        // first has no closing full stop.
        ++sentence;  // an element is a paragraph of its own
        const std::size_t begin = element->GetTextOffset();
        const std::size_t stop = begin + element->GetTextLength();
        for (std::size_t k = begin; k < stop;) {
            if (!codepage::IsAlpha(static_cast<unsigned char>(text[k]))) {
                // Any of these marks ends a sentence, even one inside an abbreviation. That can
                // only split sentences too finely, so two words with the same number are still
                // close together.
                sentence += text[k] == '.' || text[k] == '!' || text[k] == '?';
                ++k;
                continue;
            }
            std::size_t end = k;
            while (end < stop && codepage::IsAlpha(static_cast<unsigned char>(text[end])))
                ++end;
            words.push_back({text.substr(k, end - k), k, sentence});
            k = end;
        }
    }
    // Short words and stop words are left out because a stop word yields no hits to look for. The
    // word is raised to capitals before the lookup.
    auto usable = [](const Word& w) { return w.text.size() >= 5 && !dropword_find(Upper(w.text).c_str()); };
    // Keeps only hits in section 0 of the welcome article, since a word may occur in many others.
    // A null list gives no places. The entry is released after the last one has been copied.
    auto places = [&](KwList* list) {
        std::vector<std::size_t> found;
        for (DWORD k = 0; list && k < list->count; ++k) {
            const KwEntry e = kw_get_entry(list, k);
            if (e.article == welcome && (e.hit & 0xFF) == 0)
                found.push_back((e.hit >> 8) & 0x1FFFF);
        }
        kw_release_entry();
        return found;
    };
    auto holds = [](const std::vector<std::size_t>& found, std::size_t offset) {
        return std::find(found.begin(), found.end(), offset) != found.end();
    };

    // This pointer and those below point into words, which must not grow from here on.
    const Word* single = nullptr;
    for (const Word& w : words) {
        if (usable(w)) {
            single = &w;
            break;
        }
    }
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(holds(places(kw_evaluate_query(single->text.c_str())), single->offset)) << single->text;

    // Two words of one sentence, and two that follow each other.
    const Word* pairLeft = nullptr;
    const Word* pairRight = nullptr;
    const Word* phraseLeft = nullptr;
    const Word* phraseRight = nullptr;
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        // Sentence numbers never fall along the list, so the scan can stop at the first word of
        // another sentence. It also stops once a pair has been found.
        for (std::size_t j = k + 1; !pairLeft && j < words.size() && words[j].sentence == words[k].sentence; ++j) {
            // Comparing in capitals keeps the pair from being one word twice, which would not test
            // the joining of two lists.
            if (usable(words[k]) && usable(words[j]) && Upper(words[k].text) != Upper(words[j].text)) {
                pairLeft = &words[k];
                pairRight = &words[j];
            }
        }
        const Word& a = words[k];
        const Word& b = words[k + 1];
        // Exactly one blank must lie between the words: a word at offset 10 with 7 letters needs
        // the next at 18. Words skipped as too short or as stop words therefore cannot hide
        // between them.
        if (!phraseLeft && usable(a) && usable(b) && a.sentence == b.sentence && b.offset == a.offset + a.text.size() + 1
            && text[a.offset + a.text.size()] == ' ') {
            phraseLeft = &a;
            phraseRight = &b;
        }
    }
    ASSERT_NE(pairLeft, nullptr);
    const std::string both = pairLeft->text + " and " + pairRight->text;
    const auto pairFound = places(kw_evaluate_query(both.c_str()));
    // Both words must be reported, not just the left one, because "and" returns the hits of either
    // side.
    EXPECT_TRUE(holds(pairFound, pairLeft->offset) && holds(pairFound, pairRight->offset)) << both;
    ASSERT_NE(phraseLeft, nullptr);
    const std::string phrase = "\"" + phraseLeft->text + " " + phraseRight->text + "\"";
    EXPECT_TRUE(holds(places(kw_evaluate_query(phrase.c_str())), phraseLeft->offset)) << phrase;
    EXPECT_EQ(kw_evaluate_query("xqzvjkw"), nullptr);
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

} // namespace
