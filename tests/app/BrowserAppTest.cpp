// The media browser in the program over the small sample: it builds its
// files on first use, shows random thumbnails, filters them by content and
// category, finds an item by the start of its title, opens an article and
// comes back to the same state with Go Back; a rebuild on "VTUpdateFlagFile"
// is refused while it is the current window and merges the online extras
// when another window is current; with its disc taken away it says the one
// disc message, also for the pictures it opens.

#include "../browser/BrowserFiles.h"

#include "article/ArticleRegistration.h"
#include "article/cartmnwn.h"
#include "browser/BrowserRegistration.h"
#include "browser/cjlmnwn.h"
#include "content/DiscPresence.h"
#include "content/WindowProtocol.h"
#include "content/cartdoc.h"
#include "content/cref.h"
#include "content/mediakind.h"
#include "media/CMERSMWN.h"
#include "media/MediaWindowRegistration.h"
#include "media/cgrfpcwn.h"
#include "media/ThumbnailRegistration.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/MessagePayload.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/CBaseWindow.h"
#include "shell/Cthmbn.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "shell/vtapp.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "support/SampleDiscs.h"
#include "toolkit/OwnedMessages.h"

#include "../shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace browsertest;

namespace {

// The number of lines of the sample's category list with a content letter.
int SampleItemsOfKind(char letter)
{
    std::ifstream in(SampleDir() + "/discs/VTDS400/info_dat/jlcatmrg.dat");
    int count = 0;
    for (std::string line; std::getline(in, line);)
        count += line.size() > 12 && line[12] == letter;
    return count;
}

class BrowserAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string data = SampleDir() + "/discs/VTDS400/info_dat/";
        if (SampleDir().empty() || !std::filesystem::exists(data + "jlcatmrg.dat"))
            GTEST_SKIP() << "the small sample is not built";
        // A program name of this process's own: tests run side by side, also
        // in other build trees, and each program must be the single instance
        // of its name.
        const std::string program = ProgramNameOfThisProcess("vt97browser");
        folder.Write(program + ".ini", SampleProgramSettings());
        for (const char* file : {"TOP50.DAT", "firstln.dat"})
            std::filesystem::copy_file(SampleDir() + "/program/" + file, folder.File(file));
        app.SetProgramPath(folder.File(program).c_str());
        RegisterArticleViewer(TheShellRegistry());
        RegisterThumbnails(TheShellRegistry());
        RegisterMediaWindow(TheShellRegistry());
        RegisterBrowser(TheShellRegistry());
    }

    void TearDown() override
    {
        TheShellRegistry().mainWindows.erase(IDW_ARTICLE);
        TheShellRegistry().mainWindows.erase(IDW_TABLE);
        TheShellRegistry().mainWindows.erase(IDW_ZOZUZAVADAV);
        TheShellRegistry().thumbnailFactory = nullptr;
        TheShellRegistry().mediaEntry = nullptr;
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    CZozuZavadavMainWin* OpenBrowser(CBaseWindow* frame)
    {
        frame->SendMessage(WM_COMMAND, ID_TB_ZOZUZAVADAV, 0);
        uitest::ProcessMessages();
        return dynamic_cast<CZozuZavadavMainWin*>(frame->GetZozuZavadavWindow());
    }

    static void ChooseContent(CZozuZavadavMainWin& browser, int position)
    {
        // The list opens from its button; the line drawn selected tells
        // the browser.
        browser.SendMessage(WM_COMMAND, CZozuZavadavMainWin::kContentButtonId, 0);
        CZozuZavadavListWin& list = browser.GetContentList();
        ASSERT_TRUE(list.IsWindowVisible());
        HTREEITEM item = list.GetRootItem();
        for (int i = 0; i < position && item; ++i)
            item = list.GetNextSiblingItem(item);
        ASSERT_TRUE(list.SelectItem(item));
        list.UpdateWindow();
        uitest::ProcessMessages();
        if (list.IsWindowVisible()) {
            // The line was selected already: what a click on it again tells.
            NMHDR header{list.m_hWnd, CZozuZavadavMainWin::kContentListId, TVN_SELCHANGED};
            browser.SendMessage(WM_NOTIFY, CZozuZavadavMainWin::kContentListId, reinterpret_cast<LPARAM>(&header));
        }
        EXPECT_FALSE(list.IsWindowVisible());
    }

    // Presses Tab until the focus is on `wanted` (at most 60 times); whether
    // it came there.
    static bool TabTo(const CWnd* wanted)
    {
        for (int i = 0; i < 60 && CWnd::GetFocus() != wanted; ++i) {
            uitest::PressKey(VK_TAB);
            uitest::ProcessMessages();
        }
        return CWnd::GetFocus() == wanted;
    }

    static void ChooseCategory(CZozuZavadavMainWin& browser, int index)
    {
        browser.GetCategoryList().GetListBox().SetCurSel(index);
        browser.SendMessage(ZZM_CATEGORYCHANGED, 0, 0);
    }

    static std::vector<std::string> ShownTitles(const CZozuZavadavMainWin& browser)
    {
        std::vector<std::string> titles;
        for (CThumbnail* thumbnail : browser.GetThumbnails())
            if (thumbnail && thumbnail->GetReference())
                titles.push_back(thumbnail->GetReference()->GetTitle().GetString());
        return titles;
    }
    // The content numbers of the items on show: titles repeat (an article and
    // its picture share a name), items do not.
    static std::vector<DWORD> ShownItems(const CZozuZavadavMainWin& browser)
    {
        std::vector<DWORD> items;
        for (CThumbnail* thumbnail : browser.GetThumbnails())
            if (thumbnail && thumbnail->GetReference())
                items.push_back(thumbnail->GetReference()->GetRin());
        return items;
    }

    TempFolder folder;
    MessageRecorder messages;
    CVTApp app;
};

TEST_F(BrowserAppTest, FiltersFindsOpensAndComesBack)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    CZozuZavadavMainWin* browser = OpenBrowser(frame);
    ASSERT_NE(browser, nullptr) << "the browser stands behind the shell's id";
    EXPECT_EQ(frame->GetCurrentMainWindow(), browser);

    // The first opening builds the files beside the program.
    ASSERT_FALSE(messages.texts.empty());
    EXPECT_EQ(messages.texts[0].substr(0, 42), "Zozu Zavadav Must Now Build Its Data Base.");
    EXPECT_TRUE(std::filesystem::exists(folder.File("jldata/jlmerge.dat")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("jldata/jlmerge.idx")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("jldata/jlfilter.ndx")));
    const int items = SampleItemsOfKind('N') + SampleItemsOfKind('P') + SampleItemsOfKind('M') +
                      SampleItemsOfKind('A') + SampleItemsOfKind('V') + SampleItemsOfKind('S') +
                      SampleItemsOfKind('I') + SampleItemsOfKind('Q');
    EXPECT_EQ(browser->GetTotal(), items);
    EXPECT_EQ(browser->GetItemCount(), items);
    // Random thumbnails of all items fill every place, each item once.
    const std::vector<DWORD> first = ShownItems(*browser);
    EXPECT_EQ(static_cast<int>(first.size()), browser->GetPlaceCount());
    EXPECT_EQ(std::set<DWORD>(first.begin(), first.end()).size(), first.size());
    messages.texts.clear();

    // Maps: the filter is the maps' list, and new random thumbnails are maps.
    ChooseContent(*browser, 8);
    EXPECT_EQ(browser->GetContentLetter(), 'M');
    EXPECT_EQ(browser->GetContentCaption().GetText(), "Maps");
    EXPECT_EQ(browser->GetFilterCount(), SampleItemsOfKind('M'));
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kRandomId, 0);
    const std::vector<CThumbnail*> maps = browser->GetThumbnails();
    ASSERT_EQ(static_cast<int>(maps.size()), std::min(browser->GetPlaceCount(), SampleItemsOfKind('M')));
    for (CThumbnail* thumbnail : maps)
        EXPECT_EQ(thumbnail->GetReference()->GetType(), MEDIA_MAP) << thumbnail->GetReference()->GetTitle().GetString();

    // Articles of Geography: both choices narrow the list.
    ChooseContent(*browser, 9);
    ChooseCategory(*browser, 1);
    EXPECT_EQ(browser->GetCategoryDigit(), '1');
    EXPECT_EQ(browser->GetCategoryCaption().GetText(), "Geography");
    const LONG geographyArticles = browser->GetFilterCount();
    EXPECT_GT(geographyArticles, 0);
    EXPECT_LT(geographyArticles, SampleItemsOfKind('N'));
    EXPECT_EQ(browser->GetItemSource()->GetCount(), geographyArticles);

    // The find list: typing the start of a title selects it after the
    // pause; Enter adds that item as the next single thumbnail.
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kClearId, 0);
    EXPECT_TRUE(ShownTitles(*browser).empty());
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kFindButtonId, 0);
    ASSERT_TRUE(browser->IsFindListShown());
    TV_ITEM item{};
    item.hItem = HandleOfKey(static_cast<int>(geographyArticles));
    ASSERT_TRUE(browser->GetItemSource()->GetItem(&item));
    CString wanted(item.pszText);
    wanted.TrimRight();
    browser->GetEditLine().SetWindowText(wanted.Left(6));
    browser->SendMessage(WM_KEYDOWN, 'A', 0);
    browser->SendMessage(WM_TIMER, CZozuZavadavMainWin::kSearchTimerId, 0);
    const int found = browser->GetFindList().GetList()->GetSelectedKey();
    ASSERT_GT(found, 0);
    item.hItem = HandleOfKey(found);
    ASSERT_TRUE(browser->GetItemSource()->GetItem(&item));
    const CString stored(item.pszText);
    EXPECT_EQ(stored.Left(6), wanted.Left(6));
    browser->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    uitest::ProcessMessages();
    // The picked item's reference takes the title as stored, line end and
    // all.
    const std::vector<std::string> picked = ShownTitles(*browser);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], std::string(stored.GetString()));
    EXPECT_NE(stored, CString(wanted)) << "the stored title ends its line";
    // The find line then holds the picked title alone, without its line end
    // and all of it selected, so that what is typed next starts a new search
    // instead of adding to it.
    CString shown = stored;
    shown.TrimRight();
    CString line;
    browser->GetEditLine().GetWindowText(line);
    EXPECT_EQ(line, shown);
    int start = -1;
    int end = -1;
    browser->GetEditLine().GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, line.GetLength());

    // A rebuild is refused while the browser is current.
    const std::string mergedBefore = folder.Read("jldata/jlmerge.dat");
    folder.Write("download/flag.upd", FlagFile(OnlineRecord("100001", "OA", "Aardvark news", "GEO")));
    const UINT update = RegisterWindowMessage("VTUpdateFlagFile");
    browser->SendMessage(update, 0, 0);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("output data file\nIt is currently in use."), std::string::npos);
    EXPECT_EQ(folder.Read("jldata/jlmerge.dat"), mergedBefore);
    messages.texts.clear();

    // Clicking the thumbnail opens the article in the article window.
    CThumbnail* thumbnail = browser->GetThumbnails().front();
    ASSERT_EQ(thumbnail->GetReference()->GetType(), MEDIA_ARTICLE);
    const DWORD article = thumbnail->GetReference()->GetRin();
    PostOwnedMessage<VTM_THUMBCLICK>(browser, 0, thumbnail->CloneReference());
    uitest::ProcessMessages();
    ASSERT_EQ(frame->GetCurrentMainWindow(), frame->GetArticleWindow());

    // With another window current the rebuild goes ahead and merges the
    // online item; the browser takes the new files at once.
    browser->SendMessage(update, 0, 0);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    EXPECT_NE(folder.Read("jldata/jlmerge.dat").find("Aardvark news"), std::string::npos);
    EXPECT_EQ(browser->GetTotal(), items + 1);
    EXPECT_EQ(browser->GetFilterCount(), geographyArticles + 1);

    // Go Back brings the browser with its choices and its thumbnail.
    frame->SendMessage(WM_COMMAND, ID_TB_GOBACK, 0);
    uitest::ProcessMessages();
    ASSERT_EQ(frame->GetCurrentMainWindow(), browser);
    EXPECT_EQ(browser->GetContentLetter(), 'N');
    EXPECT_EQ(browser->GetCategoryDigit(), '1');
    const std::vector<CThumbnail*> back = browser->GetThumbnails();
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front()->GetReference()->GetRin(), article);
    if (const char* shots = std::getenv("VT_SCREENSHOT_DIR"))
        uitest::ComposedPicture(frame->m_hWnd).SavePng((std::string(shots) + "/browser.png").c_str());
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    EXPECT_EQ(EndProgram(app, frame), 0);
}

TEST_F(BrowserAppTest, EnterAfterTheSearchRanOpensTheLineChosenSinceAndKeepsItSelected)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    CZozuZavadavMainWin* browser = OpenBrowser(frame);
    ASSERT_NE(browser, nullptr);
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kClearId, 0);
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kFindButtonId, 0);
    ASSERT_TRUE(browser->IsFindListShown());
    TV_ITEM item{};
    item.hItem = HandleOfKey(5);
    ASSERT_TRUE(browser->GetItemSource()->GetItem(&item));
    const CString typed = CString(item.pszText).Left(4);
    browser->GetEditLine().SetWindowText(typed);
    browser->SendMessage(WM_KEYDOWN, 'A', 0);
    browser->SendMessage(WM_TIMER, CZozuZavadavMainWin::kSearchTimerId, 0);
    CZozuZavadavTreeControl* list = browser->GetFindList().GetList();
    const int found = list->GetSelectedKey();
    ASSERT_GT(found, 0);

    // Another line chosen after the search: Enter opens it, and as no search
    // waits the list stays on it.
    const int chosen = found == 1 ? 2 : 1;
    list->ScrollToItem(chosen);
    ASSERT_EQ(list->GetSelectedKey(), chosen);
    item.hItem = HandleOfKey(chosen);
    ASSERT_TRUE(browser->GetItemSource()->GetItem(&item));
    const std::string wanted = item.pszText;
    browser->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(list->GetSelectedKey(), chosen);
    uitest::ProcessMessages();
    const std::vector<std::string> picked = ShownTitles(*browser);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], wanted);
    EXPECT_EQ(list->GetSelectedKey(), chosen);
    EXPECT_EQ(EndProgram(app, frame), 0);
}

TEST_F(BrowserAppTest, TheBrowserClearsTheStatusLineAndItsHistoryLinesSayWhatEachShows)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    // What a picture's hot spot leaves on the status line as its link is followed.
    PostOwnedMessage<VTM_STATUSTEXT>(frame, 0, std::make_unique<CString>("Link to map"));
    uitest::ProcessMessages();
    ASSERT_EQ(frame->GetStatusWin()->GetText(), "Link to map");
    CZozuZavadavMainWin* browser = OpenBrowser(frame);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(frame->GetStatusWin()->GetText(), "");

    // Showings, random thumbnails and choices each push an entry; the
    // History list tells every one apart.
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kRandomId, 0);
    ChooseContent(*browser, 8);
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kRandomId, 0);
    ChooseCategory(*browser, 1);
    uitest::ProcessMessages();
    std::vector<std::string> titles;
    CHistoryList* history = frame->GetHistoryList();
    for (POSITION position = history->GetHeadPosition(); position;)
        if (CHistoryItem* entry = history->GetEntry(position); entry && entry->GetWindowId() == IDW_ZOZUZAVADAV)
            titles.emplace_back(entry->GetTitle().GetString());
    ASSERT_GE(titles.size(), 4u);
    EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), titles.size()) << titles.front();
    EXPECT_EQ(titles.front().rfind("Zozu Zavadav: Maps, Geography", 0), 0u) << titles.front();
    // The first showing, of every item: the thumbnails come right after the name.
    EXPECT_EQ(titles.back().rfind("Zozu Zavadav: ", 0), 0u) << titles.back();
    EXPECT_NE(titles.back().find(" more"), std::string::npos) << titles.back();
    EXPECT_EQ(EndProgram(app, frame), 0);
}

TEST_F(BrowserAppTest, AnEmptyChoiceSaysSoAndLeavingClosesTheFindList)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    // A half-written pair from an earlier run is found and built anew.
    folder.Write("jldata/jlmerge.dat", "10100000001Alps\r\n10100000");
    folder.Write("jldata/jlfilter.ndx", "0\r\n-1");
    CZozuZavadavMainWin* browser = OpenBrowser(frame);
    ASSERT_NE(browser, nullptr);
    ASSERT_FALSE(messages.texts.empty());
    EXPECT_EQ(messages.texts[0].substr(0, 44), "The Zozu Zavadav data base has been damaged.");
    const std::string rebuilt = folder.Read("jldata/jlmerge.dat");
    EXPECT_EQ(browser->GetTotal(), static_cast<int>(std::count(rebuilt.begin(), rebuilt.end(), '\n')));
    EXPECT_GT(browser->GetTotal(), 100);
    messages.texts.clear();

    // Choosing "All content" again changes nothing: no Go Back entry.
    const int entries = frame->GetHistoryList()->GetCount();
    ChooseContent(*browser, 0);
    EXPECT_EQ(frame->GetHistoryList()->GetCount(), entries);
    EXPECT_EQ(browser->GetContentCaption().GetText(), "Content");

    // The find list opens with both choices at all; leaving the browser
    // closes it, and coming back leaves it closed.
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kFindButtonId, 0);
    EXPECT_TRUE(browser->IsFindListShown());
    frame->SendMessage(WM_COMMAND, ID_TB_ARTICLE, 0);
    uitest::ProcessMessages();
    EXPECT_FALSE(browser->IsFindListShown());
    frame->SendMessage(WM_COMMAND, ID_TB_ZOZUZAVADAV, 0);
    uitest::ProcessMessages();
    ASSERT_EQ(frame->GetCurrentMainWindow(), browser);
    EXPECT_FALSE(browser->IsFindListShown());
    EXPECT_FALSE(browser->GetFindList().IsWindowVisible());

    // No online extras: the Aeonfold choice has no items.
    ChooseContent(*browser, 11);
    EXPECT_EQ(browser->GetFilterCount(), 0);
    const std::vector<CThumbnail*> before = browser->GetThumbnails();
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kRandomId, 0);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0].substr(0, 43), "There are no items in the current Find list");
    EXPECT_TRUE(ShownTitles(*browser).empty());
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kFindButtonId, 0);
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(messages.texts[1], "There are no items in the data base which meet the filtered criteria");
    EXPECT_FALSE(browser->IsFindListShown());
    // Enter with no item to open opens nothing.
    browser->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    uitest::ProcessMessages();
    EXPECT_TRUE(ShownTitles(*browser).empty());
    EXPECT_EQ(messages.texts.size(), 2u);

    EXPECT_EQ(EndProgram(app, frame), 0);
}

// The Content and Category drop lists each show nine lines, whole, with
// their bottom edge on their caption's (also after the window is resized);
// the open list takes the keys, and Escape closes it with its choice kept.
TEST_F(BrowserAppTest, TheDropListsShowWholeLinesAndEscapeClosesThem)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    CZozuZavadavMainWin* browser = OpenBrowser(frame);
    ASSERT_NE(browser, nullptr);
    ChooseContent(*browser, 2);
    ChooseCategory(*browser, 1);
    messages.texts.clear();
    struct DropList {
        const char* name;
        UINT button;
        CWnd& window;
        CListBox& lines;
        CZozuZavadavChoiceWnd& caption;
    };
    const DropList lists[] = {
        {"Content", CZozuZavadavMainWin::kContentButtonId, browser->GetContentList(), browser->GetContentList(),
         browser->GetContentCaption()},
        {"Category", CZozuZavadavMainWin::kCategoryButtonId, browser->GetCategoryList(),
         browser->GetCategoryList().GetListBox(), browser->GetCategoryCaption()},
    };
    CRect placement;
    browser->GetWindowRect(&placement);
    for (const bool resized : {false, true}) {
        if (resized) {
            browser->SetWindowPos(nullptr, 0, 0, placement.Width() - 120, placement.Height() - 90,
                                  SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            uitest::ProcessMessages();
        }
        for (const DropList& list : lists) {
            SCOPED_TRACE(std::string(list.name) + (resized ? " after a resize" : ""));
            const CString choice = list.caption.GetText();
            browser->SendMessage(WM_COMMAND, list.button, 0);
            uitest::ProcessMessages();
            ASSERT_TRUE(list.window.IsWindowVisible());
            EXPECT_EQ(CWnd::GetFocus(), &list.lines) << "the open list takes the keys";
            int whole = 0;
            for (int i = 0; i < std::min(9, list.lines.GetCount()); ++i)
                whole += list.lines.GetItemHeight(i);
            CRect client;
            list.lines.GetClientRect(&client);
            EXPECT_EQ(client.Height(), whole) << "the last line is cut";
            CRect window;
            CRect caption;
            list.window.GetWindowRect(&window);
            list.caption.GetWindowRect(&caption);
            EXPECT_EQ(window.bottom, caption.bottom);

            uitest::PressKey(VK_ESCAPE);
            uitest::ProcessMessages();
            EXPECT_FALSE(list.window.IsWindowVisible()) << "Escape left the list open";
            EXPECT_EQ(list.caption.GetText(), choice);
        }
    }
    EXPECT_EQ(browser->GetContentLetter(), 'P');
    EXPECT_EQ(browser->GetCategoryDigit(), '1');
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    EXPECT_EQ(EndProgram(app, frame), 0);
}

// Tab goes round the panel's buttons and captions; a caption reached by
// Tab opens its list on Enter, Space or Alt+Down, the open list having the
// keys, and Escape closes it again.
TEST_F(BrowserAppTest, TabReachesTheCaptionsWhichOpenTheirListsFromTheKeyboard)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    CZozuZavadavMainWin* browser = OpenBrowser(frame);
    ASSERT_NE(browser, nullptr);
    const struct {
        const char* name;
        CZozuZavadavChoiceWnd& caption;
        CWnd& list;
        UINT key;
        UINT keys;
    } cases[] = {
        {"Category on Enter", browser->GetCategoryCaption(), browser->GetCategoryList(), VK_RETURN, 0},
        {"Content on Space", browser->GetContentCaption(), browser->GetContentList(), VK_SPACE, 0},
        {"Category on Alt+Down", browser->GetCategoryCaption(), browser->GetCategoryList(), VK_DOWN, uitest::ALT_KEY},
    };
    // The focus mark: a dotted frame inside the caption's white field.
    const auto marked = [](CZozuZavadavChoiceWnd& caption) {
        caption.UpdateWindow();
        CRect client;
        caption.GetClientRect(&client);
        for (int x = 2; x < client.right - 2; ++x)
            if (uitest::ClientPixel(caption.GetSafeHwnd(), x, 2) != RGB(255, 255, 255))
                return true;
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        browser->SetFocus();
        uitest::ProcessMessages();
        EXPECT_FALSE(marked(c.caption));
        ASSERT_TRUE(TabTo(&c.caption)) << "Tab never came to the caption";
        EXPECT_TRUE(marked(c.caption));
        uitest::PressKey(c.key, c.keys);
        uitest::ProcessMessages();
        EXPECT_TRUE(c.list.IsWindowVisible());
        uitest::PressKey(VK_ESCAPE);
        uitest::ProcessMessages();
        EXPECT_FALSE(c.list.IsWindowVisible());
    }
    EXPECT_EQ(EndProgram(app, frame), 0);
}

// The picks follow the panel's controls in the Tab round, in the order the
// browser places them, also once a single pick has replaced the first one
// and after a resize. NEW PICKS and CLEAR pressed from the keyboard keep
// the focus while they make the thumbnails anew; a pick that Tab reaches
// marks its focus and opens its item on Enter or Space.
TEST_F(BrowserAppTest, TabReachesThePicksWhichOpenTheirItemsFromTheKeyboard)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    CZozuZavadavMainWin* browser = OpenBrowser(frame);
    ASSERT_NE(browser, nullptr);
    // Articles, so that every pick opens in the article window.
    ChooseContent(*browser, 9);
    ASSERT_EQ(browser->GetContentLetter(), 'N');
    messages.texts.clear();
    const auto looks = [](CThumbnail& pick) {
        pick.UpdateWindow();
        std::vector<COLORREF> pixels;
        for (int y = 0; y < pick.GetHeight(); ++y)
            for (int x = 0; x < pick.GetWidth(); ++x)
                pixels.push_back(uitest::ClientPixel(pick.GetSafeHwnd(), x, y));
        return pixels;
    };

    for (const UINT id : {CZozuZavadavMainWin::kClearId, CZozuZavadavMainWin::kRandomId}) {
        SCOPED_TRACE(id == CZozuZavadavMainWin::kClearId ? "CLEAR" : "NEW PICKS");
        CWnd* button = browser->GetDlgItem(static_cast<int>(id));
        ASSERT_NE(button, nullptr);
        browser->SetFocus();
        ASSERT_TRUE(TabTo(button)) << "Tab never came to the button";
        uitest::PressKey(VK_RETURN);
        uitest::ProcessMessages();
        EXPECT_EQ(CWnd::GetFocus(), button) << "the button lost the focus";
    }
    // The picks on show, by place.
    const auto shownPicks = [&] {
        std::vector<CThumbnail*> picks;
        for (CThumbnail* pick : browser->GetThumbnails())
            if (pick && pick->IsWindowVisible())
                picks.push_back(pick);
        return picks;
    };
    CRect placement;
    browser->GetWindowRect(&placement);
    const struct {
        const char* name;
        std::function<void()> change;
    } rounds[] = {
        {"NEW PICKS", [] {}},
        {"a pick from the find list in the first place",
         [&] {
             const CThumbnail* first = browser->GetThumbnails().front();
             browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kFindButtonId, 0);
             browser->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
             uitest::ProcessMessages();
             EXPECT_NE(browser->GetThumbnails().front(), first);
         }},
        {"a resize",
         [&] {
             browser->SetWindowPos(nullptr, 0, 0, placement.Width() - 120, placement.Height() - 90,
                                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
             uitest::ProcessMessages();
         }},
    };
    std::vector<CThumbnail*> picks;
    for (const auto& round : rounds) {
        SCOPED_TRACE("after " + std::string(round.name));
        round.change();
        picks = shownPicks();
        ASSERT_GE(picks.size(), 2u);
        browser->GetDlgItem(static_cast<int>(CZozuZavadavMainWin::kRandomId))->SetFocus();
        uitest::ProcessMessages();
        for (std::size_t i = 0; i < picks.size(); ++i) {
            SCOPED_TRACE("pick " + std::to_string(i));
            const std::vector<COLORREF> plain = looks(*picks[i]);
            uitest::PressKey(VK_TAB);
            uitest::ProcessMessages();
            ASSERT_EQ(CWnd::GetFocus(), picks[i]) << "Tab goes round the picks in their places' order";
            EXPECT_NE(looks(*picks[i]), plain) << "the focused pick is not marked";
        }
    }

    const struct {
        const char* name;
        CThumbnail* pick;
        UINT key;
    } opened[] = {{"the last pick on Enter", picks.back(), VK_RETURN}, {"the first on Space", picks.front(), VK_SPACE}};
    for (const auto& c : opened) {
        SCOPED_TRACE(c.name);
        frame->SendMessage(WM_COMMAND, ID_TB_ZOZUZAVADAV, 0);
        uitest::ProcessMessages();
        ASSERT_EQ(frame->GetCurrentMainWindow(), browser);
        ASSERT_TRUE(TabTo(c.pick));
        const DWORD item = c.pick->GetReference()->GetRin();
        uitest::PressKey(c.key);
        uitest::ProcessMessages();
        auto* article = dynamic_cast<CArticleMainWin*>(frame->GetCurrentMainWindow());
        ASSERT_NE(article, nullptr) << "the pick's article is not on show";
        ASSERT_NE(article->GetArticleDocument(), nullptr);
        EXPECT_EQ(article->GetArticleDocument()->GetReference()->GetRin(), item);
    }
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    EXPECT_EQ(EndProgram(app, frame), 0);
}

// The find list's search line heads the list with what it holds: a title
// picked from the whole list does not stay above a list of other items
// once the choices change. Escape closes the find list from its line and
// from its list.
TEST_F(BrowserAppTest, TheFindListsLineNamesWhatItHoldsAndEscapeClosesIt)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    CZozuZavadavMainWin* browser = OpenBrowser(frame);
    ASSERT_NE(browser, nullptr);
    messages.texts.clear();
    const auto line = [&] {
        CString text;
        browser->GetEditLine().GetWindowText(text);
        return std::string(text.GetString());
    };
    const auto title = [&](int key) {
        TV_ITEM item{};
        item.hItem = HandleOfKey(key);
        CString text = browser->GetItemSource()->GetItem(&item) ? item.pszText : "";
        text.TrimRight();
        return std::string(text.GetString());
    };

    // Enter picks the whole list's first item: the line names it.
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kFindButtonId, 0);
    ASSERT_TRUE(browser->IsFindListShown());
    const std::string firstOfAll = title(1);
    browser->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    uitest::ProcessMessages();
    EXPECT_EQ(line(), firstOfAll);

    // Pictures of Geography: the line names the narrowed list's first item.
    ChooseCategory(*browser, 1);
    ChooseContent(*browser, 2);
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kFindButtonId, 0);
    ASSERT_TRUE(browser->IsFindListShown());
    ASSERT_GT(browser->GetFilterCount(), 0);
    EXPECT_EQ(line(), title(1));
    EXPECT_NE(line(), firstOfAll);

    // Escape from the line, then from the list.
    EXPECT_EQ(CWnd::GetFocus(), &browser->GetEditLine());
    uitest::PressKey(VK_ESCAPE);
    uitest::ProcessMessages();
    EXPECT_FALSE(browser->IsFindListShown()) << "Escape in the search line";
    EXPECT_FALSE(browser->GetFindList().IsWindowVisible());
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kFindButtonId, 0);
    ASSERT_TRUE(browser->IsFindListShown());
    browser->GetFindList().GetList()->SetFocus();
    uitest::PressKey(VK_ESCAPE);
    uitest::ProcessMessages();
    EXPECT_FALSE(browser->IsFindListShown()) << "Escape in the list";
    EXPECT_FALSE(browser->GetFindList().IsWindowVisible());
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    EXPECT_EQ(EndProgram(app, frame), 0);
}

} // namespace

namespace {

// The browser over a first disc that is taken away once the program runs,
// with no files of its own yet or with a damaged pair left from an earlier
// run: it says the one message of the missing disc and nothing else (no
// files in use, no damage, no empty lists), whatever is asked of it; with
// no files it shows an empty window, with a damaged pair what it can read.
TEST_F(BrowserAppTest, WithItsDiscTakenAwayTheBrowserSaysOnlyTheOneDiscMessage)
{
    const std::string program = ProgramNameOfThisProcess("vt97browser");
    const std::string discOne = folder.File("VTDS400/info_dat/");
    std::filesystem::create_directories(discOne);
    std::filesystem::copy(SampleDiscOne(), discOne, std::filesystem::copy_options::recursive);
    folder.Write(program + ".ini", SampleProgramSettings(discOne));
    for (const bool damagedPair : {false, true}) {
        SCOPED_TRACE(damagedPair ? "a damaged pair in place" : "no files yet");
        std::filesystem::remove_all(folder.File("jldata"));
        if (damagedPair) {
            folder.Write("jldata/jlmerge.dat", "10100000001Alps\r\n10100000");
            folder.Write("jldata/jlfilter.ndx", "0\r\n-1");
        }
        CVTApp run;
        run.SetProgramPath(folder.File(program).c_str());
        CBaseWindow* frame = StartProgram(run, messages.texts);
        ASSERT_NE(frame, nullptr);
        messages.texts.clear();
        std::filesystem::rename(folder.File("VTDS400"), folder.File("VTDS400.away"));

        CZozuZavadavMainWin* browser = OpenBrowser(frame);
        ASSERT_NE(browser, nullptr);
        browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kRandomId, 0);
        browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kFindButtonId, 0);
        frame->SendMessage(WM_COMMAND, ID_TB_ARTICLE, 0);
        uitest::ProcessMessages();
        browser->SendMessage(RegisterWindowMessage(kUpdateFlagFileMessage), 0, 0);
        uitest::ProcessMessages();
        EXPECT_EQ(messages.texts, std::vector<std::string>{MissingDiscMessage(1).GetString()});
        if (!damagedPair) {
            EXPECT_EQ(browser->GetTotal(), 0);
            EXPECT_TRUE(ShownTitles(*browser).empty());
            EXPECT_FALSE(browser->IsFindListShown());
        }

        std::filesystem::rename(folder.File("VTDS400.away"), folder.File("VTDS400"));
        messages.texts.clear();
        EXPECT_EQ(EndProgram(run, frame), 0);
    }
}

// Pictures the browser shows from the data file it holds open, clicked
// once their disc was taken away: each opens in the media window without
// its picture, and the disc's absence is said once for all of them.
TEST_F(BrowserAppTest, PicturesOpenedWithTheirDiscGoneSayTheOneDiscMessage)
{
    const std::string discOne = folder.File("VTDS400/info_dat/");
    std::filesystem::create_directories(discOne);
    std::filesystem::copy(SampleDiscOne(), discOne, std::filesystem::copy_options::recursive);
    folder.Write(ProgramNameOfThisProcess("vt97browser") + ".ini", SampleProgramSettings(discOne));
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    CZozuZavadavMainWin* browser = OpenBrowser(frame);
    ASSERT_NE(browser, nullptr);
    ChooseContent(*browser, 2);
    ASSERT_EQ(browser->GetContentLetter(), 'P');
    messages.texts.clear();
    std::filesystem::rename(folder.File("VTDS400"), folder.File("VTDS400.away"));

    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kRandomId, 0);
    std::vector<std::unique_ptr<CReference>> pictures;
    for (CThumbnail* thumbnail : browser->GetThumbnails())
        pictures.push_back(thumbnail->CloneReference());
    ASSERT_GE(pictures.size(), 2u);
    // Each opens without its picture: a picture window left empty, or, for
    // an item whose container cannot be read either, no picture window.
    // The picks are distinct: at least one of them reads its container.
    std::size_t withWindow = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        frame->SendMessage(WM_COMMAND, ID_TB_ZOZUZAVADAV, 0);
        PostOwnedMessage<VTM_THUMBCLICK>(browser, 0, std::move(pictures[i]));
        const auto media = [frame] { return dynamic_cast<CMediaResourceMainWin*>(frame->GetCurrentMainWindow()); };
        // The item is shown once its window has read it; on a loaded
        // machine that can take a while.
        uitest::RunFor(3000, [&] { return media() && media()->GetPictureWindow(); });
        ASSERT_NE(media(), nullptr) << i;
        if (const CGrfPictureWin* picture = media()->GetPictureWindow()) {
            ++withWindow;
            EXPECT_FALSE(picture->HasPicture()) << i;
        }
    }
    EXPECT_GE(withWindow, 1u);
    EXPECT_EQ(messages.texts, std::vector<std::string>{MissingDiscMessage(1).GetString()});

    std::filesystem::rename(folder.File("VTDS400.away"), folder.File("VTDS400"));
    messages.texts.clear();
    EXPECT_EQ(EndProgram(app, frame), 0);
}

} // namespace
