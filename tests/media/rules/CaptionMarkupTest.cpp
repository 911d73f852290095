/*
 * Checks the markup that BuildCaptionMarkup makes of a caption's source text, where control bytes
 * become tags and search hits become red stretches. Rows of a table pass through Markup, which
 * turns plain hit specs into a CHitList, and the whole result is compared.
 */
#include "media/rules/CaptionMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HitSpec {
    UINT part;
    UINT offset;
    UINT length;
};

std::string Markup(const char* source, int caption, const std::vector<HitSpec>& hits)
{
    CHitList list;
    for (const HitSpec& hit : hits)
        list.Add(CHit(hit.part, hit.offset, hit.length));
    // Rows without hits pass null instead of an empty list.
    return std::string(BuildCaptionMarkup(source, caption, hits.empty() ? nullptr : &list));
}

TEST(CaptionMarkupTest, ControlBytesAndHits)
{
    // A hit counts for one caption: part 221 reddens "Lava" in the main caption, part 223 "flows"
    // in the first string caption.
    const struct {
        const char* source;
        int caption;
        std::vector<HitSpec> hits;
        const char* markup;
    } cases[] = {
        {"one\rtwo\rthree", kMainCaption, {}, "one</P>two<P>three<P>"},
        {"Lava flows", kMainCaption, {{221, 0, 4}, {223, 5, 5}}, "<RED>Lava</RED> flows<P>"},
        {"Lava flows", kFirstStringCaption, {{221, 0, 4}, {223, 5, 5}}, "Lava <RED>flows</RED><P>"},
        {"a \x81it\x80 \x82" "bold", kMainCaption, {}, "a <I>it</I> <STRONG>bold<P>"},
        {"stray\x80", kMainCaption, {}, "stray<P>"},
        // Adjacent hits make one red stretch; a gap closes and opens again.
        {"abcdefgh", kMainCaption, {{221, 0, 2}, {221, 2, 2}}, "<RED>abcd</RED>efgh<P>"},
        {"abcdefgh", kMainCaption, {{221, 0, 2}, {221, 3, 2}}, "<RED>ab</RED>c<RED>de</RED>fgh<P>"},
        {"", kMainCaption, {}, "<P>"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Markup(row.source, row.caption, row.hits), row.markup) << row.source;
}

} // namespace
