// The picture and movie thumbnails: their sizes, what they draw, and the
// one sound that all movie thumbnails share.

#include "SampleThumbnails.h"
#include "ThumbnailHost.h"

#include "media/Cbmpthmb.h"
#include "media/cqtaudwn.h"
#include "media/cqtwin.h"
#include "media/cvidthmb.h"
#include "platform/testseam/TestSeam.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Appends the lowest `size` bytes of the value, the lowest first: 0x1234 with size 2 gives 34 12.
// The size may be at most 4, the width of the value.
void PutLe(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An 8-bit BMP file of one colour on the left half and white on the right.
std::string BmpFile(int width, int height, COLORREF left)
{
    // BMP rows are padded to a multiple of four bytes: a width of 100 stays 100, 101 becomes 104.
    const int stride = (width + 3) & ~3;
    std::string bytes = "BM";
    // The file header, the info header, the palette and the pixels: 14 + 40 + 1024 + 8000 = 9078
    // bytes for 100 x 80.
    PutLe(bytes, 14 + 40 + 256 * 4 + stride * height, 4);
    PutLe(bytes, 0, 4);
    PutLe(bytes, 14 + 40 + 256 * 4, 4);
    PutLe(bytes, 40, 4);
    PutLe(bytes, width, 4);
    PutLe(bytes, height, 4);
    PutLe(bytes, 1, 2);
    PutLe(bytes, 8, 2);
    // Six zero fields fill the info header up to its 40 bytes. Among them are no compression and a
    // colour count of 0, which at 8 bits means a full palette of 256.
    for (int i = 0; i < 6; ++i)
        PutLe(bytes, 0, 4);
    // Palette entries are stored blue, green, red and a spare byte. Only entry 1 has the left
    // colour.
    for (int i = 0; i < 256; ++i) {
        const COLORREF colour = i == 1 ? left : RGB(255, 255, 255);
        bytes.push_back(static_cast<char>(GetBValue(colour)));
        bytes.push_back(static_cast<char>(GetGValue(colour)));
        bytes.push_back(static_cast<char>(GetRValue(colour)));
        bytes.push_back(0);
    }
    // BMP rows run from the bottom up, but the rows here are all alike, so the order does not
    // matter. At width 100, columns 0 to 49 get index 1 and 50 to 99 index 0; padding is 0 as
    // well.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < stride; ++x)
            bytes.push_back(static_cast<char>(x < width / 2 ? 1 : 0));
    return bytes;
}

CReference MakeItem(DWORD rin, int kind)
{
    CReference reference;
    reference.SetLocation(rin, 0, 1);
    reference.SetType(kind);
    reference.SetTitle("Item");
    return reference;
}

class PictureThumbnailTest : public SampleThumbnailTest {
protected:

    std::unique_ptr<CDib> Picture(COLORREF left = RGB(0, 0, 255))
    {
        return std::make_unique<CDib>(sample.folder.Write("picture.bmp", BmpFile(100, 80, left)).c_str());
    }

    // A member of the fixture, so it outlives the thumbnails that the test bodies hold as locals
    // with it as their parent.
    ThumbnailHost host;
};

TEST_F(PictureThumbnailTest, ThePicturesSetTheSizesOfBothKinds)
{
    CBitmapThumbnail picture(Picture(), MakeItem(1000600, MEDIA_PICTURE), nullptr);
    // The 100 x 80 picture plus 2 pixels of frame on each side.
    EXPECT_EQ(picture.GetWidth(), 104);
    EXPECT_EQ(picture.GetHeight(), 84);
    ASSERT_TRUE(picture.Create(&host, 5, 6));
    EXPECT_EQ(picture.GetBounds(), CRect(5, 6, 109, 90));
    EXPECT_TRUE(picture.IsWindowVisible());

    // The content is no real movie: making and showing the thumbnail needs just a file at the
    // path.
    const std::string movie = sample.folder.Write("VD000001.mov", "a movie");
    ThumbnailSound sound;
    CVideoThumbnail video(sound, movie.c_str(), Picture(), MakeItem(1010019, MEDIA_PICTUREANDSOUND), nullptr);
    ASSERT_TRUE(video.Create(&host, 150, 6));
    // 3 pixels on each side make 106; the height adds 22 to the picture's 80 for the frame and the
    // row with button and strip.
    EXPECT_EQ(video.GetWidth(), 106);
    EXPECT_EQ(video.GetHeight(), 102);
    // Both rectangles are relative to the thumbnail, not to the host, where it stands at x = 150.
    EXPECT_EQ(video.GetPlayStripRect(), CRect(33, 84, 70, 99));
    EXPECT_EQ(video.GetPlayButtonRect(), CRect(3, 83, 32, 100));

    // Without a file behind the movie path no movie thumbnail is made.
    try {
        CVideoThumbnail missing(sound, sample.folder.File("gone.mov").c_str(), Picture(), MakeItem(1, MEDIA_VIDEO),
                                nullptr);
        ADD_FAILURE() << "a thumbnail was made for a missing movie";
    } catch (CFileException* error) {
        EXPECT_EQ(error->m_cause, CFileException::fileNotFound);
        // MFC throws its exceptions as pointers, so a handler that ends one has to delete it.
        error->Delete();
    }
}

TEST_F(PictureThumbnailTest, PictureThumbnailsDrawTheirPictureInAFrame)
{
    CBitmapThumbnail picture(Picture(RGB(0, 0, 255)), MakeItem(1000600, MEDIA_PICTURE), nullptr);
    ASSERT_TRUE(picture.Create(&host, 10, 10));
    const std::string movie = sample.folder.Write("VD000001.mov", "a movie");
    ThumbnailSound sound;
    CVideoThumbnail video(sound, movie.c_str(), Picture(RGB(0, 0, 255)), MakeItem(1010019, MEDIA_PICTUREANDSOUND), nullptr);
    ASSERT_TRUE(video.Create(&host, 150, 10));
    host.UpdateWindow();
    uitest::ProcessMessages();
    // Taken after the pending painting is done. Its coordinates are the host's, so each point
    // below is a thumbnail's corner plus an offset inside it.
    const uitest::WindowPicture shot = uitest::ComposedPicture(host.m_hWnd);
    // Accepts a range around pure blue, so a slight change of colour in drawing does not fail the
    // test.
    const auto blue = [&](int x, int y) {
        const COLORREF c = shot.Pixel(x, y);
        return GetBValue(c) > 180 && GetRValue(c) < 80 && GetGValue(c) < 80;
    };
    // The frame, the picture's left half at (2, 2), its white right half.
    EXPECT_EQ(shot.Pixel(10, 10), RGB(0, 0, 0));
    EXPECT_TRUE(blue(10 + 2, 10 + 2));
    // Offset (50, 80) is column 48 and row 78 of the picture, close to the bottom end of the blue
    // half, which stops at column 49.
    EXPECT_TRUE(blue(10 + 50, 10 + 80));
    EXPECT_EQ(shot.Pixel(10 + 2 + 60, 10 + 40), RGB(255, 255, 255));
    // Offset 103 is the last column of the 104 wide thumbnail, so this is the right edge of the
    // frame.
    EXPECT_EQ(shot.Pixel(10 + 103, 10 + 40), RGB(0, 0, 0));
    // The movie thumbnail: an olive frame, the picture at (3, 3), the play
    // button and strip below it.
    const COLORREF frame = shot.Pixel(150, 10 + 50);
    EXPECT_TRUE(GetRValue(frame) > 90 && GetGValue(frame) > 90 && GetBValue(frame) < 40) << std::hex << frame;
    EXPECT_TRUE(blue(150 + 3, 10 + 3));
    // The picture ends at offset 3 + 80 = 83, so offset 90 is already in the row of the play
    // button.
    EXPECT_FALSE(blue(150 + 10, 10 + 90));
    EXPECT_NE(shot.Pixel(150 + 50, 10 + 90), shot.Pixel(150 + 50, 10 + 50));
}

class MovieThumbnailTest : public PictureThumbnailTest {
protected:
    void SetUp() override
    {
        if (sample.root.empty())
            GTEST_SKIP() << "VT_SAMPLE_DIR names the small sample";
        if (!std::filesystem::exists(sample.root / "discs/VTD2400/info_dat/Movies/VD000019.mov"))
            GTEST_SKIP() << "the sample was built without ffmpeg";
    }

    // The sample's picture with a movie of its own, made by the factory.
    std::unique_ptr<CThumbnail> MakeMovieThumbnail(CThumbnailFactory& factory, int x)
    {
        const std::unique_ptr<CReference> reference = sample.references.CreateReference(1010019);
        std::unique_ptr<CThumbnail> thumbnail(factory.CreateThumbnail(*reference));
        EXPECT_TRUE(thumbnail && thumbnail->Create(&host, x, 0));
        return thumbnail;
    }
    static const CVideoThumbnail& Video(const CThumbnail& thumbnail)
    {
        // A cast to a reference throws std::bad_cast for another kind of thumbnail, so the test
        // fails at once instead of going on with a null pointer.
        return dynamic_cast<const CVideoThumbnail&>(thumbnail);
    }
    static void PressStrip(const CThumbnail& thumbnail)
    {
        // The strip's rectangle is in client coordinates, while the click needs a screen point.
        const CRect strip = static_cast<const CVideoThumbnail&>(thumbnail).GetPlayStripRect();
        uitest::Click(uitest::ToScreen(thumbnail.m_hWnd, strip.CenterPoint()));
        uitest::ProcessMessages();
    }
};

TEST_F(MovieThumbnailTest, PlaysItsSampleMovieUntilItEndsAndOneSoundAtATime)
{
    CThumbnailFactory factory(sample.Files());
    const std::unique_ptr<CThumbnail> first = MakeMovieThumbnail(factory, 0);
    ASSERT_NE(dynamic_cast<CVideoThumbnail*>(first.get()), nullptr);
    EXPECT_NE(static_cast<CVideoThumbnail*>(first.get())->GetMoviePath().Find("VD000019.mov"), -1);

    const CVideoThumbnail& video = Video(*first);
    PressStrip(*first);
    ASSERT_TRUE(video.IsPlaying());
    ASSERT_NE(video.GetPlayingAudio(), nullptr);
    EXPECT_TRUE(video.GetPlayingAudio()->IsPlaying());
    // A press on the strip is used up by the thumbnail and is not reported to the host as a click
    // on the item.
    EXPECT_TRUE(host.clicks.empty());

    // A thumbnail made while the sound plays leaves it playing.
    const std::unique_ptr<CThumbnail> second = MakeMovieThumbnail(factory, 200);
    // The second thumbnail has not been pressed; it reports the shared sound, so its answers match
    // those of the first.
    EXPECT_TRUE(Video(*second).IsPlaying());
    EXPECT_EQ(Video(*second).GetPlayingAudio(), video.GetPlayingAudio());

    // A press on the other thumbnail's strip stops the sound without
    // starting another.
    PressStrip(*second);
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(video.GetPlayingAudio(), nullptr);

    // Played again, the sound ends by itself and the state is idle again.
    PressStrip(*second);
    ASSERT_TRUE(video.IsPlaying());
    // Returns as soon as the sound has stopped; 15000 is the limit for a sound that does not end.
    EXPECT_TRUE(uitest::RunFor(15000, [&] { return !video.IsPlaying(); }));
    EXPECT_EQ(video.GetPlayingAudio(), nullptr);

    // Outside the strip a press opens the item.
    uitest::Click(uitest::ToScreen(second->m_hWnd, CPoint(20, 20)));
    uitest::ProcessMessages();
    // Exactly one entry, which also shows that the earlier presses on the strips added none.
    EXPECT_EQ(host.clicks, std::vector<DWORD>{1010019});
}

TEST_F(MovieThumbnailTest, ThePlayButtonStartsAndASecondPressStops)
{
    CThumbnailFactory factory(sample.Files());
    std::unique_ptr<CThumbnail> thumbnail = MakeMovieThumbnail(factory, 0);
    const std::unique_ptr<CThumbnail> other = MakeMovieThumbnail(factory, 200);
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_NE(other, nullptr);
    // The state is read through the other thumbnail, because the one that plays is destroyed below
    // and can't be asked afterwards.
    const CVideoThumbnail& video = Video(*other);
    // Sends what a click on the button would send: the id in the low word and 0, BN_CLICKED, in
    // the high word. SendMessage returns after the handler has run, so the state can be tested
    // right away.
    thumbnail->SendMessage(WM_COMMAND, CVideoThumbnail::kPlayButtonId, 0);
    EXPECT_TRUE(video.IsPlaying());
    thumbnail->SendMessage(WM_COMMAND, CVideoThumbnail::kPlayButtonId, 0);
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(video.GetPlayingAudio(), nullptr);
    // Destroying a thumbnail while it plays stops the sound.
    thumbnail->SendMessage(WM_COMMAND, CVideoThumbnail::kPlayButtonId, 0);
    ASSERT_TRUE(video.IsPlaying());
    thumbnail.reset();
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(video.GetPlayingAudio(), nullptr);
}

} // namespace
