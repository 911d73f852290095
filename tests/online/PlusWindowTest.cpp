// The Plus window against the publisher's service started by the test: the
// reminder when the updates index is missing or old, Update and Download All
// fetching exactly the months newer online (and "flag.upd", after which the
// windows under the frame rebuild), the calendar's months and days, the
// month picture, the list pages opening each kind of extra, the partner
// library popup, a malformed chronology refused, and the window's picture.

#include "../platform/system/RecordingBrowser.h"
#include "OnlineTestSupport.h"

#include "content/ContentServices.h"
#include "content/conlinrf.h"
#include "online/CloudEnvironment.h"
#include "online/PlusMessages.h"
#include "online/cclddlg.h"
#include "online/cdelfdlg.h"
#include "online/cptnlib.h"
#include "online/cvtpmwn.h"
#include "onlinerules/UpdateStamp.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessagePayload.h"
#include "platform/ui/WinStyles.h"
#include "support/ProgramPalettes.h"
#include "toolkit/TabFocus.h"
#include "toolkit/TreeViewDefs.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

// The frame as the Plus window sees it: keeps what is posted to it with
// 0x401 and counts the new-index notices it and a sibling window get.
class CountingWnd : public CWnd {
public:
    int flagNotices = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UpdateFlagFileMessage())
            ++flagNotices;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class FrameStandIn : public CountingWnd {
public:
    FrameStandIn() { CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, 0, 0, 800, 482, nullptr, 0); }
    ~FrameStandIn() override { DestroyWindow(); }
    std::vector<std::unique_ptr<CReference>> shown;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == 0x401 && wParam == 8001) {
            shown.push_back(TakeMessagePayload<CReference>(lParam));
            return 0;
        }
        return CountingWnd::WindowProc(message, wParam, lParam);
    }
};

class SiblingWnd : public CountingWnd {
public:
    explicit SiblingWnd(CWnd* parent) { Create(nullptr, "sibling", WS_CHILD, CRect(0, 0, 10, 10), parent, 77); }
    ~SiblingWnd() override { DestroyWindow(); }
};

// A 2 x 2 GIF picture.
const std::string kGif("GIF89a\x02\x00\x02\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00\x02\x00\x02\x00"
                       "\x00\x02\x04\x04\xc3\x10\x05\x00;",
                       37);

std::vector<std::string> Texts(CVTListWnd& list)
{
    std::vector<std::string> texts;
    for (HTREEITEM item = list.GetRootItem(); item; item = list.GetNextSiblingItem(item))
        texts.push_back(list.GetItemText(item).GetString());
    return texts;
}

HTREEITEM Find(CVTListWnd& list, const char* text)
{
    for (HTREEITEM item = list.GetRootItem(); item; item = list.GetNextSiblingItem(item))
        if (list.GetItemText(item) == text)
            return item;
    return nullptr;
}

std::string WindowText(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.GetString();
}

int LocalYear(const CTime& time)
{
    const std::time_t t = time.GetTime();
    std::tm parts{};
    localtime_r(&t, &parts);
    return (parts.tm_year + 1900) * 100 + parts.tm_mon + 1;
}

class PlusWindowTest : public OnlineTest {
protected:
    PlusWindowTest()
    {
        RegisterToolkitServices(&palettes);
        const std::string base = service->BaseAddress();
        // The service fills in its own address for "{BASE}".
        WriteServiceFile("flag.upd", FlagIndex("{BASE}"));
        WriteServiceFile("mar1997.wuc", Chronology("{BASE}mar1997.gif"));
        WriteServiceFile("apr1997.wuc", Chronology("{BASE}apr1997.gif"));
        WriteServiceFile("mar1997.gif", kGif);
        WriteServiceFile("apr1997.gif", kGif);
        WriteServiceFile("mar1997.wum", "Cairo|000031|900301\r\nAlbania|000020|900302\r\n\r\n"
                                        "900301|Cairo in March|<p>x</p>\r\nChecksum\r\n");
        // The cache holds every other monthly file, newer than the index says.
        const char* months[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
        for (const char* month : months) {
            const std::string stem = std::string(month) + "1997";
            if (stem != "mar1997")
                std::ofstream(cacheDir + stem + ".wum", std::ios::binary)
                    << "Albania|000020|900" << stem.substr(0, 3) << "\r\n\r\nChecksum\r\n";
            if (stem != "mar1997" && stem != "apr1997")
                std::ofstream(cacheDir + stem + ".wuc", std::ios::binary) << Chronology(base + stem + ".gif");
        }
        EXPECT_TRUE(plus.CreateMainWin(CRect(0, 0, 800, 482), &frame));
        plus.ShowWindow(SW_SHOW);
    }

    static std::string FlagIndex(const std::string& base)
    {
        return "rcv|" + base + "\r\ngrf|" + base + "\r\n\r\n000020|000020|500020|600020\r\n\r\n" +
               "000020|OC|000020.rcv|||Albania (update)|HIS|The latest\r\n"
               "500020|ol|500020.rcv|||Albania in the library|HUM|Further\r\n"
               "600020|WS|https://example.org/albania|||Albania on the web|HIS|A page\r\n"
               "pc000021|OC|pc000021.grf|||A picture|HIS|Not an article\r\n"
               "CHECKSUM: 0\r\n";
    }

    static std::string Chronology(const std::string& picture)
    {
        return picture + "\r\n5|Rain in the <b>north</b>.|\r\n12|A treaty.|x\r\n5|Snow.|\r\nCHECKSUM\r\n";
    }

    void WriteCache(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(cacheDir + name, std::ios::binary) << bytes;
    }

    // The service's updates index, as its identify program hands it out.
    std::string ServiceIndex() const
    {
        std::string index = folder.Read("service/online.upd");
        for (auto at = index.find("{BASE}"); at != std::string::npos; at = index.find("{BASE}"))
            index.replace(at, 6, service->BaseAddress());
        return index;
    }

    // Update over the fixture's cache: both indexes arrive and the two
    // months newer online are listed.
    void UpdateToTheTwoNewMonths()
    {
        ASSERT_EQ(cloud->Initialize(), 1);
        FinishDownloads();
        uitest::MessageBoxScript boxes;
        plus.OnUpdate();
        uitest::RunFor(20000, [this] { return frame.flagNotices > 0; });
        ASSERT_EQ(plus.GetMonthList().GetCount(), 2);
    }

    // Both indexes in the cache, whole and as new as the service has them.
    void WriteWholeIndexes() const
    {
        WriteCache("online.upd", ServiceIndex());
        WriteCache("flag.upd", FlagIndex(service->BaseAddress()));
    }

    // The updates pane of a new run's Plus window, once it is activated.
    struct NextRun {
        int state;
        std::string text;
        bool textShown;
        bool updateShown;
        std::vector<std::string> months;
        bool downloadAllShown;
    };
    NextRun ActivateNextRun()
    {
        CVTPlusMainWin next;
        EXPECT_TRUE(next.CreateMainWin(CRect(0, 0, 800, 482), &frame));
        next.ShowWindow(SW_SHOW);
        next.Activate(TRUE);
        uitest::ProcessMessages();
        NextRun run{next.GetUpdatesState(),
                    WindowText(next.GetUpdatesText()),
                    next.GetUpdatesText().IsWindowVisible() != FALSE,
                    next.GetButton(CVTPlusMainWin::kUpdateButton).IsWindowVisible() != FALSE,
                    {},
                    next.GetButton(CVTPlusMainWin::kDownloadAllButton).IsWindowVisible() != FALSE};
        if (next.GetMonthList().IsWindowVisible()) {
            for (int i = 0; i < next.GetMonthList().GetCount(); ++i) {
                CString month;
                next.GetMonthList().GetText(i, month);
                run.months.push_back(month.GetString());
            }
        }
        next.DestroyWindow();
        return run;
    }

    ~PlusWindowTest() override
    {
        plus.DestroyWindow();
        RegisterToolkitServices(nullptr);
    }

    // The program's palettes, so the window is drawn in its own colours.
    ProgramPalettes palettes;
    FrameStandIn frame;
    SiblingWnd sibling{&frame};
    CVTPlusMainWin plus;
};

TEST_F(PlusWindowTest, TheReminderShowsWhenTheUpdatesIndexIsMissingOrOld)
{
    const auto prompt = [this] {
        plus.SendMessage(PlusPromptForUpdateMessage());
        return plus.GetUpdatesState() == CVTPlusMainWin::kPromptShown ? WindowText(plus.GetUpdatesText()) : "";
    };
    const std::string notCurrent = "Update information is not current.\r\nDo you wish to download?";
    EXPECT_EQ(prompt(), notCurrent);
    EXPECT_TRUE(plus.GetButton(CVTPlusMainWin::kUpdateButton).IsWindowVisible());

    WriteWholeIndexes();
    AfxGetAppProfile().WriteProfileString("Online", "Last", FormatUpdateStamp(std::time(nullptr)).GetString());
    EXPECT_EQ(prompt(), "");
    EXPECT_NE(plus.GetUpdatesState(), CVTPlusMainWin::kPromptShown);
    EXPECT_FALSE(plus.GetButton(CVTPlusMainWin::kUpdateButton).IsWindowVisible());

    // Noon of a day some calendar days ago, whatever daylight saving did since.
    const std::time_t now = std::time(nullptr);
    const auto daysAgo = [now](int days) {
        std::tm parts{};
        localtime_r(&now, &parts);
        parts.tm_mday -= days;
        parts.tm_hour = 12;
        parts.tm_min = 0;
        parts.tm_isdst = -1;
        return std::mktime(&parts);
    };
    AfxGetAppProfile().WriteProfileString("Online", "Last", FormatUpdateStamp(daysAgo(3)).GetString());
    EXPECT_EQ(prompt(), "You have not updated in 3 days.\r\nDo you wish to download?");
    AfxGetAppProfile().WriteProfileString("Online", "Last", FormatUpdateStamp(daysAgo(1)).GetString());
    EXPECT_EQ(prompt(), "You have not updated in 1 day.\r\nDo you wish to download?");

    // A stamp edited by hand counts as missing.
    std::string edited = FormatUpdateStamp(now).GetString();
    edited[2] = edited[2] == '0' ? '1' : '0';
    AfxGetAppProfile().WriteProfileString("Online", "Last", edited.c_str());
    EXPECT_EQ(prompt(), notCurrent);
}

// The pane's buttons are reached by Tab, as the other windows' buttons are,
// so that Update and Download All can be pressed from the keyboard.
TEST_F(PlusWindowTest, TabReachesThePanesButtons)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    plus.SendMessage(PlusPromptForUpdateMessage());
    ASSERT_TRUE(plus.GetButton(CVTPlusMainWin::kUpdateButton).IsWindowVisible());
    plus.SetFocus();
    bool reached = false;
    for (int i = 0; i < 20 && !reached; ++i) {
        ASSERT_TRUE(MoveTabFocus(plus, false));
        reached = CWnd::GetFocus() == &plus.GetButton(CVTPlusMainWin::kUpdateButton);
    }
    EXPECT_TRUE(reached) << "Tab never came to Update";
}

TEST_F(PlusWindowTest, UpdateAndDownloadAllFetchExactlyTheMonthsNewerOnline)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    uitest::MessageBoxScript boxes;
    plus.OnUpdate();
    uitest::RunFor(20000, [this] { return frame.flagNotices > 0; });
    ASSERT_TRUE(boxes.Calls().empty()) << boxes.Calls()[0].text.GetString();

    // The months whose files are newer online, in date order: March with
    // both files, April with its chronology only.
    EXPECT_EQ(plus.GetUpdatesState(), CVTPlusMainWin::kMonthsShown);
    CVTPlusListBox& months = plus.GetMonthList();
    ASSERT_EQ(months.GetCount(), 2);
    CString text;
    months.GetText(0, text);
    EXPECT_EQ(text, "March 1997");
    EXPECT_EQ(months.GetItemData(0), 0x00020002u);
    months.GetText(1, text);
    EXPECT_EQ(text, "April 1997");
    EXPECT_EQ(months.GetItemData(1), 0xFFFF0003u);
    EXPECT_TRUE(plus.GetButton(CVTPlusMainWin::kDownloadAllButton).IsWindowVisible());
    EXPECT_TRUE(ParseUpdateStamp(AfxGetAppProfile().GetProfileString("Online", "Last", "")));

    // The new "flag.upd" reached the frame and every window under it.
    EXPECT_EQ(frame.flagNotices, 1);
    EXPECT_EQ(sibling.flagNotices, 1);
    EXPECT_EQ(Texts(plus.GetPage(1).GetList()), (std::vector<std::string>{"Albania (update)", "A picture"}));
    EXPECT_EQ(Texts(plus.GetPage(3).GetList()), std::vector<std::string>{"Albania on the web"});
    EXPECT_EQ(folder.Read("cache/flag.upd"), FlagIndex(service->BaseAddress()));

    const std::vector<std::string> before = CacheFiles();
    plus.OnDownloadAll();
    EXPECT_TRUE(boxes.Calls().empty());
    std::vector<std::string> added;
    for (const std::string& name : CacheFiles())
        if (std::find(before.begin(), before.end(), name) == before.end())
            added.push_back(name);
    EXPECT_EQ(added, (std::vector<std::string>{"apr1997.gif", "apr1997.wuc", "mar1997.gif", "mar1997.wuc",
                                               "mar1997.wum"}));
    EXPECT_EQ(plus.GetUpdatesState(), CVTPlusMainWin::kNothingShown);
    EXPECT_FALSE(months.IsWindowVisible());
    EXPECT_FALSE(plus.GetButton(CVTPlusMainWin::kDownloadAllButton).IsWindowVisible());
    // The updates pane says what arrived.
    EXPECT_TRUE(plus.GetUpdatesText().IsWindowVisible());
    EXPECT_EQ(WindowText(plus.GetUpdatesText()), "Downloaded from Veltrane Online:\r\n"
                                                 "Chronology: March 1997 to April 1997.\r\n"
                                                 "Updated articles: March 1997.");
    // The March update's articles join the list, each once, in title order.
    EXPECT_EQ(Texts(plus.GetUpdatedArticles()), (std::vector<std::string>{"Albania", "Cairo"}));
}

// A new run, on the day of the last update, shows what the cache holds: the
// months still newer online with "Download All" while some are, and once
// every month is downloaded, that the update information is current with
// the months on hand (no button: there is nothing to fetch).
TEST_F(PlusWindowTest, ANewRunOnTheDayOfTheUpdateShowsTheMonthsLeftOrThatAllIsCurrent)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    WriteWholeIndexes();
    AfxGetAppProfile().WriteProfileString("Online", "Last", FormatUpdateStamp(std::time(nullptr)).GetString());
    uitest::MessageBoxScript boxes;

    NextRun run = ActivateNextRun();
    EXPECT_EQ(run.state, CVTPlusMainWin::kMonthsShown);
    EXPECT_EQ(run.months, (std::vector<std::string>{"March 1997", "April 1997"}));
    EXPECT_TRUE(run.downloadAllShown);
    EXPECT_FALSE(run.updateShown);
    EXPECT_FALSE(run.textShown);

    // This run's window downloads them all, as the user would.
    FinishDownloads();
    plus.Activate(TRUE);
    uitest::ProcessMessages();
    ASSERT_EQ(plus.GetUpdatesState(), CVTPlusMainWin::kMonthsShown);
    plus.OnDownloadAll();
    ASSERT_TRUE(boxes.Calls().empty()) << boxes.Calls()[0].text.GetString();

    const std::string current = "Update information is current.\r\n"
                                "Chronology: January 1997 to December 1997.\r\n"
                                "Updated articles: January 1997 to December 1997.";
    run = ActivateNextRun();
    EXPECT_EQ(run.state, CVTPlusMainWin::kNothingShown);
    EXPECT_TRUE(run.textShown);
    EXPECT_EQ(run.text, current);
    EXPECT_FALSE(run.updateShown);
    EXPECT_TRUE(run.months.empty());
    EXPECT_FALSE(run.downloadAllShown);
    // The window of this run says the same when it is shown again.
    plus.Activate(TRUE);
    uitest::ProcessMessages();
    EXPECT_EQ(WindowText(plus.GetUpdatesText()), current);

    // An Update that finds nothing newer online says so too.
    plus.OnUpdate();
    uitest::RunFor(20000, [this] { return WindowText(plus.GetUpdatesText()) == "Update information is current."
                                                                               "\r\nChronology: January 1997 to "
                                                                               "December 1997.\r\nUpdated articles: "
                                                                               "January 1997 to December 1997."; });
    EXPECT_EQ(WindowText(plus.GetUpdatesText()), current);
    EXPECT_TRUE(plus.GetUpdatesText().IsWindowVisible());
    EXPECT_TRUE(boxes.Calls().empty());
}

// With the service gone, Download All asks once for the whole transfer:
// Cancel ends it, "try again" tries the failed file once more and goes on
// without asking again. Either way the pane reports in a few lines and
// offers Download All again for the months still newer online.
TEST_F(PlusWindowTest, WithTheServiceGoneDownloadAllAsksOnceAndIsOfferedAgain)
{
    ASSERT_NO_FATAL_FAILURE(UpdateToTheTwoNewMonths());
    service.reset();
    const std::string question = "The download from Veltrane Online failed at the March 1997 Chronology file.  "
                                 "Remote error: No access to host.  Would you like to try again?";
    const struct {
        int answer;
        std::string report;
    } cases[] = {
        {IDCANCEL, "Nothing arrived from Veltrane Online.\r\nThe download was cancelled.\r\nDo you wish to try again?"},
        {IDOK, "Nothing arrived from Veltrane Online.\r\n3 files did not arrive.\r\nDo you wish to try again?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        uitest::MessageBoxScript boxes({c.answer});
        plus.OnDownloadAll();
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text.GetString(), question);
        EXPECT_EQ(WindowText(plus.GetUpdatesText()), c.report);
        EXPECT_TRUE(plus.GetUpdatesText().IsWindowVisible());
        EXPECT_EQ(plus.GetUpdatesState(), CVTPlusMainWin::kMonthsShown);
        EXPECT_TRUE(plus.GetButton(CVTPlusMainWin::kDownloadAllButton).IsWindowVisible());
        EXPECT_FALSE(plus.GetMonthList().IsWindowVisible());
        EXPECT_EQ(plus.GetMonthList().GetCount(), 2);
    }
}

// A month whose picture did not come is not on hand: its chronology leaves
// the cache with it, the report does not count it, and the month stays
// listed with Download All, which fetches both.
TEST_F(PlusWindowTest, AMonthWhosePictureDidNotComeIsOfferedAgain)
{
    ASSERT_NO_FATAL_FAILURE(UpdateToTheTwoNewMonths());
    std::filesystem::remove(serviceRoot + "/apr1997.gif");
    {
        uitest::MessageBoxScript boxes({IDCANCEL});
        plus.OnDownloadAll();
        ASSERT_EQ(boxes.Calls().size(), 1u);
    }
    const std::vector<std::string> cached = CacheFiles();
    EXPECT_EQ(std::count(cached.begin(), cached.end(), "apr1997.wuc"), 0);
    EXPECT_EQ(std::count(cached.begin(), cached.end(), "mar1997.wuc"), 1);
    EXPECT_EQ(WindowText(plus.GetUpdatesText()), "Downloaded from Veltrane Online:\r\n"
                                                 "Chronology: March 1997.\r\n"
                                                 "Updated articles: March 1997.\r\n"
                                                 "The download was cancelled.\r\n"
                                                 "Do you wish to try again?");
    EXPECT_TRUE(plus.GetButton(CVTPlusMainWin::kDownloadAllButton).IsWindowVisible());
    ASSERT_EQ(plus.GetMonthList().GetCount(), 1);

    WriteServiceFile("apr1997.gif", kGif);
    uitest::MessageBoxScript boxes;
    plus.OnDownloadAll();
    EXPECT_TRUE(boxes.Calls().empty());
    const std::vector<std::string> after = CacheFiles();
    for (const char* name : {"apr1997.wuc", "apr1997.gif"})
        EXPECT_EQ(std::count(after.begin(), after.end(), name), 1) << name;
    EXPECT_FALSE(plus.GetButton(CVTPlusMainWin::kDownloadAllButton).IsWindowVisible());
}

// A new run fetches the updates index before its first file; when that
// fails, the one question names it, and after Cancel the pane still shows
// the months' report and Download All.
TEST_F(PlusWindowTest, AnUpdatesIndexThatCannotBeFetchedAsksOnceAndLeavesDownloadAll)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    WriteWholeIndexes();
    AfxGetAppProfile().WriteProfileString("Online", "Last", FormatUpdateStamp(std::time(nullptr)).GetString());
    FinishDownloads();
    plus.Activate(TRUE);
    uitest::ProcessMessages();
    ASSERT_EQ(plus.GetUpdatesState(), CVTPlusMainWin::kMonthsShown);
    ASSERT_FALSE(cloud->IsIdentified());
    service.reset();

    uitest::MessageBoxScript boxes({IDCANCEL});
    plus.OnDownloadAll();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "The download from Veltrane Online failed at the Updates file.  "
                                     "Remote error: No access to host.  Would you like to try again?");
    EXPECT_EQ(WindowText(plus.GetUpdatesText()),
              "Nothing arrived from Veltrane Online.\r\nThe download was cancelled.\r\nDo you wish to try again?");
    EXPECT_TRUE(plus.GetUpdatesText().IsWindowVisible());
    EXPECT_TRUE(plus.GetButton(CVTPlusMainWin::kDownloadAllButton).IsWindowVisible());
    EXPECT_EQ(plus.GetMonthList().GetCount(), 2);
}

// Cancel on a file's progress strip is the user's Cancel of the whole
// download: the files after it are not fetched and nothing is asked.
TEST_F(PlusWindowTest, CancelOnAProgressStripEndsTheWholeDownload)
{
    ASSERT_NO_FATAL_FAILURE(UpdateToTheTwoNewMonths());
    // March's chronology, its picture, then March's update, cancelled. The
    // service is held from the picture's end, so that the update cannot
    // arrive before its Cancel.
    int strips = 0;
    std::optional<ServiceProcess::Hold> held;
    uitest::SetModalDialogHandler([&](CDialog& shown) {
        auto* strip = dynamic_cast<CCloudDlg*>(&shown);
        if (!strip)
            return;
        if (++strips == 3) {
            shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
            return;
        }
        uitest::RunFor(20000, [strip] { return strip->HasEnded(); });
        if (strips == 2)
            held.emplace(*service);
    });
    uitest::MessageBoxScript boxes;
    plus.OnDownloadAll();
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls()[0].text.GetString();
    EXPECT_EQ(strips, 3);
    EXPECT_FALSE(std::filesystem::exists(cacheDir + "apr1997.wuc"));
    EXPECT_EQ(WindowText(plus.GetUpdatesText()), "Downloaded from Veltrane Online:\r\nChronology: March 1997.\r\n"
                                                 "The download was cancelled.\r\nDo you wish to try again?");
    EXPECT_TRUE(plus.GetButton(CVTPlusMainWin::kDownloadAllButton).IsWindowVisible());
    EXPECT_EQ(plus.GetMonthList().GetCount(), 2);
}

// Damaged indexes in the cache are read as never fetched: on the day of the
// last update the pane still offers Update, the damaged file has left the
// cache, and Update fetches it anew.
TEST_F(PlusWindowTest, ADamagedIndexCountsAsNeverFetchedAndUpdateIsOffered)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    struct Damage {
        const char* what;
        const char* file;
        std::string bytes;
    };
    const std::string index = ServiceIndex();
    const std::string firstLines = index.substr(0, index.find("\r\n", index.find("\r\n") + 2) + 2);
    const Damage damages[] = {
        {"an empty updates index", "online.upd", ""},
        {"an updates index cut short", "online.upd", index.substr(0, index.size() / 2)},
        {"an updates index that ends early", "online.upd", firstLines + "CHECKSUM: 0\r\n"},
        {"an updates index whose first line names another file", "online.upd",
         "http://127.0.0.1/x/jan1997.wum|19970301120000|" + index.substr(index.find("\r\n"))},
        {"bytes of no index", "online.upd", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"an empty extras index", "flag.upd", ""},
        {"an extras index without the end of its header", "flag.upd", "rcv|http://127.0.0.1/\r\n"},
        {"an extras index whose article is no content number", "flag.upd",
         "rcv|x\r\n\r\n!!|000020\r\n\r\nCHECKSUM\r\n"},
    };
    const std::string notCurrent = "Update information is not current.\r\nDo you wish to download?";
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        WriteWholeIndexes();
        WriteCache(damage.file, damage.bytes);
        AfxGetAppProfile().WriteProfileString("Online", "Last", FormatUpdateStamp(std::time(nullptr)).GetString());
        uitest::MessageBoxScript boxes;
        plus.SendMessage(PlusPromptForUpdateMessage());
        EXPECT_EQ(plus.GetUpdatesState(), CVTPlusMainWin::kPromptShown);
        EXPECT_EQ(WindowText(plus.GetUpdatesText()), notCurrent);
        EXPECT_TRUE(plus.GetButton(CVTPlusMainWin::kUpdateButton).IsWindowVisible());
        EXPECT_FALSE(std::filesystem::exists(cacheDir + damage.file));
        EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls()[0].text.GetString();

        const int notices = frame.flagNotices;
        plus.OnUpdate();
        uitest::RunFor(20000, [&] { return plus.GetUpdatesState() == CVTPlusMainWin::kMonthsShown; });
        if (std::string(damage.file) == "flag.upd")
            uitest::RunFor(20000, [&] { return frame.flagNotices > notices; });
        EXPECT_EQ(folder.Read("cache/online.upd"), index);
        EXPECT_EQ(folder.Read("cache/flag.upd"), FlagIndex(service->BaseAddress()));
    }
}

// Something in an index's place that is no readable file is damaged like a
// malformed index: it is set aside without being waited on or read, the
// pane offers Update, and Update puts both indexes there, so the extras
// are listed again.
TEST_F(PlusWindowTest, WhatIsNoReadableIndexIsSetAsideAndUpdateFetchesItAgain)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    const auto folderAt = [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); };
    const auto pipeAt = [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
    const auto deviceLinkAt = [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); };
    const struct {
        const char* what;
        const char* file;
        std::function<void(const std::string&)> make;
    } entries[] = {
        {"a folder as the updates index", "online.upd", folderAt},
        {"a pipe as the updates index", "online.upd", pipeAt},
        {"a folder as the extras index", "flag.upd", folderAt},
        {"a pipe as the extras index", "flag.upd", pipeAt},
        {"a link to a device as the extras index", "flag.upd", deviceLinkAt},
    };
    const std::string index = ServiceIndex();
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.what);
        WriteWholeIndexes();
        const std::string path = cacheDir + entry.file;
        std::filesystem::remove(path);
        entry.make(path);
        AfxGetAppProfile().WriteProfileString("Online", "Last", FormatUpdateStamp(std::time(nullptr)).GetString());
        uitest::MessageBoxScript boxes;
        plus.SendMessage(PlusPromptForUpdateMessage());
        EXPECT_EQ(plus.GetUpdatesState(), CVTPlusMainWin::kPromptShown);
        EXPECT_TRUE(plus.GetButton(CVTPlusMainWin::kUpdateButton).IsWindowVisible());
        std::error_code ec;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path, ec)));

        const int notices = frame.flagNotices;
        plus.OnUpdate();
        uitest::RunFor(20000, [&] { return plus.GetUpdatesState() == CVTPlusMainWin::kMonthsShown; });
        const bool extras = std::string(entry.file) == "flag.upd";
        if (extras)
            uitest::RunFor(20000, [&] { return frame.flagNotices > notices; });
        EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls()[0].text.GetString();
        EXPECT_EQ(folder.Read("cache/online.upd"), index);
        EXPECT_EQ(folder.Read("cache/flag.upd"), FlagIndex(service->BaseAddress()));
        // A new extras index fills the pages again.
        if (extras) {
            EXPECT_EQ(Texts(plus.GetPage(1).GetList()), (std::vector<std::string>{"Albania (update)", "A picture"}));
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(cacheDir + "online.upd.set-aside/inside"));
    EXPECT_TRUE(std::filesystem::is_directory(cacheDir + "flag.upd.set-aside/inside"));
}

TEST_F(PlusWindowTest, DeletingAllDownloadsSaysHowManyAndBringsBackTheUpdatePrompt)
{
    // The manager as the program has it: its dialogs and notices go to the frame.
    cloud.reset();
    CloudEnvironment environment;
    environment.downloadDir = [this] { return Cache(); };
    environment.defaultDownloadDir = [this] { return Cache(); };
    environment.frame = [this] { return static_cast<CWnd*>(&frame); };
    cloud = std::make_unique<CCloud>(environment);
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    uitest::MessageBoxScript boxes;
    plus.OnUpdate();
    uitest::RunFor(20000, [this] { return frame.flagNotices > 0; });
    plus.OnDownloadAll();
    ASSERT_TRUE(boxes.Calls().empty()) << boxes.Calls()[0].text.GetString();
    ASSERT_EQ(Texts(plus.GetPage(1).GetList()).size(), 2u);
    ASSERT_FALSE(Texts(plus.GetUpdatedArticles()).empty());
    // Files no download brought, and an online item's picture, stay.
    const std::vector<std::string> kept = {"holiday.gif", "notes.txt", "pc000021.grf"};
    for (const std::string& name : kept)
        WriteCache(name, "not to delete");
    const size_t downloads = CacheFiles().size() - kept.size();
    ASSERT_GT(downloads, 20u);
    const int frameNotices = frame.flagNotices;
    const int siblingNotices = sibling.flagNotices;

    uitest::SetModalDialogHandler([](CDialog& shown) {
        ASSERT_NE(dynamic_cast<CDeleteFilesDlg*>(&shown), nullptr);
        shown.CheckRadioButton(CDeleteFilesDlg::kThisSession, CDeleteFilesDlg::kAllArticles,
                               CDeleteFilesDlg::kAllArticles);
        shown.SendMessage(WM_COMMAND, IDOK, 0);
    });
    cloud->DeleteDownloadedFiles();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, std::to_string(downloads) + " downloaded files were deleted.");
    EXPECT_EQ(CacheFiles(), kept);

    // The updates pane is back where it was before any updates index came.
    const std::string notCurrent = "Update information is not current.\r\nDo you wish to download?";
    EXPECT_EQ(plus.GetUpdatesState(), CVTPlusMainWin::kPromptShown);
    EXPECT_EQ(WindowText(plus.GetUpdatesText()), notCurrent);
    EXPECT_TRUE(plus.GetUpdatesText().IsWindowVisible());
    EXPECT_TRUE(plus.GetButton(CVTPlusMainWin::kUpdateButton).IsWindowVisible());
    EXPECT_FALSE(plus.GetMonthList().IsWindowVisible());
    EXPECT_FALSE(plus.GetButton(CVTPlusMainWin::kDownloadAllButton).IsWindowVisible());
    // No update file is left to name an updated article.
    EXPECT_TRUE(Texts(plus.GetUpdatedArticles()).empty());
    // The extras of the deleted "flag.upd" leave every window that listed them.
    EXPECT_EQ(frame.flagNotices, frameNotices + 1);
    EXPECT_EQ(sibling.flagNotices, siblingNotices + 1);
    EXPECT_TRUE(Texts(plus.GetPage(1).GetList()).empty());

    cloud->DeleteDownloadedFiles();
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].text, "There were no downloaded files to delete.");
    EXPECT_EQ(frame.flagNotices, frameNotices + 1);

    // The next run's Plus window offers the update on its first activation.
    plus.DestroyWindow();
    CVTPlusMainWin next;
    ASSERT_TRUE(next.CreateMainWin(CRect(0, 0, 800, 482), &frame));
    next.ShowWindow(SW_SHOW);
    next.Activate(TRUE);
    uitest::ProcessMessages();
    EXPECT_EQ(next.GetUpdatesState(), CVTPlusMainWin::kPromptShown);
    EXPECT_EQ(WindowText(next.GetUpdatesText()), notCurrent);
    EXPECT_TRUE(next.GetButton(CVTPlusMainWin::kUpdateButton).IsWindowVisible());
}

TEST_F(PlusWindowTest, TheCalendarMovesBetweenMonthsAndShowsADaysEvents)
{
    WriteCache("mar1997.wuc", Chronology("http://elsewhere/pictures/mar1997.gif"));
    WriteCache("mar1997.gif", kGif);
    plus.GoToMonth(1997, 1);
    plus.OnPreviousMonth();
    EXPECT_EQ(LocalYear(plus.GetMonthShown()), 199612);
    plus.OnNextMonth();
    plus.OnNextMonth();
    EXPECT_EQ(LocalYear(plus.GetMonthShown()), 199702);
    plus.GoToMonth(1997, 12);
    plus.OnNextMonth();
    EXPECT_EQ(LocalYear(plus.GetMonthShown()), 199801);
    EXPECT_FALSE(plus.GetPicture().IsWindowVisible());

    // March's picture shows at the top right until a day is chosen.
    plus.GoToMonth(1997, 3);
    EXPECT_EQ(plus.GetCalendar().GetMonth(), 3);
    ASSERT_TRUE(plus.GetPicture().IsWindowVisible());
    EXPECT_EQ(plus.GetPicture().GetPictureSize(), CSize(2, 2));

    // A click on day 5 (March 1997 begins on a Saturday: day 5 is the
    // Wednesday of the second row) shows its two events in file order.
    CRect client;
    plus.GetCalendar().GetClientRect(&client);
    const int cellWidth = client.Width() / 7;
    const int cellHeight = client.Height() / 6;
    uitest::Click(uitest::ToScreen(plus.GetCalendar().m_hWnd, CPoint(3 * cellWidth + 4, cellHeight + 10)));
    uitest::ProcessMessages();
    EXPECT_EQ(plus.GetSelectedDay(), 5);
    EXPECT_EQ(std::string(plus.GetMonthInBrief().GetStatusText()), "<p>Rain in the <b>north</b>.</p><p>Snow.</p>");
    EXPECT_TRUE(plus.GetMonthInBrief().IsWindowVisible());
    EXPECT_FALSE(plus.GetPicture().IsWindowVisible());
    plus.ShowDay(7);
    EXPECT_EQ(std::string(plus.GetMonthInBrief().GetStatusText()), "");
    EXPECT_TRUE(plus.GetMonthInBrief().IsWindowVisible());

    plus.OnChronologyClose();
    EXPECT_EQ(plus.GetCalendar().GetSelectedDay(), -1);
    EXPECT_FALSE(plus.GetMonthInBrief().IsWindowVisible());
    EXPECT_TRUE(plus.GetPicture().IsWindowVisible());

    // Another month empties the index and hides the picture it has none of.
    plus.OnNextMonth();
    EXPECT_FALSE(plus.GetPicture().IsWindowVisible());
    for (const auto& day : plus.GetDayIndex())
        EXPECT_TRUE(day.empty());
}

TEST_F(PlusWindowTest, DownloadsDeletedWhileTheWindowIsHiddenTakeTheMonthInBriefAndThePictureWithThem)
{
    // Another main window is on show when the downloads go.
    const auto deleteWhileHidden = [this] {
        plus.ShowWindow(SW_HIDE);
        std::filesystem::remove(cacheDir + "mar1997.wuc");
        std::filesystem::remove(cacheDir + "mar1997.gif");
        plus.SendMessage(CCloud::DownloadsDeletedMessage());
        plus.ShowWindow(SW_SHOW);
    };
    WriteCache("mar1997.wuc", Chronology("http://elsewhere/pictures/mar1997.gif"));
    WriteCache("mar1997.gif", kGif);
    plus.GoToMonth(1997, 3);
    ASSERT_TRUE(plus.GetPicture().IsWindowVisible());
    deleteWhileHidden();
    EXPECT_FALSE(plus.GetPicture().IsWindowVisible());
    EXPECT_FALSE(plus.GetPicture().HasPicture());

    WriteCache("mar1997.wuc", Chronology("http://elsewhere/pictures/mar1997.gif"));
    WriteCache("mar1997.gif", kGif);
    plus.GoToMonth(1997, 3);
    plus.ShowDay(5);
    ASSERT_TRUE(plus.GetMonthInBrief().IsWindowVisible());
    deleteWhileHidden();
    EXPECT_FALSE(plus.GetMonthInBrief().IsWindowVisible());
    EXPECT_EQ(std::string(plus.GetMonthInBrief().GetStatusText()), "");
    EXPECT_EQ(plus.GetSelectedDay(), -1);
    EXPECT_FALSE(plus.GetPicture().IsWindowVisible());
}

TEST_F(PlusWindowTest, AMalformedChronologyIsRefusedWithItsMessage)
{
    uitest::MessageBoxScript boxes;
    WriteCache("mar1997.wuc", "http://host/x/mar1997.gif\r\n5|An event|\r\n");
    plus.GoToMonth(1997, 3);
    plus.ShowDay(5);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, ("File format error: unable to find checksum record in " + cacheDir + "mar1997.wuc").c_str());
    EXPECT_TRUE(!plus.GetMonthInBrief().IsWindowVisible());
    for (const auto& day : plus.GetDayIndex())
        EXPECT_TRUE(day.empty());
    // The refused file left the cache: the next choice has nothing to read.
    EXPECT_FALSE(std::filesystem::exists(cacheDir + "mar1997.wuc"));
    plus.ShowDay(6);
    EXPECT_EQ(boxes.Calls().size(), 1u);

    // A picture line ending in '/' names no file: refused, no picture.
    WriteCache("mar1997.gif", kGif);
    WriteCache("mar1997.wuc", "http://host/x/\r\nCHECKSUM\r\n");
    plus.GoToMonth(1997, 3);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].text,
              ("Veltrane Chronology file error: unable to determine graphic file name in " + cacheDir + "mar1997.wuc")
                  .c_str());
    EXPECT_FALSE(plus.GetPicture().HasPicture());
}

TEST_F(PlusWindowTest, DownloadedFilesCutShortAreRefusedAndLeaveTheCache)
{
    // Each as a smaller Content-Length would leave it: whole lines, but not
    // the end of the file.
    WriteServiceFile("apr1997.wuc", "{BASE}apr1997.gif\r\n5|Rain in the north.|\r\n12|A tre");
    WriteServiceFile("mar1997.wum", "Cairo|000031|900301\r\nAlbania|000020|900302\r\n\r\n900301|Cairo in March|<p>x");
    ASSERT_NO_FATAL_FAILURE(UpdateToTheTwoNewMonths());
    uitest::MessageBoxScript boxes;
    plus.OnDownloadAll();

    std::vector<std::string> texts;
    for (const auto& call : boxes.Calls())
        texts.push_back(call.text.GetString());
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Unexpected end-of-file in mini-article file: mar1997.wum",
                         "File format error: unable to find checksum record in " + cacheDir + "apr1997.wuc",
                     }));
    const std::vector<std::string> cached = CacheFiles();
    for (const char* refused : {"mar1997.wum", "apr1997.wuc", "apr1997.gif"})
        EXPECT_EQ(std::count(cached.begin(), cached.end(), refused), 0) << refused;
    EXPECT_EQ(std::count(cached.begin(), cached.end(), "mar1997.wuc"), 1);
    EXPECT_TRUE(Texts(plus.GetUpdatedArticles()).empty());
    // The refused files are still newer online: "Download All" is offered
    // for them below the report.
    EXPECT_EQ(WindowText(plus.GetUpdatesText()), "Downloaded from Veltrane Online:\r\n"
                                                 "Chronology: March 1997.\r\n"
                                                 "2 files did not arrive.\r\n"
                                                 "Do you wish to try again?");
    EXPECT_EQ(plus.GetUpdatesState(), CVTPlusMainWin::kMonthsShown);
    EXPECT_TRUE(plus.GetButton(CVTPlusMainWin::kDownloadAllButton).IsWindowVisible());
    EXPECT_FALSE(plus.GetMonthList().IsWindowVisible());
    EXPECT_EQ(plus.GetMonthList().GetCount(), 2);
}

TEST_F(PlusWindowTest, AnIndexWhoseMonthsCannotBeListedIsRefusedAndLeavesTheCache)
{
    // January's chronology slot names an updates file: no month can be
    // listed from it.
    std::string index = "{BASE}flag.upd|19970301120000|\r\n-|-|\r\n-|-|\r\n";
    for (int m = 0; m < 12; ++m)
        index += "{BASE}mar1997.wum|19970115000000|\r\n";
    index += "{BASE}jun1996.wum|19970115000000|\r\n";
    for (int m = 1; m < 12; ++m)
        index += "{BASE}mar1997.wuc|19970115000000|\r\n";
    WriteServiceFile("online.upd", index + "CHECKSUM: 0\r\n");
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    uitest::MessageBoxScript boxes;
    plus.OnUpdate();
    uitest::RunFor(5000, [&] { return !boxes.Calls().empty(); });
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Online Update file format error: unable to determine month from jun1996");
    EXPECT_FALSE(std::filesystem::exists(cacheDir + "online.upd"));
    EXPECT_NE(plus.GetUpdatesState(), CVTPlusMainWin::kMonthsShown);
}

TEST_F(PlusWindowTest, TheListPagesOpenEachKindOfExtra)
{
    WriteCache("flag.upd", FlagIndex(service->BaseAddress()));
    plus.SendMessage(UpdateFlagFileMessage());
    ASSERT_EQ(Texts(plus.GetPage(2).GetList()), std::vector<std::string>{"Albania in the library"});
    RecordingBrowser browser;
    uitest::MessageBoxScript boxes;
    ASSERT_EQ(cloud->Initialize(), 1);

    const auto open = [this](int page, const char* title) {
        plus.GetPage(page).OpenItem(Find(plus.GetPage(page).GetList(), title));
        uitest::ProcessMessages();
    };
    open(1, "Albania (update)");
    open(2, "Albania in the library");
    open(3, "Albania on the web");
    ASSERT_EQ(frame.shown.size(), 2u);
    auto* update = dynamic_cast<COnlineReference*>(frame.shown[0].get());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetResourceName(), Address("000020.rcv"));
    EXPECT_EQ(update->GetTitle(), "Albania (update)");
    EXPECT_EQ(update->GetCategory(), 0x02u);
    EXPECT_EQ(dynamic_cast<COnlineReference*>(frame.shown[1].get())->GetResourceName(), Address("500020.rcv"));
    EXPECT_EQ(browser.opened, std::vector<CString>{"https://example.org/albania"});
    EXPECT_TRUE(boxes.Calls().empty());

    open(1, "A picture");
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].text, "The selected item has an unexpected type.  Your selection cannot be displayed.");
    EXPECT_EQ(boxes.Calls()[1].text, "Error occured accessing online system data.  Your selection cannot be displayed.");
    EXPECT_EQ(frame.shown.size(), 2u);

    // The category buttons: the checked one hides its page, another shows only its own.
    plus.OnCategoryButton(1);
    EXPECT_FALSE(plus.GetPage(1).IsWindowVisible());
    EXPECT_FALSE(plus.GetCategoryButton(1).GetCheck());
    plus.OnCategoryButton(3);
    plus.OnCategoryButton(2);
    EXPECT_TRUE(plus.GetPage(2).IsWindowVisible());
    EXPECT_FALSE(plus.GetPage(3).IsWindowVisible());
    EXPECT_TRUE(plus.GetCategoryButton(2).GetCheck());
    EXPECT_FALSE(plus.GetCategoryButton(3).GetCheck());
    // Closing a page unchecks the buttons.
    plus.GetPage(2).SendMessage(WM_CLOSE);
    uitest::ProcessMessages();
    EXPECT_FALSE(plus.GetPage(2).IsWindowVisible());
    EXPECT_FALSE(plus.GetCategoryButton(2).GetCheck());
}

TEST_F(PlusWindowTest, ThePartnerLibraryPopupOpensTheServiceAndDisablesTheWindow)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    AfxGetAppProfile().WriteProfileString("Online", "Vovireza Razavud", "https://partner.example.org/start");
    RecordingBrowser browser;

    plus.OnPartnerButton();
    uitest::ProcessMessages();
    CPartnerLibraryWin* popup = plus.GetPartnerPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_TRUE(plus.GetCategoryButton(4).GetCheck());
    EXPECT_FALSE(plus.GetPage(1).IsWindowVisible());
    EXPECT_FALSE(plus.GetCalendar().IsWindowEnabled());
    EXPECT_FALSE(plus.GetUpdatedArticles().IsWindowEnabled());

    popup->SendMessage(WM_COMMAND, CPartnerLibraryWin::kEnterId, 0);
    popup->SendMessage(WM_COMMAND, CPartnerLibraryWin::kEnterId, 0);
    EXPECT_EQ(browser.opened,
              (std::vector<CString>{"https://partner.example.org/start", "https://partner.example.org/start"}));
    EXPECT_EQ(plus.GetPartnerPopup(), popup);

    // The button again closes it; opening a page would too.
    plus.OnPartnerButton();
    uitest::ProcessMessages();
    EXPECT_EQ(plus.GetPartnerPopup(), nullptr);
    EXPECT_FALSE(plus.GetCategoryButton(4).GetCheck());
    EXPECT_TRUE(plus.GetCalendar().IsWindowEnabled());
    plus.OnPartnerButton();
    plus.OnCategoryButton(1);
    uitest::ProcessMessages();
    EXPECT_EQ(plus.GetPartnerPopup(), nullptr);
    EXPECT_TRUE(plus.GetPage(1).IsWindowVisible());
}

TEST_F(PlusWindowTest, TheWindowIsDrawnWithItsPanesAndPages)
{
    WriteCache("flag.upd", FlagIndex(service->BaseAddress()));
    WriteCache("mar1997.wuc", Chronology("http://host/x/mar1997.gif"));
    WriteCache("mar1997.gif", kGif);
    plus.SendMessage(UpdateFlagFileMessage());
    plus.SendMessage(PlusLoadMiniArticlesMessage());
    plus.SendMessage(PlusPromptForUpdateMessage());
    plus.GoToMonth(1997, 3);
    plus.ShowDay(5);
    plus.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    uitest::ProcessMessages();
    const uitest::WindowPicture picture = uitest::ComposedPicture(frame.m_hWnd);
    if (const char* shots = std::getenv("VT_SCREENSHOT_DIR"))
        picture.SavePng((std::string(shots) + "/plus-window.png").c_str());
    // The panes are filled apart from the window's background, and the
    // visible page, updates text and updated-articles list are drawn white.
    const COLORREF background = picture.Pixel(790, 470);
    EXPECT_NE(picture.Pixel(plus.GetPaneA().left + 8, plus.GetPaneA().bottom + 24), background);
    EXPECT_NE(picture.Pixel(plus.GetPaneA().left + 10, plus.GetPaneA().top + 10), background);
    CRect list;
    plus.GetUpdatedArticles().GetWindowRect(&list);
    frame.ScreenToClient(&list);
    EXPECT_EQ(picture.Pixel(list.right - 40, list.bottom - 5), RGB(255, 255, 255));
    EXPECT_TRUE(plus.GetUpdatesText().IsWindowVisible());
    EXPECT_TRUE(plus.GetMonthInBrief().IsWindowVisible());
}

} // namespace

namespace {

// The month caption fits between "<<" and ">>", the longest months with
// their year too: its white letters keep clear of both buttons (a caption
// cut by a button runs up to the button's edge).
TEST_F(PlusWindowTest, TheMonthCaptionFitsBetweenItsButtons)
{
    const auto rectOf = [this](CWnd& child) {
        CRect rect;
        child.GetWindowRect(&rect);
        frame.ScreenToClient(&rect);
        return rect;
    };
    for (const int month : {9, 12, 2}) {
        SCOPED_TRACE(month);
        plus.GoToMonth(month == 2 ? 2027 : 2026, month);
        plus.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        uitest::ProcessMessages();
        const uitest::WindowPicture picture = uitest::ComposedPicture(frame.m_hWnd);
        const int left = rectOf(plus.GetButton(CVTPlusMainWin::kPreviousMonth)).right;
        const int right = rectOf(plus.GetButton(CVTPlusMainWin::kNextMonth)).left;
        const int top = plus.GetPaneA().top;
        int first = right;
        int last = left - 1;
        for (int x = left; x < right; ++x) {
            for (int y = top - 6; y <= top + 8; ++y) {
                const COLORREF pixel = picture.Pixel(x, y);
                if (GetRValue(pixel) > 200 && GetGValue(pixel) > 200 && GetBValue(pixel) > 200) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        ASSERT_LE(first, last) << "no caption drawn";
        EXPECT_GT(first, left + 1);
        EXPECT_LT(last, right - 2);
    }
}

// The reminder's lines are wider than the updates text, so the control
// wraps them: every line on show, wrapped ones too, starts as far in from
// the box's left edge as the first.
TEST_F(PlusWindowTest, WrappedLinesOfTheUpdatesTextAreIndentedLikeTheFirst)
{
    plus.SendMessage(PlusPromptForUpdateMessage());
    plus.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    uitest::ProcessMessages();
    const uitest::WindowPicture picture = uitest::ComposedPicture(frame.m_hWnd);
    CRect box;
    plus.GetUpdatesText().GetWindowRect(&box);
    frame.ScreenToClient(&box);
    const auto isInk = [](COLORREF pixel) {
        return GetRValue(pixel) < 128 && GetGValue(pixel) < 128 && GetBValue(pixel) < 128;
    };
    // The leftmost ink of each line of text, a line being a run of rows with ink.
    std::vector<int> lineStarts;
    bool inLine = false;
    for (int y = box.top + 2; y < box.bottom - 2; ++y) {
        int first = -1;
        for (int x = box.left + 2; x < box.right - 2 && first < 0; ++x)
            if (isInk(picture.Pixel(x, y)))
                first = x - box.left;
        if (first < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lineStarts.push_back(first);
        else
            lineStarts.back() = std::min(lineStarts.back(), first);
        inLine = true;
    }
    ASSERT_GE(lineStarts.size(), 3u) << "the two lines of the reminder do not wrap";
    for (std::size_t i = 0; i < lineStarts.size(); ++i)
        EXPECT_GE(lineStarts[i], lineStarts.front() - 3) << "line " << i << " starts left of the first";
    EXPECT_GE(lineStarts.front(), 10) << "the first line is not indented";
}

TEST(PlusEditStreamTest, LinesBecomeOneRtfTextDeliveredInPieces)
{
    const std::string head =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2 Arial;}}\\pard\\plain\\f4\\fs16\\li180\\ri180\\b ";
    CVTPlusEditStream stream;
    stream.Begin();
    stream.End();
    EXPECT_EQ(std::string(stream.GetText()), head + "}");
    stream.Begin();
    stream.AddLine("one");
    stream.End();
    EXPECT_EQ(std::string(stream.GetText()), head + "one}");
    stream.Begin();
    stream.AddLine("one");
    stream.AddLine("two");
    stream.End();
    EXPECT_EQ(std::string(stream.GetText()), head + "one\\par two}");

    // A buffer smaller than the text takes it over several calls; the last delivers nothing.
    std::string delivered;
    char buffer[16];
    LONG count = -1;
    int calls = 0;
    do {
        EXPECT_EQ(CVTPlusEditStream::StreamInCallback(reinterpret_cast<std::uintptr_t>(&stream),
                                                      reinterpret_cast<LPBYTE>(buffer), sizeof buffer, &count),
                  0u);
        delivered.append(buffer, static_cast<size_t>(count));
        ++calls;
    } while (count > 0 && calls < 100);
    EXPECT_EQ(delivered, std::string(stream.GetText()));
    EXPECT_EQ(calls, static_cast<int>((delivered.size() + sizeof buffer - 1) / sizeof buffer) + 1);
}

TEST(PlusListBoxTest, AnItemShowsItsTextUpToItsFirstEscape)
{
    EXPECT_EQ(CVTPlusListBox::ShownText("March 1997"), "March 1997");
    EXPECT_EQ(CVTPlusListBox::ShownText("March 1997\x1bhidden"), "March 1997");
    EXPECT_EQ(CVTPlusListBox::ShownText("\x1b"), "");
}

} // namespace
