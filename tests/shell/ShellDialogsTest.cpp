// The Preferences, History and credits dialogs on the offscreen platform.

#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/SystemMetrics.h"
#include "shell/MiniArticleView.h"
#include "shell/rules/ProfileKeys.h"
#include "shell/ccredit.h"
#include "shell/chistdlg.h"
#include "shell/cvtprefw.h"
#include "toolkit/cradiobtn.h"

#include "FrameTestSupport.h"

namespace {

// A history entry with nothing but a title. It names the article window as its own, so reopening
// it shows up in the fixture's article counters.
class TitledEntry : public CHistoryItem {
public:
    explicit TitledEntry(const CString& title)
    {
        SetWindowId(IDW_ARTICLE);
        SetTitle(title);
    }
    // The copy is a whole TitledEntry, not a bare CHistoryItem, so it keeps its type, window and
    // title after the original is deleted.
    std::unique_ptr<CHistoryItem> Clone() const override { return std::make_unique<TitledEntry>(*this); }
};

// A credits page view that keeps the markup it was made with, standing for
// the media viewers' view that the program registers.
class RecordingPageView : public CWnd, public CMiniArticleView {
public:
    explicit RecordingPageView(const CString& text) : markup(text) {}
    // The window goes while the object is still a complete RecordingPageView, before its base
    // classes are taken down.
    ~RecordingPageView() override { DestroyWindow(); }
    BOOL CreateAt(CWnd* parent, POINT topLeft, int width, int height) override
    {
        // The view is created visible, so the hidden state that the credits test expects at first
        // has to come from the dialog.
        return Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(topLeft, CSize(width, height)), parent, 0);
    }
    void SetBackgroundColor(COLORREF colour) override { background = colour; }
    CWnd& GetViewWindow() override { return *this; }

    CString markup;
    COLORREF background = 0;
};

// Drives real dialogs through a handler that runs while DoModal is waiting. The handler has to be
// set before DoModal, and checks on the open dialog belong inside it.
class ShellDialogsTest : public FrameTest {
protected:
    // Presses a child through the screen, 3 pixels in from its corner, so the click takes the same
    // way as the user's. It is static so that handlers without a captured fixture can call it. A
    // missing child fails the test but ends only this helper, not the handler that called it.
    static void ClickChild(CDialog& dialog, UINT id)
    {
        CWnd* child = dialog.GetDlgItem(static_cast<int>(id));
        ASSERT_NE(child, nullptr) << id;
        uitest::Click(uitest::ToScreen(child->m_hWnd, {3, 3}));
    }
    static CString ComboText(CDialog& dialog, UINT id)
    {
        auto* list = static_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(id)));
        CString text;
        // GetCurSel is negative when nothing is selected; the result is then an empty text.
        if (list && list->GetCurSel() >= 0)
            list->GetLBText(list->GetCurSel(), text);
        return text;
    }
    bool HasPreference(const char* key) const
    {
        return AfxGetAppProfile().GetProfileString(kPreferencesSection, key, "\x01") != "\x01";
    }
};

} // namespace

TEST_F(ShellDialogsTest, PreferencesShowTheStoredValues)
{
    MakeFrame();
    // Stored in another letter case than the drive's own path. The list must still find it, and it
    // shows the drive's spelling, "/media/VTDS400/".
    profile.Set(kPreferencesSection, kCD1Key, "/MEDIA/vtds400/");
    profile.Set(kPreferencesSection, "SNL", "/home/notes");
    // Only the leading number reaches the page field, which shows "12".
    profile.Set(kPreferencesSection, "MP", "12 pages");
    profile.Set(kPreferencesSection, "LPL", "Y");
    profile.Set(kPreferencesSection, "UAML", "n");
    CPreferencesDlg dialog(frame, &volumes);
    uitest::SetModalDialogHandler([this](CDialog& shown) {
        CRect client;
        shown.GetWindowRect(&client);
        EXPECT_EQ(client.Size(), CSize(355, 380));
        auto* drive1 = static_cast<CComboBox*>(shown.GetDlgItem(CPreferencesDlg::kDrive1List));
        ASSERT_NE(drive1, nullptr);
        std::vector<std::string> items;
        for (int i = 0; i < drive1->GetCount(); ++i) {
            CString item;
            drive1->GetLBText(i, item);
            items.push_back(item.str());
        }
        // The inserted drives come first and the entry for any drive last. Nothing is stored for
        // disc 2, so its list falls back to that last entry.
        EXPECT_EQ(items, (std::vector<std::string>{"/media/VTD2400/", "/media/VTDS400/", kAnyDrive}));
        EXPECT_EQ(ComboText(shown, CPreferencesDlg::kDrive1List), "/media/VTDS400/");
        EXPECT_EQ(ComboText(shown, CPreferencesDlg::kDrive2List), kAnyDrive);
        CString text;
        shown.GetDlgItem(CPreferencesDlg::kStickyField)->GetWindowText(text);
        EXPECT_EQ(text, "/home/notes");
        shown.GetDlgItem(CPreferencesDlg::kPageField)->GetWindowText(text);
        EXPECT_EQ(text, "12");
        const auto checked = [&](UINT id) {
            return static_cast<CRadioButton*>(shown.GetDlgItem(static_cast<int>(id)))->GetChecked();
        };
        EXPECT_TRUE(checked(CPreferencesDlg::kAlternateSwitch)); // selected, whatever was stored
        EXPECT_TRUE(checked(CPreferencesDlg::kLimitSwitch));
        EXPECT_FALSE(checked(CPreferencesDlg::kGraphicsSwitch));
        EXPECT_EQ(ChildRect(shown.GetDlgItem(IDOK)), CRect(261, 351, 347, 370));
        EXPECT_EQ(ChildRect(shown.GetDlgItem(CPreferencesDlg::kTempField)), CRect(193, 136, 334, 152));
        ClickChild(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The switch shown differs from the stored "n", yet a cancelled dialog reports no change.
    EXPECT_EQ(dialog.GetChangeMask(), 0u);
    EXPECT_EQ(profile.Get(kPreferencesSection, "UAML"), "n"); // Cancel writes nothing
}

TEST_F(ShellDialogsTest, PreferencesShowAndTakeFoldersOfAnyScript)
{
    MakeFrame();
    // "José Müller/notes" and "李 中文" as the system names them.
    const std::string notes = "/home/Jos\xC3\xA9 M\xC3\xBCller/notes";
    // These letters have no one-byte form, so the path survives only if the field keeps it as path
    // text and not just as the letters it displays.
    const std::string moved = "/home/\xE6\x9D\x8E \xE4\xB8\xAD\xE6\x96\x87/notes";
    profile.Set(kPreferencesSection, "SNL", notes.c_str());
    CPreferencesDlg dialog(frame, &volumes);
    uitest::SetModalDialogHandler([&](CDialog& shown) {
        auto* field = dynamic_cast<CEdit*>(shown.GetDlgItem(CPreferencesDlg::kStickyField));
        ASSERT_NE(field, nullptr);
        CString text;
        field->GetWindowText(text);
        // The window text has one byte for each letter, so the stored pair C3 A9 reads as E9.
        // GetPathText must still give back the stored bytes, or pressing OK could rename the
        // folder.
        EXPECT_EQ(text, "/home/Jos\xE9 M\xFCller/notes") << "shown in its own letters";
        EXPECT_EQ(field->GetPathText(), CString(notes));
        field->SetPathText(moved.c_str());
        field->SetModify(TRUE); // as after the user's typing
        ClickChild(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(profile.Get(kPreferencesSection, "SNL"), moved);
}

TEST_F(ShellDialogsTest, PreferencesOkWritesAndTellsTheFrame)
{
    MakeFrame();
    CPreferencesDlg dialog(frame, &volumes);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        // Pressing the selected switch again leaves it selected.
        ClickChild(shown, CPreferencesDlg::kAlternateSwitch);
        ClickChild(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The switch is shown selected whatever the profile holds, so OK alone counts it as a change
    // and stores "y". No other preference may be marked.
    EXPECT_EQ(dialog.GetChangeMask(), PREF_UAML);
    EXPECT_EQ(profile.Get(kPreferencesSection, "UAML"), "y");
    // Runs the queue first, so that a notice still waiting in it is counted.
    uitest::ProcessMessages();
    EXPECT_EQ(CountArticleMessages(VTM_PREFSCHANGED), 1); // 0x41F through the frame
}

TEST_F(ShellDialogsTest, PreferencesCloseAreaEndsLikeOk)
{
    MakeFrame();
    CPreferencesDlg dialog(frame, &volumes);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        auto* list = static_cast<CComboBox*>(shown.GetDlgItem(CPreferencesDlg::kDrive2List));
        list->SelectString(-1, "/media/VTD2400/");
        // This point lies in the close area. The later press at x = 30 on the same height lies
        // outside it.
        uitest::Click(uitest::ToScreen(shown.m_hWnd, {12, 10}));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The mask joins one bit for each changed preference: the drive picked here and the switch
    // that OK always stores.
    EXPECT_EQ(dialog.GetChangeMask(), PREF_UAML | PREF_CD2);
    EXPECT_EQ(profile.Get(kPreferencesSection, kCD2Key), "/media/VTD2400/");
    char drive[64] = {};
    // A text preference is copied into the caller's buffer, whose size goes along. A switch is the
    // return value itself, so it needs no buffer.
    EXPECT_EQ(dialog.GetPreference(PREF_CD2, drive, sizeof drive), 1);
    EXPECT_STREQ(drive, "/media/VTD2400/");
    EXPECT_EQ(dialog.GetPreference(PREF_UAML, nullptr, 0), TRUE);

    // A press beside the close area does nothing.
    CPreferencesDlg again(frame, &volumes);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        uitest::Click(uitest::ToScreen(shown.m_hWnd, {30, 10}));
        EXPECT_TRUE(shown.IsWindowVisible());
    });
    EXPECT_EQ(again.DoModal(), IDCANCEL); // left open: the script cancels it
}

TEST_F(ShellDialogsTest, HistoryListsCopiesAndReopensOneEntry)
{
    MakeFrame();
    // Pushed oldest first, while the dialog lists the newest first. The empty title in the middle
    // brings out the "No Title!" line.
    for (const char* title : {"Aardvark", "", "Zebra"})
        frame->GetHistoryList()->Push(std::make_unique<TitledEntry>(title));
    CHistoryItem* newest = frame->GetHistoryList()->Peek();
    CHistoryDlg dialog(frame);
    uitest::SetModalDialogHandler([this](CDialog& shown) {
        auto& history = static_cast<CHistoryDlg&>(shown);
        CHistoryListWnd* list = history.GetList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 3);
        EXPECT_EQ(list->GetItemText(list->GetItemAt(0)), "Zebra");
        EXPECT_EQ(list->GetItemText(list->GetItemAt(1)), "No Title!");
        EXPECT_EQ(list->GetItemText(list->GetItemAt(2)), "Aardvark");
        // The dialog sits over the current main window.
        CRect main;
        frame->GetCurrentMainWindow()->GetWindowRect(&main);
        CRect placed;
        shown.GetWindowRect(&placed);
        // The dialog's corner lies a third of the way into the main window, less 99 across and 133
        // down. A window at 0, 0 of 600 by 450 would place it at 101, 17.
        EXPECT_EQ(placed.TopLeft(), CPoint(main.left + main.Width() / 3 - 99, main.top + main.Height() / 3 - 133));
        // Windows change the Go Back list while the dialog is up: every
        // entry it lists is deleted.
        for (int i = 0; i < 30; ++i)
            frame->GetHistoryList()->Push(std::make_unique<TitledEntry>("later"));
        // Chosen only after the pushes have deleted the originals, so the dialog must work from
        // copies of its own; a pointer into the Go Back list would be dangling by now.
        list->SetCurSel(0);
        ClickChild(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    uitest::ProcessMessages();
    EXPECT_EQ(article.shownEntries, 1);
    EXPECT_EQ(article.lastEntryTitle, "Zebra");
    // Compared by address only. The entry behind this pointer was deleted while the dialog was up,
    // so it must not be read.
    EXPECT_NE(frame->GetHistoryList()->Peek(), newest);
}

TEST_F(ShellDialogsTest, HistoryDoubleClickReopensOnceAndEmptyListJustCloses)
{
    MakeFrame();
    frame->GetHistoryList()->Push(std::make_unique<TitledEntry>("Atlas"));
    CHistoryDlg dialog(frame);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        CHistoryListWnd* list = static_cast<CHistoryDlg&>(shown).GetList();
        CRect line;
        // The rectangle is in the list's own coordinates, which is why the list's window, not the
        // dialog's, converts the point to the screen.
        list->GetItemRect(0, &line);
        uitest::DoubleClick(uitest::ToScreen(list->m_hWnd, {line.left + 10, line.top + 5}));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    uitest::ProcessMessages();
    // A double click also contains a single press, and OK reopens the selected entry too; the
    // entry must still be shown just once.
    EXPECT_EQ(article.shownEntries, 1);
    EXPECT_EQ(frame->GetHistoryList()->GetCount(), 1);

    // Empties the list; Pop gives nothing once no entry is left, which ends the loop.
    while (frame->GetHistoryList()->Pop()) {
    }
    CHistoryDlg empty(frame);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        EXPECT_EQ(static_cast<CHistoryDlg&>(shown).GetList()->GetCount(), 0);
        ClickChild(shown, IDOK);
    });
    EXPECT_EQ(empty.DoModal(), IDOK);
    uitest::ProcessMessages();
    // Still the one from the first dialog: OK on an empty list closes without reopening anything.
    EXPECT_EQ(article.shownEntries, 1);
}

TEST_F(ShellDialogsTest, CreditsGrowToShowAPageAndShrinkAgain)
{
    // The two copies differ in text, so the recorded markup tells which folder was read. The
    // acknowledgments exist only on the disc, so that page shows the disc folder is searched as
    // well.
    folder.Write("program/ve97crd.htm", "<B>program</B> credits");
    folder.Write("disc/ve97crd.htm", "<B>disc</B> credits");
    folder.Write("disc/ve97ack.htm", "thanks");
    content.program = (folder.Path() + "/program/").c_str();
    content.discOne = (folder.Path() + "/disc/").c_str();
    // The dialog gets its page views from this registered maker, so it has to be in place before
    // the dialog is shown.
    TheShellRegistry().miniArticleView = [](const CString& markup) {
        return std::make_unique<RecordingPageView>(markup);
    };
    CCreditsDlg dialog(nullptr);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        auto& credits = static_cast<CCreditsDlg&>(shown);
        ASSERT_NE(credits.GetCreditsView(), nullptr);
        ASSERT_NE(credits.GetAcknowledgmentsView(), nullptr);
        auto* page = dynamic_cast<RecordingPageView*>(credits.GetCreditsView());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->markup, "<B>program</B> credits"); // the program folder's copy
        EXPECT_EQ(page->background, PALETTERGB(255, 255, 255));
        CWnd& creditsWindow = credits.GetCreditsView()->GetViewWindow();
        CWnd& thanksWindow = credits.GetAcknowledgmentsView()->GetViewWindow();
        CWnd* ok = credits.GetButton(CCreditsDlg::kOkButton);
        EXPECT_FALSE(Visible(&creditsWindow));
        EXPECT_FALSE(Visible(ok));
        // Kept from before the box grows, to check that shrinking restores exactly this size.
        const CSize initial = credits.GetInitialSize();

        ClickChild(shown, CCreditsDlg::kCreditsButton);
        CRect window;
        shown.GetWindowRect(&window);
        EXPECT_TRUE(credits.IsExpanded());
        // The open box is 40 pixels shorter than the screen, 560 on a screen of 600 lines, and
        // only its height changes.
        EXPECT_EQ(window.Height(), GetSystemMetrics(SM_CYSCREEN) - 40);
        EXPECT_EQ(window.Width(), initial.cx);
        EXPECT_EQ(credits.GetPageName(), "Credits");
        EXPECT_TRUE(Visible(&creditsWindow));
        EXPECT_FALSE(Visible(&thanksWindow));
        EXPECT_TRUE(Visible(ok));
        EXPECT_EQ(ChildRect(&creditsWindow).TopLeft(), credits.GetPageRect().TopLeft());

        // Changing the page while the box is open swaps the views and leaves the box open.
        ClickChild(shown, CCreditsDlg::kAcknowledgmentsButton);
        EXPECT_TRUE(credits.IsExpanded());
        EXPECT_EQ(credits.GetPageName(), "Acknowledgments");
        EXPECT_FALSE(Visible(&creditsWindow));
        EXPECT_TRUE(Visible(&thanksWindow));

        // This button only folds the page away. The dialog stays up until the close button is
        // pressed, and that is what gives DoModal its IDOK.
        ClickChild(shown, CCreditsDlg::kOkButton);
        shown.GetWindowRect(&window);
        EXPECT_FALSE(credits.IsExpanded());
        EXPECT_EQ(window.Size(), initial);
        EXPECT_FALSE(Visible(&creditsWindow));
        EXPECT_FALSE(Visible(&thanksWindow));
        EXPECT_FALSE(Visible(ok));
        ClickChild(shown, CCreditsDlg::kCloseButton);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The registry outlives this test, so the maker is taken out again and later tests do not get
    // recording views.
    TheShellRegistry().miniArticleView = nullptr;
}

TEST_F(ShellDialogsTest, CreditsWithoutTheCreditsPageShowNoPages)
{
    // Only the acknowledgments are written. Without the credits page neither view is made, even
    // though this page could be read.
    folder.Write("disc/ve97ack.htm", "thanks");
    content.discOne = (folder.Path() + "/disc/").c_str();
    CCreditsDlg dialog(nullptr);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        auto& credits = static_cast<CCreditsDlg&>(shown);
        EXPECT_EQ(credits.GetCreditsView(), nullptr);
        EXPECT_EQ(credits.GetAcknowledgmentsView(), nullptr);
        ClickChild(shown, CCreditsDlg::kCreditsButton);
        EXPECT_TRUE(credits.IsExpanded()); // the box opens all the same
        ClickChild(shown, CCreditsDlg::kCloseButton);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
