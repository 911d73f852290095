// The thread's keyboard hook: it sees each press and release once, before
// the focus window, with the keystroke flags; a non-zero answer consumes
// the key; the hook installed last runs first and hands keys down the
// chain; a hook may unhook itself while it runs; only WH_KEYBOARD for this
// thread is taken.

#include "WindowTestSupport.h"

#include "platform/ui/CEdit.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowsHooks.h"

using namespace window_test;

namespace {

// Installs one or two keyboard hooks, presses keys and checks who saw them and in what order. A
// hook is a plain function with no context argument, so hooks and tests share globals: each hook
// appends to g_seen under its own number, and g_consume and g_unhookOnKey switch what the second
// one does. The handles are global as well, since a hook passes its own to CallNextHookEx. The
// fixture resets this state after each test, because the globals outlive it.
struct Seen {
    int hook;
    WPARAM key;
    LPARAM flags;
};

std::vector<Seen> g_seen;
HHOOK g_first = nullptr;
HHOOK g_second = nullptr;
WPARAM g_consume = 0;  // the key the second hook consumes
bool g_unhookOnKey = false;

LRESULT FirstHook(int code, WPARAM key, LPARAM flags)
{
    g_seen.push_back({1, key, flags});
    // Returning the chain's answer lets a hook further down still consume the key.
    return CallNextHookEx(g_first, code, key, flags);
}

LRESULT SecondHook(int code, WPARAM key, LPARAM flags)
{
    g_seen.push_back({2, key, flags});
    if (g_unhookOnKey) {
        UnhookWindowsHookEx(g_second);
        // Cleared so that TearDown does not unhook the same handle a second time.
        g_second = nullptr;
    }
    // Only the press is consumed: a release has KF_UP_BIT set and goes on down the chain. The
    // default of 0 matches no key the tests press.
    if (key == g_consume && !(flags & KF_UP_BIT))
        return 1;
    return CallNextHookEx(g_second, code, key, flags);
}

class KeyboardHookTest : public WindowTest {
protected:
    void TearDown() override
    {
        // Goes through pointers to the globals, so the handles themselves are reset. A hook left
        // installed would record the next test's keys.
        for (HHOOK* hook : {&g_second, &g_first})
            if (*hook) {
                UnhookWindowsHookEx(*hook);
                *hook = nullptr;
            }
        g_seen.clear();
        g_consume = 0;
        g_unhookOnKey = false;
        WindowTest::TearDown();
    }
};

TEST_F(KeyboardHookTest, HooksSeeEachKeyOnceLastFirstAndMayConsumeIt)
{
    RecorderWnd top, field;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(field.CreateChild(&top, CRect(0, 0, 50, 20)));
    field.SetFocus();
    g_first = SetWindowsHookEx(WH_KEYBOARD, &FirstHook, nullptr, GetCurrentThreadId());
    g_second = SetWindowsHookEx(WH_KEYBOARD, &SecondHook, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_first, nullptr);
    ASSERT_NE(g_second, nullptr);

    uitest::PressKey('A');
    // Two events through two hooks give the order 2, 1, 2, 1, so entry 2 is the release as the
    // second hook sees it.
    ASSERT_EQ(g_seen.size(), 4U) << "press and release, each through both hooks once";
    EXPECT_EQ(g_seen[0].hook, 2);
    EXPECT_EQ(g_seen[1].hook, 1);
    EXPECT_EQ(g_seen[0].key, static_cast<WPARAM>('A'));
    EXPECT_EQ(g_seen[0].flags & 0xFFFF, 1);
    EXPECT_EQ(g_seen[0].flags & KF_UP_BIT, 0);
    EXPECT_NE(g_seen[2].flags & KF_UP_BIT, 0);
    EXPECT_EQ(field.Of(WM_KEYDOWN).size(), 1U) << "a key no hook consumes goes on to the focus window";
    EXPECT_EQ(field.Of(WM_CHAR).size(), 1U);

    g_seen.clear();
    g_consume = VK_TAB;
    uitest::PressKey(VK_TAB);
    // One call for the press and two for the release.
    ASSERT_EQ(g_seen.size(), 3U) << "the consumed press stops at the second hook";
    EXPECT_EQ(g_seen[0].hook, 2);
    EXPECT_EQ(g_seen[1].hook, 2);
    EXPECT_EQ(g_seen[2].hook, 1);
    // Still the one press of 'A'; Tab's press never arrived.
    EXPECT_EQ(field.Of(WM_KEYDOWN).size(), 1U);
    EXPECT_EQ(field.Of(WM_KEYUP).size(), 2U) << "the release went on";
}

TEST_F(KeyboardHookTest, AKeyForARealEditorIsSeenOnce)
{
    RecorderWnd top;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 200, 100)));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 150, 25), &top, 7));
    edit.SetFocus();
    g_first = SetWindowsHookEx(WH_KEYBOARD, &FirstHook, nullptr, GetCurrentThreadId());
    uitest::TypeText("q");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "q");
    ASSERT_FALSE(g_seen.empty());
    int presses = 0;
    // The hook gets the virtual key, which is 'Q' even for a typed lower-case q. Each matching
    // press adds 1.
    for (const Seen& seen : g_seen)
        presses += seen.key == static_cast<WPARAM>('Q') && !(seen.flags & KF_UP_BIT);
    EXPECT_EQ(presses, 1);
}

TEST_F(KeyboardHookTest, AHookMayUnhookItselfAndOnlyThisThreadsKeyboardHooksAreTaken)
{
    RecorderWnd top;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 100, 100)));
    top.SetFocus();
    g_second = SetWindowsHookEx(WH_KEYBOARD, &SecondHook, nullptr, GetCurrentThreadId());
    g_unhookOnKey = true;
    g_consume = VK_RETURN;
    uitest::PressKey(VK_RETURN);
    EXPECT_EQ(g_seen.size(), 1U) << "unhooked at the press, it does not see the release";
    EXPECT_EQ(top.Of(WM_KEYDOWN).size(), 0U);
    EXPECT_EQ(top.Of(WM_KEYUP).size(), 1U);
    // g_consume still names this key, so the press can reach the window only because the hook is
    // gone.
    uitest::PressKey(VK_RETURN);
    EXPECT_EQ(top.Of(WM_KEYDOWN).size(), 1U);

    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD + 1, &FirstHook, nullptr, GetCurrentThreadId()), nullptr);
    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, &FirstHook, nullptr, GetCurrentThreadId() + 1), nullptr);
    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, nullptr, nullptr, GetCurrentThreadId()), nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(nullptr));
}

} // namespace
