#include "shell/rules/CreditsPages.h"
#include "shell/rules/HistoryLines.h"
#include "shell/rules/cwayback.h"

#include "ProfileAndDiscFakes.h"

namespace {

class TitledEntry : public CHistoryItem {
public:
    TitledEntry(int window, const CString& title)
    {
        SetWindowId(window);
        SetTitle(title);
    }
    std::unique_ptr<CHistoryItem> Clone() const override { return std::make_unique<TitledEntry>(*this); }
};

} // namespace

TEST(HistoryLinesTest, TitlesBecomeLinesNewestFirst)
{
    struct Case {
        CString title;
        CString line;
    };
    const Case cases[] = {
        {"", "No Title!"},
        {"   ", ""},
        {"Atlas of the World  \t", "Atlas of the World"},
        {CString('x', 300), CString('x', 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HistoryLineText(c.title), c.line) << c.title.GetString();

    CHistoryList history;
    for (int i = 0; i < 32; ++i)
        history.Push(std::make_unique<TitledEntry>(8001 + i % 2, CString(std::to_string(i))));
    const std::vector<HistoryLine> lines = MakeHistoryLines(history);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines.front().text, "31");
    EXPECT_EQ(lines.back().text, "2");
    // Each line holds its own copy: the list may change under the dialog.
    EXPECT_NE(lines.front().entry.get(), history.Peek());
    EXPECT_EQ(lines.front().entry->GetWindowId(), history.Peek()->GetWindowId());
    while (history.Pop()) {
    }
    EXPECT_EQ(lines.front().entry->GetTitle(), "31");

    CHistoryList empty;
    EXPECT_TRUE(MakeHistoryLines(empty).empty());
}

TEST(CreditsPagesTest, TheProgramFolderComesFirst)
{
    TempFolder folder;
    const std::string program = folder.Path() + "/program";
    const std::string disc = folder.Path() + "/disc";
    folder.Write("program/ve97crd.htm", "<B>program</B>");
    folder.Write("disc/ve97crd.htm", "<B>disc</B>");
    folder.Write("disc/ve97ack.htm", std::string("ack\0nowledged", 13));
    std::filesystem::create_directories(program);

    EXPECT_EQ(ReadCreditsPage(kCreditsPageFile, program.c_str(), disc.c_str()), CString("<B>program</B>"));
    // Only on the disc: the bytes as they are.
    const auto ack = ReadCreditsPage(kAcknowledgmentsPageFile, program.c_str(), disc.c_str());
    ASSERT_TRUE(ack.has_value());
    EXPECT_EQ(ack->GetLength(), 13);
    // Nowhere, or no folder given: no page (a bare name is never looked for
    // in the current directory).
    EXPECT_FALSE(ReadCreditsPage("missing.htm", program.c_str(), disc.c_str()).has_value());
    EXPECT_FALSE(ReadCreditsPage(kCreditsPageFile, "", "").has_value());
    // Program folder names a folder without the page: the disc's copy.
    std::filesystem::remove(program + "/ve97crd.htm");
    EXPECT_EQ(ReadCreditsPage(kCreditsPageFile, program.c_str(), disc.c_str()), CString("<B>disc</B>"));
}
