#pragma once
// A frame on the offscreen platform for the tests of the toolbar, the menu
// and the dialogs: the palettes, two discs in two drives, an article window
// that records what it is sent and answers the menu's questions, and a
// search tab that records how it is switched.

#include "content/ContentServices.h"
#include "platform/ui/CDialog.h"
#include "platform/testseam/TestSeam.h"
#include "shell/AppPalettes.h"
#include "shell/ArticleWindowQueries.h"
#include "shell/CBaseWindow.h"
#include "shell/CPalMnWn.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "shell/TabWindowBases.h"
#include "toolkit/ToolkitServices.h"

#include "ShellTestSupport.h"
#include "support/ProgramPalettes.h"

#include <optional>

// The program and disc 1 folders the credits pages are looked for in.
class FrameTestContent : public CContentServices {
public:
    // Disc 1 also has an empty path until a test sets one.
    CString GetCDPath(int disc) override { return disc == 1 ? discOne : CString(); }
    CString GetAppDir() override { return program; }
    CString program;
    CString discOne;
};

struct ArticleWindowRecord {
    std::vector<std::pair<UINT, LPARAM>> messages; // private messages received
    // Unset makes the window answer with a null pointer; an empty string set here is still
    // returned as an object.
    std::optional<CString> selection;
    BOOL highlights = FALSE;
    int shownEntries = 0;   // 0x407 entries received
    CString lastEntryTitle;
};

class RecordingArticleWin : public CVTMainWin, public CArticleWindowQueries {
public:
    explicit RecordingArticleWin(ArticleWindowRecord& record) : m_record(record) {}
    // Destroyed here, while the overrides and the record are still in reach; in a base destructor
    // the messages sent would bypass this class.
    ~RecordingArticleWin() override { DestroyWindow(); }
    void Print() override {}
    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override
    {
        return Create(nullptr, "Main Article Window", rect, parent, IDW_ARTICLE);
    }
    std::unique_ptr<CString> GetSelectedArticleText() override
    {
        return m_record.selection ? std::make_unique<CString>(*m_record.selection) : nullptr;
    }
    BOOL HasArticleHighlights() override { return m_record.highlights; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The title is copied at once, so the record does not depend on how long the entry lives.
        // A null entry still counts, with an empty title.
        if (message == VTM_SHOWHISTORY) {
            auto* entry = reinterpret_cast<CHistoryItem*>(lParam);
            ++m_record.shownEntries;
            m_record.lastEntryTitle = entry ? entry->GetTitle() : CString();
        }
        // Takes 0x400 up to 0x7FFE, so 0x407 is recorded and WM_CLOSE (0x10) is not. A pointer in
        // lParam is kept as a bare number and may be stale when a test reads it.
        if (message >= WM_USER && message < 0x7FFF)
            m_record.messages.emplace_back(message, lParam);
        return CVTMainWin::WindowProc(message, wParam, lParam);
    }

private:
    ArticleWindowRecord& m_record;
};

struct SearchTabRecord {
    int cleared = 0;
    int toggled = 0;
};

class RecordingSearchTab : public CSearchTabWinBase {
public:
    explicit RecordingSearchTab(SearchTabRecord& record) : m_record(record) {}
    void ClearSearchEntry() override { ++m_record.cleared; }
    void ToggleSearchMode() override
    {
        ++m_record.toggled;
        // The switch really happens as well as being counted, whereas clearing the entry is only
        // counted.
        CSearchTabWinBase::ToggleSearchMode();
    }

private:
    SearchTabRecord& m_record;
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterToolkitServices(&palettes);
        RegisterContentServices(&content);
        // The drives have to be there before the locator searches them.
        volumes.AddOptical("/dev/sr0", "/media/VTDS400/", "VTDS400");
        volumes.AddOptical("/dev/sr1", "/media/VTD2400/", "VTD2400");
        ASSERT_TRUE(locator.LocateDataAndCDs());
        // The factories capture the fixture, so they must be removed before it goes.
        TheShellRegistry().mainWindows[IDW_ARTICLE] = [this] {
            return std::make_unique<RecordingArticleWin>(article);
        };
        TheShellRegistry().searchTab = [this] { return std::make_unique<RecordingSearchTab>(searchTab); };
    }
    void TearDown() override
    {
        // The frame goes first, while the services and factories its windows may use are still
        // registered.
        if (frame && frame->m_hWnd)
            frame->DestroyWindow(); // the frame deletes itself
        uitest::SetModalDialogHandler(nullptr);
        uitest::ProcessMessages();
        // Leftover messages would otherwise reach the next test.
        uitest::DiscardPendingMessages();
        TheShellRegistry().mainWindows.clear();
        TheShellRegistry().searchTab = nullptr;
        RegisterContentServices(nullptr);
        RegisterToolkitServices(nullptr);
    }

    CBaseWindow* MakeFrame()
    {
        frame = new CBaseWindow(locator);
        // EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(frame->CreateFrame());
        frame->ShowWindow(SW_SHOW);
        uitest::ProcessMessages();
        return frame;
    }
    // The rectangle of a child in its parent's client coordinates.
    static CRect ChildRect(CWnd* child)
    {
        CRect rect;
        child->GetWindowRect(&rect);
        child->GetParent()->ScreenToClient(&rect);
        return rect;
    }
    // Looks at the window's own style only, so a tab counts as visible even under a hidden parent.
    static bool Visible(CWnd* window) { return window && window->m_hWnd && (window->GetStyle() & WS_VISIBLE); }
    static COLORREF Rgb(int r, int g, int b) { return RGB(r, g, b); }
    int CountArticleMessages(UINT message) const
    {
        int count = 0;
        for (const auto& [received, lParam] : article.messages)
            count += received == message ? 1 : 0;
        return count;
    }

    // Declaration order matters: the profile scope uses the folder, and the locator uses the
    // volumes and prompts.
    TempFolder folder;
    ProfileScope profile{folder};
    ProgramPalettes palettes;
    FrameTestContent content;
    FakeVolumes volumes;
    ScriptedPrompts prompts;
    CDiscLocator locator{volumes, prompts};
    ArticleWindowRecord article;
    SearchTabRecord searchTab;
    CBaseWindow* frame = nullptr;
};
