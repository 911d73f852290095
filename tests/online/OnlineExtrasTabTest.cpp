// The article window's Online Extras tab over a cache's "flag.upd": the
// article's extras by group with their images, a web site opened in the
// browser, and an online article handed to the frame and downloaded.

#include "../platform/system/RecordingBrowser.h"
#include "OnlineTestSupport.h"

#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/conlinrf.h"
#include "content/creflst.h"
#include "online/CONEXWN.h"
#include "online/ccloud.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessagePayload.h"
#include "platform/ui/WinStyles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The frame as the tab sees it: keeps what is posted to it with 0x401.
class FrameStandIn : public CWnd {
public:
    FrameStandIn() { CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, 0, 0, 300, 400, nullptr, 0); }
    ~FrameStandIn() override { DestroyWindow(); }
    std::unique_ptr<CReference> shown;
    WPARAM window = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == 0x401) {
            window = wParam;
            // The posted reference changes owner here. A later post frees the one held before, so
            // a raw pointer taken from `shown` lasts only until the next post.
            shown = TakeMessagePayload<CReference>(lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// One row of the tab's list; `level` is 0 for a group heading and 1 for an extra under it.
struct Line {
    CString text;
    int image;
    int level;
};

// Flattens the two-level tree in display order, each heading followed by its children, so that a
// test can compare rows by index.
std::vector<Line> Listing(CVTListWnd& list)
{
    std::vector<Line> lines;
    for (HTREEITEM heading = list.GetRootItem(); heading; heading = list.GetNextSiblingItem(heading)) {
        lines.push_back({list.GetItemText(heading), list.GetItemImage(heading), 0});
        for (HTREEITEM item = list.GetChildItem(heading); item; item = list.GetNextSiblingItem(item))
            lines.push_back({list.GetItemText(item), list.GetItemImage(item), 1});
    }
    return lines;
}

// Looks only at the children of the headings, so a heading is not matched. With equal titles the
// first one wins, and a title that is not listed gives null.
HTREEITEM Find(CVTListWnd& list, const char* text)
{
    for (HTREEITEM heading = list.GetRootItem(); heading; heading = list.GetNextSiblingItem(heading))
        for (HTREEITEM item = list.GetChildItem(heading); item; item = list.GetNextSiblingItem(item))
            if (list.GetItemText(item) == text)
                return item;
    return nullptr;
}

class OnlineExtrasTabTest : public OnlineTest {
protected:
    OnlineExtrasTabTest()
    {
        // The base constructor has already started the service, so its address is known here.
        const std::string base = service->BaseAddress();
        // Three sections parted by blank lines: the address prefixes, each article with the
        // numbers of its extras, and one record per number. Article 20 names four records, article
        // 21 one. The temporary stream closes at the end of the statement, so the file is whole
        // before the tab reads it.
        std::ofstream(cacheDir + "flag.upd", std::ios::binary)
            << "rcv|" << base << "\r\ngrf|" << base << "\r\n\r\n"
            << "000020|000020|500020|600020|000099\r\n000021|000021\r\n\r\n"
            << "000020|OC|000020.rcv|||Albania (update)|HIS|The latest\r\n"
            << "500020|ol|500020.rcv|||Albania in the library|HUM|Further reading\r\n"
            << "600020|WS|https://example.org/albania|||Albania on the web|HIS|A page\r\n"
            << "000021|AS|000021.rcv|||Algeria elsewhere|HIS|Not a group\r\n"
            << "000099|OC|../../escape.rcv|||Odd name|HIS|Never in the cache\r\n"
            << "CHECKSUM: 0\r\n";
        // Puts article 20's library extra in the cache from the start, so it shows image 0, while
        // extras whose file is absent show 184.
        std::ofstream(cacheDir + "500020.rcv") << "here already";
        // The first section leads from an article to a mini-article, 000020 to 900001, and the
        // second gives that one's title and text. The text holds a '|' of its own, which must not
        // be taken for a field separator.
        std::ofstream(cacheDir + "may1997.wum", std::ios::binary)
            << "Albania|000020|900001\r\nAlgeria|000021|900002\r\n\r\n"
            << "900001|Albania in May|<p>News | more news</p>\r\n900002|Algeria in May|<p>x</p>\r\nChecksum: 0\r\n";
        WriteServiceFile("000020.rcv", "the online article");
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(tab.Create("Online Extras", CRect(0, 0, 250, 300), &frame));
    }

    // Declared before `tab`, so that the parent window exists when the tab is created in it and is
    // destroyed after the tab.
    FrameStandIn frame;
    COnlineExtrasWin tab;
    CReferenceList list;
};

TEST_F(OnlineExtrasTabTest, AnArticlesExtrasAreListedByGroup)
{
    // Four records and one mini-article make 5; the four group headings bring the line count to 9.
    EXPECT_EQ(tab.SetArticle(20, &list), 5);
    EXPECT_EQ(tab.GetLineCount(), 9);
    const std::vector<Line> lines = Listing(tab.GetList());
    const std::vector<std::pair<const char*, int>> expected = {
        {"Aeonfold", 0},       {"Albania (update)", 184},   {"Odd name", 184},
        {"Online Library", 0}, {"Albania in the library", 0},
        {"Web Sites", 0},      {"Albania on the web", 184},
        {"Updated Articles", 0}, {"Albania in May", 0},
    };
    // Ends the test on a size mismatch, since the loop below indexes `expected` by the rows of
    // `lines`.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i].first);
        EXPECT_EQ(lines[i].image, expected[i].second) << expected[i].first;
    }
    // The mini-article goes to the article window's list, its text whole.
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->GetType(), 0x80000);
    EXPECT_EQ(list.GetAt(0)->GetUrl(), "<p>News | more news</p>");

    // An article whose only record is of no group lists its update only.
    EXPECT_EQ(tab.SetArticle(21, &list), 1);
    EXPECT_EQ(tab.GetLineCount(), 2);
    ASSERT_EQ(Listing(tab.GetList()).size(), 2u);
    EXPECT_EQ(Listing(tab.GetList())[1].text, "Algeria in May");
}

TEST_F(OnlineExtrasTabTest, DeletedDownloadsAreMarkedMissingAtOnce)
{
    ASSERT_EQ(tab.SetArticle(20, &list), 5);
    // Looks the item up on each call, so no item handle is kept across a message that may rebuild
    // the list.
    const auto imageOf = [this](const char* text) { return tab.GetList().GetItemImage(Find(tab.GetList(), text)); };
    // Image 0 first, so that the change to 184 below can only come from the deletion.
    ASSERT_EQ(imageOf("Albania in the library"), 0);
    // Online > Delete Downloaded Files removed the article and told the
    // windows; "flag.upd" stayed.
    std::remove((cacheDir + "500020.rcv").c_str());
    // Sent, not posted: the tab has handled it on return, and the images can be checked without
    // running the message loop.
    tab.SendMessage(CCloud::DownloadsDeletedMessage());
    EXPECT_EQ(imageOf("Albania in the library"), 184);
    EXPECT_EQ(tab.GetLineCount(), 9);
}

TEST_F(OnlineExtrasTabTest, ADamagedMiniArticleFileEndsTheUpdatesWithItsMessage)
{
    // Overwrites the fixture's good file with lines that hold no '|'.
    std::ofstream(cacheDir + "may1997.wum", std::ios::binary) << "Albania 000020 900001\r\n\r\nChecksum\r\n";
    uitest::MessageBoxScript boxes;
    // The four extras of "flag.upd" are still listed; only the mini-article is lost from the usual
    // 5.
    EXPECT_EQ(tab.SetArticle(20, &list), 4);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Bad format in mini-article file, missing field separator: may1997.wum");
    EXPECT_EQ(list.GetCount(), 0);
    // The refused file left the cache: the next article meets it no more.
    EXPECT_FALSE(std::filesystem::exists(cacheDir + "may1997.wum"));
    EXPECT_EQ(tab.SetArticle(20, &list), 4);
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

// A damaged index is read as one never fetched: the updated articles are
// listed alone, without a word, and the index leaves the cache so that the
// Plus window offers Update and Update fetches it anew.
TEST_F(OnlineExtrasTabTest, AMissingOrDamagedIndexListsTheUpdatesAloneAndADamagedOneLeavesTheCache)
{
    std::remove((cacheDir + "flag.upd").c_str());
    EXPECT_EQ(tab.SetArticle(20, &list), 1);
    EXPECT_EQ(Listing(tab.GetList())[0].text, "Updated Articles");

    struct Damage {
        const char* what;
        std::string bytes;
    };
    // A well-formed record section, so that the last two cases are refused for their extras line
    // alone.
    const std::string records = "000020|OC|000020.rcv|||Albania (update)|HIS|x\r\n";
    // The explicit length of 5 in the third case is needed because its first byte is zero; without
    // it the string would be empty and repeat the first case.
    const Damage damages[] = {
        {"empty", ""},
        {"a header without its end", "rcv|x\r\ngrf|y\r\n"},
        {"bytes without a line end", std::string("\x00\xff\x01|\x7f", 5)},
        {"nothing after the header", "rcv|x\r\n\r\n"},
        {"an extras line without a separator", "rcv|x\r\n\r\nno separator\r\n000020|000020\r\n\r\n" + records},
        {"an article that is no content number", "rcv|x\r\n\r\nzz!!zz|000020\r\n\r\n" + records},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::ofstream(cacheDir + "flag.upd", std::ios::binary) << damage.bytes;
        // Made anew for each case, so the check for no boxes covers this case alone.
        uitest::MessageBoxScript boxes;
        EXPECT_EQ(tab.SetArticle(20, &list), 1);
        const std::vector<Line> lines = Listing(tab.GetList());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text, "Updated Articles");
        EXPECT_EQ(lines[1].text, "Albania in May");
        // Still 1 after several calls with the same list: SetArticle replaces the earlier
        // mini-articles instead of adding to them.
        EXPECT_EQ(list.GetCount(), 1);
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_FALSE(std::filesystem::exists(cacheDir + "flag.upd"));
    }
}

TEST_F(OnlineExtrasTabTest, AnExtraWhoseIndexIsGoneSaysWhyAndOpensNothing)
{
    ASSERT_EQ(tab.SetArticle(20, &list), 5);
    // Removed after the listing, so the failure comes from opening the item, which goes back to
    // the index for the record.
    std::remove((cacheDir + "flag.upd").c_str());
    uitest::MessageBoxScript boxes;
    tab.OpenItem(Find(tab.GetList(), "Albania (update)"));
    // References reach the frame as posted messages. Without this the check for a null `shown`
    // would pass even if one were waiting in the queue.
    uitest::ProcessMessages();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "An error ocurred accessing the flag file: The file could not be located.");
    EXPECT_EQ(frame.shown, nullptr);
}

TEST_F(OnlineExtrasTabTest, TheListingPrintsWithItsHeadings)
{
    ASSERT_EQ(tab.SetArticle(20, &list), 5);
    const std::string pdf = folder.File("extras.pdf");
    CWinApp app("vt97");
    {
        uitest::PrintToFileScript script(pdf.c_str());
        tab.Print(CArticleDocument());
        EXPECT_EQ(script.Calls().size(), 1u);
    }
    // ASSERT, because the text of page 1 is read next.
    ASSERT_EQ(uitest::PdfPageCount(pdf.c_str()), 1);
    const CString text = uitest::PdfPageText(pdf.c_str(), 1);
    for (const char* line : {"Aeonfold", "Albania (update)", "Online Library", "Albania in the library", "Web Sites",
                             "Albania on the web"})
        EXPECT_NE(text.Find(line), -1) << line;
}

TEST_F(OnlineExtrasTabTest, AWebSiteOpensInTheBrowserAndAnArticleIsDownloadedForTheFrame)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    ASSERT_EQ(tab.SetArticle(20, &list), 5);
    RecordingBrowser browser;
    // The site goes straight to the browser, so no messages have to be processed before the check.
    tab.OpenItem(Find(tab.GetList(), "Albania on the web"));
    EXPECT_EQ(browser.opened, std::vector<CString>{"https://example.org/albania"});

    tab.OpenItem(tab.GetList().GetRootItem()); // a heading opens nothing
    tab.OpenItem(Find(tab.GetList(), "Albania (update)"));
    uitest::ProcessMessages();
    ASSERT_NE(frame.shown, nullptr);
    EXPECT_EQ(frame.window, 8001u);
    auto* online = dynamic_cast<COnlineReference*>(frame.shown.get());
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->GetResourceName(), Address("000020.rcv"));
    EXPECT_EQ(online->GetTitle(), "Albania (update)");
    // Opening the item only hands over the reference; the file is not fetched until DownloadExtra
    // below.
    EXPECT_FALSE(online->IsAvailable());

    // What the article window does with it: the download, then the file.
    FinishDownloads();
    uitest::MessageBoxScript boxes;
    // The handler set by FinishDownloads must be in place before this call, as it keeps the
    // progress dialog running until the download ends.
    EXPECT_TRUE(cloud->DownloadExtra(*online));
    EXPECT_TRUE(online->IsAvailable());

    // A file field that climbs out still names a file in the cache.
    tab.OpenItem(Find(tab.GetList(), "Odd name"));
    uitest::ProcessMessages();
    // The second post has freed the reference that `online` points to, so only `odd` may be used
    // from here on.
    auto* odd = dynamic_cast<COnlineReference*>(frame.shown.get());
    ASSERT_NE(odd, nullptr);
    // Only the last part of the record's "../../escape.rcv" is kept and joined to the cache
    // folder.
    EXPECT_EQ(odd->GetDataFilePath(), Cache() + "escape.rcv");
}

} // namespace
