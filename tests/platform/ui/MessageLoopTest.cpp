// Sending, posting, registered messages, the handler table, command
// routing with reflection, and the exception boundary.

#include "WindowTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/WinMessages.h"

#include <string>

using namespace window_test;

namespace {

// Private message numbers are taken from WM_USER upwards, clear of the system's own messages.
constexpr UINT WM_FIRST = WM_USER + 1;
constexpr UINT WM_SECOND = WM_USER + 2;
constexpr UINT WM_THIRD = WM_USER + 3;
constexpr UINT WM_NESTED = WM_USER + 4;

using MessageTest = WindowTest;

TEST_F(MessageTest, PostedMessagesArriveInOrderAfterTheCurrentHandler)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(10, 10, 110, 110)));
    std::vector<std::string> trace;
    // Returning true marks a message as handled, and false lets it go on to the window's usual
    // handling.
    wnd.onMessage = [&](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_FIRST) {
            trace.push_back("first begins");
            wnd.PostMessage(WM_SECOND, 1);
            wnd.PostMessage(WM_SECOND, 2);
            // A sent message runs its handler before SendMessage returns, so "sent" is recorded
            // between the two marks. The two posts above it only join the queue.
            wnd.SendMessage(WM_THIRD);
            trace.push_back("first ends");
            return true;
        }
        if (message == WM_SECOND)
            trace.push_back("posted " + std::to_string(wParam));
        if (message == WM_THIRD)
            trace.push_back("sent");
        return false;
    };
    wnd.PostMessage(WM_FIRST);
    EXPECT_TRUE(trace.empty()) << "a posted message waits for the loop";
    uitest::ProcessMessages();
    EXPECT_EQ(trace, (std::vector<std::string>{"first begins", "sent", "first ends", "posted 1", "posted 2"}));
}

TEST_F(MessageTest, SendIsReentrantAndAnswersEachLevel)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(10, 10, 110, 110)));
    wnd.onMessage = [&](UINT message, WPARAM depth, LPARAM, LRESULT& result) {
        if (message != WM_NESTED)
            return false;
        // Each level adds 1 to the answer of the level below and depth 0 answers 100, so a start
        // at 5 gives 100 + 5 = 105.
        result = depth == 0 ? 100 : 1 + wnd.SendMessage(WM_NESTED, depth - 1);
        // The message being handled is this level's, also after the inner sends.
        EXPECT_EQ(CWnd::GetCurrentMessage()->wParam, depth);
        return true;
    };
    EXPECT_EQ(wnd.SendMessage(WM_NESTED, 5), 105);
}

TEST_F(MessageTest, MessagesToDestroyedWindowsAreDropped)
{
    auto* wnd = new RecorderWnd;
    ASSERT_TRUE(wnd->CreateTop(CRect(10, 10, 50, 50)));
    // The handle is copied because the object that holds it is deleted before the handle is tried
    // again.
    const HWND handle = wnd->m_hWnd;
    // The window still exists here, so the post succeeds and the message is in the queue when the
    // window goes.
    EXPECT_TRUE(PostMessage(handle, WM_FIRST, 0, 0));
    delete wnd;
    EXPECT_FALSE(IsWindow(handle));
    uitest::ProcessMessages(); // must not reach the deleted object
    EXPECT_EQ(SendMessage(handle, WM_FIRST, 0, 0), 0);
    EXPECT_FALSE(PostMessage(handle, WM_FIRST, 0, 0));
}

TEST_F(MessageTest, RegisteredMessageNumbersAreStablePerName)
{
    const UINT state = RegisterWindowMessage("VTWM:CCloud:StateChange");
    const UINT flags = RegisterWindowMessage("VTUpdateFlagFile");
    EXPECT_GE(state, WM_REGISTERED_FIRST);
    EXPECT_LE(state, WM_REGISTERED_LAST);
    EXPECT_NE(state, flags);
    EXPECT_EQ(RegisterWindowMessage("VTWM:CCloud:StateChange"), state);
    EXPECT_EQ(RegisterWindowMessage("vtwm:ccloud:statechange"), state) << "names compare without case";
    // 0 is the answer for a name that cannot be registered, be it empty or null.
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}

TEST_F(MessageTest, SendToDescendantsReachesEveryLevelTopFirst)
{
    RecorderWnd top, a, b, grandchild;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 200, 200)));
    ASSERT_TRUE(a.CreateChild(&top, CRect(0, 0, 50, 50), 1));
    ASSERT_TRUE(b.CreateChild(&top, CRect(60, 0, 110, 50), 2));
    // Created last, yet visited before b, since the walk follows the window tree and not the order
    // of creation.
    ASSERT_TRUE(grandchild.CreateChild(&a, CRect(0, 0, 10, 10), 3));
    std::vector<int> order;
    // The id given at creation names each window in the trace. The handler returns false, so
    // recording a message does not claim it.
    for (RecorderWnd* w : {&a, &b, &grandchild})
        w->onMessage = [&order, w](UINT message, WPARAM, LPARAM, LRESULT&) {
            if (message == WM_FIRST)
                order.push_back(w->GetDlgCtrlID());
            return false;
        };
    top.SendMessageToDescendants(WM_FIRST);
    // Window 1 comes first, then its own child 3, and only then its sibling 2.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
    order.clear();
    // FALSE for the last argument keeps the walk to direct children, so 3 is left out.
    top.SendMessageToDescendants(WM_FIRST, 0, 0, FALSE);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// A class with a handler table.
class TableWnd : public RecorderWnd {
public:
    // The sum shows that both parameters arrive and that the result goes back to the sender: 2 and
    // 3 give 5.
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
    LRESULT OnRegistered(WPARAM wParam, LPARAM) { registered = static_cast<int>(wParam); return 7; }
    void OnSave() { ++saves; }
    // A range entry passes the id on, since one handler serves ten commands.
    void OnRange(UINT id) { ranges.push_back(id); }
    void OnUpdateSave(CCmdUI* ui) { ui->Enable(saveEnabled); }
    void OnChildChanged() { ++childChanges; }

    int registered = 0;
    int saves = 0;
    std::vector<UINT> ranges;
    int childChanges = 0;
    BOOL saveEnabled = TRUE;

protected:
    const CMessageMap* GetMessageMap() const override
    {
        using M = CMessageMap;
        // One entry of each kind. The control entry takes the notification code first and the
        // control id second, so it answers code 5 from control 7. Command 100 appears twice, once
        // to carry it out and once to update it.
        static const CMessageMap map(CWnd::GetMessageMap(), {
            M::Message(WM_FIRST, &TableWnd::OnPrivate),
            M::Registered("TableWnd:Registered", &TableWnd::OnRegistered),
            M::Command(100, &TableWnd::OnSave),
            M::CommandRange(200, 209, &TableWnd::OnRange),
            M::UpdateCommand(100, &TableWnd::OnUpdateSave),
            M::Control(5, 7, &TableWnd::OnChildChanged),
        });
        return &map;
    }
};

// A control that handles one of its own notifications (reflection).
class ReflectingWnd : public RecorderWnd {
public:
    void OnOwnChange() { ++ownChanges; }
    int ownChanges = 0;

protected:
    const CMessageMap* GetMessageMap() const override
    {
        using M = CMessageMap;
        // The reflected entry names only a code. No id is needed because the control is looking at
        // its own notification.
        static const CMessageMap map(CWnd::GetMessageMap(), {M::ReflectedControl(9, &ReflectingWnd::OnOwnChange)});
        return &map;
    }
};

TEST_F(MessageTest, HandlerTableTakesPrivateRegisteredAndCommandMessages)
{
    TableWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    EXPECT_EQ(wnd.SendMessage(WM_FIRST, 2, 3), 5);
    // The number is looked up by the same name the table uses. Equal names give equal numbers,
    // which is how the sender and the table meet.
    EXPECT_EQ(wnd.SendMessage(RegisterWindowMessage("TableWnd:Registered"), 4), 7);
    EXPECT_EQ(wnd.registered, 4);

    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0), 0);
    // The low word of wParam is the command id and the high word tells a menu (0) from an
    // accelerator (1). Both have to reach OnSave.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 1), 0); // an accelerator
    EXPECT_EQ(wnd.saves, 2);
    wnd.SendMessage(WM_COMMAND, 203, 0);
    // 210 lies just past the end of the range 200 to 209, so only 203 is recorded.
    wnd.SendMessage(WM_COMMAND, 210, 0);
    EXPECT_EQ(wnd.ranges, (std::vector<UINT>{203}));

    // A command its update disables is not carried out.
    wnd.saveEnabled = FALSE;
    // The sender does not ask for an update first; the command dispatch itself has to consult
    // OnUpdateSave.
    wnd.SendMessage(WM_COMMAND, 100, 0);
    EXPECT_EQ(wnd.saves, 2);
}

TEST_F(MessageTest, CommandUpdateDisablesCommandsNobodyCarriesOut)
{
    TableWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    // Stands in for a menu item or button and records what it is told. The start value -1 is
    // neither TRUE nor FALSE, so a missing Enable call would show.
    struct Probe : CCmdUI {
        // The override replaces the base version, so it has to set m_bEnableChanged itself to
        // record that the state was decided.
        void Enable(BOOL on) override { enabled = on, m_bEnableChanged = TRUE; }
        BOOL enabled = -1;
    };
    Probe handled, unhandled, ranged;
    handled.m_nID = 100;
    unhandled.m_nID = 555;
    ranged.m_nID = 205;
    EXPECT_TRUE(handled.DoUpdate(&wnd, TRUE));
    EXPECT_EQ(handled.enabled, TRUE);
    EXPECT_FALSE(unhandled.DoUpdate(&wnd, TRUE));
    EXPECT_EQ(unhandled.enabled, FALSE);
    // DoUpdate answers whether an update handler ran, not whether the command is enabled. 205 has
    // only a command handler, so the answer is FALSE while the item is enabled.
    EXPECT_FALSE(ranged.DoUpdate(&wnd, TRUE));
    EXPECT_EQ(ranged.enabled, TRUE) << "a command with a handler stays enabled";
}

TEST_F(MessageTest, ControlNotificationsAreReflectedToTheControlFirst)
{
    TableWnd parent;
    ReflectingWnd control;
    ASSERT_TRUE(parent.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(control.CreateChild(&parent, CRect(0, 0, 10, 10), 7));
    // Code 9 is handled by the control itself; code 5 reaches the parent.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(7, 9), reinterpret_cast<LPARAM>(control.m_hWnd));
    // The control has no entry for code 5, so the notification goes on to the parent's entry for
    // code 5 from id 7.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(7, 5), reinterpret_cast<LPARAM>(control.m_hWnd));
    EXPECT_EQ(control.ownChanges, 1);
    EXPECT_EQ(parent.childChanges, 1);
}

// A container whose owner picks the ids of its controls: its entries answer
// the ids it keeps, and notifications from any other id go on to the next
// entry.
class KeptIdWnd : public RecorderWnd {
public:
    KeptIdWnd(UINT list, UINT button) : listId(list), buttonId(button) {}
    void OnListChange() { ++listChanges; }
    void OnButton() { ++presses; }
    void OnOtherChange(UINT id) { others.push_back(id); }

    // The table refers to this member, not to a number, so a new value counts from the next
    // message on.
    UINT listId;
    UINT buttonId;
    int listChanges = 0;
    int presses = 0;
    std::vector<UINT> others;

protected:
    const CMessageMap* GetMessageMap() const override
    {
        using M = CMessageMap;
        // The order matters. The range entry covers all ids for code 3 and would take the list's
        // notifications too if it stood first. The table is shared by all objects of the class, so
        // ids that differ per window must come from the members.
        static const CMessageMap map(CWnd::GetMessageMap(), {
            M::ControlOf(3, &KeptIdWnd::listId, &KeptIdWnd::OnListChange),
            M::ControlOf(CN_COMMAND, &KeptIdWnd::buttonId, &KeptIdWnd::OnButton),
            M::ControlRange(3, 0, 0xFFFF, &KeptIdWnd::OnOtherChange),
        });
        return &map;
    }
};

TEST_F(MessageTest, ControlEntriesFollowTheIdTheWindowKeeps)
{
    KeptIdWnd first(40, 50);
    KeptIdWnd second(41, 51);
    ASSERT_TRUE(first.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(second.CreateTop(CRect(0, 0, 100, 100)));
    first.SendMessage(WM_COMMAND, MAKEWPARAM(40, 3), 0);
    first.SendMessage(WM_COMMAND, MAKEWPARAM(41, 3), 0);
    // Code 4 has no entry at all, so neither the counter nor the list of others changes.
    first.SendMessage(WM_COMMAND, MAKEWPARAM(40, 4), 0);
    second.SendMessage(WM_COMMAND, MAKEWPARAM(41, 3), 0);
    EXPECT_EQ(first.listChanges, 1);
    EXPECT_EQ(first.others, (std::vector<UINT>{41})) << "another id goes on to the next entry";
    EXPECT_EQ(second.listChanges, 1);
    EXPECT_TRUE(second.others.empty());

    // After this, 42 is the list's id and 40 is just another id, which falls through to the range
    // entry.
    first.listId = 42;
    first.SendMessage(WM_COMMAND, MAKEWPARAM(42, 3), 0);
    first.SendMessage(WM_COMMAND, MAKEWPARAM(40, 3), 0);
    EXPECT_EQ(first.listChanges, 2);
    EXPECT_EQ(first.others, (std::vector<UINT>{41, 40}));

    // A bare id as wParam has 0 in its high word, the form of a plain command. 50 matches buttonId
    // and 51 matches nothing, so one press is counted.
    first.SendMessage(WM_COMMAND, 50, 0);
    first.SendMessage(WM_COMMAND, 51, 0);
    EXPECT_EQ(first.presses, 1);
}

TEST_F(MessageTest, CommandUpdateSeesOnlyTheKeptId)
{
    KeptIdWnd wnd(40, 50);
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { enabled = on, m_bEnableChanged = TRUE; }
        BOOL enabled = -1;
    };
    Probe kept, other;
    kept.m_nID = 50;
    other.m_nID = 51;
    kept.DoUpdate(&wnd, TRUE);
    // 51 is not the id kept in buttonId, and the range entry for code 3 does not make it a command
    // with a handler.
    other.DoUpdate(&wnd, TRUE);
    EXPECT_EQ(kept.enabled, TRUE);
    EXPECT_EQ(other.enabled, FALSE) << "a command nobody carries out is disabled";
}

// A parent that takes a child's WM_NOTIFY, and a control that answers one
// code itself.
class NotifyParent : public RecorderWnd {
public:
    // A WM_NOTIFY handler answers through the result pointer. The 11 here and the 22 of the
    // control tell the sender which of them replied.
    void OnPicked(NMHDR* header, LRESULT* result)
    {
        picked.push_back(header->code);
        *result = 11;
    }
    std::vector<UINT> picked;

protected:
    const CMessageMap* GetMessageMap() const override
    {
        using M = CMessageMap;
        static const CMessageMap map(CWnd::GetMessageMap(), {M::Notify(0xFFFFFFFEu, 7, &NotifyParent::OnPicked)});
        return &map;
    }
};

class NotifyControl : public RecorderWnd {
public:
    void OnOwn(NMHDR*, LRESULT* result) { *result = 22; }

protected:
    const CMessageMap* GetMessageMap() const override
    {
        using M = CMessageMap;
        static const CMessageMap map(CWnd::GetMessageMap(), {M::ReflectedNotify(5, &NotifyControl::OnOwn)});
        return &map;
    }
};

TEST_F(MessageTest, NotificationsReachTheParentUnlessTheControlTakesThem)
{
    NotifyParent parent;
    NotifyControl control;
    ASSERT_TRUE(parent.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(control.CreateChild(&parent, CRect(0, 0, 10, 10), 7));
    // The header names the sending window, its id and the code. The window handle is what leads to
    // the control that gets the first look.
    NMHDR header{control.m_hWnd, 7, 0xFFFFFFFEu};
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&header)), 11);
    header.code = 5;
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&header)), 22);
    // Neither table has an entry for code 6, so the answer is 0 and nothing is added to the
    // parent's list.
    header.code = 6;
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&header)), 0);
    EXPECT_EQ(parent.picked, (std::vector<UINT>{0xFFFFFFFEu}));
}

TEST_F(MessageTest, ExceptionsStopAtTheDispatchBoundaryWithAMessage)
{
    // Must exist before a handler throws, since it takes the message boxes that would otherwise
    // wait for a user.
    uitest::MessageBoxScript boxes;
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    wnd.onMessage = [](UINT message, WPARAM, LPARAM, LRESULT&) -> bool {
        if (message == WM_FIRST)
            AfxThrowFileException(CFileException::fileNotFound, -1, "VT.DAT");
        if (message == WM_SECOND)
            AfxThrowUserException();
        if (message == WM_THIRD)
            throw std::bad_alloc();
        return false;
    };
    EXPECT_EQ(wnd.SendMessage(WM_FIRST), 0);
    EXPECT_EQ(wnd.SendMessage(WM_SECOND), 0) << "a user exception has shown its message already";
    // Posted rather than sent, so that the exception is thrown under the message loop instead of
    // under a direct SendMessage call.
    wnd.PostMessage(WM_THIRD);
    uitest::ProcessMessages();
    // Three exceptions give two boxes, because the user exception adds none.
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].text, "VT.DAT was not found.");
    EXPECT_EQ(boxes.Calls()[1].text, "Out of memory.");
}

TEST_F(MessageTest, CreationFailsWhenCreateThrows)
{
    uitest::MessageBoxScript boxes;
    RecorderWnd wnd;
    wnd.onMessage = [](UINT message, WPARAM, LPARAM, LRESULT&) -> bool {
        if (message == WM_CREATE)
            AfxThrowResourceException();
        return false;
    };
    // An exception in WM_CREATE counts as a refusal: creation reports failure, no handle is left
    // behind, and the error is shown once.
    EXPECT_FALSE(wnd.CreateTop(CRect(0, 0, 10, 10)));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

} // namespace
