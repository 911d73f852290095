#include "platform/system/SingleInstance.h"

#include "TestSupport.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QString>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A program name of this test run only, so that no real copy is disturbed.
CString UniqueName(const char* what)
{
    return CString(("vt-test-" + std::to_string(::getpid()) + "-" + what).c_str());
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
};

TEST_F(SingleInstanceTest, TheSecondCopyAsksTheFirstToComeForward)
{
    const CString name = UniqueName("raise");
    SingleInstance first(name);
    int raises = 0;
    first.SetRaiseHandler([&] { ++raises; });
    ASSERT_TRUE(first.Claim());
    EXPECT_TRUE(first.IsListening());

    SingleInstance second(name);
    EXPECT_FALSE(second.Claim()) << "the second copy finds the first";
    EXPECT_FALSE(second.IsListening());
    EXPECT_TRUE(SpinUntil([&] { return raises == 1; })) << "the first copy is asked to come forward";

    SingleInstance third(name);
    EXPECT_FALSE(third.Claim());
    EXPECT_TRUE(SpinUntil([&] { return raises == 2; }));
}

TEST_F(SingleInstanceTest, TheNameIsPerUserAndFitsASocket)
{
    const CString server = SingleInstance(UniqueName("a/b c")).ServerName();
    EXPECT_EQ(server.Find("a/b"), -1) << "the program name cannot reach another folder";
    EXPECT_LT(server.GetLength(), 100);
    const bool inRuntimeFolder = server.Find(".instance") > 0 && getenv("XDG_RUNTIME_DIR") != nullptr;
    CString userSuffix;
    userSuffix.Format("-%u.instance", static_cast<unsigned>(::getuid()));
    const bool withUserId = server.Find(userSuffix) > 0;
    EXPECT_TRUE(inRuntimeFolder || withUserId) << server.GetString();
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedCopyIsReplaced)
{
    const CString name = UniqueName("stale");
    const std::string path = SingleInstance(name).ServerName().GetString();
    WriteFile(path, "left behind");
    SingleInstance copy(name);
    EXPECT_TRUE(copy.Claim());
    EXPECT_TRUE(copy.IsListening());
}

TEST_F(SingleInstanceTest, TheFirstCopyFreesTheNameWhenItEnds)
{
    const CString name = UniqueName("ends");
    {
        SingleInstance first(name);
        ASSERT_TRUE(first.Claim());
    }
    SingleInstance next(name);
    EXPECT_TRUE(next.Claim());
}

TEST_F(SingleInstanceTest, OtherTalkOnTheSocketDoesNotRaise)
{
    const CString name = UniqueName("noise");
    SingleInstance first(name);
    int raises = 0;
    first.SetRaiseHandler([&] { ++raises; });
    ASSERT_TRUE(first.Claim());

    QLocalSocket stranger;
    stranger.connectToServer(QString::fromLatin1(first.ServerName().GetString()));
    ASSERT_TRUE(stranger.waitForConnected(1000));
    stranger.write("hello\nraise now\n" + QByteArray(1000, 'x'));
    ASSERT_TRUE(stranger.waitForBytesWritten(1000));
    EXPECT_TRUE(SpinUntil([&] { return stranger.state() == QLocalSocket::UnconnectedState; }))
        << "an endless line is cut off";
    EXPECT_EQ(raises, 0);
}

} // namespace
