#include "platform/system/SingleInstance.h"

#include "TestSupport.h"

#include "support/TempFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program name of this test run only, so that no real copy is disturbed.
CString UniqueName(const char* what)
{
    return CString(("vt-test-" + std::to_string(::getpid()) + "-" + what).c_str());
}

// What the other copy (SingleInstanceOtherCopy below) said of its claim,
// among the test runner's own lines: "claimed", "found", or empty.
QByteArray AnswerIn(const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("VT-INSTANCE "))
            return line.mid(12).trimmed();
    return {};
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }

    TempFolder programFolder;
    CString folder = programFolder.Path().c_str();
};

TEST_F(SingleInstanceTest, TheSecondCopyAsksTheFirstToComeForward)
{
    const CString name = UniqueName("raise");
    SingleInstance first(name, folder);
    int raises = 0;
    first.SetRaiseHandler([&] { ++raises; });
    ASSERT_TRUE(first.Claim());
    EXPECT_TRUE(first.IsListening());

    SingleInstance second(name, folder);
    EXPECT_FALSE(second.Claim()) << "the second copy finds the first";
    EXPECT_FALSE(second.IsListening());
    EXPECT_TRUE(SpinUntil([&] { return raises == 1; })) << "the first copy is asked to come forward";

    SingleInstance third(name, folder);
    EXPECT_FALSE(third.Claim());
    EXPECT_TRUE(SpinUntil([&] { return raises == 2; }));
}

// The name depends on the user, the program and its folder, whatever the
// folder is called by, and on nothing of the environment.
TEST_F(SingleInstanceTest, TheNameIsPerUserAndProgramFolderAndFitsASocket)
{
    const CString name = UniqueName("a/b c");
    const CString server = SingleInstance(name, folder).ServerName();
    EXPECT_EQ(server.Find("a/b"), -1) << "the program name cannot reach another folder";
    EXPECT_LT(server.GetLength(), 100);
    CString user;
    user.Format("-%u-", static_cast<unsigned>(::getuid()));
    EXPECT_GT(server.Find(user), 0) << server.GetString();

    std::filesystem::create_directory(programFolder.File("bin"));
    std::filesystem::create_symlink(programFolder.File("bin"), programFolder.File("link"));
    const CString bin = SingleInstance(name, programFolder.File("bin").c_str()).ServerName();
    EXPECT_NE(bin, server) << "another folder, another copy";
    EXPECT_EQ(SingleInstance(name, programFolder.File("bin/").c_str()).ServerName(), bin);
    EXPECT_EQ(SingleInstance(name, programFolder.File("link").c_str()).ServerName(), bin) << "through a link";
    EXPECT_EQ(SingleInstance(name, programFolder.File("bin/../bin").c_str()).ServerName(), bin);

    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = runtime ? runtime : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", programFolder.Path().c_str(), 1);
    EXPECT_EQ(SingleInstance(name, folder).ServerName(), server) << "the environment has no say";
    ::unsetenv("TMPDIR");
    if (runtime)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}

// The folder is named by what it is, not by the path it is reached by:
// moved elsewhere it keeps its name, and a bind mount of it (where this
// test may make one, in a mount namespace of its own) gives the same name
// as the folder itself.
TEST_F(SingleInstanceTest, EveryPathToTheFolderGivesTheSameName)
{
    const CString name = UniqueName("same");
    std::filesystem::create_directory(programFolder.File("bin"));
    const CString before = SingleInstance(name, programFolder.File("bin").c_str()).ServerName();
    std::filesystem::rename(programFolder.File("bin"), programFolder.File("moved"));
    EXPECT_EQ(SingleInstance(name, programFolder.File("moved").c_str()).ServerName(), before);

    std::filesystem::create_directory(programFolder.File("mount"));
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VT_TEST_BIND", QString::fromLatin1(name.GetString()) + "|"
                                           + QString::fromStdString(programFolder.File("moved")) + "|"
                                           + QString::fromStdString(programFolder.File("mount")));
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SingleInstanceOtherCopy.NamesABindMount"});
    ASSERT_TRUE(other.waitForFinished(30000));
    const QByteArray answer = AnswerIn(other.readAllStandardOutput());
    if (answer == "no mount")
        GTEST_SKIP() << "no bind mount can be made here";
    EXPECT_EQ(answer, "same") << "a bind mount of the folder is the same folder";
}

// A copy that crashed (killed outright while it held the claim) leaves
// nothing that stops the next start.
TEST_F(SingleInstanceTest, ACopyThatCrashedLeavesNothingInTheWay)
{
    const CString name = UniqueName("crash");
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VT_TEST_INSTANCE", QString::fromLatin1(name.GetString()) + "|" + folder.GetString() + "|hold");
    holder.setProcessEnvironment(environment);
    holder.start(QString::fromStdString(program), {"--gtest_filter=SingleInstanceOtherCopy.Claims"});
    QByteArray output;
    ASSERT_TRUE(SpinUntil([&] {
        output += holder.readAllStandardOutput();
        return !AnswerIn(output).isEmpty() || holder.state() == QProcess::NotRunning;
    }));
    ASSERT_EQ(AnswerIn(output), "claimed");
    SingleInstance blocked(name, folder);
    EXPECT_FALSE(blocked.Claim()) << "while it runs, it holds the name";
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));

    SingleInstance next(name, folder);
    EXPECT_TRUE(next.Claim());
    EXPECT_TRUE(next.IsListening());
}

TEST_F(SingleInstanceTest, TheFirstCopyFreesTheNameWhenItEnds)
{
    const CString name = UniqueName("ends");
    {
        SingleInstance first(name, folder);
        ASSERT_TRUE(first.Claim());
    }
    SingleInstance next(name, folder);
    EXPECT_TRUE(next.Claim());
}

// Copies started from other environments (no runtime folder, another one,
// another temporary folder, another home) find the first copy, and a copy
// from another program folder runs on its own.
TEST_F(SingleInstanceTest, CopiesStartedWithOtherEnvironmentsFindTheFirst)
{
    const CString name = UniqueName("env");
    ::setenv("XDG_RUNTIME_DIR", programFolder.Path().c_str(), 1);
    SingleInstance first(name, folder);
    int raises = 0;
    first.SetRaiseHandler([&] { ++raises; });
    ASSERT_TRUE(first.Claim());

    const TempFolder elsewhere;
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> set; // an empty value removes the variable
        std::string folder;
        const char* answer;
    };
    const std::string here = folder.GetString();
    const Case cases[] = {
        {"without XDG_RUNTIME_DIR", {{"XDG_RUNTIME_DIR", ""}}, here, "found"},
        {"with another XDG_RUNTIME_DIR", {{"XDG_RUNTIME_DIR", QString::fromStdString(elsewhere.Path())}}, here, "found"},
        {"with another TMPDIR and HOME",
         {{"TMPDIR", QString::fromStdString(elsewhere.Path())}, {"HOME", QString::fromStdString(elsewhere.Path())}},
         here, "found"},
        {"from another program folder", {}, elsewhere.Path(), "claimed"},
    };
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    int expectedRaises = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [variable, value] : c.set) {
            if (value.isEmpty())
                environment.remove(variable);
            else
                environment.insert(variable, value);
        }
        environment.insert("VT_TEST_INSTANCE",
                           QString::fromLatin1(name.GetString()) + "|" + QString::fromStdString(c.folder) + "|once");
        QProcess other;
        other.setProcessEnvironment(environment);
        other.start(QString::fromStdString(program), {"--gtest_filter=SingleInstanceOtherCopy.Claims"});
        // This copy answers while the other one asks.
        ASSERT_TRUE(SpinUntil([&] { return other.state() == QProcess::NotRunning; }));
        EXPECT_EQ(AnswerIn(other.readAllStandardOutput()), c.answer);
        if (std::string(c.answer) == "found")
            ++expectedRaises;
        EXPECT_TRUE(SpinUntil([&] { return raises == expectedRaises; }));
    }
    ::unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(SingleInstanceTest, OtherTalkOnTheSocketDoesNotRaise)
{
    const CString name = UniqueName("noise");
    SingleInstance first(name, folder);
    int raises = 0;
    first.SetRaiseHandler([&] { ++raises; });
    ASSERT_TRUE(first.Claim());

    QLocalSocket stranger;
    stranger.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    stranger.connectToServer(QString::fromLatin1(first.ServerName().GetString()));
    ASSERT_TRUE(stranger.waitForConnected(1000));
    stranger.write("hello\nraise now\n" + QByteArray(1000, 'x'));
    ASSERT_TRUE(stranger.waitForBytesWritten(1000));
    EXPECT_TRUE(SpinUntil([&] { return stranger.state() == QLocalSocket::UnconnectedState; }))
        << "an endless line is cut off";
    EXPECT_EQ(raises, 0);
}

// The other copy of the tests above, started by them as a process of its
// own: VT_TEST_INSTANCE names the program, its folder and whether to hold
// the claim until killed. It prints "VT-INSTANCE claimed" or "... found".
TEST(SingleInstanceOtherCopy, Claims)
{
    const char* spec = std::getenv("VT_TEST_INSTANCE");
    if (!spec)
        GTEST_SKIP() << "only run as the other copy of SingleInstanceTest";
    EnsureApplication();
    const QStringList parts = QString::fromLocal8Bit(spec).split('|');
    ASSERT_EQ(parts.size(), 3);
    SingleInstance copy(parts[0].toLocal8Bit().constData(), parts[1].toLocal8Bit().constData());
    const bool claimed = copy.Claim();
    std::printf("VT-INSTANCE %s\n", claimed ? "claimed" : "found");
    std::fflush(stdout);
    if (claimed && parts[2] == "hold")
        SpinUntil([] { return false; });
}

// The bind mount of the test above, in a process of its own: VT_TEST_BIND
// names the program, the folder and an empty folder to mount it on. In a
// mount namespace of its own (and a user namespace where it is not root)
// it prints "VT-INSTANCE same" or "... different" for the names of the two
// paths, or "... no mount" when no mount can be made.
TEST(SingleInstanceOtherCopy, NamesABindMount)
{
    const char* request = std::getenv("VT_TEST_BIND");
    if (!request)
        GTEST_SKIP() << "only run by SingleInstanceTest";
    const QStringList parts = QString::fromLocal8Bit(request).split('|');
    ASSERT_EQ(parts.size(), 3);
    const std::string folder = parts[1].toStdString();
    const std::string mountPoint = parts[2].toStdString();
    const bool separate = ::unshare(CLONE_NEWNS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
    const bool mounted = separate && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                         && ::mount(folder.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (!mounted) {
        std::printf("VT-INSTANCE no mount\n");
        return;
    }
    EnsureApplication();
    const CString name = parts[0].toLocal8Bit().constData();
    const bool same = SingleInstance(name, folder.c_str()).ServerName() == SingleInstance(name, mountPoint.c_str()).ServerName();
    std::printf("VT-INSTANCE %s\n", same ? "same" : "different");
    std::fflush(stdout);
}

} // namespace
