// The thumbnail factory over the small sample: the windows it makes for
// each kind of item, the first lines it finds for them, and its flag index.

#include "SampleThumbnails.h"
#include "ThumbnailHost.h"

#include "content/cref.h"
#include "media/Cbmpthmb.h"
#include "media/cmartthb.h"
#include "media/cqtwin.h"
#include "media/ctxtthmb.h"
#include "media/cvidthmb.h"
#include "platform/testseam/TestSeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <typeinfo>
#include <vector>

namespace {

// None stands both for no thumbnail and for a class that KindOf does not recognise.
enum class Made { None, Text, MiniArticle, Bitmap, Video };

// A dynamic_cast also succeeds for classes derived from its target, so the order of the tests
// matters: a class has to be tried before any class it derives from.
Made KindOf(const CThumbnail* thumbnail)
{
    if (!thumbnail)
        return Made::None;
    if (dynamic_cast<const CVideoThumbnail*>(thumbnail))
        return Made::Video;
    if (dynamic_cast<const CBitmapThumbnail*>(thumbnail))
        return Made::Bitmap;
    if (dynamic_cast<const CMiniArticleThumbnail*>(thumbnail))
        return Made::MiniArticle;
    if (dynamic_cast<const CTextThumbnail*>(thumbnail))
        return Made::Text;
    return Made::None;
}

// The tests compare these names and not the enum values, so a failure prints words.
const char* NameOf(Made made)
{
    switch (made) {
    case Made::Text: return "text";
    case Made::MiniArticle: return "mini-article";
    case Made::Bitmap: return "bitmap";
    case Made::Video: return "video";
    case Made::None: break;
    }
    return "none";
}

// The text of the record for `rin` in firstln.dat, as the factory gives it.
std::string FirstLineInDataBase(const std::filesystem::path& path, DWORD rin)
{
    // Binary mode keeps the carriage return of each line, which is why it is trimmed below
    // together with trailing blanks: for rin 12, a record "12|Ant. " gives "Ant.".
    std::ifstream file(path, std::ios::binary);
    std::string line;
    // The bar belongs to the key, so that rin 12 does not match a record that starts with "123|".
    const std::string key = std::to_string(rin) + "|";
    while (std::getline(file, line)) {
        if (line.rfind(key, 0) == 0) {
            std::string text = line.substr(key.size());
            while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
                text.pop_back();
            return text;
        }
    }
    // A marker that differs from the empty string, so a caller can tell a missing record from one
    // without text.
    return "<absent>";
}

class ThumbnailFactoryTest : public SampleThumbnailTest {
protected:
    void SetUp() override
    {
        // The sample member is built before SetUp runs, so an empty root is first noticed here,
        // and the test is skipped before a factory is made.
        if (sample.root.empty())
            GTEST_SKIP() << "VT_SAMPLE_DIR names the small sample";
    }

    std::unique_ptr<CThumbnail> Make(CThumbnailFactory& factory, const CReference& reference)
    {
        // The factory returns a raw pointer that the caller must delete. A null result becomes an
        // empty unique_ptr, so callers can compare it with nullptr.
        return std::unique_ptr<CThumbnail>(factory.CreateThumbnail(reference));
    }

};

TEST_F(ThumbnailFactoryTest, MakesTheWindowThatSuitsEachKindOfItem)
{
    CThumbnailFactory factory(sample.Files());
    ThumbnailHost host;
    // Installed before the loop so that it records any message box raised while the thumbnails are
    // made; the list must be empty afterwards.
    uitest::MessageBoxScript boxes;
    struct Row {
        int kind;
        bool linked;
        Made made;
    };
    // The picture with sound is the one row that asks for a linked item: FirstOfKind then passes
    // over records of that kind without one.
    const Row rows[] = {
        {MEDIA_ARTICLE, false, Made::Text},      {MEDIA_MAP, false, Made::Bitmap},
        {MEDIA_PICTURE, false, Made::Bitmap},    {MEDIA_ANIMATION, false, Made::Bitmap},
        {MEDIA_VIDEO, false, Made::Bitmap},      {MEDIA_QTVR, false, Made::Bitmap},
        {MEDIA_SIMULATION, false, Made::Bitmap}, {MEDIA_PICTUREANDSOUND, true, Made::Video},
    };
    for (const Row& row : rows) {
        const LinkRecord* record = sample.FirstOfKind(row.kind, row.linked);
        ASSERT_NE(record, nullptr) << "the sample has an item of kind " << std::hex << row.kind;
        const std::unique_ptr<CReference> reference = sample.references.CreateReference(record->rin);
        const std::unique_ptr<CThumbnail> thumbnail = Make(factory, *reference);
        EXPECT_STREQ(NameOf(KindOf(thumbnail.get())), NameOf(row.made)) << "kind " << std::hex << row.kind;
        // A null thumbnail has already failed the comparison above, since no row expects None;
        // going on lets the other kinds still be checked.
        if (!thumbnail)
            continue;
        ASSERT_TRUE(thumbnail->Create(&host, 0, 0));
        // The frame takes two pixels on each side, four in all, so a larger size means there is
        // room for a picture inside it.
        EXPECT_GT(thumbnail->GetWidth(), 4);
        EXPECT_GT(thumbnail->GetHeight(), 4);
        if (row.kind == MEDIA_MAP) {
            // The caption is asked of the factory, not of the thumbnail, so it is read before the
            // next CreateThumbnail call.
            EXPECT_FALSE(factory.GetPictureCaption().IsEmpty());
        }
    }
    // Every sample picture decodes.
    EXPECT_TRUE(boxes.Calls().empty());

    // A mini-article is shown in the mini-article view; an item of no known
    // kind has none.
    CReference mini;
    mini.SetLocation(10'000'777, 0, 1);
    mini.SetType(MEDIA_MINIARTICLE);
    mini.SetTitle("Comets");
    mini.SetUrl("<P><B>Comets</B> are icy wanderers.</P>");
    EXPECT_STREQ(NameOf(KindOf(Make(factory, mini).get())), "mini-article");
    CReference unknown;
    unknown.SetLocation(1, 0, 1);
    unknown.SetType(0);
    EXPECT_EQ(Make(factory, unknown), nullptr);
}

// The mean colour of a grid of points of a window's client area, from
// (left, top), `width` by `height`.
std::array<double, 3> MeanColour(HWND window, int left, int top, int width, int height)
{
    // The grid starts a tenth of the way in and steps by a fifth: a width of 100 is sampled at 10,
    // 30, 50, 70 and 90, and with a height of 100 that makes 25 points. Both sizes must be at
    // least 5, because the steps are integer divisions and a smaller size would give a step of
    // zero.
    std::array<double, 3> sum{};
    int points = 0;
    for (int y = top + height / 10; y < top + height; y += height / 5) {
        for (int x = left + width / 10; x < left + width; x += width / 5) {
            const COLORREF pixel = uitest::ClientPixel(window, x, y);
            sum[0] += GetRValue(pixel);
            sum[1] += GetGValue(pixel);
            sum[2] += GetBValue(pixel);
            ++points;
        }
    }
    for (double& channel : sum)
        channel /= points;
    return sum;
}

// A movie's thumbnail shows a frame of its movie, so movies of different
// scenes (a globe, planets, the periodic table, a pendulum, waves) have
// thumbnails that look different, not one picture shared by every movie.
TEST_F(ThumbnailFactoryTest, MoviesOfDifferentScenesHaveDifferentThumbnails)
{
    CThumbnailFactory factory(sample.Files());
    ThumbnailHost host;
    const LinkRecordTable* table = sample.links.GetTableHandle();
    ASSERT_NE(table, nullptr);
    // Holds one mean colour for each look that differs from those kept before it, so its size
    // counts the distinct looks.
    std::vector<std::array<double, 3>> looks;
    int movies = 0;
    for (std::size_t i = 0; i < table->size(); ++i) {
        const LinkRecord& record = (*table)[i];
        if (record.GetMediaType() != MEDIA_ANIMATION && record.GetMediaType() != MEDIA_VIDEO)
            continue;
        const std::unique_ptr<CReference> reference = sample.references.CreateReference(record.rin);
        const std::unique_ptr<CThumbnail> thumbnail = Make(factory, *reference);
        ASSERT_NE(thumbnail, nullptr) << record.rin;
        ASSERT_TRUE(thumbnail->Create(&host, 0, 0));
        // The thumbnail is shown and painted at once because its pixels are read back in the same
        // turn, without processing messages first.
        thumbnail->ShowWindow(SW_SHOW);
        thumbnail->UpdateWindow();
        ++movies;
        // The picture inside the thumbnail's two-pixel frame.
        const std::array<double, 3> look =
            MeanColour(thumbnail->GetSafeHwnd(), 2, 2, thumbnail->GetWidth() - 4, thumbnail->GetHeight() - 4);
        // Two looks are the same when all three channels differ by less than 12. With (100, 100,
        // 100) kept, (110, 95, 105) is already seen, while (100, 100, 112) is new, as its last
        // channel differs by exactly 12.
        const bool seen = std::any_of(looks.begin(), looks.end(), [&](const std::array<double, 3>& other) {
            return std::abs(other[0] - look[0]) < 12 && std::abs(other[1] - look[1]) < 12
                && std::abs(other[2] - look[2]) < 12;
        });
        if (!seen)
            looks.push_back(look);
    }
    // The least number of movies keeps the next check meaningful: four looks are asked of ten or
    // more thumbnails.
    EXPECT_GE(movies, 10);
    EXPECT_GE(looks.size(), 4u) << "of " << movies << " movie thumbnails";
}

TEST_F(ThumbnailFactoryTest, ArticlesTakeTheirFirstLineFromTheDataBase)
{
    CThumbnailFactory factory(sample.Files());
    ASSERT_TRUE(factory.GetStatus() & kFirstLineReady);
    const LinkRecord* article = sample.FirstOfKind(MEDIA_ARTICLE);
    ASSERT_NE(article, nullptr);
    // The expected text is read from the file independently of the factory and its index, so a
    // wrong offset in the index would show up as a different line.
    const std::string expected = FirstLineInDataBase(sample.root / "program/firstln.dat", article->rin);
    ASSERT_NE(expected, "<absent>");
    const CString* line = factory.GetFirstLine(article->rin);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->str(), expected);

    // The text thumbnail shows it and the status line gets it.
    const std::unique_ptr<CReference> reference = sample.references.CreateReference(article->rin);
    const std::unique_ptr<CThumbnail> thumbnail(factory.CreateThumbnail(*reference));
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->GetStatusText().str(), expected);

    // The index went to the folder of the user's files.
    EXPECT_TRUE(std::filesystem::exists(sample.folder.File("firstln.ndx")));
}

TEST_F(ThumbnailFactoryTest, WithoutTheDataBaseArticlesGetNoThumbnailAndTheUserIsTold)
{
    ThumbnailFactoryFiles files = sample.Files();
    // Only the data file's path is changed; the index and flag paths stay those of the sample.
    files.firstLineData = sample.folder.File("missing.dat").c_str();
    // The script has to exist before the factory, because the message is raised during
    // construction, as the count right after it shows.
    uitest::MessageBoxScript boxes;
    CThumbnailFactory factory(files);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text.str(), "The First Line Text data base file is damaged or missing, Please "
                                           "re-install the application to repair the data base");
    EXPECT_EQ(factory.GetFirstLine(1), nullptr);
    const LinkRecord* article = sample.FirstOfKind(MEDIA_ARTICLE);
    ASSERT_NE(article, nullptr);
    const std::unique_ptr<CReference> reference = sample.references.CreateReference(article->rin);
    EXPECT_EQ(std::unique_ptr<CThumbnail>(factory.CreateThumbnail(*reference)), nullptr);
    // Pictures are still made.
    const std::unique_ptr<CReference> picture = sample.references.CreateReference(
        sample.FirstOfKind(MEDIA_PICTURE)->rin);
    EXPECT_NE(std::unique_ptr<CThumbnail>(factory.CreateThumbnail(*picture)), nullptr);
}

// With the discs taken away, each picture, map and simulation still gets
// its thumbnail, an empty frame (of the default size, a movie's of its
// blank picture's): the reader's one
// message says why, and the factory adds no box of its own per thumbnail.
TEST_F(ThumbnailFactoryTest, APictureThatCannotBeReadLeavesAnEmptyFrameAndNoBox)
{
    CThumbnailFactory factory(sample.Files());
    ThumbnailHost host;
    const std::filesystem::path gone = sample.folder.Dir() / "gone/";
    // The paths are changed after the link table was opened, so records and references are still
    // found and only reading the media files fails. The folder "gone" is never created.
    sample.services.SetCDPath(1, gone.c_str());
    sample.services.SetCDPath(2, gone.c_str());
    uitest::MessageBoxScript boxes;
    for (const int kind : {MEDIA_PICTURE, MEDIA_MAP, MEDIA_SIMULATION, MEDIA_VIDEO}) {
        const LinkRecord* record = sample.FirstOfKind(kind);
        ASSERT_NE(record, nullptr) << std::hex << kind;
        const std::unique_ptr<CReference> reference = sample.references.CreateReference(record->rin);
        const std::unique_ptr<CThumbnail> thumbnail = Make(factory, *reference);
        ASSERT_NE(thumbnail, nullptr) << std::hex << kind;
        // A movie's thumbnail is left out of this check because its empty frame takes the size of
        // the blank picture.
        if (kind != MEDIA_VIDEO) {
            EXPECT_EQ(thumbnail->GetWidth(), CThumbnail::kDefaultWidth) << std::hex << kind;
        }
        ASSERT_TRUE(thumbnail->Create(&host, 0, 0));
        // Painting at once also runs the drawing code for a thumbnail that has no picture to draw.
        thumbnail->UpdateWindow();
    }
    uitest::ProcessMessages();
    // Each box becomes a failure of its own, so the report shows the text of every unexpected
    // message.
    for (const uitest::MessageBoxCall& box : boxes.Calls())
        ADD_FAILURE() << "a box: " << box.text.str();
}

// The tests build a flag file from this header, then the records, then a closing CHECKSUM line.
const std::string kFlagHeader = "rcv|http://example.test/\r\n\r\n000123|000501\r\n\r\n";

// The six-digit id is the rin less 10,000,000, so "000502" is asked for as 10,000,502. The factory
// joins title and description with a blank and adds a full stop: "Stars" and "Far suns" come back
// as "Stars Far suns.".
std::string FlagRecord(const char* id, const char* title, const char* description)
{
    return std::string(id) + "|OL|file.rcv|||" + title + "|HIS|" + description + "\r\n";
}

TEST_F(ThumbnailFactoryTest, OnlineItemsTakeTheirFirstLineFromTheFlagFileAndAReloadSeesAChange)
{
    sample.folder.Write("flag.upd", kFlagHeader + FlagRecord("000501", "Comets", "Icy wanderers") +
                                        FlagRecord("000502", "Stars", "Far suns") +
                                        FlagRecord("000503", "Tides", "The pull of the moon") + "CHECKSUM\r\n");
    // The flag file is written first because the factory's status is checked straight after
    // construction, without a reload.
    CThumbnailFactory factory(sample.Files());
    ASSERT_TRUE(factory.GetStatus() & kFlagIndexReady);
    ASSERT_NE(factory.GetOnlineFirstLine(10'000'502), nullptr);
    EXPECT_EQ(factory.GetOnlineFirstLine(10'000'502)->str(), "Stars Far suns.");

    // An online article not downloaded yet: a text thumbnail titled from
    // the flag file.
    CReference online;
    // No title is set on this reference, so the title "Tides" checked below can only come from the
    // flag file's record.
    online.SetLocation(10'000'503, 0, 1);
    online.SetType(MEDIA_ARTICLE);
    const std::unique_ptr<CThumbnail> thumbnail(factory.CreateThumbnail(online));
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->GetStatusText().str(), "Tides The pull of the moon.");
    EXPECT_EQ(static_cast<CTextThumbnail*>(thumbnail.get())->GetTitle().str(), "Tides");

    // A new flag file that differs only between its first and last
    // records is seen after a reload.
    sample.folder.Write("flag.upd", kFlagHeader + FlagRecord("000501", "Comets", "Icy wanderers") +
                                        FlagRecord("000502", "Planets", "Wanderers too") +
                                        FlagRecord("000503", "Tides", "The pull of the moon") + "CHECKSUM\r\n");
    // The new middle record is seven characters longer (20 for title and description instead of
    // 13), so the last record also begins seven bytes later, and positions from the old index no
    // longer fit. The line is fetched again after the reload instead of using the earlier pointer.
    EXPECT_TRUE(factory.ReloadFlagIndex());
    EXPECT_EQ(factory.GetOnlineFirstLine(10'000'502)->str(), "Planets Wanderers too.");
}

TEST_F(ThumbnailFactoryTest, WithoutAFlagFileOnlineItemsGetNoTextThumbnail)
{
    // Nothing has written flag.upd in this test's own folder. The reference is the same as in the
    // test above, so the absent file alone accounts for the null thumbnail.
    CThumbnailFactory factory(sample.Files());
    EXPECT_FALSE(factory.GetStatus() & kFlagIndexReady);
    CReference online;
    online.SetLocation(10'000'503, 0, 1);
    online.SetType(MEDIA_ARTICLE);
    EXPECT_EQ(std::unique_ptr<CThumbnail>(factory.CreateThumbnail(online)), nullptr);
}

} // namespace
