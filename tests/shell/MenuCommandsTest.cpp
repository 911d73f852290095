// The frame's menu on the offscreen platform: the enabling rules as the
// open menu shows them, Copy, Find, the highlight requests, Preferences
// with its second location, the Sticky Notes list and the notepad.

#include "platform/system/SystemHooks.h"
#include "platform/system/TextEditorLauncher.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/rules/ProfileKeys.h"
#include "shell/ccredit.h"
#include "shell/chistdlg.h"
#include "shell/cstklist.h"
#include "shell/cvtprefw.h"

#include "FrameTestSupport.h"
#include "ShellTestSupport.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kEditMenu = 1;
constexpr int kToolsMenu = 2;
constexpr int kOnlineMenu = 3;

class MenuCommandsTest : public FrameTest {
protected:
    uitest::MenuItemView Item(int menu, UINT id)
    {
        uitest::OpenMenuBarPopup(frame->m_hWnd, menu);
        return uitest::MenuBarItem(frame->m_hWnd, id);
    }
    // Opens the item's menu, as the user does, and chooses the item.
    bool Choose(int menu, UINT id)
    {
        uitest::OpenMenuBarPopup(frame->m_hWnd, menu);
        return uitest::ChooseMenuBarItem(frame->m_hWnd, id);
    }
    static void PutOnClipboard(const char* text)
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
        std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
        GlobalUnlock(block);
        SetClipboardData(CF_TEXT, block);
        CloseClipboard();
    }
    static std::string ClipboardText()
    {
        if (!OpenClipboard(nullptr))
            return "(not open)";
        std::string text;
        if (HANDLE block = GetClipboardData(CF_TEXT)) {
            text = static_cast<const char*>(GlobalLock(block));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return text;
    }
};

} // namespace

TEST_F(MenuCommandsTest, PreferencesFollowTheLockedKey)
{
    MakeFrame();
    const std::pair<const char*, bool> cases[] = {{nullptr, true}, {"y", false}, {"Y", false}, {"n", true}};
    for (const auto& [locked, enabled] : cases) {
        profile.Set(kPreferencesSection, kLockedKey, locked);
        const uitest::MenuItemView item = Item(kEditMenu, ID_EDIT_PREFERENCES);
        ASSERT_TRUE(item.found);
        EXPECT_EQ(item.enabled, enabled) << (locked ? locked : "(none)");
    }
}

TEST_F(MenuCommandsTest, CopyTakesTheArticleSelection)
{
    MakeFrame();
    PutOnClipboard("before");
    EXPECT_FALSE(Item(kEditMenu, ID_EDIT_COPY).enabled);
    frame->SetArticleCopy(1);
    article.selection = CString("aardvark");
    EXPECT_TRUE(Item(kEditMenu, ID_EDIT_COPY).enabled);
    EXPECT_TRUE(Choose(kEditMenu, ID_EDIT_COPY));
    EXPECT_EQ(ClipboardText(), "aardvark");

    // Nothing selected any more: the clipboard keeps its text and Copy turns off.
    PutOnClipboard("before");
    article.selection.reset();
    frame->OnCopy();
    EXPECT_EQ(ClipboardText(), "before");
    EXPECT_EQ(frame->GetArticleCopy(), 0);
    EXPECT_FALSE(Item(kEditMenu, ID_EDIT_COPY).enabled);
    article.selection = CString("");
    frame->SetArticleCopy(1);
    frame->OnCopy();
    EXPECT_EQ(ClipboardText(), "before");

    // Another window answers for itself: the stand-in copies nothing.
    frame->ActivateMainWindow(IDW_ATLAS, FALSE);
    frame->SetArticleCopy(1);
    EXPECT_FALSE(Item(kEditMenu, ID_EDIT_COPY).enabled);
}

// The Edit menu's commands have their usual keys, shown in the menu; a
// copy key in a text control copies that control's own selection.
TEST_F(MenuCommandsTest, EditCommandsAnswerTheirKeys)
{
    MakeFrame();
    EXPECT_EQ(Item(kEditMenu, ID_EDIT_COPY).text, CString("&Copy\tCtrl+C"));
    EXPECT_EQ(Item(kEditMenu, ID_EDIT_FIND).text, CString("&Find\tCtrl+F"));
    EXPECT_EQ(Item(kEditMenu, ID_EDIT_FIND_NEXT).text, CString("Find &Next\tF3"));

    frame->GetArticleWindow()->SetFocus();
    PutOnClipboard("before");
    frame->SetArticleCopy(1);
    article.selection = CString("aardvark");
    uitest::PressKey('C', MK_CONTROL);
    uitest::ProcessMessages();
    EXPECT_EQ(ClipboardText(), "aardvark");
    PutOnClipboard("before");
    uitest::PressKey(VK_INSERT, MK_CONTROL);
    uitest::ProcessMessages();
    EXPECT_EQ(ClipboardText(), "aardvark");

    uitest::PressKey(VK_F3);
    uitest::ProcessMessages();
    EXPECT_EQ(CountArticleMessages(VTM_FINDNEXT), 1);
    uitest::PressKey('F', MK_CONTROL);
    uitest::ProcessMessages();
    EXPECT_TRUE(Visible(frame->GetSearchTab()));

    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), frame->GetArticleWindow(), 1));
    edit.SetWindowText("zebra");
    edit.SetFocus();
    edit.SetSel(0, -1);
    uitest::PressKey('C', MK_CONTROL);
    uitest::ProcessMessages();
    EXPECT_EQ(ClipboardText(), "zebra");
}

TEST_F(MenuCommandsTest, FindSwitchesTheSearchTabToWordSearchOnce)
{
    MakeFrame();
    CSearchTabWinBase* tab = frame->GetSearchTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->m_nSearchMode, CSearchTabWinBase::TopicSearch);
    ASSERT_TRUE(Choose(kEditMenu, ID_EDIT_FIND));
    EXPECT_EQ(tab->m_nSearchMode, CSearchTabWinBase::WordSearch);
    EXPECT_EQ(searchTab.cleared, 1);
    EXPECT_EQ(CountArticleMessages(VTM_TABOPENED), 1);
    EXPECT_TRUE(Visible(tab));
    EXPECT_TRUE(frame->GetToolbar()->IsTabButtonChecked(1));

    ASSERT_TRUE(Choose(kEditMenu, ID_EDIT_FIND));
    EXPECT_EQ(tab->m_nSearchMode, CSearchTabWinBase::WordSearch);
    EXPECT_EQ(searchTab.toggled, 1);
    EXPECT_EQ(CountArticleMessages(VTM_TABOPENED), 1);

    // Over another window Find opens the tab as the Search button does.
    frame->ActivateMainWindow(IDW_ATLAS, FALSE);
    tab->m_nSearchMode = CSearchTabWinBase::TopicSearch;
    ASSERT_TRUE(Choose(kEditMenu, ID_EDIT_FIND));
    EXPECT_EQ(tab->m_nSearchMode, CSearchTabWinBase::TopicSearch);
    EXPECT_EQ(tab->GetParent(), frame->GetAtlasWindow());
}

TEST_F(MenuCommandsTest, WordsAndTextHandedToTheTabsBringThemForward)
{
    MakeFrame();
    CDictionaryTabWinBase* dictionary = frame->GetDictionaryTab();
    CSearchTabWinBase* search = frame->GetSearchTab();
    ASSERT_TRUE(dictionary && search);
    dictionary->LookUpWord("");
    EXPECT_FALSE(Visible(dictionary)) << "an empty word is not looked up";
    dictionary->LookUpWord("Alps");
    EXPECT_TRUE(Visible(dictionary));
    EXPECT_STREQ(dictionary->GetPendingWord(), "Alps");
    EXPECT_TRUE(dictionary->IsDictionaryWindow(dictionary->GetSafeHwnd()));
    EXPECT_FALSE(dictionary->IsDictionaryWindow(search->GetSafeHwnd()));

    search->SetSearchText(std::make_unique<CString>("Rome"));
    EXPECT_TRUE(Visible(search));
    EXPECT_FALSE(Visible(dictionary)) << "one tab at a time";
    EXPECT_STREQ(search->GetPendingText(), "Rome");
    EXPECT_TRUE(search->IsSearchControl(search->GetSafeHwnd()));
    EXPECT_FALSE(search->IsSearchControl(frame->GetSafeHwnd()));
}

TEST_F(MenuCommandsTest, HighlightAndFindNextRequestsGoToTheArticleWindow)
{
    MakeFrame();
    EXPECT_FALSE(Item(kToolsMenu, ID_TOOLS_CLEAR_ARTICLE_MARKS).enabled);
    article.highlights = TRUE;
    EXPECT_TRUE(Item(kToolsMenu, ID_TOOLS_CLEAR_ARTICLE_MARKS).enabled);
    Choose(kToolsMenu, ID_TOOLS_CLEAR_ARTICLE_MARKS);
    Choose(kToolsMenu, ID_TOOLS_CLEAR_ALL_MARKS);
    Choose(kEditMenu, ID_EDIT_FIND_NEXT);
    EXPECT_EQ(CountArticleMessages(VTM_CLEARARTICLEMARKS), 1);
    EXPECT_EQ(CountArticleMessages(VTM_CLEARALLMARKS), 1);
    EXPECT_EQ(CountArticleMessages(VTM_FINDNEXT), 1);
    // Without the online system both online commands are off.
    EXPECT_FALSE(Item(kOnlineMenu, ID_ONLINE_CONNECT).enabled);
    EXPECT_FALSE(Item(kOnlineMenu, ID_ONLINE_DISCONNECT).enabled);
}

TEST_F(MenuCommandsTest, AFailedNewDriveKeepsTheDiscPathsThatWorked)
{
    volumes.AddOptical("/dev/sr2", "", "");
    profile.Set(kPreferencesSection, kCD1Key, "/dev/sr0");
    profile.Set(kPreferencesSection, kCD2Key, "/dev/sr1");
    ASSERT_TRUE(locator.LocateDataAndCDs());
    MakeFrame();
    const CString disc1 = locator.GetCDPath(1);
    const CString disc2 = locator.GetCDPath(2);

    // Disc 1 moves to the third drive and disc 2 leaves its drive. The user
    // names the third drive for disc 1: disc 1 is found there, disc 2 is
    // not; the old drive, written back, finds nothing either.
    volumes.Insert("/dev/sr0", "", "");
    volumes.Insert("/dev/sr1", "", "");
    volumes.Insert("/dev/sr2", "/media/third/", "VTDS400");
    CString chosen = "/media/third/";
    uitest::SetModalDialogHandler([&chosen](CDialog& dialog) {
        auto* list = static_cast<CComboBox*>(dialog.GetDlgItem(CPreferencesDlg::kDrive1List));
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->SelectString(-1, chosen), 0);
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    frame->OnPreferences();
    EXPECT_GE(prompts.asked.size(), 2u); // both searches asked for a disc
    EXPECT_EQ(profile.Get(kPreferencesSection, kCD1Key), "/dev/sr0");
    EXPECT_EQ(locator.GetCDPath(1), disc1);
    EXPECT_EQ(locator.GetCDPath(2), disc2);

    // A new drive that holds its disc is kept.
    volumes.Insert("/dev/sr1", "/media/VTD2400/", "VTD2400");
    frame->OnPreferences();
    EXPECT_EQ(profile.Get(kPreferencesSection, kCD1Key), "/media/third/");
    EXPECT_EQ(locator.GetCDPath(1), "/media/third/info_dat/");
}

// Every label of the printing and multimedia groups stands inside its group
// box: left of the boxes (x = 10) the dialog stays white.
TEST_F(MenuCommandsTest, PreferencesLabelsStayInsideTheirGroups)
{
    MakeFrame();
    int outside = -1;
    uitest::SetModalDialogHandler([&outside](CDialog& dialog) {
        dialog.UpdateWindow();
        outside = 0;
        for (int y = 250; y < 342; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (uitest::ClientPixel(dialog.m_hWnd, x, y) != RGB(255, 255, 255))
                    ++outside;
            }
        }
        dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    frame->OnPreferences();
    EXPECT_EQ(outside, 0);
}

// The letter a menu text underlines ("&" before it; "&&" is an ampersand),
// upper case; 0 when it underlines none.
char Mnemonic(const CString& text)
{
    for (int i = 0; i + 1 < text.GetLength() && text[i] != '\t'; ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        ++i;
    }
    return 0;
}

// The menu bar and each of its menus: every item underlines a letter, and
// no two items of one menu the same, so that Alt, a menu's letter and an
// item's letter always choose that item.
TEST_F(MenuCommandsTest, EveryItemOfEachMenuHasALetterOfItsOwn)
{
    MakeFrame();
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    std::vector<std::pair<CString, const CMenu*>> menus = {{"the menu bar", bar}};
    for (int i = 0; i < bar->GetMenuItemCount(); ++i) {
        CString title;
        bar->GetMenuString(static_cast<UINT>(i), title, MF_BYPOSITION);
        ASSERT_NE(bar->GetSubMenu(i), nullptr) << title;
        menus.emplace_back(title, bar->GetSubMenu(i));
    }
    ASSERT_EQ(menus.size(), 6u) << "File, Edit, Tools, Online and Help";
    for (const auto& [title, menu] : menus) {
        SCOPED_TRACE(title.str());
        std::map<char, CString> taken;
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            if (menu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR)
                continue;
            CString text;
            menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            const char letter = Mnemonic(text);
            EXPECT_NE(letter, 0) << "\"" << text.str() << "\" underlines no letter";
            if (letter == 0)
                continue;
            const auto [first, added] = taken.emplace(letter, text);
            EXPECT_TRUE(added) << "\"" << text.str() << "\" and \"" << first->second.str() << "\" share " << letter;
        }
    }
}

// Every menu of the frame opens by Alt and its letter (or Alt on its own and
// the letter) and carries out the item whose letter is pressed next.
TEST_F(MenuCommandsTest, TheMenusOpenAndChooseByTheirUnderlinedLetters)
{
    MakeFrame();
    struct Case {
        const char* name;
        bool altAlone;
        UINT menu, item;
        std::function<bool(CDialog&)> isTheDialog;
    };
    const Case cases[] = {
        {"Edit, Preferences", false, 'E', 'R', [](CDialog& d) { return dynamic_cast<CPreferencesDlg*>(&d) != nullptr; }},
        {"Tools, Sticky List", false, 'T', 'S', [](CDialog& d) { return dynamic_cast<CStickyListDlg*>(&d) != nullptr; }},
        {"Tools, History", false, 'T', 'H', [](CDialog& d) { return dynamic_cast<CHistoryDlg*>(&d) != nullptr; }},
        {"Help, About", false, 'H', 'A', [](CDialog& d) { return dynamic_cast<CCreditsDlg*>(&d) != nullptr; }},
        {"Alt alone, Tools, History", true, 'T', 'H', [](CDialog& d) { return dynamic_cast<CHistoryDlg*>(&d) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The desktop gives the frame the keyboard back when a dialog closes.
        frame->SetFocus();
        int shown = 0;
        uitest::SetModalDialogHandler([&](CDialog& dialog) {
            shown += c.isTheDialog(dialog) ? 1 : 100;
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        if (c.altAlone) {
            uitest::PressKey(VK_MENU);
            uitest::PressKey(c.menu);
        } else {
            uitest::PressKey(c.menu, uitest::ALT_KEY);
        }
        uitest::PressKey(c.item);
        uitest::ProcessMessages();
        EXPECT_EQ(shown, 1);
    }
    uitest::SetModalDialogHandler(nullptr);
    // File, Exit ends the frame.
    frame->SetFocus();
    const HWND window = frame->m_hWnd;
    uitest::PressKey('F', uitest::ALT_KEY);
    uitest::PressKey('E');
    uitest::ProcessMessages();
    EXPECT_FALSE(IsWindow(window));
    if (!IsWindow(window))
        frame = nullptr; // it deleted itself
}

// The frame's own Sticky Notes list: no registration is needed for it.
TEST_F(MenuCommandsTest, StickyNotesOfTheToolsMenuOpensTheList)
{
    MakeFrame();
    bool listed = false;
    uitest::SetModalDialogHandler([&listed](CDialog& dialog) {
        listed = dynamic_cast<CStickyListDlg*>(&dialog) != nullptr;
        dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(Choose(kToolsMenu, ID_TOOLS_STICKY_LIST));
    EXPECT_TRUE(listed);
}

TEST_F(MenuCommandsTest, NotepadIsRaisedWhileItRuns)
{
    // An editor on the search path, and a desktop whose starts and raises are recorded.
    const std::string bin = folder.Path() + "/bin";
    const std::string editor = bin + "/" + TextEditorLauncher::UsualEditors().front();
    folder.Write("bin/" + TextEditorLauncher::UsualEditors().front(), "#!/bin/sh\n");
    ::chmod(editor.c_str(), 0755);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", bin.c_str(), 1);
    std::vector<std::string> log;
    ProcessId next = 0;
    SystemHooks hooks;
    hooks.startEditor = [&](const CString& program, const std::vector<CString>&) {
        log.push_back("start " + program.str());
        return next;
    };
    hooks.raiseEditor = [&](ProcessId) {
        log.push_back("raise");
        return true;
    };
    ScopedSystemHooks scoped(hooks);
    MakeFrame();
    ::setenv("PATH", savedPath.c_str(), 1);

    // An editor that has ended already is started again at the next press.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    next = ended;
    Choose(kToolsMenu, ID_TOOLS_NOTEPAD);
    frame->OnNotePad();
    EXPECT_EQ(log, (std::vector<std::string>{"start " + editor, "start " + editor}));

    // One that still runs is brought to the front instead.
    log.clear();
    next = ::getpid();
    Choose(kToolsMenu, ID_TOOLS_NOTEPAD);
    Choose(kToolsMenu, ID_TOOLS_NOTEPAD);
    EXPECT_EQ(log, (std::vector<std::string>{"start " + editor, "raise"}));
}

TEST_F(MenuCommandsTest, NotepadSaysWhichEditorsItLooksForWhenNoneIsInstalled)
{
    // A search path that holds no editor: the user is told so, with the names
    // looked for, instead of the command doing nothing.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.Path() + "/empty").c_str(), 1);
    MakeFrame();
    ::setenv("PATH", savedPath.c_str(), 1);
    MessageRecorder messages;
    EXPECT_TRUE(Choose(kToolsMenu, ID_TOOLS_NOTEPAD));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("No text editor was found."), std::string::npos) << messages.texts[0];
    for (const std::string& editor : TextEditorLauncher::UsualEditors())
        EXPECT_NE(messages.texts[0].find(editor), std::string::npos) << editor;
}
