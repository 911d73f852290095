// Window handles: never given out twice, and the timer key of the drawn
// scroll bars (the low 16 bits of handle + 1280) never shared by two live
// windows, however many windows come and go.

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowManager.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

WORD TimerKey(HWND handle)
{
    return static_cast<WORD>((reinterpret_cast<std::uintptr_t>(handle) + 1280) & 0xFFFF);
}

TEST(HandleNumberingTest, ALiveWindowsTimerKeyIsNeverGivenOutAgain)
{
    CWnd kept;
    CWnd passing;
    const HWND keptHandle = WindowManager::Register(&kept);
    HWND previous = keptHandle;
    // Far more windows than there are keys come and go while one stays.
    for (int i = 0; i < 40000; ++i) {
        const HWND handle = WindowManager::Register(&passing);
        ASSERT_NE(TimerKey(handle), TimerKey(keptHandle)) << "window " << i;
        ASSERT_GT(reinterpret_cast<std::uintptr_t>(handle), reinterpret_cast<std::uintptr_t>(previous));
        previous = handle;
        WindowManager::Unregister(handle);
    }
    EXPECT_EQ(WindowManager::Lookup(keptHandle), &kept);
    WindowManager::Unregister(keptHandle);
}

} // namespace
