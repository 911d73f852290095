// Window timers and thread timers.

#include "WindowTestSupport.h"

#include "platform/ui/Timers.h"

using namespace window_test;

namespace {

using TimerTest = WindowTest;

// Counts over the whole log, so a test that wants only new ticks clears the log first.
int CountTicks(const RecorderWnd& wnd, UINT_PTR id)
{
    int ticks = 0;
    for (const auto& e : wnd.Of(WM_TIMER))
        ticks += e.wParam == id ? 1 : 0;
    return ticks;
}

TEST_F(TimerTest, WindowTimersDeliverTheirIdsUntilKilled)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 50, 50)));
    EXPECT_EQ(wnd.SetTimer(7, 15), 7u);
    EXPECT_EQ(wnd.SetTimer(1287, 15), 1287u);
    EXPECT_TRUE(uitest::RunFor(2000, [&] { return CountTicks(wnd, 7) >= 2 && CountTicks(wnd, 1287) >= 2; }));
    EXPECT_TRUE(wnd.KillTimer(7));
    // The first call removed the timer, so a second finds nothing to kill.
    EXPECT_FALSE(wnd.KillTimer(7));
    wnd.log.clear();
    uitest::RunFor(120);
    EXPECT_EQ(CountTicks(wnd, 7), 0);
    // The other timer still ticks, which shows that messages were running and that timer 7 was
    // silent because it was killed.
    EXPECT_GT(CountTicks(wnd, 1287), 0);
}

TEST_F(TimerTest, SettingAnIdAgainRestartsItWithTheNewInterval)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 50, 50)));
    // Had the one-minute interval stayed in force, no tick could come within the two seconds
    // below.
    wnd.SetTimer(3, 60000);
    wnd.SetTimer(3, 15);
    EXPECT_TRUE(uitest::RunFor(2000, [&] { return CountTicks(wnd, 3) >= 1; }));
}

TEST_F(TimerTest, ThreadTimersCallTheirCallbackWithTheirId)
{
    // Static, since a lambda passed as a plain function pointer cannot capture. It outlives the
    // test, hence the clear.
    static std::vector<UINT_PTR> fired;
    fired.clear();
    // Without a window the id passed in is ignored; the new timer's id is the return value, needed
    // to kill it.
    const UINT_PTR id = SetTimer(nullptr, 0, 15, [](HWND window, UINT message, UINT_PTR timer, DWORD) {
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(message, WM_TIMER);
        fired.push_back(timer);
    });
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(uitest::RunFor(2000, [] { return fired.size() >= 2; }));
    EXPECT_EQ(fired.front(), id);
    EXPECT_TRUE(KillTimer(nullptr, id));
    fired.clear();
    uitest::RunFor(80);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, DestroyingAWindowStopsItsTimers)
{
    auto* wnd = new RecorderWnd;
    ASSERT_TRUE(wnd->CreateTop(CRect(0, 0, 50, 50)));
    // Copied beforehand, because the object is gone when the handle is tried again.
    const HWND handle = wnd->m_hWnd;
    wnd->SetTimer(1, 10);
    delete wnd;
    uitest::RunFor(60); // no tick may reach the deleted window
    EXPECT_FALSE(KillTimer(handle, 1));
    // A timer cannot be set on a destroyed window, so the answer is 0.
    EXPECT_EQ(SetTimer(handle, 1, 10, nullptr), 0u);
}

TEST_F(TimerTest, DoubleClickTimeIsTheSystemsOwn)
{
    // The value is a user setting, so only wide bounds in milliseconds can be checked.
    EXPECT_GT(GetDoubleClickTime(), 100u);
    EXPECT_LT(GetDoubleClickTime(), 2000u);
}

} // namespace
