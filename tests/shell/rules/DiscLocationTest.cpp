/*
 * Tests how the two discs are found and how they are swapped when they share a drive, with fake
 * volumes, scripted prompts and a temporary profile in place of real hardware. CDiscLocator reads
 * the profile and the volumes and settles a path for each disc. CDiscSwapper then works on that
 * locator, so LocateDataAndCDs has to succeed before a swapper is used. The swapper reaches the
 * user through its host, and the recording host logs those calls in order. Both sides look at the
 * same FakeVolumes, so a disc inserted during a prompt is seen by the swap.
 */
#include "platform/core/Exceptions.h"
#include "shell/rules/DiscLocator.h"
#include "shell/rules/DiscSwapper.h"
#include "shell/rules/ProfileKeys.h"
#include "shell/rules/ShellIds.h"

#include "ProfileAndDiscFakes.h"

namespace {

// Members are built in the order of declaration: the profile needs the folder, and the locator
// keeps to the volumes and prompts declared before it.
class DiscLocationTest : public ::testing::Test {
protected:
    TempFolder folder;
    ProfileScope profile{folder};
    FakeVolumes volumes;
    ScriptedPrompts prompts;
    CDiscLocator locator{volumes, prompts};
};

// The frame's side of a swap, recorded.
class RecordingSwapHost : public CDiscSwapHost {
public:
    explicit RecordingSwapHost(FakeVolumes& volumes) : m_volumes(volumes) {}

    void WarnCurrentWindow() override { log.push_back("0x409"); }
    void TellCurrentWindow(int discInDrive, LPARAM outcome) override
    {
        log.push_back("0x40A " + std::to_string(discInDrive) + "," + std::to_string(outcome));
    }
    // Without a scripted answer the prompt counts as cancelled, which also ends a swap that would
    // go on asking. The insertion runs before the answer is returned, so the drive has changed by
    // the time the swapper looks at it.
    int RunDiscPrompt(UINT pictureId) override
    {
        log.push_back("prompt " + std::to_string(pictureId));
        if (answers.empty())
            return IDCANCEL;
        const auto [answer, insert] = answers.front();
        answers.pop_front();
        if (insert)
            insert();
        return answer;
    }
    // Does not wait: it looks at the drive once, and a drive that is gone or not readable gives
    // nothing.
    std::optional<DiscDrive> WaitForReadableDrive(const DiscDrive& drive) override
    {
        auto now = m_volumes.Refresh(drive);
        return now && now->readable ? now : std::nullopt;
    }
    void SuspendDiscFiles() override { log.push_back("suspend"); }
    void ResumeDiscFiles() override { log.push_back("resume"); }

    // Each prompt's answer and what the user did before answering.
    std::deque<std::pair<int, std::function<void()>>> answers;
    std::vector<std::string> log;

private:
    FakeVolumes& m_volumes;
};

} // namespace

TEST_F(DiscLocationTest, OneDriveHoldsBothDiscs)
{
    volumes.AddHardDisk("/dev/sda1", "/");
    // The label is in lower case to show that case does not count when a disc is recognised. The
    // path is the mount point with info_dat/ added.
    volumes.AddOptical("/dev/sr0", "/media/reader/VTDS400/", "vtds400");
    ASSERT_TRUE(locator.LocateDataAndCDs());
    EXPECT_EQ(locator.GetCDPath(1), "/media/reader/VTDS400/info_dat/");
    EXPECT_EQ(locator.GetCDPath(2), locator.GetCDPath(1));
    EXPECT_TRUE(locator.DiscsShareDrive());
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(DiscLocationTest, TwoDrivesNeverPrompt)
{
    volumes.AddOptical("/dev/sr0", "/media/reader/VTDS400/", "VTDS400");
    volumes.AddOptical("/dev/sr1", "/media/reader/VTD2400/", "VTD2400");
    ASSERT_TRUE(locator.LocateDataAndCDs());
    EXPECT_EQ(locator.GetCDPath(2), "/media/reader/VTD2400/info_dat/");
    // With a drive for each disc both are always at hand, so EnsureDisc answers without a single
    // call to the host.
    EXPECT_FALSE(locator.DiscsShareDrive());

    RecordingSwapHost host(volumes);
    CDiscSwapper swapper(locator, host);
    EXPECT_EQ(swapper.EnsureDisc(2), 2);
    EXPECT_EQ(swapper.EnsureDisc(1), 1);
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(swapper.IsDiscAvailable(2));
}

TEST_F(DiscLocationTest, DataFolderOnHardDiskPromptsForDiscTwoThenPreferences)
{
    volumes.AddHardDisk("/dev/sda1", "/");
    // A folder on a hard disk cannot take disc 2 in exchange as an optical drive can, so disc 2
    // has to be asked for. One OK is scripted but no disc arrives, so a second prompt follows,
    // then the preferences, and the search fails.
    profile.Set(kFilesSection, kDataDirKey, "/srv/vt/info_dat");
    prompts.answers = {IDOK};
    EXPECT_FALSE(locator.LocateDataAndCDs());
    EXPECT_EQ(locator.GetCDPath(1), "/srv/vt/info_dat/"); // the missing separator is added
    EXPECT_EQ(prompts.asked,
              (std::vector<std::string>{"Please insert the Veltrane CD #2", "Please insert the Veltrane CD #2"}));
    EXPECT_EQ(prompts.preferences, 1);
}

TEST_F(DiscLocationTest, ChosenDriveIsTheOnlyOneLookedAt)
{
    volumes.AddOptical("/dev/sr0", "/media/d/", "VTDS400");
    volumes.AddOptical("/dev/sr1", "/media/e/", "");
    // Disc 1 lies in the other drive, but the profile names this one, so the prompt asks for the
    // disc here. The setting works without its closing separator.
    profile.Set(kPreferencesSection, kCD1Key, "/media/e");
    EXPECT_FALSE(locator.LocateDataAndCDs());
    EXPECT_EQ(prompts.asked, (std::vector<std::string>{"Please insert the Veltrane CD #1 into drive /media/e"}));

    // The disc arrives in the chosen drive while the prompt is up.
    prompts.asked.clear();
    prompts.answers = {IDOK};
    prompts.onAnswer = [&](int) { volumes.Insert("/dev/sr1", "/media/e/", "VTDS400"); };
    EXPECT_TRUE(locator.LocateDataAndCDs());
    EXPECT_EQ(locator.GetCDPath(1), "/media/e/info_dat/");
    // Disc 2 is in no drive: it shares drive E.
    EXPECT_TRUE(locator.DiscsShareDrive());
}

TEST_F(DiscLocationTest, LabelFromTheProfileIsTheOneSearched)
{
    volumes.AddOptical("/dev/sr0", "/media/a/", "VTDS400");
    volumes.AddOptical("/dev/sr1", "/media/b/", "MYDISC1");
    // The profile's label replaces the default, so the disc labelled VTDS400 no longer counts as
    // disc 1. The label is returned as written, though it is compared without regard to case.
    profile.Set(kFilesSection, kCD1LabelKey, "mydisc1");
    EXPECT_EQ(locator.GetCDLabel(1), "mydisc1");
    EXPECT_EQ(locator.GetCDLabel(2), kDefaultDisc2Label);
    EXPECT_EQ(locator.FindCDDriveByLabel(1), "/media/b/");
    EXPECT_TRUE(locator.IsCDInDrive(1, "/dev/sr1"));
    EXPECT_FALSE(locator.IsCDInDrive(1, "/media/a"));
}

TEST_F(DiscLocationTest, OtherDiscNumbersAreRefused)
{
    const auto refuses = [](const std::function<void()>& call) {
        try {
            call();
        } catch (CNotSupportedException* e) {
            // MFC exceptions are thrown as pointers, and the handler has to release them with
            // Delete.
            e->Delete();
            return true;
        }
        return false;
    };
    // The numbers just below and just above the valid discs 1 and 2.
    for (const int disc : {0, 3}) {
        EXPECT_TRUE(refuses([&] { locator.GetCDPath(disc); })) << disc;
        EXPECT_TRUE(refuses([&] { locator.GetCDLabel(disc); })) << disc;
    }
}

TEST_F(DiscLocationTest, SwapsInTheSharedDriveFollowTheMountPoint)
{
    volumes.AddOptical("/dev/sr0", "/media/reader/VTDS400/", "VTDS400");
    ASSERT_TRUE(locator.LocateDataAndCDs());
    RecordingSwapHost host(volumes);
    CDiscSwapper swapper(locator, host);
    EXPECT_FALSE(swapper.IsDiscAvailable(2));

    host.answers.push_back({IDOK, [&] { volumes.Insert("/dev/sr0", "/media/reader/VTD2400/", "vtd2400"); }});
    EXPECT_EQ(swapper.EnsureDisc(2), 2);
    // The window is warned first, and the disc files are suspended before the prompt for disc 2.
    // The closing message carries the disc now in the drive and the outcome: 1 for a completed
    // swap, 2 for a cancelled one.
    EXPECT_EQ(host.log, (std::vector<std::string>{"0x409", "suspend", "prompt 7501", "0x40A 2,1"}));
    EXPECT_EQ(locator.GetCDPath(1), "/media/reader/VTD2400/info_dat/");
    EXPECT_EQ(locator.GetCDPath(2), locator.GetCDPath(1));
    EXPECT_EQ(volumes.ejected, (std::vector<std::string>{"/dev/sr0"}));
    EXPECT_TRUE(swapper.IsDiscAvailable(2));
    EXPECT_FALSE(swapper.IsDiscAvailable(1));

    // Disc 1 is taken by the first seven characters of its label.
    host.log.clear();
    host.answers.push_back({IDOK, [&] { volumes.Insert("/dev/sr0", "/media/reader/VTDS400X/", "VTDS400X"); }});
    EXPECT_EQ(swapper.EnsureDisc(1), 1);
    // The files are still suspended from the first swap, so there is no second suspend. They are
    // resumed once disc 1 is back, before the window is told.
    EXPECT_EQ(host.log, (std::vector<std::string>{"0x409", "prompt 7500", "resume", "0x40A 1,1"}));
    EXPECT_EQ(locator.GetCDPath(1), "/media/reader/VTDS400X/info_dat/");
}

TEST_F(DiscLocationTest, WrongOrUnreadDiscPromptsAgainAndCancelKeepsTheDisc)
{
    volumes.AddOptical("/dev/sr0", "/media/reader/VTDS400/", "VTDS400");
    ASSERT_TRUE(locator.LocateDataAndCDs());
    RecordingSwapHost host(volumes);
    CDiscSwapper swapper(locator, host);

    // Disc 2 needs its whole label, so VTD2400X is refused, although a longer label is accepted
    // for disc 1.
    host.answers.push_back({IDOK, [&] { volumes.Insert("/dev/sr0", "/media/reader/VTD2400X/", "VTD2400X"); }});
    host.answers.push_back({IDOK, [&] { volumes.Insert("/dev/sr0", "", ""); }}); // nothing readable
    EXPECT_EQ(swapper.EnsureDisc(2), 1);
    // Three prompts: after the wrong disc, after the unreadable one, and a last one that finds no
    // scripted answer and is cancelled. The swap then falls back to disc 1, with its former path
    // and its files resumed.
    EXPECT_EQ(host.log, (std::vector<std::string>{"0x409", "suspend", "prompt 7501", "prompt 7501", "prompt 7501",
                                                  "resume", "0x40A 1,2"}));
    EXPECT_EQ(locator.GetCDPath(1), "/media/reader/VTDS400/info_dat/");
    EXPECT_EQ(swapper.GetDiscInDrive(), 1);
}

TEST_F(DiscLocationTest, SamePathsOnAHardDiskNeedNoSwap)
{
    volumes.AddHardDisk("/dev/sda1", "/");
    profile.Set(kFilesSection, kDataDirKey, "/srv/vt/");
    // Equal paths alone do not make a shared drive. Both discs are found in one hard disk folder,
    // so there is nothing to swap or to ask.
    profile.Set(kFilesSection, kCD2Key, "/srv/vt/");
    ASSERT_TRUE(locator.LocateDataAndCDs());
    EXPECT_FALSE(locator.DiscsShareDrive());
    RecordingSwapHost host(volumes);
    CDiscSwapper swapper(locator, host);
    EXPECT_EQ(swapper.EnsureDisc(2), 2);
    EXPECT_TRUE(host.log.empty());
}
