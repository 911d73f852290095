/*
 * Loads articles through the document class and checks what its counts, titles, entries, section
 * views and table views give. Typically a test describes an article, turns it into bytes with
 * WriteArticle, puts them on the disc with PutArticle or into the download folder, and hands the
 * reference to LoadArticle, which takes it over. The fixture's services record the messages and
 * downloads that loading causes. The tests of bad data cut or damage such bytes and expect a
 * failed load with a single message.
 */
#include "content/cartdoc.h"
#include "content/carttbl.h"
#include "content/conlinrf.h"
#include "content/creffact.h"

#include "ArticleWriter.h"
#include "DiscFixture.h"

namespace {

// The article starts at byte 3 * 2048 = 6144, so a reader that ignored the start block would meet
// junk.
constexpr DWORD kFirstBlock = 3;

// Several tests start from this article and compare against its exact strings, counts and flags,
// so a change here must be carried into their expectations.
ArticleSpec SampleArticle()
{
    ArticleSpec spec;
    spec.title = "Volcano";
    // The first section has something of each kind: a centred text of 15 bytes, a picture whose
    // 999 is only a length field, an indented text, two format runs, two single bytes, one indent
    // range and one item.
    spec.sections = {
        {"Introduction",
         {{0x01, "Centred title. "}, {0x10 | 0x20, "", 0, 999}, {0x04, "Indented text."}},
         {0x0001 | (3 << 1) | (15 << 5), 14 << 1},
         "ab",
         {{2, 2, 3, 1}},
         {0x01020304}},
        {"Eruptions", {{0x40 | 0x80, "Beside the picture."}}, {}, "", {}, {}},
        {"Further reading", {{0x08, "Books."}}, {}, "", {}, {}},
    };
    // Four media entries need two titles, as the pool holds one for every two entries, rounded up.
    spec.mediaRins = {1'001'234, 3'000'258, 7, 8};
    spec.mediaTitles = {"Crater", "Map of the island"};
    spec.links = {{7, 5, 0, "vt://000124(2)"}};
    // The first related entry is a heading without a URL, so the only URL belongs to entry 1.
    spec.related = {{"Mountain", std::nullopt}, {"Lava", "vt://000125"}};
    spec.anchors = {CHit(0, 1, 3).GetValue(), CHit(0, 9, 3).GetValue(), CHit(1, 0, 5).GetValue(),
                    CHit(2, 1, 2).GetValue(), CHit(2, 4, 2).GetValue()};
    spec.furtherStrings = {"pc001234 opening", "more"};
    spec.pictures = "GIF89a-one-GIF87a-two";
    return spec;
}

// A null array gives no texts, the same as an empty one; a test that must tell them apart checks
// the pointer itself.
std::vector<std::string> Texts(const std::unique_ptr<CStringArray>& array)
{
    std::vector<std::string> texts;
    if (array)
        for (int i = 0; i < array->GetSize(); ++i)
            texts.push_back(array->GetAt(i).str());
    return texts;
}

class CArticleDocumentTest : public DiscFixture {
protected:
    // VT.DAT with junk blocks before the article and after it.
    std::unique_ptr<CReference> PutArticle(const std::string& bytes, DWORD blockCount = 0)
    {
        ByteWriter file;
        file.PadTo(kFirstBlock * 2048, '\xEE').Raw(bytes);
        // The first PadTo fills up the article's last block and the second adds one block of junk.
        // Since C++17 the first call is finished before file.Size() is read: an article of 140
        // bytes ends at 6284, is padded to 8192, and the junk runs to 10240.
        file.PadTo((kFirstBlock + BlocksOf(bytes)) * 2048).PadTo(file.Size() + 2048, '\xEE');
        dir.Write("disc1/VT.DAT", file.Bytes());
        auto reference = std::make_unique<CReference>();
        // A blockCount of 0 means the number of blocks the bytes fill, so a test that wants a
        // stored count of 0 has to build its reference itself.
        reference->SetLocation(123, kFirstBlock, blockCount ? blockCount : BlocksOf(bytes));
        reference->SetType(MEDIA_ARTICLE);
        return reference;
    }

    // True only when the load fails, leaves nothing loaded and reports exactly this one message.
    // The messages are cleared first because the whole list is compared; the styles are not, hence
    // the look at the last one.
    bool LoadFails(const std::string& bytes)
    {
        services.messages.clear();
        CArticleDocument document;
        const BOOL loaded = document.LoadArticle(PutArticle(bytes));
        return !loaded && !document.IsLoaded() && document.GetSectionCount() == 0 &&
               services.messages == std::vector<std::string>{"Unable to access article data"} &&
               services.styles.back() == MessageStyle::ErrorStop;
    }
};

TEST_F(CArticleDocumentTest, AHandWrittenArticlePinsTheLayout)
{
    // Header: one section (40), pool of 4 bytes (48), section data ending at
    // body offset 34 (50). Section entry 0 at 82; pool "T", "H" at 90; body at
    // 90 + 4 + 12 = 106: a 22-byte section header with one element, the
    // element (flags 0, length 2, value 7) and the text "Hi".
    std::string bytes(82, '\0');
    bytes[40] = 1;
    bytes[48] = 4;
    bytes[50] = 34;
    // Strings with zero bytes are built with an explicit length, since a plain literal would end
    // at its first zero.
    bytes += std::string("\0\0\0\0\0\0\0\0", 8);
    bytes += std::string("T\0H\0", 4) + std::string(12, '\0');
    bytes += std::string("\x01\0", 2) + std::string(20, '\0');
    bytes += std::string("\0\0\x02\0\0\0\x07\0\0\0", 10) + "Hi";
    // 82 header + 8 section entry + 4 pool + 12 zeros + 22 section header + 10 element + 2 text =
    // 140.
    ASSERT_EQ(bytes.size(), 140u);

    CArticleDocument document;
    ASSERT_TRUE(document.LoadArticle(PutArticle(bytes)));
    EXPECT_EQ(document.GetTitle(), "T");
    EXPECT_EQ(Texts(document.GetSectionTitles()), std::vector<std::string>{"H"});
    const std::unique_ptr<CArticleSection> section = document.GetSection(0);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->GetElementCount(), 1);
    const std::unique_ptr<ArticleElementCursor> element = section->CreateElementCursor(0);
    EXPECT_EQ(element->GetTextLength(), 2u);
    EXPECT_EQ(element->GetValue(), 7u);
    EXPECT_EQ(std::string(element->GetText(), 2), "Hi");
    EXPECT_EQ(document.GetFirstSectionData(), section->GetHeader());
    EXPECT_EQ(document.GetPictureDataLength(), 0u);
}

TEST_F(CArticleDocumentTest, CountsTitlesAndEntriesOfALoadedArticle)
{
    const WrittenArticle article = WriteArticle(SampleArticle());
    CArticleDocument document;
    std::unique_ptr<CReference> reference = PutArticle(article.bytes);
    // Ownership moves to the document, so this pointer stays valid while the document keeps the
    // reference. Loading also gives the reference its title.
    CReference* kept = reference.get();
    ASSERT_TRUE(document.LoadArticle(std::move(reference)));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(document.GetReference(), kept);
    EXPECT_EQ(kept->GetTitle(), "Volcano");

    EXPECT_EQ(document.GetSectionCount(), 3);
    EXPECT_EQ(document.GetTableCount(), 0);
    EXPECT_EQ(document.GetMediaEntryCount(), 4);
    EXPECT_EQ(document.GetLinkCount(), 1);
    EXPECT_EQ(document.GetRelatedArticleCount(), 2);
    EXPECT_EQ(document.GetLinkAnchorCount(), 5);
    EXPECT_EQ(Texts(document.GetSectionTitles()),
              (std::vector<std::string>{"Introduction", "Eruptions", "Further reading"}));
    EXPECT_TRUE(Texts(document.GetTableTitles()).empty());
    EXPECT_EQ(Texts(document.GetMediaTitles()), (std::vector<std::string>{"Crater", "Map of the island"}));
    EXPECT_EQ(Texts(document.GetLinkTargets()), std::vector<std::string>{"vt://000124(2)"});
    EXPECT_EQ(Texts(document.GetRelatedArticleTitles()), (std::vector<std::string>{"Mountain", "Lava"}));
    EXPECT_EQ(Texts(document.GetRelatedArticleUrls()), std::vector<std::string>{"vt://000125"});
    // URLs are counted among themselves: index 0 is the URL of related entry 1, as entry 0 is a
    // heading.
    EXPECT_EQ(document.GetRelatedArticleUrl(0), "vt://000125");
    EXPECT_EQ(document.GetRelatedArticleUrl(1), "");
    EXPECT_EQ(Texts(document.GetExtraStrings()), std::vector<std::string>{"pc001234 opening"});

    EXPECT_EQ(document.GetMediaRin(1), 3'000'258u);
    EXPECT_EQ(document.GetMediaEntry(4), nullptr);
    EXPECT_EQ(document.GetMediaEntry(-1), nullptr);
    ASSERT_NE(document.GetLinkEntry(0), nullptr);
    EXPECT_EQ(ReadLE16(document.GetLinkEntry(0)), 7u);
    EXPECT_EQ(ReadLE16(document.GetLinkEntry(0) + 2), 5u);
    EXPECT_EQ(document.GetLinkEntry(1), nullptr);
    EXPECT_EQ(CHit(ReadLE32(document.GetLinkAnchor(4))), CHit(2, 4, 2));
    EXPECT_EQ(document.GetLinkAnchor(5), nullptr);
    ASSERT_NE(document.GetRelatedArticleEntry(1), nullptr);
    EXPECT_EQ(document.GetRelatedArticleEntry(1)[5], 0);
    EXPECT_EQ(document.GetCurrentRelatedEntry(), 1);
    // A lookup beyond the end gives null and leaves the current entry at 1.
    EXPECT_EQ(document.GetRelatedArticleEntry(2), nullptr);
    EXPECT_EQ(document.GetCurrentRelatedEntry(), 1);
    EXPECT_EQ(document.GetTableData(), nullptr);
    EXPECT_EQ(document.GetSection(3), nullptr);

    ASSERT_NE(document.GetPictureDataBase(), nullptr);
    const auto* pictures = reinterpret_cast<const char*>(document.GetPictureDataBase());
    EXPECT_EQ(std::string(pictures, document.GetPictureDataLength()), "GIF89a-one-GIF87a-two");
}

TEST_F(CArticleDocumentTest, SectionViewsGiveElementsRunsIndentsAndText)
{
    CArticleDocument document;
    ASSERT_TRUE(document.LoadArticle(PutArticle(WriteArticle(SampleArticle()).bytes)));
    const std::unique_ptr<CArticleSection> section = document.GetSection(0);
    EXPECT_EQ(section->GetSectionNumber(), 0);
    ASSERT_EQ(section->GetElementCount(), 3);
    EXPECT_EQ(section->GetFormatRunCount(), 2);
    EXPECT_EQ(section->GetFormatRun(0), 0x0001 | (3 << 1) | (15 << 5));
    // An index past the last run reads as 0.
    EXPECT_EQ(section->GetFormatRun(2), 0);
    EXPECT_EQ(section->GetSingleByteCount(), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(section->GetSingleBytes()), 2), "ab");
    ASSERT_EQ(section->GetIndentCount(), 1);
    const ArticleIndentRange range = section->GetIndentRange(0);
    EXPECT_EQ(range.firstElement, 2);
    EXPECT_EQ(range.continuationIndent, 1);
    EXPECT_EQ(section->GetItemCount(), 1);
    EXPECT_EQ(ReadLE32(section->GetItems()), 0x01020304u);
    EXPECT_EQ(std::string(section->GetText(), section->GetTextLength()), "Centred title. Indented text.");

    const std::unique_ptr<ArticleElementCursor> centred = section->CreateElementCursor(0);
    EXPECT_TRUE(centred->IsCentred());
    EXPECT_FALSE(centred->IsHidden());
    const std::unique_ptr<ArticleElementCursor> picture = section->CreateElementCursor(1);
    EXPECT_TRUE(picture->IsOpeningPicture());
    EXPECT_EQ(picture->GetTextLength(), 999u); // its length field; it has no text bytes
    const std::unique_ptr<ArticleElementCursor> indented = section->CreateElementCursor(2);
    EXPECT_TRUE(indented->IsIndented());
    EXPECT_EQ(indented->GetTextOffset(), 15u); // the picture has no text
    EXPECT_EQ(std::string(indented->GetText(), indented->GetTextLength()), "Indented text.");
    EXPECT_EQ(section->CreateElementCursor(3), nullptr);

    // The section view is a temporary that is gone after this statement, so the cursor has to work
    // without it.
    const std::unique_ptr<ArticleElementCursor> media = document.GetSection(1)->CreateElementCursor(0);
    EXPECT_TRUE(media->IsMediaItem());
    EXPECT_TRUE(media->IsMediaAtRight());
    EXPECT_TRUE(document.GetSection(2)->CreateElementCursor(0)->HasNoBlankLine());
}

TEST_F(CArticleDocumentTest, AnOddMediaCountHoldsOneTitleMoreThanItShows)
{
    // Five entries carry three titles but show 5 / 2 = 2. The link targets follow in the pool, so
    // a reader that did not skip "Three" would give it as the first target.
    ArticleSpec spec = SampleArticle();
    spec.mediaRins = {1, 2, 3, 4, 5};
    spec.mediaTitles = {"One", "Two", "Three"};
    CArticleDocument document;
    ASSERT_TRUE(document.LoadArticle(PutArticle(WriteArticle(spec).bytes)));
    EXPECT_EQ(Texts(document.GetMediaTitles()), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(Texts(document.GetLinkTargets()), std::vector<std::string>{"vt://000124(2)"});
}

TEST_F(CArticleDocumentTest, TablesCollectTheHitsOfTheirPart)
{
    // The tables differ in title, line count (10 + n) and text, so a mix-up between them shows.
    // The counts 1, 2, 1 and 2 put arrays of several sizes ahead of the streams.
    ArticleSpec spec = SampleArticle();
    for (int n = 0; n < 3; ++n)
        spec.tables.push_back({"Table " + std::to_string(n), std::string("\x05\x07", 2), 1, 2, 1, 2,
                               static_cast<WORD>(10 + n), "\x05\x06", "ab" + std::to_string(n), 1});
    const WrittenArticle article = WriteArticle(spec);
    std::unique_ptr<CReference> reference = PutArticle(article.bytes);
    auto hits = std::make_unique<CHitList>();
    // Part 200 + n stands for table n: 201 is table 1 and both 202s are table 2, while 5 lies
    // below that range.
    for (UINT part : {201u, 202u, 202u, 5u})
        hits->Add(CHit(part, part, 1));
    reference->SetHitList(std::move(hits));

    CArticleDocument document;
    ASSERT_TRUE(document.LoadArticle(std::move(reference)));
    EXPECT_EQ(document.GetFirstHitPart(), 201);
    EXPECT_EQ(Texts(document.GetTableTitles()), (std::vector<std::string>{"Table 0", "Table 1", "Table 2"}));
    // A failed lookup leaves the current table at 0, while the good one below moves it to 2.
    EXPECT_EQ(document.GetTableEntry(3), nullptr);
    EXPECT_EQ(document.GetCurrentTable(), 0);
    ASSERT_NE(document.GetTableEntry(2), nullptr);
    EXPECT_EQ(document.GetTableEntry(2)[7], 1);
    EXPECT_EQ(document.GetCurrentTable(), 2);
    // The table data starts at the first table, although the current table is now 2.
    EXPECT_EQ(document.GetTableData(), document.GetRecord()->data.data() + article.tables[0]);

    CArticleTable table(document, 2);
    EXPECT_EQ(table.GetTableNumber(), 2);
    EXPECT_EQ(table.GetColumnCount(), 2);
    EXPECT_EQ(table.GetTotalWidth(), 12);
    EXPECT_EQ(table.GetDisplayLineCount(), 12);
    EXPECT_EQ(table.GetPartBoundaryCount(), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(table.GetCodeStream()), 2), "\x05\x06");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(table.GetTextStream()), table.GetTextStreamLength()), "ab2");
    // Two cursors of 12 bytes each lie directly ahead of the code stream, so there is no cursor 2.
    EXPECT_EQ(table.GetCursor(1), table.GetCursor(0) + 12);
    EXPECT_EQ(table.GetCodeStream(), table.GetCursor(0) + 24);
    EXPECT_EQ(table.GetCursor(2), nullptr);
    // Equal hits are both kept, and those of parts 201 and 5 are left out.
    EXPECT_EQ(table.GetHits(), (std::vector<DWORD>{CHit(202, 202, 1).GetValue(), CHit(202, 202, 1).GetValue()}));

    // A table number past the end gives a view without header or hits.
    const CArticleTable missing(document, 3);
    EXPECT_EQ(missing.GetHeader(), nullptr);
    EXPECT_EQ(missing.GetHitCount(), 0);
}

TEST_F(CArticleDocumentTest, ATableKeepsAtMostAHundredHits)
{
    ArticleSpec spec = SampleArticle();
    spec.tables.push_back({"Only", "\x05", 0, 0, 0, 0, 1, "\x05", "abc", 0});
    std::unique_ptr<CReference> reference = PutArticle(WriteArticle(spec).bytes);
    auto hits = std::make_unique<CHitList>();
    // Offsets run from 0 to 149 and the first hundred hits are kept, so the last one kept has
    // offset 99.
    for (UINT i = 0; i < 150; ++i)
        hits->Add(CHit(200, i, 1));
    reference->SetHitList(std::move(hits));
    CArticleDocument document;
    ASSERT_TRUE(document.LoadArticle(std::move(reference)));
    const CArticleTable table(document, 0);
    ASSERT_EQ(table.GetHitCount(), CArticleTable::kMaxHits);
    EXPECT_EQ(CHit(table.GetHits().back()).GetOffset(), 99u);
}

TEST_F(CArticleDocumentTest, TheFirstHitPartComesFromTheReferencesHitList)
{
    const std::string bytes = WriteArticle(SampleArticle()).bytes;
    const struct {
        std::unique_ptr<CHitList> hits;
        WORD part;
    } cases[] = {{nullptr, 0}, {std::make_unique<CHitList>(), 0}};
    for (const auto& c : cases) {
        std::unique_ptr<CReference> reference = PutArticle(bytes);
        // The cases are const, so their lists cannot be moved out and are copied.
        if (c.hits)
            reference->SetHitList(std::make_unique<CHitList>(*c.hits));
        CArticleDocument document;
        ASSERT_TRUE(document.LoadArticle(std::move(reference)));
        EXPECT_EQ(document.GetFirstHitPart(), c.part);
    }

    // The last two fields are the article's first block and its block count; they must agree with
    // where PutArticle puts the bytes.
    OpenLinks("123|0|0|0|1|3|" + std::to_string(BlocksOf(bytes)) + "\r\n");
    // Called for the file it writes. The returned reference is dropped, as the one loaded comes
    // from the URL, whose (4) becomes the first hit part.
    PutArticle(bytes);
    CArticleDocument linked;
    ASSERT_TRUE(linked.LoadArticle(CReferenceFactory().CreateFromUrl("vt://000123(4)")));
    EXPECT_EQ(linked.GetFirstHitPart(), 4);
    EXPECT_EQ(linked.GetReference()->GetTitle(), "Volcano");
}

TEST_F(CArticleDocumentTest, AnOnlineArticleIsReadToTheEndOfItsFile)
{
    ArticleSpec spec = SampleArticle();
    // 230,000 bytes are about 112 blocks, past the 204,800 bytes at which a read from disc without
    // a block count stops.
    spec.pictures = std::string(230'000, 'p'); // more than 100 blocks
    const std::string bytes = WriteArticle(spec).bytes;
    dir.Write("download/000123.rcv", bytes);
    CArticleDocument document;
    ASSERT_TRUE(document.LoadArticle(std::make_unique<COnlineReference>(CRin(10'000'123), "http://host/000123.rcv")));
    EXPECT_EQ(document.GetRecord()->length, bytes.size());
    EXPECT_EQ(document.GetPictureDataLength(), 230'000u);
    EXPECT_EQ(document.GetTitle(), "Volcano");
}

TEST_F(CArticleDocumentTest, AnArticleOnDiscWithoutABlockCountReadsAHundredBlocks)
{
    // An empty default record or a count that wrapped gives 0 blocks; the
    // rest of VT.DAT (here 300 blocks after the article) must not be read.
    const std::string bytes = WriteArticle(SampleArticle()).bytes;
    ByteWriter file;
    file.PadTo(kFirstBlock * 2048, '\xEE').Raw(bytes).PadTo((kFirstBlock + 300) * 2048, '\xEE');
    dir.Write("disc1/VT.DAT", file.Bytes());
    // Built by hand, since PutArticle would replace a count of 0 by the real one.
    auto reference = std::make_unique<CReference>();
    reference->SetLocation(123, kFirstBlock, 0);
    CArticleDocument document;
    ASSERT_TRUE(document.LoadArticle(std::move(reference)));
    EXPECT_EQ(document.GetRecord()->data.size(), 100u * 2048);
    EXPECT_EQ(document.GetRecord()->length, 100u * 2048);
    EXPECT_EQ(document.GetTitle(), "Volcano");
}

TEST_F(CArticleDocumentTest, AShortFileFillsOnlyThePartOfTheBlockItHas)
{
    const std::string bytes = WriteArticle(SampleArticle()).bytes;
    dir.Write("download/short.rcv", bytes);
    const std::unique_ptr<ArticleRecord> record = art_load_article(dir.File("download/short.rcv").c_str(), 0, 100);
    ASSERT_NE(record, nullptr);
    // The buffer has the full size asked for, 100 * 2048 bytes, while length counts what the file
    // gave; the first byte past it is still zero.
    EXPECT_EQ(record->data.size(), 204'800u);
    EXPECT_EQ(record->length, bytes.size());
    EXPECT_EQ(record->data[bytes.size()], 0);
}

TEST_F(CArticleDocumentTest, OnlineMediaItemsAreFetchedBeforeTheArticleCounts)
{
    ArticleSpec spec = SampleArticle();
    // Only the first of these numbers leads to a download.
    spec.mediaRins = {11'001'234, 3'000'258};
    spec.mediaTitles = {"Online picture"};
    const std::string bytes = WriteArticle(spec).bytes;
    services.grfPrefix = "http://host/grf/";

    CArticleDocument refused;
    EXPECT_FALSE(refused.LoadArticle(PutArticle(bytes)));
    EXPECT_EQ(services.downloads, std::vector<DWORD>{11'001'234});
    EXPECT_NE(refused.GetReference(), nullptr); // the document keeps its reference

    // The file is written before the item is asked whether it is available, and that answer is the
    // result of the download.
    services.download = [this](CReference& item) {
        dir.Write("download/pc001234.grf", "GR");
        return item.IsAvailable();
    };
    CArticleDocument fetched;
    EXPECT_TRUE(fetched.LoadArticle(PutArticle(bytes)));
    CArticleDocument cached;
    EXPECT_TRUE(cached.LoadArticle(PutArticle(bytes)));
    // One download for the refused load and one for the fetched; the third load finds the file and
    // asks for none.
    EXPECT_EQ(services.downloads.size(), 2u);
}

TEST_F(CArticleDocumentTest, AMissingFileIsReportedAndNothingIsLoaded)
{
    auto reference = std::make_unique<CReference>();
    reference->SetLocation(123, 0, 1);
    CArticleDocument document;
    EXPECT_FALSE(document.LoadArticle(std::move(reference)));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Unable to access article file: " + dir.File("disc1") + "\\vt.dat");
    EXPECT_EQ(services.styles[0], MessageStyle::ErrorStop);
    EXPECT_FALSE(document.IsLoaded());
    // Without an article the titles are a null array, not an empty one, while the document's own
    // title is an empty string.
    EXPECT_EQ(document.GetSectionTitles(), nullptr);
    EXPECT_EQ(document.GetTitle(), "");
    EXPECT_EQ(document.GetSection(0), nullptr);
    EXPECT_EQ(document.GetPictureDataBase(), nullptr);
    EXPECT_FALSE(document.LoadArticle(nullptr));
}

TEST_F(CArticleDocumentTest, TruncatedArticlesFailCleanly)
{
    // The sample has no tables, so its bytes end with the pictures and the last cut below drops
    // one picture byte. Length 81 is one byte short of the header, and 100 falls into the third
    // section entry, at 98 to 105.
    const WrittenArticle article = WriteArticle(SampleArticle());
    // Cut inside the header, the index tables, the pool, a section and the pictures.
    for (std::size_t length : {std::size_t{0}, std::size_t{40}, std::size_t{81}, std::size_t{100}, article.pool + 3,
                               article.body + 10, article.sections[2] + 30, article.bytes.size() - 1}) {
        SCOPED_TRACE(length);
        // A downloaded file is read to its end, so the cut is where the data ends.
        const std::string bytes = article.bytes.substr(0, length);
        services.messages.clear();
        auto reference = std::make_unique<COnlineReference>(CRin(10'000'123), "http://host/cut.rcv");
        dir.Write("download/cut.rcv", bytes);
        CArticleDocument document;
        EXPECT_FALSE(document.LoadArticle(std::move(reference)));
        EXPECT_EQ(services.messages, std::vector<std::string>{"Unable to access article data"});
    }
}

TEST_F(CArticleDocumentTest, LyingCountsAndOffsetsFailCleanly)
{
    // A table is added so that its index entry and its header can be damaged too.
    ArticleSpec withTable = SampleArticle();
    withTable.tables.push_back({"T", "\x05", 0, 0, 0, 1, 1, "\x05", "abc", 0});
    const WrittenArticle article = WriteArticle(withTable);
    // Each case changes one field. 82 + 8 is the second section's entry; 82 + 24 is the first
    // table's, after three section entries of 8 bytes; 22 + 2 leads past the section header and
    // the element's flags to its length. A pool of 3 bytes ends inside "Volcano", and 0xFF is -1
    // as a signed char. 0xFFFFFFF0 would wrap round in a 32-bit sum: adding 32 gives 16.
    const struct {
        const char* what;
        std::function<void(ByteWriter&)> damage;
    } cases[] = {
        {"201 sections", [](ByteWriter& b) { b.PutU8(40, 201); }},
        {"21 tables", [](ByteWriter& b) { b.PutU8(41, 21); }},
        {"1001 links", [](ByteWriter& b) { b.PutU16(42, 1001); }},
        {"501 related", [](ByteWriter& b) { b.PutU16(44, 501); }},
        {"1001 media entries", [](ByteWriter& b) { b.PutU16(72, 1001); }},
        {"negative extra count", [](ByteWriter& b) { b.PutU8(55, 0xFF); }},
        {"pool longer than the data", [](ByteWriter& b) { b.PutU16(48, 0xFFFF); }},
        {"unterminated pool string", [&](ByteWriter& b) { b.PutU16(48, 3); }},
        {"section beyond the data", [](ByteWriter& b) { b.PutU32(82 + 8, 0x7FFFFFF0); }},
        {"element count beyond the data", [&](ByteWriter& b) { b.PutU16(article.sections[2], 0xFFFF); }},
        {"element text beyond the data", [&](ByteWriter& b) { b.PutU32(article.sections[2] + 22 + 2, 0xFFFFFFF0); }},
        {"table beyond the data", [](ByteWriter& b) { b.PutU32(82 + 24, 0x7FFFFFF0); }},
        {"table code stream beyond the data", [&](ByteWriter& b) { b.PutU16(article.tables[0] + 30, 0xFFFF); }},
        {"picture data longer than the body", [](ByteWriter& b) { b.PutU32(78, 0x7FFFFFF0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the intact bytes, so the damage does not add up.
        ByteWriter damaged;
        damaged.Raw(article.bytes);
        c.damage(damaged);
        EXPECT_TRUE(LoadFails(damaged.Bytes()));
    }
}

} // namespace
