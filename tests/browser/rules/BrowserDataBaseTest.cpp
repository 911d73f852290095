// The browser's files: the merge of the disc's category list with the
// online extras (order, tie-breaks, records left out, long titles and
// lines), the filter lists and their directory, the checks that find a
// damaged pair, and the reading of one list.

#include "BrowserDataBaseFiles.h"

#include "browser/rules/BrowserCodes.h"
#include "content/ContentServices.h"
#include "content/DiscPresence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace browsertest;

namespace {

// The records jlmerge.dat should hold: a disc item and an online item.
std::string Disc(char digit, int code, int number, const std::string& title)
{
    // The head is always twelve characters for the values used here: digit, two-digit code, "00"
    // and a seven-digit number. Disc('1', 1, 1234, "Alps") gives "101000001234Alps". Sixteen bytes
    // leave room for it and its end.
    char head[16];
    std::snprintf(head, sizeof head, "%c%02d00%07d", digit, code, number);
    return head + title;
}

// Builds the same twelve-character head as Disc, but the number is padded with spaces to nine
// places, so Online('1', 9, 10123458, "Banana") gives "109 10123458Banana". Callers pass 10000000
// plus the id of the flag.upd record: 123458 becomes 10123458.
std::string Online(char digit, int code, int number, const std::string& title)
{
    char head[16];
    std::snprintf(head, sizeof head, "%c%02d%9d", digit, code, number);
    return head + title;
}

// Goes from a category and slot to byte offsets in two steps: the directory gives the start and
// count, then the list itself is read from the filter index. The fixture's ReadDirectory must have
// succeeded first, or there is no directory to ask.
std::vector<LONG> ListOf(const CZozuZavadavDataBase& base, int category, int slot)
{
    const ZozuZavadavFilterList list = base.GetList(category, slot);
    std::vector<LONG> offsets;
    // An empty list is not read at all, because the count is tested first. This is an EXPECT since
    // an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(list.count == 0 || base.LoadFilterOffsets(list.start, list.count, offsets));
    return offsets;
}

// The record lines a list names.
std::vector<std::string> RecordsOf(const DataBaseFixture& f, int category, int slot)
{
    // The offsets in a list are byte positions in jlmerge.dat, so each one is turned back into
    // text by cutting from there to the next line end. Wrong offsets show up as records cut in the
    // wrong place.
    const std::string merged = f.Merged();
    std::vector<std::string> records;
    for (LONG offset : ListOf(*f.base, category, slot))
        records.push_back(
            merged.substr(static_cast<std::size_t>(offset),
                          merged.find("\r\n", static_cast<std::size_t>(offset)) - static_cast<std::size_t>(offset)));
    return records;
}

TEST(BrowserDataBase, MergesDiscAndOnlineItemsInTitleOrder)
{
    const std::string title103(103, 'q');
    // The last character differs from the others, so that the expected 103 letters 'r' prove the
    // title was cut at its end.
    const std::string title104 = std::string(103, 'r') + "s";
    // Twenty characters of a category line come before the title. The cases take two more off for
    // "\r\n": 20 + 233 + 2 = 255.
    const std::string longTitle = std::string(255 - 20, 'w');
    // Each case gives both inputs and the complete merged file in order. In the second case "WS"
    // is dropped while "ws" is kept with code 1, so the letter case of an online category matters,
    // and the subject "nothing" ends up under digit '1'.
    struct Case {
        const char* what;
        std::string category;
        std::string flags;
        std::vector<std::string> expected;
    } cases[] = {
        {"disc items alone keep their order",
         DiscLine("GEO", 1234, 'N', "Alps") + DiscLine("SOC", 2000461, 'P', "Bread") + DiscLine("PHY", 3, 'M', "Comet"),
         {},
         {Disc('1', 1, 1234, "Alps"), Disc('8', 4, 2000461, "Bread"), Disc('6', 8, 3, "Comet")}},
        {"online items go between the disc items; web sites are left out",
         DiscLine("HIS", 10, 'V', "Apple") + DiscLine("HUM", 11, 'S', "Zebra"),
         FlagFile(OnlineRecord("123456", "OC", "Mango (update)", "PHY") + OnlineRecord("123457", "WS", "Mango site") +
                  OnlineRecord("123458", "OL", "Banana", "nothing") + OnlineRecord("123459", "ws", "Kiwi")),
         {Disc('2', 3, 10, "Apple"), Online('1', 9, 10123458, "Banana"), Online('2', 1, 10123459, "Kiwi"),
          Online('6', 10, 10123456, "Mango (update)"), Disc('3', 5, 11, "Zebra")}},
        {"an online title equal to a disc title but for case comes first",
         DiscLine("GEO", 5, 'N', "nile"),
         FlagFile(OnlineRecord("200001", "OC", "Nile")),
         {Online('2', 10, 10200001, "Nile"), Disc('1', 1, 5, "nile")}},
        {"equal online titles keep their order; the first record without a title ends them",
         DiscLine("GEO", 5, 'N', "Zz"),
         FlagFile(OnlineRecord("200002", "OC", "Same") + OnlineRecord("200003", "OL", "Same") + "200004|OC|short\r\n" +
                  OnlineRecord("200005", "OC", "After")),
         {Online('2', 10, 10200002, "Same"), Online('2', 9, 10200003, "Same"), Disc('1', 1, 5, "Zz")}},
        {"an online title of 103 characters is kept, one of 104 is cut",
         DiscLine("GEO", 7, 'N', "a"),
         FlagFile(OnlineRecord("300001", "OC", title103) + OnlineRecord("300002", "OC", title104)),
         {Disc('1', 1, 7, "a"), Online('2', 10, 10300001, title103), Online('2', 10, 10300002, std::string(103, 'r'))}},
        {"a line of 255 characters is one record",
         DiscLine("REC", 8, 'A', longTitle.substr(0, longTitle.size() - 2)),
         {},
         {Disc('7', 2, 8, longTitle.substr(0, longTitle.size() - 2))}},
        {"a damaged online index leaves the disc items alone",
         DiscLine("GEO", 9, 'N', "Only"),
         "rcv|x\r\nno end of header",
         {Disc('1', 1, 9, "Only")}},
        {"an online id that is no content number is left out",
         DiscLine("GEO", 9, 'N', "Only"),
         FlagFile(OnlineRecord("notanumber", "OC", "Bad id")),
         {Disc('1', 1, 9, "Only")}},
    };
    for (const Case& c : cases) {
        // Every case gets its own folder. Where the flags are empty the fixture writes no
        // flag.upd, so those cases also cover a rebuild without online information.
        DataBaseFixture f(c.category, c.flags);
        ASSERT_TRUE(f.base->Rebuild()) << c.what;
        EXPECT_EQ(f.MergedLines(), c.expected) << c.what;
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(f.messages.empty()) << c.what << ": " << f.messages.front();
        EXPECT_TRUE(f.base->ReadDirectory()) << c.what;
    }
    // The 255-character line of the category list really is that long.
    EXPECT_EQ(DiscLine("REC", 8, 'A', longTitle.substr(0, longTitle.size() - 2)).size(), 255u);
}

TEST(BrowserDataBase, ReportsTheFirstUnknownCategoryAndLeavesItsLineOut)
{
    DataBaseFixture f(DiscLine("GEO", 1, 'N', "A") + DiscLine("HIS", 2, 'N', "B") + DiscLine("HUM", 3, 'N', "C") +
                      DiscLine("IND", 4, 'N', "D") + DiscLine("XXX", 5, 'N', "E") + DiscLine("YYY", 6, 'N', "F"));
    ASSERT_TRUE(f.base->Rebuild());
    EXPECT_EQ(f.messages, std::vector<std::string>{"Bad Zozu Zavadav Category in line 5 of jlcatmrg.dat"});
    EXPECT_EQ(f.MergedLines().size(), 4u);
}

TEST(BrowserDataBase, EveryRecordIsInItsFilterListsAndNoOther)
{
    // A sound of History, an article of Geography, an online library item.
    DataBaseFixture f(DiscLine("HIS", 1, 'S', "Bell") + DiscLine("GEO", 2, 'N', "Coast"),
                      FlagFile(OnlineRecord("100001", "OL", "Atlas library", "LIF")));
    ASSERT_TRUE(f.base->Rebuild());
    ASSERT_TRUE(f.base->ReadDirectory());
    const std::vector<std::string> lines = f.MergedLines();
    ASSERT_EQ(lines.size(), 3u);
    // One entry for each filter list, indexed by FilterListNumber. Lists that nothing is added to
    // stay empty and are checked as such below.
    std::vector<std::vector<std::string>> expected(zozu::kFilterListCount);
    const auto add = [&](int category, int slot, const std::string& line) {
        expected[static_cast<std::size_t>(zozu::FilterListNumber(category, slot))].push_back(line);
    };
    // The merged order is Atlas library, Bell, Coast, so lines[1] is Bell. A History sound belongs
    // to categories 0 (all) and 2, and to slots 0 (all), its own 5, and the joint slots 4 and 11.
    // Without the pair (0, 0) that makes seven lists.
    for (int c : {0, 2})
        for (int s : {0, 4, 5, 11})
            if (c != 0 || s != 0)
                add(c, s, lines[1]);
    // Coast, an article of Geography, is in three lists: (0, 1), (1, 0) and (1, 1).
    for (int c : {0, 1})
        for (int s : {0, 1})
            if (c != 0 || s != 0)
                add(c, s, lines[2]);
    // Atlas library has subject LIF, category 5, and the online library's slot 9: lists (0, 9),
    // (5, 0) and (5, 9).
    for (int c : {0, 5})
        for (int s : {0, 9})
            if (c != 0 || s != 0)
                add(c, s, lines[0]);
    // Walks through every pair, not just those filled above, so a record that strays into a
    // foreign list fails too.
    for (int c = 0; c < zozu::kCategoryCount; ++c)
        for (int s = 0; s < zozu::kContentSlotCount; ++s) {
            const int number = zozu::FilterListNumber(c, s);
            // A negative number means the pair has no list; it must be skipped before the number
            // is used as an index.
            if (number < 0)
                continue;
            std::vector<std::string> want = expected[static_cast<std::size_t>(number)];
            // Lists name their records in the order of the merged file, while the expectations
            // were added in another order, so they are sorted by position in lines.
            std::sort(want.begin(), want.end(), [&](const std::string& a, const std::string& b) {
                return std::find(lines.begin(), lines.end(), a) < std::find(lines.begin(), lines.end(), b);
            });
            EXPECT_EQ(RecordsOf(f, c, s), want) << "list (" << c << ", " << s << ")";
            EXPECT_EQ(f.base->GetList(c, s).count, static_cast<LONG>(want.size()));
        }
    // An empty list is the single line "-1".
    const ZozuZavadavFilterList empty = f.base->GetList(8, 3);
    // Even an empty list has a start, a byte offset into jlfilter.ndx, where its end mark stands.
    EXPECT_EQ(f.folder.Read("program/jlfilter.ndx").substr(static_cast<std::size_t>(empty.start), 4), "-1\r\n");
}

TEST(BrowserDataBase, FindsMissingNewerAndDamagedFiles)
{
    DataBaseFixture f(DiscLine("GEO", 1, 'N', "A") + DiscLine("HIS", 2, 'P', "B"));
    EXPECT_EQ(f.base->CheckFiles(), CZozuZavadavDataBase::State::Missing);
    ASSERT_TRUE(f.base->Rebuild());
    EXPECT_EQ(f.base->CheckFiles(), CZozuZavadavDataBase::State::Ready);
    // The bytes of a whole pair are kept; each damage below is cut from them, and the rebuilt file
    // is compared with them.
    const std::string merged = f.Merged();
    const std::string filter = f.folder.Read("program/jlfilter.ndx");

    // The last four bytes of jlfilter.ndx hold the offset of the directory. One case replaces
    // them, and the cut directory loses the 26 bytes before them but keeps the offset itself. The
    // replacement passes its length of 4 because a literal with zero bytes would otherwise end
    // early.
    struct Damage {
        const char* what;
        std::string mergedBytes;
        std::string filterBytes;
    } damages[] = {
        {"a filter index of fewer than 4 bytes", merged, "ab"},
        {"a directory offset beyond the file", merged,
         filter.substr(0, filter.size() - 4) + std::string("\xff\xff\0\0", 4)},
        {"a directory cut short", merged, filter.substr(0, filter.size() - 30) + filter.substr(filter.size() - 4)},
        {"a half-written merged file", merged.substr(0, merged.size() - 5), filter},
        {"a merged file with a record too many", merged + merged.substr(0, merged.find('\n') + 1), filter},
        {"a first list without its \"-1\" end", merged,
         filter.substr(0, filter.find("-1\r\n")) + "-2" + filter.substr(filter.find("-1\r\n") + 2)},
    };
    for (const Damage& d : damages) {
        // Both files are written each time, so that a case has only its own damage and nothing
        // from the one before.
        f.folder.Write("program/jlmerge.dat", d.mergedBytes);
        f.folder.Write("program/jlfilter.ndx", d.filterBytes);
        EXPECT_EQ(f.base->CheckFiles(), CZozuZavadavDataBase::State::Damaged) << d.what;
        EXPECT_FALSE(f.base->ReadDirectory()) << d.what;
        // After a failed ReadDirectory the lists report no records, so a caller that goes by the
        // count reads nothing from a damaged index.
        EXPECT_EQ(f.base->GetList(0, 1).count, 0) << d.what;
        // A rebuild puts a whole pair in place again.
        ASSERT_TRUE(f.base->Rebuild()) << d.what;
        EXPECT_EQ(f.base->CheckFiles(), CZozuZavadavDataBase::State::Ready) << d.what;
        EXPECT_EQ(f.Merged(), merged) << d.what;
    }

    // flag.upd written after jlmerge.dat asks for an update.
    std::filesystem::last_write_time(f.folder.File("program/jlmerge.dat"),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // The merged file was set back an hour, so this write is newer without any waiting and
    // whatever the resolution of file times.
    f.folder.Write("download/flag.upd", FlagFile(OnlineRecord("100001", "OC", "New")));
    EXPECT_EQ(f.base->CheckFiles(), CZozuZavadavDataBase::State::OnlineNewer);
    ASSERT_TRUE(f.base->Rebuild());
    // The rebuild wrote jlmerge.dat after flag.upd, which ends the request for an update.
    EXPECT_EQ(f.base->CheckFiles(), CZozuZavadavDataBase::State::Ready);
}

TEST(BrowserDataBase, SaysWhyItBuildsTheFilesAnew)
{
    using State = CZozuZavadavDataBase::State;
    EXPECT_EQ(CZozuZavadavDataBase::MessageBeforeRebuild(State::Ready), nullptr);
    struct Case {
        State state;
        const char* begins;
    } cases[] = {
        {State::Missing, "Zozu Zavadav Must Now Build Its Data Base."},
        {State::OnlineNewer, "Zozu Zavadav Must Now Update Its Data Base Because Online Information"},
        {State::Damaged, "The Zozu Zavadav data base has been damaged."},
    };
    for (const Case& c : cases) {
        const char* message = CZozuZavadavDataBase::MessageBeforeRebuild(c.state);
        // This must stop the test on null, because the next lines make a std::string from the
        // pointer.
        ASSERT_NE(message, nullptr) << c.begins;
        // rfind with position 0 only looks at the start, so a result of 0 means that the message
        // begins with the text.
        EXPECT_EQ(std::string(message).rfind(c.begins, 0), 0u) << message;
        EXPECT_NE(std::string(message).find("Thank You for your patience"), std::string::npos) << message;
    }
}

TEST(BrowserDataBase, AFreshMergedFileNeedsAFreshTitleIndex)
{
    DataBaseFixture f(DiscLine("GEO", 1, 'N', "A"));
    EXPECT_TRUE(f.base->IndexOutOfDate()) << "no files at all";
    ASSERT_TRUE(f.base->Rebuild());
    EXPECT_TRUE(f.base->IndexOutOfDate()) << "a rebuild leaves no title index";
    // Any content will do: the checks below are decided by the write times of the two files.
    f.folder.Write("program/jlmerge.idx", "index");
    // One clock reading serves all the times set below, so the index is exactly an hour newer at
    // first and an hour older afterwards.
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(f.folder.File("program/jlmerge.dat"), now - std::chrono::hours(1));
    std::filesystem::last_write_time(f.folder.File("program/jlmerge.idx"), now);
    EXPECT_FALSE(f.base->IndexOutOfDate());
    std::filesystem::last_write_time(f.folder.File("program/jlmerge.idx"), now - std::chrono::hours(2));
    EXPECT_TRUE(f.base->IndexOutOfDate()) << "the merged file is newer than its index";
}

TEST(BrowserDataBase, AFailedRebuildKeepsTheFilesInPlace)
{
    DataBaseFixture f(DiscLine("GEO", 1, 'N', "A"));
    ASSERT_TRUE(f.base->Rebuild());
    const std::string merged = f.Merged();
    // Without its input the next rebuild has to fail, while the pair from the first one is still
    // in place.
    std::filesystem::remove(f.folder.File("disc/jlcatmrg.dat"));
    EXPECT_FALSE(f.base->Rebuild());
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_NE(f.messages[0].find("zozu zavadav input data file"), std::string::npos);
    EXPECT_EQ(f.Merged(), merged);
    EXPECT_EQ(f.base->CheckFiles(), CZozuZavadavDataBase::State::Ready);
    // The exact list of names would show any leftover of the failed rebuild. There is no
    // "download" because this fixture has no flag.upd.
    EXPECT_EQ(f.folder.Names(), (std::vector<std::string>{"disc", "program", "program.0"}))
        << "the abandoned files are gone";
}

// Records the content code's messages, with disc 1 in the fixture's "disc"
// folder.
class DiscMessages : public CContentServices {
public:
    // Registers the object itself as the receiver of content messages and points disc 1 at the
    // folder. It must be created after the fixture, whose folder it needs, and is then destroyed
    // before it.
    explicit DiscMessages(const CString& discFolder)
    {
        SetCDPath(1, discFolder);
        RegisterContentServices(this);
    }
    // Takes the registration back so that no pointer to a dead object remains. Copying is
    // forbidden for the same reason: the end of a copy would unregister the original.
    ~DiscMessages() override { RegisterContentServices(nullptr); }
    DiscMessages(const DiscMessages&) = delete;
    DiscMessages& operator=(const DiscMessages&) = delete;
    void ShowMessage(const CString& text, MessageStyle) override { messages.push_back(text.GetString()); }
    std::vector<std::string> messages;
};

// A category list whose disc was taken away is no input the data base can
// read: it says nothing of its own (the missing disc is said once, for all
// readers, in the disc prompt's words), however often it is asked, and the
// files in place stay; a list missing from a disc that is there keeps the
// data base's own message.
TEST(BrowserDataBase, ARebuildWhoseDiscIsGoneSaysOnlyTheOneDiscMessage)
{
    // Each case rebuilds twice after the loss. The data base's own message is therefore expected
    // twice, but the disc message only once.
    const struct {
        const char* what;
        bool discGone;
        std::vector<std::string> ownMessages;
        std::vector<std::string> discMessages;
    } cases[] = {
        {"the disc taken away", true, {}, {MissingDiscMessage(1).GetString()}},
        {"the list gone from the disc", false,
         {"Veltrane is unable to open the zozu zavadav input data file\nIt is currently in use.\nPlease try agin later",
          "Veltrane is unable to open the zozu zavadav input data file\nIt is currently in use.\nPlease try agin later"},
         {}},
    };
    for (const auto& c : cases) {
        DataBaseFixture f(DiscLine("GEO", 1, 'N', "A"));
        DiscMessages services(f.folder.File("disc").c_str());
        // A good rebuild comes first, so that there are files in place which the failing ones
        // could harm.
        ASSERT_TRUE(f.base->Rebuild()) << c.what;
        const std::string merged = f.Merged();
        if (c.discGone)
            std::filesystem::rename(f.folder.File("disc"), f.folder.File("disc.away"));
        else
            std::filesystem::remove(f.folder.File("disc/jlcatmrg.dat"));
        // Tells the two losses apart: a missing folder is a missing disc, a missing list in an
        // existing folder is not.
        EXPECT_EQ(f.base->IsCategoryDiscMissing(), c.discGone) << c.what;
        EXPECT_FALSE(f.base->Rebuild()) << c.what;
        EXPECT_FALSE(f.base->Rebuild()) << c.what;
        EXPECT_EQ(f.messages, c.ownMessages) << c.what;
        EXPECT_EQ(services.messages, c.discMessages) << c.what;
        EXPECT_EQ(f.Merged(), merged) << c.what << ": the files in place stay";
        EXPECT_EQ(f.base->CheckFiles(), CZozuZavadavDataBase::State::Ready) << c.what;
    }
}

TEST(BrowserDataBase, ARebuildStoppedAtAnyMomentLeavesAWholePair)
{
    std::string lines;
    // The titles run from "Plate 100000" to "Plate 100399", all of one length, so the lines are
    // already in title order. "Online ..." sorts before them, and its length shifts every one of
    // their offsets.
    for (int i = 0; i < 400; ++i)
        lines += DiscLine(i % 2 ? "GEO" : "LIF", i, i % 3 ? 'N' : 'P', "Plate " + std::to_string(100000 + i));
    DataBaseFixture f(lines, FlagFile(OnlineRecord("100001", "OC", "Online item")));
    ASSERT_TRUE(f.base->Rebuild());
    for (int trial = 0; trial < 100; ++trial) {
        // Each trial's rebuilds are told apart by the flag.upd they merge,
        // whose title's length moves the records after it.
        const std::string title = "Online " + std::to_string(trial) + std::string(1 + trial % 5, '+');
        // Written before the fork, so that the child merges this trial's title from its first
        // rebuild on.
        f.folder.Write("download/flag.upd", FlagFile(OnlineRecord("100001", "OC", title)));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must not leave this loop: it would otherwise go on with the test and
            // destroy its copy of the fixture, whose folder the parent still uses. Only the kill
            // ends it.
            for (;;)
                f.base->Rebuild();
        }
        // Once the child has put a pair in place, stop it at some moment of
        // a later rebuild.
        for (int wait = 0; wait < 20000 && f.Merged().find(title) == std::string::npos; ++wait)
            ::usleep(100);
        ::usleep(static_cast<useconds_t>(97 * (trial % 23)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for, so nothing changes the files any more, and a killed
        // process cannot tidy up after itself. A merged file of one rebuild beside the filter
        // index of another would be found here or by ReadDirectory.
        ASSERT_NE(f.base->CheckFiles(), CZozuZavadavDataBase::State::Damaged) << "trial " << trial;
        ASSERT_TRUE(f.base->ReadDirectory()) << "trial " << trial;
    }
}

TEST(BrowserDataBase, ReadsAListUpToItsCountOrItsEnd)
{
    std::string lines;
    for (int i = 0; i < 30; ++i)
        lines += DiscLine("LIF", i, 'P', "Picture " + std::to_string(100 + i));
    DataBaseFixture f(lines);
    ASSERT_TRUE(f.base->Rebuild());
    ASSERT_TRUE(f.base->ReadDirectory());
    // LIF is category 5 and pictures are in slot 4, so this list names all 30 records of the file.
    const ZozuZavadavFilterList list = f.base->GetList(5, 4);
    ASSERT_EQ(list.count, 30);
    std::vector<LONG> offsets;
    ASSERT_TRUE(f.base->LoadFilterOffsets(list.start, 10, offsets));
    EXPECT_EQ(offsets.size(), 10u);
    // A count larger than the list stops at its "-1".
    ASSERT_TRUE(f.base->LoadFilterOffsets(list.start, 100000, offsets));
    // The vector still held ten offsets from the call before; 30 and not 40 shows that each call
    // starts it anew.
    ASSERT_EQ(offsets.size(), 30u);
    EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
    // The first record is 12 characters of head and "Picture 100", 23 in all, so after its line
    // end the second starts at byte 25.
    EXPECT_EQ(offsets[1], static_cast<LONG>(f.Merged().find("\r\n") + 2));
    // A start far beyond the end of the index is a failure, not an empty list.
    EXPECT_FALSE(f.base->LoadFilterOffsets(1 << 30, 5, offsets));
}

} // namespace
