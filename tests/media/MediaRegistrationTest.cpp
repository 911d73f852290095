// The media viewers' registration hands the application the movie
// service's start-up and shut-down hooks: the shut-down one ends a running
// service, as the program does when it ends.

#include "media/MediaWindowRegistration.h"
#include "media/cqtwin.h"
#include "shell/ShellRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(MediaRegistrationTest, TheQuickTimeHooksStartAndEndTheMovieService)
{
    ShellRegistry registry;
    RegisterMediaWindow(registry);
    ASSERT_TRUE(registry.startUpQuickTime);
    ASSERT_TRUE(registry.shutDownQuickTime);
    EXPECT_EQ(registry.startUpQuickTime(), 0);
    {
        CQTWin window; // the first movie window starts the service
        ASSERT_GT(CQTWin::GetQuickTimeCounter(), 0);
        registry.shutDownQuickTime();
        EXPECT_EQ(CQTWin::GetQuickTimeCounter(), 0);
    }
}

} // namespace
