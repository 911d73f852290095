/*
 * Composes a small article, writes it to bytes and reads the fields back at fixed offsets. The
 * fixture's one article serves the layout tests: header counts, string pool, index tables, then
 * the sections and pictures in the body. The offsets depend on the exact calls in SetUp, so a
 * change there moves the numbers in the tests. Separate tests cover input the writer refuses, runs
 * too long for one format word, and the form of links.
 */
#include "DiscBytes.h"

#include "mkdisc/ArticleComposer.h"
#include "mkdisc/GifEncoder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using disctest::CStringAt;
using disctest::U16;
using disctest::U32;
using disctest::U8;

// A 4 by 3 picture with one white pixel, small enough to compare byte for byte after it was
// embedded.
mkdisc::Bytes SmallGif()
{
    mkdisc::IndexedImage image(4, 3, {{0, 0, 0}, {255, 255, 255}});
    image.Set(1, 1, 1);
    return mkdisc::EncodeGif(image);
}

// The heading row has one cell while the body row has two. The second body cell carries the link
// that makes the table's own link entry and anchor.
mkdisc::Table TwoColumnTable()
{
    mkdisc::Table table;
    table.title = "Facts";
    table.columnWidths = {10, 12};
    table.headings = {{mkdisc::RowKind::Cells, {{"Name", mkdisc::CellFont::Bold, -1, {}}}}};
    table.body = {{mkdisc::RowKind::Cells,
                   {{"Link", mkdisc::CellFont::Regular, -1, {}}, {"Other", mkdisc::CellFont::Regular, -1, "vt://000002"}}}};
    return table;
}

// Two sections, an opening picture, a styled run with a link, a media item,
// a table with a linked cell and three related entries.
class MkdiscWrittenArticle : public ::testing::Test {
protected:
    // The composer adds to the section and element begun last, so the order of calls is the order
    // in the file. BeginElement after Picture puts the text in an element of its own, which gives
    // the first section two elements. The three runs make "Hello World end", 6 + 5 + 4 = 15
    // characters.
    void SetUp() override
    {
        mkdisc::ArticleComposer a(123, "Title");
        a.BeginSection("Title");
        a.Picture(gif, 1000005);
        a.BeginElement();
        a.Text("Hello ");
        a.Link("World", "vt://000007", mkdisc::kBold);
        a.Text(" end");
        a.BeginSection("Sub", 1);
        a.MediaElement({1000005, 'P', 0, "Pic"}, true);
        a.Text("beside");
        a.AddTable(TwoColumnTable());
        a.AddRelatedHeading("H");
        a.AddRelated("A", "vt://000001", true);
        a.AddRelated("B", "vt://000002");
        bytes = mkdisc::WriteArticle(a.Finish());
    }

    // The header takes 82 bytes, then come the index tables: two sections of 8 bytes from 82, one
    // table of 8 from 98, two media entries of 10 from 106, two links of 10 from 126, three
    // related entries of 6 from 146 and two anchors of 4 from 164. The pool therefore starts at
    // 172.
    std::size_t Pool() const { return 82 + 2 * 8 + 1 * 8 + 2 * 10 + 2 * 10 + 3 * 6 + 2 * 4; }
    // The word at 48 is the pool's length. Twelve zero bytes follow the pool, and the offsets in
    // the section and table entries count from the end of that gap.
    std::size_t Body() const { return Pool() + U16(bytes, 48) + 12; }

    mkdisc::Bytes gif = SmallGif();
    mkdisc::Bytes bytes;
};

TEST_F(MkdiscWrittenArticle, HeaderCountsTheTables)
{
    EXPECT_EQ(U8(bytes, 40), 2u);   // sections
    EXPECT_EQ(U8(bytes, 41), 1u);   // tables
    EXPECT_EQ(U16(bytes, 42), 2u);  // links: one in the text, one in the table
    EXPECT_EQ(U16(bytes, 44), 3u);  // related entries
    EXPECT_EQ(U16(bytes, 46), 2u);  // anchors
    EXPECT_EQ(U8(bytes, 55), 0u);   // extra entries
    EXPECT_EQ(U16(bytes, 72), 2u);  // media entries: the item and its copy
    EXPECT_EQ(U32(bytes, 78), gif.size());
}

TEST_F(MkdiscWrittenArticle, PoolHoldsItsStringsInOrder)
{
    const std::vector<std::string> expected = {"Title", "Title", "  Sub", "Facts", "Pic", "vt://000007",
                                               "vt://000002", "H", "A", "B", "vt://000001", "vt://000002",
                                               "open 001000005"};
    std::size_t at = Pool();
    for (const std::string& text : expected) {
        EXPECT_EQ(CStringAt(bytes, at), text);
        at += text.size() + 1;
    }
    // The pool's length counts the closing NUL of each string but not the gap.
    EXPECT_EQ(at, Pool() + U16(bytes, 48));
    for (std::size_t i = at; i < at + 12; ++i)
        EXPECT_EQ(U8(bytes, i), 0u) << "gap byte " << i - at;
}

TEST_F(MkdiscWrittenArticle, IndexTablesPointIntoTheBody)
{
    // Media entries: content number, type letter, outline position; twice.
    for (std::size_t entry = 0; entry < 2; ++entry) {
        EXPECT_EQ(U32(bytes, 106 + 10 * entry), 1000005u);
        EXPECT_EQ(U8(bytes, 106 + 10 * entry + 4), static_cast<std::uint32_t>('P'));
        EXPECT_EQ(U8(bytes, 106 + 10 * entry + 5), 2u);
    }
    EXPECT_EQ(U8(bytes, 98 + 7), 3u);  // the table's outline position follows the media item
    // Links: number, anchor count, first anchor; the section link before the table link.
    EXPECT_EQ(U16(bytes, 126), 0u);
    EXPECT_EQ(U16(bytes, 128), 1u);
    EXPECT_EQ(U16(bytes, 130), 0u);
    EXPECT_EQ(U16(bytes, 136), 1u);
    EXPECT_EQ(U16(bytes, 140), 1u);
    // Anchors: part | offset << 8 | length << 25. "World" starts after "Hello ".
    EXPECT_EQ(U32(bytes, 164), 0u | (6u << 8) | (5u << 25));
    // The low byte of an anchor names its part. The first table is part 200; sections, of which
    // 201 are refused, number from 0.
    EXPECT_EQ(U32(bytes, 168) & 0xFF, 200u);
    // Related entries: byte 4 marks a child, byte 5 a heading.
    EXPECT_EQ(U8(bytes, 146 + 4), 0u);
    EXPECT_EQ(U8(bytes, 146 + 5), 1u);
    EXPECT_EQ(U8(bytes, 152 + 4), 1u);
    EXPECT_EQ(U8(bytes, 152 + 5), 0u);
    EXPECT_EQ(U8(bytes, 158 + 4), 0u);

    // The picture data ends where the first table starts.
    const std::uint32_t tableAt = U32(bytes, 98);
    EXPECT_EQ(U32(bytes, 50), tableAt);
    // The picture data's length, at 78, is subtracted from its end, where the first table starts,
    // to find its beginning.
    const std::size_t pictures = Body() + tableAt - U32(bytes, 78);
    EXPECT_EQ(mkdisc::Bytes(bytes.begin() + static_cast<long>(pictures), bytes.begin() + static_cast<long>(pictures + gif.size())), gif);
    EXPECT_EQ(U8(bytes, Body() + tableAt + 16), 2u);  // the table header's column count
}

TEST_F(MkdiscWrittenArticle, SectionsCarryElementsRunsAndText)
{
    const std::size_t s0 = Body() + U32(bytes, 82);
    EXPECT_EQ(U16(bytes, s0), 2u);                  // elements
    EXPECT_EQ(U32(bytes, s0 + 2), 15u);             // text length
    EXPECT_EQ(U16(bytes, s0 + 8), 3u);              // format-run words
    EXPECT_EQ(U16(bytes, s0 + 10), 0u);             // single bytes
    EXPECT_EQ(U8(bytes, s0 + 12), 0u);              // indent ranges
    // A section header takes 22 bytes and each element record 10, so the format runs start 20
    // bytes after the first element.
    const std::size_t elements = s0 + 22;
    EXPECT_EQ(U16(bytes, elements), 0x30u);         // inline opening picture
    EXPECT_EQ(U32(bytes, elements + 2), 0u);
    EXPECT_EQ(U16(bytes, elements + 10), 0u);
    EXPECT_EQ(U32(bytes, elements + 12), 15u);
    const std::size_t runs = elements + 20;
    EXPECT_EQ(U16(bytes, runs), 6u << 1);                     // plain run of 6
    // A plain run is its length shifted by one with a zero low bit. A styled run sets the low bit,
    // keeps the style in the four bits above it and the length from bit 5 up, so bold with 5
    // characters is 161.
    EXPECT_EQ(U16(bytes, runs + 2), (5u << 5) | (0 << 1) | 1);  // bold run of 5
    EXPECT_EQ(U16(bytes, runs + 4), 4u << 1);
    EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(runs + 6), bytes.begin() + static_cast<long>(runs + 21)),
              "Hello World end");

    const std::size_t s1 = Body() + U32(bytes, 90);
    // Three run words take 6 bytes and the text 15, which gives 21. The first section is 63 bytes
    // long, an odd number, so no padding is put between sections.
    EXPECT_EQ(s1, runs + 21);  // each section follows the one before
    EXPECT_EQ(U16(bytes, s1 + 22), 0xC0u);  // media item at the right
}

TEST(MkdiscArticleWriter, RefusesWhatTheFormatCannotHold)
{
    // Each entry spoils one thing in an article that is otherwise valid. An anchor has 17 bits for
    // the offset and 7 for the length, so 1 << 17 and 128 are the first values that do not fit.
    // The 70000-character title overflows the 16-bit pool length.
    const std::vector<std::pair<const char*, std::function<void(mkdisc::Article&)>>> cases = {
        {"no section", [](mkdisc::Article& a) { a.sections.clear(); }},
        {"201 sections", [](mkdisc::Article& a) { a.sections.resize(201); }},
        {"21 tables", [](mkdisc::Article& a) { a.tables.assign(21, TwoColumnTable()); }},
        {"picture without element", [](mkdisc::Article& a) { a.pictures.push_back(SmallGif()); }},
        {"pool over 64 KB", [](mkdisc::Article& a) { a.title.assign(70000, 'x'); }},
        {"anchor offset over 17 bits",
         [](mkdisc::Article& a) { a.links.push_back({"vt://000001", {{0, 1u << 17, 1}}}); }},
        {"anchor length over 7 bits",
         [](mkdisc::Article& a) { a.links.push_back({"vt://000001", {{0, 0, 128}}}); }},
        {"link without anchors", [](mkdisc::Article& a) { a.links.push_back({"vt://000001", {}}); }},
        {"hidden picture",
         [](mkdisc::Article& a) {
             a.sections[0].elements.push_back({mkdisc::kHidden | mkdisc::kInlinePicture, {}, 0});
             a.pictures.push_back(SmallGif());
         }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        mkdisc::Article article;
        article.title = "T";
        article.sections.push_back({"T", {{0, {{"text", mkdisc::kUnstyled}}, 0}}, {}});
        // The unspoiled article must be written without error first; otherwise the exception below
        // could come from something other than the spoiled field.
        EXPECT_NO_THROW(mkdisc::WriteArticle(article));
        spoil(article);
        EXPECT_THROW(mkdisc::WriteArticle(article), std::invalid_argument);
    }
}

TEST(MkdiscArticleWriter, SplitsLongRunsIntoWordsTheyFit)
{
    // A styled run word has 11 bits for the length, at most 2047. The 2050 characters therefore
    // need two words, 2047 and 3, both with the same style.
    mkdisc::Article article;
    article.title = "T";
    article.sections.push_back({"T", {{0, {{std::string(2050, 'a'), mkdisc::kItalic}}, 0}}, {}});
    const mkdisc::Bytes bytes = mkdisc::WriteArticle(article);
    // With one section and no other index entries the pool starts at 90. The runs start 32 bytes
    // into the section, after its header and one element record.
    const std::size_t section = 82 + 8 + U16(bytes, 48) + 12 + U32(bytes, 82);
    ASSERT_EQ(U16(bytes, section + 8), 2u);
    EXPECT_EQ(U16(bytes, section + 32), (2047u << 5) | (2 << 1) | 1);
    EXPECT_EQ(U16(bytes, section + 34), (3u << 5) | (2 << 1) | 1);
}

TEST(MkdiscArticleComposer, LinkFormsFollowTheGrammar)
{
    EXPECT_EQ(mkdisc::ArticleUrl(123), "vt://000123");
    EXPECT_EQ(mkdisc::ArticlePartUrl(123, 201), "vt://000123(201)");
    EXPECT_EQ(mkdisc::ArticleTableUrl(123, "facts"), "vt://000123 facts (T)");
    // Article links have six digits, so 1000000 is the first number that has no such form.
    EXPECT_THROW(mkdisc::ArticleComposer(1000000, "Too big"), std::invalid_argument);
}

}  // namespace
