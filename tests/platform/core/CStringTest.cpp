/*
 * Exercises CString as a byte string: substrings that clamp, searches that answer -1, case
 * folding, in-place edits, printf formatting and direct buffer access. Each test builds its own
 * strings and depends on no other test. Editing calls change the object itself, so the
 * expectations inside a test form a chain and their order matters. Letters above 0x7F are written
 * as hex escapes, one byte per letter.
 */
#include "platform/core/CString.h"

#include <gtest/gtest.h>

TEST(CString, SubstringsClampLikeTheFramework)
{
    const CString s("Encyclopedia");
    EXPECT_EQ(s.Left(4), "Ency");
    EXPECT_EQ(s.Left(99), s);
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Mid(8), "edia");
    EXPECT_EQ(s.Mid(8, 2), "ed");
    EXPECT_EQ(s.Mid(20), "");
    // The negative start becomes 0 before the count applies, so two characters come back, not
    // none.
    EXPECT_EQ(s.Mid(-3, 2), "En");
    EXPECT_EQ(s.Right(3), "dia");
    EXPECT_EQ(s.Right(40), s);
    EXPECT_EQ(s.GetAt(99), '\0');
}

TEST(CString, FindAndReverseFind)
{
    const CString s("vt://001234(3)");
    EXPECT_EQ(s.Find('('), 11);
    EXPECT_EQ(s.Find("//"), 3);
    // The start index is itself searched: the zeros sit at 5 and 6, so a search from 6 answers 6.
    EXPECT_EQ(s.Find('0', 6), 6);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find('v', 99), -1);
    EXPECT_EQ(s.ReverseFind('3'), 12);
    EXPECT_EQ(s.FindOneOf("()"), 11);
}

TEST(CString, CaseInsensitiveCompareFoldsWesternLetters)
{
    struct Case { const char* a; const char* b; int expected; };
    // Two literals are split because the letter after the escape is a hex digit too and would be
    // read as part of it.
    const Case cases[] = {
        {"Atlas", "ATLAS", 0},
        {"\xC9t\xE9", "\xE9T\xC9", 0},   // Été against éTÉ
        {"\x8A" "a", "\x9A" "A", 0},     // Ša against ša
        {"abc", "abd", -1},
        {"abc", "ab", 1},
        {"", "a", -1},
        {"\xE9", "f", 1},                // é sorts after ASCII letters byte-wise
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.a).CompareNoCase(c.b), c.expected) << c.a << " / " << c.b;
    // 'a' is 0x61 and 'B' is 0x42, so bytes give 1 where a folded compare would give -1.
    EXPECT_EQ(CString("a").Compare("B"), 1) << "the plain compare is by bytes";
}

TEST(CString, UpperLowerTrim)
{
    CString s("  caf\xE9 au lait\t\r\n");
    s.Trim();
    EXPECT_EQ(s, "caf\xE9 au lait");
    s.MakeUpper();
    EXPECT_EQ(s, "CAF\xC9 AU LAIT");
    s.MakeLower();
    EXPECT_EQ(s, "caf\xE9 au lait");
    CString dots("..x..");
    dots.TrimLeft('.');
    EXPECT_EQ(dots, "x..");
    dots.TrimRight(".");
    EXPECT_EQ(dots, "x");
    CString blank("   ");
    EXPECT_TRUE(blank.Trim().IsEmpty());
}

TEST(CString, EditingOperations)
{
    CString s("a-b-c");
    EXPECT_EQ(s.Replace('-', '+'), 2);
    EXPECT_EQ(s, "a+b+c");
    EXPECT_EQ(s.Replace("+", "::"), 2);
    EXPECT_EQ(s, "a::b::c");
    // An empty search text replaces nothing and leaves the string as it was; the next count of
    // four colons relies on that.
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Remove(':'), 4);
    EXPECT_EQ(s, "abc");
    s.Insert(1, "XY");
    EXPECT_EQ(s, "aXYbc");
    s.Insert(99, '!');
    EXPECT_EQ(s, "aXYbc!");
    s.Delete(1, 2);
    EXPECT_EQ(s, "abc!");
    s.Delete(10, 2);
    EXPECT_EQ(s, "abc!");
    EXPECT_EQ(CString('=', 3) + "x" + CString("y") + 'z', "===xyz");
}

TEST(CString, FormatHasPrintfSemantics)
{
    CString s;
    s.Format("%06d|%-4s|%x|%5.2f|%c|%%", 1234, "ab", 255, 3.14159, 'Q');
    EXPECT_EQ(s, "001234|ab  |ff| 3.14|Q|%");
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
    const CString longText('x', 5000);
    s.Format("[%s]", longText.GetString());
    EXPECT_EQ(s.GetLength(), 5002) << "no fixed buffer limit";
    s.AppendFormat("%u", 7u);
    EXPECT_EQ(s.Right(2), "]7");
    CString hi("caf\xE9");
    s.Format("%s!", hi.GetString());
    EXPECT_EQ(s, "caf\xE9!") << "bytes above 0x7F pass through";
}

TEST(CString, BufferAccess)
{
    CString s;
    char* p = s.GetBuffer(10);
    std::snprintf(p, 10, "abc");
    // Without an argument the length is taken from the terminator that snprintf wrote.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.GetLength(), 3);
    // Shortening keeps the leading bytes, so "abc" becomes "ab" and the write to p[1] gives "aZ".
    p = s.GetBufferSetLength(2);
    p[1] = 'Z';
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, "aZ");
}
