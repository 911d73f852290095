// A disc taken away while its files are in use is said once for all
// readers; a file missing or damaged on a disc that is there keeps its own
// message.

#include "content/CRomFile.h"
#include "content/DiscPresence.h"
#include "content/artload.h"
#include "content/cgrfdoc.h"

#include "DiscFixture.h"
#include "GrfWriter.h"

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DiscPresenceTest : public DiscFixture {
protected:
    void SetUp() override
    {
        DiscFixture::SetUp();
        dir.Write("disc1/INDEX.NDX", "index");
        dir.Write("disc1/DICTDEFS.ROM", "definitions");
        dir.Write("disc1/VT.DAT", std::string(4096, '\0'));
    }
    std::string Disc1(const char* name) const { return dir.File("disc1") + "/" + name; }
    // Every kind of disc reader at once: long-lived disc files, an article
    // and a picture read from the shared data file. True when each failed.
    bool EveryReaderFails()
    {
        CRomFile definitions;
        CRomFile eras;
        const bool failed = !definitions.Open(Disc1("DICTDEFS.ROM").c_str(), CFile::modeRead) &&
                            !eras.Open(Disc1("ERASORT.dat").c_str(), CFile::modeRead);
        const bool noArticle = art_load_article(Disc1("VT.DAT").c_str(), 0, 1) == nullptr;
        CGrfDocument::CloseSharedDataFile();
        CReference map(3'000'258, CString());
        CGrfDocument picture;
        return failed && noArticle && !picture.Load(map, TRUE);
    }
    void TakeDiscAway(const char* disc = "disc1") const { fs::rename(dir.File(disc), dir.File(disc) + ".away"); }
    void PutDiscBack(const char* disc = "disc1") const { fs::rename(dir.File(disc) + ".away", dir.File(disc)); }
};

TEST_F(DiscPresenceTest, ADiscTakenAwayUnderOpenFilesIsReportedOnceForAllReaders)
{
    CRomFile index;
    ASSERT_TRUE(index.Open(Disc1("INDEX.NDX").c_str(), CFile::modeRead));
    TakeDiscAway();
    EXPECT_TRUE(EveryReaderFails());
    EXPECT_TRUE(EveryReaderFails());
    EXPECT_EQ(services.messages, std::vector<std::string>{MissingDiscMessage(1).str()});
    EXPECT_EQ(MissingDiscMessage(1), "The Veltrane CD #1 could not be located.\nPlease insert the Veltrane CD #1");
    EXPECT_EQ(MissingDiscOf(Disc1("DICTDEFS.ROM").c_str()), 1);
    EXPECT_FALSE(IsOnMissingDisc(dir.File("disc2/Movies/x.mov").c_str())) << "disc 2 is in place";
    EXPECT_FALSE(IsOnMissingDisc(dir.File("download/online.upd").c_str())) << "not on a disc";
}

TEST_F(DiscPresenceTest, ADiscThatCameBackAndWentAgainIsReportedAgain)
{
    TakeDiscAway();
    EveryReaderFails();
    PutDiscBack();
    CRomFile definitions;
    ASSERT_TRUE(definitions.Open(Disc1("DICTDEFS.ROM").c_str(), CFile::modeRead));
    EXPECT_FALSE(IsOnMissingDisc(Disc1("DICTDEFS.ROM").c_str()));
    definitions.Close();
    TakeDiscAway();
    EveryReaderFails();
    EXPECT_EQ(services.messages, (std::vector<std::string>{MissingDiscMessage(1).str(), MissingDiscMessage(1).str()}));
}

// Disc 2's picture containers are files of their own: one read while the
// disc is back counts as the disc seen again.
TEST_F(DiscPresenceTest, ASecondDiscThatCameBackAndWentAgainIsReportedAgain)
{
    OpenLinks(kSampleLinkTable);
    GrfSpec spec;
    spec.mediaNumber = 4'020'019;
    dir.Write("disc2/MOVIES/04020019.GRF", WriteGrf(spec).bytes);
    CReference movie(4'020'019, CString());
    ASSERT_EQ(movie.GetDisc(), 2);
    const auto loads = [&movie] {
        CGrfDocument document;
        return document.Load(movie, TRUE) != FALSE;
    };
    TakeDiscAway("disc2");
    EXPECT_FALSE(loads());
    EXPECT_FALSE(loads());
    PutDiscBack("disc2");
    EXPECT_TRUE(loads());
    TakeDiscAway("disc2");
    EXPECT_FALSE(loads());
    EXPECT_EQ(services.messages, (std::vector<std::string>{MissingDiscMessage(2).str(), MissingDiscMessage(2).str()}));
}

// A file missing or damaged on a disc that is there is no missing disc:
// each reader says what is wrong with its file.
TEST_F(DiscPresenceTest, AMissingOrDamagedFileOnADiscInPlaceKeepsItsOwnMessage)
{
    fs::remove(Disc1("VT.DAT"));
    EXPECT_FALSE(IsOnMissingDisc(Disc1("VT.DAT").c_str()));
    EXPECT_EQ(art_load_article(Disc1("VT.DAT").c_str(), 0, 1), nullptr);
    dir.Write("disc1/VT.DAT", "damaged");
    EXPECT_EQ(art_load_article(Disc1("VT.DAT").c_str(), 0, 1), nullptr);
    EXPECT_EQ(services.messages, (std::vector<std::string>{"Unable to access article file: " + Disc1("VT.DAT"),
                                                           "Unable to access article data"}));
}

} // namespace
