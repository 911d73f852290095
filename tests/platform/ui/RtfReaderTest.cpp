// The RTF reader: text, paragraphs, character and paragraph formats,
// special characters, skipped destinations and damaged input.

#include "platform/ui/RtfReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joins the runs without a mark and the paragraphs with '|', so a wrong paragraph break shows in
// the comparison while a split into runs does not. An empty paragraph in the middle would show as
// "||".
std::string TextOf(const RtfDocument& document)
{
    std::string text;
    for (size_t p = 0; p < document.paragraphs.size(); ++p) {
        if (p > 0)
            text += '|';
        for (const RtfRun& run : document.paragraphs[p].runs)
            text += run.text;
    }
    return text;
}

TEST(RtfReaderTest, TextAndParagraphs)
{
    struct Case {
        const char* rtf;
        const char* text; // paragraphs joined by |
    };
    const Case cases[] = {
        {"{\\rtf1 Hello}", "Hello"},
        {"{\\rtf1 one\\par two\\par three}", "one|two|three"},
        {"{\\rtf1 ends\\par}", "ends"},
        {"{\\rtf1 a\\line b}", "a\u2028b"},
        {"{\\rtf1 a\\tab b}", "a\tb"},
        {"{\\rtf1 caf\\'e9 \\'80}", "caf\u00e9 \u20ac"},
        {"{\\rtf1 \\{braces\\} and \\\\}", "{braces} and \\"},
        {"{\\rtf1 x\\u8364?y}", "x\u20acy"},
        {"{\\rtf1\\uc2 x\\u8364??y}", "x\u20acy"},
        {"{\\rtf1 a\\~b\\emdash c\\bullet}", "a\u00a0b\u2014c\u2022"},
        {"{\\rtf1 line\r\nbreaks\r\nignored}", "linebreaksignored"},
        {"{\\rtf1 {\\*\\unknown hidden}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}shown}", "shown"},
        {"{\\rtf1 {\\pict 0123456789abcdef}after}", "after"},
        {"{\\rtf1 inside} outside", "inside"},
        {"plain text\r\nnext", "plain text|next"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextOf(ReadRtf(c.rtf)), c.text) << c.rtf;
}

TEST(RtfReaderTest, CharacterFormatsFollowGroups)
{
    // A closing brace brings back the format from before its group, so the space after "both" is
    // plain again. \fs16 stands in the outer group and therefore lasts to the end, while \f1 ends
    // with "serif". One space after a control word only ends the word and is not text.
    const RtfDocument document =
        ReadRtf("{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                "{\\colortbl;\\red255\\green0\\blue0;}"
                "plain {\\b bold {\\i both}} \\fs16 small {\\f1 serif}\\cf1 red\\b bold\\b0 \\ul under\\ulnone}");
    ASSERT_EQ(document.paragraphs.size(), 1u);
    const auto& runs = document.paragraphs[0].runs;
    struct Expected {
        const char* text;
        bool bold;
        bool italic;
        bool underline;
        int halfPoints;
        const char* face;
    };
    // The size is 24 half points, or 12 points, until \fs16. The face is empty wherever no \f is
    // in force, even though \deff0 names a font in the table.
    const Expected expected[] = {
        {"plain ", false, false, false, 24, ""},   {"bold ", true, false, false, 24, ""},
        {"both", true, true, false, 24, ""},       {" ", false, false, false, 24, ""},
        {"small ", false, false, false, 16, ""},   {"serif", false, false, false, 16, "Times New Roman"},
        {"red", false, false, false, 16, ""},      {"bold", true, false, false, 16, ""},
        {"under", false, false, true, 16, ""},
    };
    // The loop indexes both lists by the same number, so a different count has to stop the test
    // here.
    ASSERT_EQ(runs.size(), std::size(expected));
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << i;
        EXPECT_EQ(runs[i].format.bold, expected[i].bold) << i;
        EXPECT_EQ(runs[i].format.italic, expected[i].italic) << i;
        EXPECT_EQ(runs[i].format.underline, expected[i].underline) << i;
        EXPECT_EQ(runs[i].format.halfPoints, expected[i].halfPoints) << i;
        EXPECT_EQ(FaceOf(document, runs[i].format), expected[i].face) << i;
    }
    EXPECT_FALSE(runs[5].format.hasColour);
    // \cf1 comes just before "red". The colour table opens with an empty entry, ended by the first
    // semicolon, which makes index 1 the red one.
    EXPECT_TRUE(runs[6].format.hasColour);
    EXPECT_EQ(runs[6].format.colour, RGB(255, 0, 0));
}

TEST(RtfReaderTest, TheUpdatesTextOfTheOnlineWindow)
{
    // The text the Plus window builds: a head naming a font the table
    // lacks, lines between \par, and the tail.
    const RtfDocument document = ReadRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2 Arial;}}"
                                         "\\pard\\plain\\f4\\fs16\\fi180\\ri180\\b First line\\par Second line}");
    ASSERT_EQ(document.paragraphs.size(), 2u);
    // \par ends a paragraph but resets nothing, so the second line keeps the indents, the size and
    // the bold that were set once before the first.
    for (const RtfParagraph& paragraph : document.paragraphs) {
        EXPECT_EQ(paragraph.format.firstIndent, 180);
        EXPECT_EQ(paragraph.format.rightIndent, 180);
        EXPECT_EQ(paragraph.format.leftIndent, 0);
        ASSERT_EQ(paragraph.runs.size(), 1u);
        EXPECT_TRUE(paragraph.runs[0].format.bold);
        EXPECT_EQ(paragraph.runs[0].format.halfPoints, 16);
        EXPECT_EQ(FaceOf(document, paragraph.runs[0].format), "Arial") << "an unknown font falls back to the default one";
    }
    EXPECT_EQ(TextOf(document), "First line|Second line");
}

TEST(RtfReaderTest, ParagraphFormatsResetWithPard)
{
    // The second paragraph loses the centring and the 720 indent through \pard. The third has no
    // \pard of its own, so \qj has to replace the right alignment carried over from the second.
    const RtfDocument document = ReadRtf("{\\rtf1\\li720\\qc centred\\par\\pard\\qr right\\par\\qj\\li-99999 wide}");
    ASSERT_EQ(document.paragraphs.size(), 3u);
    EXPECT_EQ(document.paragraphs[0].format.alignment, RtfAlignment::Center);
    EXPECT_EQ(document.paragraphs[0].format.leftIndent, 720);
    EXPECT_EQ(document.paragraphs[1].format.alignment, RtfAlignment::Right);
    EXPECT_EQ(document.paragraphs[1].format.leftIndent, 0);
    EXPECT_EQ(document.paragraphs[2].format.alignment, RtfAlignment::Justify);
    // -31680 twips are 22 inches at 1440 to the inch; a larger request is cut to that bound rather
    // than refused.
    EXPECT_EQ(document.paragraphs[2].format.leftIndent, -31680) << "indents are bounded";
}

TEST(RtfReaderTest, DamagedInputEndsSafely)
{
    // Deep nesting: the text inside groups past the limit is dropped.
    std::string deep = "{\\rtf1 top";
    // As many braces are closed as were opened. The reader has to count the groups it drops as
    // well: if their closing braces ended outer groups instead, the document would close early and
    // " end" would be lost as text outside it.
    for (int i = 0; i < 5000; ++i)
        deep += "{\\b ";
    deep += "lost";
    for (int i = 0; i < 5000; ++i)
        deep += "}";
    deep += " end}";
    EXPECT_EQ(TextOf(ReadRtf(deep)), "top end");

    // Input that stops inside a group, an escape or a hex pair, numbers too large for an int,
    // surplus closing braces and an overlong control word. Each must still give at least one
    // paragraph.
    const char* damaged[] = {
        "{\\rtf1 unclosed {\\b group",
        "{\\rtf1 cut off \\",
        "{\\rtf1 half escape \\'4",
        "{\\rtf1 huge \\fs99999999999999999999 number}",
        "{\\rtf1 \\u-4000000000 odd}",
        "{\\rtf1 }}}}}} extra",
        "{\\rtf1 \\averyveryveryveryveryveryveryverylongcontrolwordthatgoesonandon text}",
    };
    for (const char* rtf : damaged) {
        const RtfDocument document = ReadRtf(rtf);
        EXPECT_FALSE(document.paragraphs.empty()) << rtf;
    }
    // Groups left open at the end of the input count as closed, and their text is kept.
    EXPECT_EQ(TextOf(ReadRtf("{\\rtf1 unclosed {\\b group")), "unclosed group");
    // A hex escape with a single digit takes the value of that digit, so \'4 gives the character
    // 4.
    EXPECT_EQ(TextOf(ReadRtf("{\\rtf1 half escape \\'4")), "half escape \x04");
    // The number is bounded while it is read instead of wrapping round; the size ends at 3276 half
    // points, which is 1638 points. The last run is taken because that is where "number" stands.
    EXPECT_EQ(ReadRtf("{\\rtf1 huge \\fs99999999999999999999 number}").paragraphs[0].runs.back().format.halfPoints, 3276);
}

} // namespace
