// The folder rules and the file handling the two stores share.

#include "AnnotationFixture.h"

#include "annotationrules/chltrcst.h"
#include "annotationrules/chltrec.h"
#include "annotationrules/csnote.h"
#include "annotationrules/csnrcst.h"

#include "support/FileSizeLimit.h"
#include "support/PipeGuard.h"

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kStickyExample = Bytes({0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}) + "CStickyNote" +
                                   Bytes({0x02, 'A', 'b', 0x01, 'c', 0x00, 0xD2, 0x04, 0x00, 0x00, 0x03, 0x00,
                                          0x00, 0x00, 0x01, 0x00, 0x78, 0x00});
const std::string kHiliteExample = Bytes({0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00}) + "CHiliteRecord" +
                                   Bytes({0xD2, 0x04, 0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x0A, 0x00,
                                          0x00, 0x00, 0x05, 0x00, 0x00, 0x00});

class AnnotationFileTest : public AnnotationFixture {};

struct FolderCase {
    const char* value;  // "SNL", with $ for the test folder; null: no key
    const char* sticky; // expected paths, with $ for the test folder
    const char* hilite;
};

std::string Expand(const char* pattern, const std::string& root)
{
    std::string text = pattern;
    if (const size_t at = text.find('$'); at != std::string::npos)
        text.replace(at, 1, root);
    return text;
}

TEST_F(AnnotationFileTest, FilesLieInTheNoteFolderOrTheProgramFolder)
{
    const FolderCase cases[] = {
        {nullptr, "$/sticky.nte", "$/hilite.dat"},
        {"", "$/sticky.nte", "$/hilite.dat"},
        {"$/notes", "$/notes\\sticky.nte", "$/notes\\hilite.dat"},
        {"$/notes\\", "$/notes\\sticky.nte", "$/notes\\hilite.dat"},
        {"$/notes/", "$/notes/sticky.nte", "$/notes/hilite.dat"},
    };
    fs::create_directory(Path("notes"));
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(no key)");
        if (c.value)
            SetNoteFolder(Expand(c.value, root));
        {
            CStickyRecordSet notes;
            CHiliteRecordSet marks;
            EXPECT_EQ(notes.GetPath().str(), Expand(c.sticky, root));
            EXPECT_EQ(marks.GetPath().str(), Expand(c.hilite, root));
        }
        EXPECT_TRUE(TakeMessages().empty());
    }
    EXPECT_EQ(Read("notes/sticky.nte"), Bytes({0, 0}));
    EXPECT_EQ(Read("notes/hilite.dat"), Bytes({0, 0}));
}

TEST_F(AnnotationFileTest, ADriveLetterFolderGivesItsPathAndABadPathError)
{
    SetNoteFolder("D:\\notes");
    {
        CStickyRecordSet notes;
        EXPECT_EQ(notes.GetPath(), "D:\\notes\\sticky.nte");
        CHiliteRecordSet marks;
        EXPECT_EQ(marks.GetPath(), "D:\\notes\\hilite.dat");
        EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kStickyOpenFailure + "3", kHiliteOpenFailure + "3"}));
    }
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kHiliteOpenFailure + "3", kStickyOpenFailure + "3"}));
}

TEST_F(AnnotationFileTest, MarksAtTheEarlierJoinedPathAreReadOnceAndLeftAlone)
{
    fs::create_directory(Path("marks"));
    SetNoteFolder(Path("marks"));
    Write("markshilite.dat", kHiliteExample);
    {
        CHiliteRecordSet marks;
        ASSERT_EQ(marks.GetSize(), 1);
        EXPECT_EQ(marks.FindRecord(1234)->GetMarks().GetCount(), 1);
        EXPECT_FALSE(Exists("marks/hilite.dat")) << "the new file is written by the first save";
    }
    EXPECT_EQ(Read("marks/hilite.dat"), kHiliteExample);
    EXPECT_EQ(Read("markshilite.dat"), kHiliteExample);

    Write("markshilite.dat", "not read again");
    CHiliteRecordSet marks;
    EXPECT_EQ(marks.GetSize(), 1);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(AnnotationFileTest, AFileThatCannotBeOpenedIsReportedAndNeverReplaced)
{
    fs::create_directory(Path("sticky.nte"));
    {
        CStickyRecordSet notes;
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, kStickyOpenFailure + "5");
        EXPECT_EQ(services.messages[0].icon, AnnotationIcon::stop);
        TakeMessages();
        auto note = std::make_unique<CStickyNote>();
        note->SetStored(TRUE);
        notes.GetNoteArray().Add(note.release());
    }
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kStickyOpenFailure + "5"});
    EXPECT_TRUE(fs::is_directory(Path("sticky.nte")));
    EXPECT_FALSE(Exists("sticky.nte.tmp"));
}

// A pipe in place of a note file would hold the program at its start until
// something wrote to it: the load is refused at once with the file's own
// open failure (access denied), and the records start empty.
TEST_F(AnnotationFileTest, APipeInPlaceOfANoteFileIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(Path("sticky.nte").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(Path("hilite.dat").c_str(), 0600), 0);
    const bool finished = FinishesWithoutWaitingOnPipes(
        [&] {
            CStickyRecordSet notes;
            CHiliteRecordSet marks;
            EXPECT_EQ(notes.GetNoteArray().GetSize(), 0);
            EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kStickyOpenFailure + "5", kHiliteOpenFailure + "5"}));
        },
        {Path("sticky.nte"), Path("hilite.dat")});
    EXPECT_TRUE(finished) << "a load waited on the pipe";
}

TEST_F(AnnotationFileTest, AMissingFolderIsReportedAtLoadAndAtSave)
{
    SetNoteFolder(Path("gone"));
    { CStickyRecordSet notes; }
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kStickyOpenFailure + "3", kStickyOpenFailure + "3"}));
}

TEST_F(AnnotationFileTest, AReadOnlyFileIsReadButNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    Write("sticky.nte", kStickyExample);
    fs::permissions(Path("sticky.nte"), fs::perms::owner_read);
    {
        CStickyRecordSet notes;
        EXPECT_EQ(notes.GetSize(), 1);
        notes.GetNote(0)->SetTitle("changed");
    }
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kStickyOpenFailure + "5"});
    EXPECT_EQ(Read("sticky.nte"), kStickyExample);
}

TEST_F(AnnotationFileTest, ASaveThatFailsLeavesTheOldFileWhole)
{
    Write("sticky.nte", kStickyExample);
    {
        const FileSizeLimit full; // the new file cannot be written whole
        CStickyRecordSet notes;   // saved as it goes, before the limit does
        notes.GetNote(0)->SetTitle("changed");
    }
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Disk full while accessing " + Path("sticky.nte") + "."})
        << "the message names the user's file, not a temporary one";
    EXPECT_EQ(Read("sticky.nte"), kStickyExample);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"sticky.nte"}) << "no temporary file stays";
}

// What a crash leaves does not stop a save: a file at the one temporary
// name of earlier releases is not ours to take over (it may be a link) and
// stays, our own temporary files stay while another program may still be
// writing them, and go once a day has passed without a write.
TEST_F(AnnotationFileTest, TemporaryFilesLeftByACrashAreIgnoredAndTheOldOnesGo)
{
    Write("sticky.nte", kStickyExample);
    Write("sticky.nte.tmp", kStickyExample.substr(0, 20));
    Write("sticky.nte.Ab12Cd.tmp", kStickyExample.substr(0, 20));
    Write("sticky.nte.Xy34Zw.tmp", kStickyExample.substr(0, 20));
    const timespec old[2] = {{::time(nullptr) - 2 * 24 * 3600, 0}, {::time(nullptr) - 2 * 24 * 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Path("sticky.nte.Ab12Cd.tmp").c_str(), old, 0), 0);
    {
        CStickyRecordSet notes;
        EXPECT_EQ(notes.GetSize(), 1);
        notes.GetNote(0)->SetTitle("changed");
    }
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_NE(Read("sticky.nte"), kStickyExample);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"sticky.nte", "sticky.nte.Xy34Zw.tmp", "sticky.nte.tmp"}));
}

// Two programs on one folder saving their notes at the same moment (both
// closing at once): each save gets through, none finds its temporary file
// taken or gone, and the file is always one whole save.
TEST_F(AnnotationFileTest, TwoProgramsSavingAtOnceBothSucceed)
{
    Write("sticky.nte", kStickyExample);
    constexpr int kSaves = 200;
    std::vector<pid_t> children;
    for (int program = 0; program < 2; ++program) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CStickyRecordSet notes;
            for (int save = 0; save < kSaves; ++save)
                if (!notes.Save())
                    ::_exit(1);
            ::_exit(services.messages.empty() ? 0 : 2);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed: " << status;
    }
    CStickyRecordSet notes;
    EXPECT_EQ(notes.GetSize(), 1);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"sticky.nte"});
}

TEST_F(AnnotationFileTest, ADamagedFileIsSetAsideUnderAFreeName)
{
    const std::string damaged = kStickyExample.substr(0, 30);
    Write("sticky.nte", damaged);
    Write("sticky.nte.bad", "earlier damage");
    { CStickyRecordSet notes; }
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kStickyDamaged});
    EXPECT_EQ(Read("sticky.nte.bad"), "earlier damage");
    EXPECT_EQ(Read("sticky.nte.bad2"), damaged);
    EXPECT_EQ(Read("sticky.nte"), Bytes({0, 0}));

    { CStickyRecordSet notes; }
    EXPECT_FALSE(Exists("sticky.nte.bad3")) << "a whole file is not set aside";
}

TEST_F(AnnotationFileTest, ADamagedFileThatCannotBeSetAsideIsLeftAsItIs)
{
    const std::string damaged = kStickyExample.substr(0, 30);
    Write("sticky.nte", damaged);
    Write("sticky.nte.bad", "");
    for (int n = 2; n <= 99; ++n)
        Write("sticky.nte.bad" + std::to_string(n), "");
    { CStickyRecordSet notes; }
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kStickyDamaged, kStickyOpenFailure + "5"}));
    EXPECT_EQ(Read("sticky.nte"), damaged);
}

// A run that ends before its first save (killed, crashed, its display
// gone) leaves no file of its own behind, and the empty files that earlier
// runs left are no damage: the next start reads them as no records, without
// a message, and sets nothing aside.
TEST_F(AnnotationFileTest, NoFileIsMadeAtTheStartAndAnEmptyOneIsAnEmptySet)
{
    {
        CStickyRecordSet notes;
        CHiliteRecordSet marks;
        EXPECT_FALSE(Exists("sticky.nte")) << "the first save makes the file";
        EXPECT_FALSE(Exists("hilite.dat")) << "the first save makes the file";
    }
    EXPECT_TRUE(TakeMessages().empty());

    Write("sticky.nte", "");
    Write("hilite.dat", "");
    {
        CStickyRecordSet notes;
        CHiliteRecordSet marks;
        EXPECT_EQ(notes.GetSize(), 0);
        EXPECT_EQ(marks.GetSize(), 0);
        EXPECT_TRUE(TakeMessages().empty()) << "an empty file is not damaged";
        EXPECT_TRUE(notes.Load());
        EXPECT_TRUE(marks.Load());
    }
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_FALSE(Exists("sticky.nte.bad"));
    EXPECT_FALSE(Exists("hilite.dat.bad"));
    EXPECT_EQ(Read("sticky.nte"), Bytes({0, 0}));
    EXPECT_EQ(Read("hilite.dat"), Bytes({0, 0}));
}

// The stores save on every change: a save that cannot be made is told once,
// not at every note and mark, and told again once a save has got through.
TEST_F(AnnotationFileTest, ASaveFailureIsToldOnceUntilASaveSucceeds)
{
    Write("sticky.nte", kStickyExample);
    CStickyRecordSet notes;
    const std::string full = "Disk full while accessing " + Path("sticky.nte") + ".";
    {
        const FileSizeLimit limit;
        EXPECT_FALSE(notes.Save());
        EXPECT_FALSE(notes.Save());
        EXPECT_FALSE(notes.Save());
    }
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{full});

    EXPECT_TRUE(notes.Save());
    {
        const FileSizeLimit limit;
        EXPECT_FALSE(notes.Save());
    }
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{full});
}

TEST_F(AnnotationFileTest, DamageIsShownWithTheExclamationIcon)
{
    Write("hilite.dat", kHiliteExample.substr(0, 30));
    CHiliteRecordSet marks;
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kHiliteDamaged);
    EXPECT_EQ(services.messages[0].icon, AnnotationIcon::exclamation);
}

} // namespace
