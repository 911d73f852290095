/*
 * Converts between single code page bytes, Unicode code points and UTF-8, and folds letter case on
 * the bytes. All 256 byte values must map to distinct code points, or the round trip would lose
 * some. Going the other way can fail: a single code point then gives -1, while a whole text gets a
 * question mark.
 */
#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryByteSurvivesTheRoundTrip)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t cp = codepage::ToUnicode(static_cast<unsigned char>(byte));
        EXPECT_EQ(codepage::FromUnicode(cp), byte) << byte;
    }
}

TEST(CodePage, HighBytesMapToTheirCharacters)
{
    EXPECT_EQ(codepage::ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(codepage::ToUnicode(0x96), U'\u2013');
    EXPECT_EQ(codepage::ToUnicode(0xE9), U'\u00E9');
    EXPECT_EQ(codepage::FromUnicode(U'\u2019'), 0x92);
    EXPECT_EQ(codepage::FromUnicode(U'\u4E2D'), -1);
}

TEST(CodePage, Utf8Conversion)
{
    EXPECT_EQ(codepage::ToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(codepage::FromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
    EXPECT_EQ(codepage::FromUtf8("a\xE4\xB8\xAD" "b"), "a?b") << "a character the code page lacks";
    // 0xC3 calls for a continuation byte, and 'b' is none. Only the lead byte is replaced, and 'b'
    // is read afresh.
    EXPECT_EQ(codepage::FromUtf8("a\xC3" "b"), "a?b") << "a broken sequence";
    EXPECT_EQ(codepage::FromUtf8("\xC0\xAF"), "??") << "an overlong form";
}

TEST(CodePage, LetterCaseCoversTheWesternLetters)
{
    struct Pair { unsigned char lower, upper; };
    // The distance between the cases varies: 0x20 for 0xE9, 0x10 for 0x9A and 0x60 for 0xFF, so
    // one fixed offset cannot serve.
    for (const Pair p : {Pair{'a', 'A'}, Pair{0xE9, 0xC9}, Pair{0xFE, 0xDE}, Pair{0x9A, 0x8A}, Pair{0xFF, 0x9F}}) {
        EXPECT_EQ(codepage::ToUpper(p.lower), p.upper);
        EXPECT_EQ(codepage::ToLower(p.upper), p.lower);
    }
    EXPECT_EQ(codepage::ToUpper(0xF7), 0xF7) << "the division sign is no letter";
    EXPECT_EQ(codepage::ToLower(0xD7), 0xD7) << "the multiplication sign is no letter";
    EXPECT_EQ(codepage::ToUpper(0xDF), 0xDF) << "sharp s has no capital here";
}
