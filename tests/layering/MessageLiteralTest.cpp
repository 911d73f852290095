// The windows' protocol is written once: no private message number and no
// main-window id in the code of the tree outside content/WindowProtocol.h.
// The finder itself is tried on single files and on a small tree.

#include "MessageLiterals.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Gives one line of text for each literal, with its file and line number, and an empty string for
// an empty list. The tests stream it into their assertions, so it is built only when one fails.
std::string Describe(const std::vector<MessageLiteral>& literals)
{
    std::string text;
    for (const MessageLiteral& l : literals)
        text += l.file + ":" + std::to_string(l.line) + ": " + l.literal +
                " is declared in src/content/WindowProtocol.h: use its name\n";
    return text;
}

// Runs the finder over the real tree; the paths it reports are relative to VT_SOURCE_DIR, and a
// single literal found fails the test.
TEST(MessageLiteralTest, TheTreeWritesNoMessageOrWindowNumberOutsideTheProtocol)
{
    const std::vector<MessageLiteral> found = CheckMessageLiterals(VT_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(MessageLiteralTest, TheFinderRefusesEachFormOfACopiedNumber)
{
    struct Case {
        const char* file;
        const char* code;
        // Compared with the text the finder reports, not with the source as written: an integer
        // suffix is dropped (0x4FFu gives 0x4FF), and the two forms without a number give the
        // fixed texts "WM_USER +" and "registered name".
        const char* refused; // the literal refused; empty when none is
    };
    // The path matters as much as the code: 0x400 passes in mediakind.h, which has an allow-list
    // entry for it, but is refused in src/search/n.cpp, which has none. Near misses must pass too:
    // 18001 and 0x4001 hold a refused number only as part of a longer one, and 8001.5 is dropped
    // for the point after its digits.
    const Case cases[] = {
        {"src/annotations/a.cpp", "constexpr int kArticleWindow = 8001;", "8001"},
        {"src/online/b.cpp", "PostMessage(frame, 0x401, 0, 0);", "0x401"},
        {"src/article/c.cpp", "if (message == 0X41c) return;", "0X41c"},
        {"src/shell/d.h", "inline constexpr UINT kMessage = 0x4FFu;", "0x4FF"},
        {"src/media/e.cpp", "case 0x0418: break;", "0x0418"},
        {"tools/mkdisc/f.cpp", "int id = 8009;", "8009"},
        {"src/toolkit/g.cpp", "constexpr UINT kMine = WM_USER + 17;", "WM_USER +"},
        {"src/platform/ui/h.h", "inline constexpr UINT PBM_SETPOS = WM_USER + 2;", ""},
        {"src/platform/ui/h2.h", "inline constexpr DWORD WS_EX_FLAG = 0x00000400;", ""},
        {"src/platform/system/h3.cpp", "int page = kHelpContextBase + 8003;", "8003"},
        {"src/content/WindowProtocol.h", "inline constexpr UINT VTM_SHOWITEM = 0x401;", ""},
        {"src/shell/i.cpp", "// posts 0x401 (8001) to the frame", ""},
        {"src/shell/j.cpp", "/* 0x401\n   8001 */ int x = 0;", ""},
        {"src/shell/k.cpp", "Log(\"0x401 to 8001\"); char c = '8';", ""},
        {"src/shell/l.cpp", "int n = 18001 + 80010 + 0x8001 + 0x4001 + 0x500 + 8000 + 0x3FF;", ""},
        {"src/shell/m.cpp", "double d = 8001.5; int big = 8'001;", ""},
        {"src/content/mediakind.h", "inline constexpr int MEDIA_VIDEO = 0x400;", ""},
        {"src/content/mediakind.h", "inline constexpr int MEDIA_OTHER = 0x401;", "0x401"},
        {"src/search/n.cpp", "{0x400, 4031, 215},", "0x400"},
        {"src/article/o.h", "static constexpr UINT kShowTable = 20012;", "20012"},
        {"src/article/p.cpp", "parent->PostMessage(20011, 0, section);", "20011"},
        {"src/platform/ui/q.cpp", "if (message == 20010) return;", "20010"},
        {"src/content/WindowProtocol.h", "inline constexpr UINT VTM_SHOWTABLE = 20012;", ""},
        {"tools/mkdisc/r.h", "constexpr std::uint32_t kRins[] = {4010010, 200100, 20013, 20009};", ""},
        {"src/online/s.cpp", "M::Registered(\"VTUpdateFlagFile\", &CMine::OnFlags),", "registered name"},
        {"src/browser/t.cpp", "const UINT m = ::RegisterWindowMessage( \"VTUpdateFlagFile\");", "registered name"},
        {"src/browser/u.cpp", "M::Registered(kUpdateFlagFileMessage, &CMine::OnFlags),", ""},
        {"src/platform/ui/v.cpp", "return RegisterWindowMessage(\"VTPlatformOwn\");", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.code);
        // The path is only compared as text, so no case needs a file on disk.
        const std::vector<MessageLiteral> found = FindMessageLiterals(c.file, c.code);
        if (*c.refused == '\0') {
            EXPECT_TRUE(found.empty()) << Describe(found);
        } else {
            // Exactly one literal is expected, so a number reported twice fails as well. The
            // assertion must come before found[0] is read; when it fails it ends the whole test,
            // and the later cases do not run.
            ASSERT_EQ(found.size(), 1u) << Describe(found);
            EXPECT_EQ(found[0].literal, c.refused);
            EXPECT_EQ(found[0].file, c.file);
        }
    }
}

TEST(MessageLiteralTest, CommentsAndStringsAreBlankedLineForLine)
{
    // Blanking puts one space for each character, so the length stays the same: "// b" becomes
    // four spaces after the one already there.
    EXPECT_EQ(CodeOf("a // b\nc"), "a     \nc");
    // The quotes themselves stay, which lets the finder still see that a string opens after
    // RegisterWindowMessage( or Registered(. The escaped quote does not end the literal.
    EXPECT_EQ(CodeOf("x = \"0x401\\\"\";"), "x = \"       \";");
    EXPECT_EQ(CodeOf("/* 1\n2 */y"), "    \n    y");
    // In a raw string the inner quote is content; only )" closes it, and the 8001 after it is code
    // again.
    EXPECT_EQ(CodeOf("R\"(8001 \" 0x401)\" 8001"), "R\"              \" 8001");
}

TEST(MessageLiteralTest, APlantedLiteralInATreeIsFoundAtItsLine)
{
    TempFolder tree;
    tree.Write("src/content/WindowProtocol.h", "inline constexpr int IDW_ARTICLE = 8001;\n");
    tree.Write("src/shell/Clean.cpp", "int window = IDW_ARTICLE;\n");
    tree.Write("src/online/Planted.cpp", "// opens an article\n\nconstexpr WPARAM kArticleWindow = 8001;\n");
    // Holds the same number, but tests/ is not searched, so tests can pin the protocol's values.
    tree.Write("tests/online/PinsTheNumber.cpp", "EXPECT_EQ(IDW_ARTICLE, 8001);\n");
    // Passed over for its extension, though it lies under src/.
    tree.Write("src/online/Notes.txt", "8001\n");
    const std::vector<MessageLiteral> found = CheckMessageLiterals(tree.Path());
    ASSERT_EQ(found.size(), 1u) << Describe(found);
    EXPECT_EQ(found[0].file, "src/online/Planted.cpp");
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].literal, "8001");
}

} // namespace
