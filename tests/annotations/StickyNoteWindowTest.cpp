/*
 * Drives the hidden manager window and its dialog by window messages, with OwnerWnd as the parent
 * that collects replies and a CStickyRecordSet as the store. The fixture hands the set to the
 * manager's code through SetServices. A typical test queries a topic, installs a handler that
 * presses the dialog's buttons, sends a display message and then looks at the set. Tests that
 * count replies call ProcessMessages first, so that posted messages have arrived.
 */
#include "annotationrules/AnnotationFixture.h"

#include "annotations/csnmnwn.h"
#include "annotationrules/csnrcst.h"
#include "content/cref.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/testseam/TestSeam.h"
#include "toolkit/CBitmapScrollEdit.h"
#include "toolkit/cdibbtn.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// The host window: records the manager's replies (freeing position arrays).
class OwnerWnd : public CWnd {
public:
    struct Reply {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    // The window goes while the derived part still exists, so messages sent during its destruction
    // still reach this WindowProc and a live replies vector.
    ~OwnerWnd() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // These two messages end here with 0; everything else takes the normal route through CWnd.
        if (message == WM_STICKY_NOTES_REPLY || message == WM_STICKY_ARTICLE_NOTE_GONE) {
            replies.push_back({message, wParam, lParam != 0 ? 1 : 0});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<Reply> replies;
};

class SetServices : public RecordingServices {
public:
    CStickyRecordSet* GetStickyRecordSet() override { return set; }
    // Borrowed from the fixture's unique_ptr, so it has to be changed whenever that pointer is.
    CStickyRecordSet* set = nullptr;
};

class StickyNoteWindowTest : public AnnotationFixture {
protected:
    void SetUp() override
    {
        AnnotationFixture::SetUp();
        // Copied after the base SetUp, so that both services objects work in the same folder.
        withSet.appDir = services.appDir;
        // Registered before the set is made, so that anything the set asks of the services while
        // it is being built comes to withSet.
        RegisterAnnotationServices(&withSet);
        set = std::make_unique<CStickyRecordSet>();
        withSet.set = set.get();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(100, 100, 700, 500), nullptr, 0));
    }
    void TearDown() override
    {
        // The handler goes first: its lambda may hold references to locals of a test body that has
        // already ended.
        uitest::SetModalDialogHandler(nullptr);
        owner.DestroyWindow();
        // What is still queued is handled or dropped here, while the set is alive; freeing the set
        // earlier could leave a late message working on a dead one.
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
        set.reset();
        AnnotationFixture::TearDown();
    }
    // Builds the message a control sends its parent: id in the low word, notification code in the
    // high word, control handle in lParam. It is sent, not posted, so the dialog has reacted by
    // the time the next check runs.
    static void Command(CDialog& dialog, UINT id, WORD code)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), code),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(static_cast<int>(id))->GetSafeHwnd()));
    }

    // Members are destroyed in reverse order: the owner window, then the set, then these services,
    // which therefore outlive the set.
    SetServices withSet;
    std::unique_ptr<CStickyRecordSet> set;
    OwnerWnd owner;
};

TEST_F(StickyNoteWindowTest, TheHiddenManagerAnswersItsCreation)
{
    CStickyNoteManagerWin manager;
    ASSERT_TRUE(manager.Create(&owner));
    EXPECT_FALSE(manager.IsWindowVisible());
    EXPECT_EQ(manager.GetDlgCtrlID(), static_cast<int>(IDC_STICKY_MANAGER));
    CString name;
    manager.GetWindowText(name);
    EXPECT_STREQ(name, "Sticky Note");
    CRect rect;
    manager.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 201);
    EXPECT_EQ(rect.Height(), 151);
    uitest::ProcessMessages();
    // Creation alone brings one reply, with a count of 0. Tests that count replies have to allow
    // for it.
    ASSERT_EQ(owner.replies.size(), 1u);
    EXPECT_EQ(owner.replies[0].message, WM_STICKY_NOTES_REPLY);
    EXPECT_EQ(owner.replies[0].wParam, 0u);
}

TEST_F(StickyNoteWindowTest, TheDialogPlacesANoteTypedIntoIt)
{
    CStickyNoteManagerWin manager;
    ASSERT_TRUE(manager.Create(&owner));
    manager.QueryReferenceNote("Alps", CReference());
    bool ran = false;
    // The handler runs inside the SendMessage below, so it can use this test's locals. The ran
    // flag catches the case where no dialog opens, which would otherwise skip these checks
    // silently.
    uitest::SetModalDialogHandler([&](CDialog& dialog) {
        ran = true;
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_STREQ(caption, "Sticky Note") << "the desktop lists the window by its text";
        CString title;
        dialog.GetDlgItemText(IDC_STICKY_TITLE, title);
        EXPECT_STREQ(title, "Alps");
        EXPECT_FALSE(dialog.GetDlgItem(IDC_STICKY_NOTE_LIST)->IsWindowVisible());
        EXPECT_NE(dynamic_cast<CStickyNoteEdit*>(dialog.GetDlgItem(IDC_STICKY_TEXT)), nullptr);
        for (UINT id : {IDC_STICKY_DELETE, IDC_STICKY_PLACE, IDC_STICKY_LIST, IDC_STICKY_CANCEL}) {
            auto* button = dynamic_cast<CDibButton*>(dialog.GetDlgItem(static_cast<int>(id)));
            // A failure here leaves only the lambda, before the note is typed and placed; the test
            // body then goes on.
            ASSERT_NE(button, nullptr) << id;
            EXPECT_NE(button->GetStateBitmap(kButtonNormal), nullptr) << id;
            EXPECT_NE(button->GetStateBitmap(kButtonPressed), nullptr) << id;
        }
        dialog.GetDlgItem(IDC_STICKY_TITLE)->SetWindowText("Mountains");
        dialog.GetDlgItem(IDC_STICKY_TEXT)->SetWindowText("high");
        Command(dialog, IDC_STICKY_PLACE, BN_CLICKED);
    });
    // No position goes with this message, as lParam is 0; the restart test passes raw bytes there.
    manager.SendMessage(WM_STICKY_DISPLAY_NOTE, static_cast<WPARAM>(-1), 0);
    EXPECT_TRUE(ran);
    ASSERT_EQ(set->GetSize(), 1);
    EXPECT_STREQ(set->GetNote(0)->GetTitle(), "Mountains");
    EXPECT_STREQ(set->GetNote(0)->GetText(), "high");
    EXPECT_TRUE(set->GetNote(0)->IsStored());
    uitest::ProcessMessages();
    // The reply to the creation is the first of the three; the last one counts the note just
    // placed.
    ASSERT_EQ(owner.replies.size(), 3u);
    EXPECT_EQ(owner.replies[2].wParam, 1u);
}

// 0x983 posts the position on as 0x982: the note is placed where the
// sender said, though the sender's bytes are gone by then.
TEST_F(StickyNoteWindowTest, ARedisplayedNoteKeepsThePositionItWasSent)
{
    CStickyNoteManagerWin manager;
    ASSERT_TRUE(manager.Create(&owner));
    manager.GetManager().QueryNoteAtPosition("Alps", 77, CStickyPosition());
    uitest::SetModalDialogHandler([](CDialog& dialog) { Command(dialog, IDC_STICKY_PLACE, BN_CLICKED); });
    {
        BYTE raw[kStickyRawPositionSize];
        CStickyPosition(4, 2, 1, 321).WriteRaw(raw);
        manager.SendMessage(WM_STICKY_REDISPLAY_NOTE, 0, reinterpret_cast<LPARAM>(raw));
        // Had the manager kept the pointer instead of copying during SendMessage, the placed note
        // would be built from 0xEE bytes and not from 4, 2 and 321.
        std::fill(std::begin(raw), std::end(raw), BYTE{0xEE});
    }
    EXPECT_EQ(set->GetSize(), 0) << "posted, not yet handled";
    uitest::ProcessMessages();
    ASSERT_EQ(set->GetSize(), 1);
    const CStickyPosition& placed = set->GetNote(0)->GetPosition();
    EXPECT_EQ(placed.GetElement(), 4);
    EXPECT_EQ(placed.GetSubElement(), 2);
    EXPECT_EQ(placed.GetTextOffset(), 321);
}

TEST_F(StickyNoteWindowTest, ListModeDeletesTheChosenNote)
{
    // The notes go in as b, then a. The handler selects nothing in the list itself, and a is the
    // one deleted, so the list's starting choice is not simply the note added first.
    for (const char* title : {"b", "a"}) {
        auto* note = new CStickyNote;
        note->SetTitle(title);
        note->SetTopic(5);
        note->SetStored(TRUE);
        set->Add(note);
    }
    CStickyNoteManagerWin manager;
    ASSERT_TRUE(manager.Create(&owner));
    // The title x matches neither note; topic 5 is what the query has in common with them.
    manager.GetManager().QueryReferenceNote("x", 5);
    uitest::SetModalDialogHandler([&](CDialog& dialog) {
        Command(dialog, IDC_STICKY_LIST, BN_CLICKED);
        EXPECT_TRUE(dialog.GetDlgItem(IDC_STICKY_NOTE_LIST)->IsWindowVisible());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_STICKY_TITLE)->IsWindowVisible());
        // Place is disabled in list mode, while Delete still works on the chosen note.
        EXPECT_FALSE(dialog.GetDlgItem(IDC_STICKY_PLACE)->IsWindowEnabled());
        Command(dialog, IDC_STICKY_DELETE, BN_CLICKED);
    });
    manager.SendMessage(WM_STICKY_DISPLAY_NOTE, 0xFFFF, 0);
    ASSERT_EQ(set->GetSize(), 1);
    EXPECT_STREQ(set->GetNote(0)->GetTitle(), "b");
}

TEST_F(StickyNoteWindowTest, ANotePlacedInTheDialogSurvivesARestart)
{
    constexpr DWORD kTopic = 123456;
    const CStickyPosition position(4, 0, 1, 321);
    {
        // The inner scope destroys this manager before the set it works on is freed below.
        CStickyNoteManagerWin manager;
        ASSERT_TRUE(manager.Create(&owner));
        manager.GetManager().QueryNoteAtPosition("Alps", kTopic, position);
        uitest::SetModalDialogHandler([](CDialog& dialog) {
            dialog.GetDlgItem(IDC_STICKY_TITLE)->SetWindowText("Mountains");
            dialog.GetDlgItem(IDC_STICKY_TEXT)->SetWindowText("high\r\nand cold");
            Command(dialog, IDC_STICKY_PLACE, BN_CLICKED);
        });
        BYTE raw[kStickyRawPositionSize];
        position.WriteRaw(raw);
        manager.SendMessage(WM_STICKY_DISPLAY_NOTE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(raw));
        ASSERT_EQ(set->GetSize(), 1);
    }
    // The program ends (the set is written back) and starts again.
    withSet.set = nullptr;
    // withSet.set is already null, so nobody can fetch the set through the services while it is
    // being destroyed.
    set.reset();
    EXPECT_TRUE(Exists("sticky.nte"));
    // The temporary name must not stay behind beside the finished file.
    EXPECT_FALSE(Exists("sticky.nte.tmp"));
    set = std::make_unique<CStickyRecordSet>();
    withSet.set = set.get();
    // Checked after the new set is made, so it covers messages from the writing as well as from
    // the start that follows.
    EXPECT_TRUE(withSet.messages.empty());
    ASSERT_EQ(set->GetSize(), 1);
    const CStickyNote* note = set->GetNote(0);
    EXPECT_STREQ(note->GetTitle(), "Mountains");
    // The line break has to come back from the file as the same two characters, not cut short or
    // turned into a single one.
    EXPECT_STREQ(note->GetText(), "high\r\nand cold");
    EXPECT_EQ(note->GetTopic(), kTopic);
    EXPECT_TRUE(note->GetPosition().IsEqual(position));

    // A host showing the topic again finds the note at its place.
    CStickyNoteManagerWin manager;
    ASSERT_TRUE(manager.Create(&owner));
    uitest::ProcessMessages();
    // Drops the replies to the creation, which the pump above has just delivered; the one reply
    // counted below is then the query's own.
    owner.replies.clear();
    manager.GetManager().QueryNoteAtPosition("Alps", kTopic, position);
    uitest::ProcessMessages();
    ASSERT_EQ(owner.replies.size(), 1u);
    EXPECT_EQ(owner.replies[0].wParam, 1u);
}

TEST(StickyNoteButtonArt, EveryButtonHasItsTwoBitmaps)
{
    // Eight ids are two bitmaps for each of four buttons (4 x 2 = 8), and all must share one size,
    // 47 by 20.
    for (UINT id : {7478u, 7479u, 7480u, 7481u, 7482u, 7483u, 7484u, 7485u}) {
        SCOPED_TRACE(id);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(id));
        BITMAP info{};
        bitmap.GetBitmap(&info);
        EXPECT_EQ(info.bmWidth, 47);
        EXPECT_EQ(info.bmHeight, 20);
    }
}

} // namespace
