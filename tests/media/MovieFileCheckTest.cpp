/*
 * Checks which movie files are accepted for decoding and which are refused, given as bytes in
 * memory or as a path. One short movie is made for the suite and kept as a string, and most of the
 * damaged cases are copies of it with a few bytes overwritten at a distance from an atom's size
 * field. The last test goes through the movie API and expects the refusal as an error code. When
 * the shared movie could not be made, SetUp skips the tests of the fixture.
 */
#include "MovieFiles.h"

#include "media/cqtwin.h"
#include "platform/movie/MovieApi.h"
#include "platform/movie/MovieFileCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// A QuickTime movie made by ffmpeg (pictures and sound), and the same file
// with one number of its structure changed.
class MovieFileCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<TempFolder>();
        if (moviefiles::HaveFfmpeg() && moviefiles::MakeMovie(s_folder->File("movie.mov"), 0.5))
            s_movie = s_folder->Read("movie.mov");
    }
    static void TearDownTestSuite() { s_folder.reset(); }
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the tests can use s_movie without
        // checking it.
        if (s_movie.empty())
            GTEST_SKIP() << "ffmpeg is not installed";
    }

    // The offset of the `nth` atom of this type (0 the first), its size field first.
    static std::size_t AtomAt(const std::string& file, const char* type, int nth = 0)
    {
        // Searches the raw bytes for the four letters of the type instead of walking the atom
        // tree, so `nth` counts matches in file order.
        std::size_t at = file.find(type);
        while (at != std::string::npos && nth-- > 0)
            at = file.find(type, at + 1);
        EXPECT_NE(at, std::string::npos) << type;
        // The type follows a four-byte size, hence the step back by 4. A miss has already failed
        // the test; 0 keeps the caller from computing with npos.
        return at == std::string::npos ? 0 : at - 4;
    }
    static std::string Changed(const char* type, int nth, std::size_t offset, std::string_view bytes)
    {
        std::string file = s_movie;
        // Overwrites as many bytes as it is given, so the file keeps its length and the chunk
        // offsets in it stay true. In mvhd, offset 20 skips size, type, version with flags and two
        // dates, four bytes each, and lands on the time scale.
        file.replace(AtomAt(file, type, nth) + offset, bytes.size(), bytes);
        return file;
    }

    static inline std::unique_ptr<TempFolder> s_folder;
    static inline std::string s_movie;
};

TEST_F(MovieFileCheckTest, AcceptsTheMoviesFfmpegWrites)
{
    EXPECT_TRUE(movie_check::IsSafeToDecode(std::string_view(s_movie)));
    EXPECT_TRUE(movie_check::IsFileSafeToDecode(s_folder->File("movie.mov")));
}

TEST_F(MovieFileCheckTest, RefusesFilesWhoseStructureOrTimingIsDamaged)
{
    using namespace std::string_view_literals;
    // The length is given because a plain C string would end at its first zero byte and leave
    // nothing to write.
    const std::string zero4("\0\0\0\0", 4);
    struct Case {
        const char* what;
        std::string file;
    };
    // The sv literals keep their zero bytes too. The duration 0x7FFFFFFF is 2147483647 units, more
    // than a day at any time scale up to 24855 units a second.
    const Case cases[] = {
        {"the movie's time scale is 0", Changed("mvhd", 0, 20, zero4)},
        {"the picture track's time scale is 0", Changed("mdhd", 0, 20, zero4)},
        {"the sound track's time scale is 0", Changed("mdhd", 1, 20, zero4)},
        {"a picture lasts no time", Changed("stts", 0, 20, zero4)},
        {"the time table counts no samples", Changed("stts", 0, 16, zero4)},
        {"the picture has no width", Changed("stsd", 0, 48, "\0\0"sv)},
        {"the sound has no rate", Changed("stsd", 1, 48, zero4)},
        {"the sound has no channels", Changed("stsd", 1, 40, "\0\0"sv)},
        {"a chunk lies past the end of the file", Changed("stco", 0, 16, "\xFF\xFF\xFF\x00"sv)},
        {"the first chunk of the chunk table is not 1", Changed("stsc", 0, 16, "\0\0\0\2"sv)},
        {"the movie lasts more than a day", Changed("mvhd", 0, 24, "\x7F\xFF\xFF\xFF"sv)},
        {"the movie holds an atom the check does not know", Changed("udta", 0, 4, "meta"sv)},
        {"a track's data lies in another file", Changed("dref", 0, 27, "\0"sv)},
        {"the movie atom runs past the end", s_movie.substr(0, s_movie.size() - 1)},
        {"bytes follow the last atom", s_movie + "xyz"},
        {"the H.263 guess with no frame rate", std::string("\x00\x00\x81\x02\x4B\x39\x01\x03", 8)},
        {"an empty file", std::string()},
        {"text", std::string("this is no movie")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(movie_check::IsSafeToDecode(std::string_view(c.file))) << c.what;
}

TEST_F(MovieFileCheckTest, EveryMovieSoundAndPanoramaOfTheSampleIsAccepted)
{
    const char* sample = std::getenv("VT_SAMPLE_DIR");
    ASSERT_NE(sample, nullptr);
    int movies = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sample)) {
        if (entry.path().extension() != ".mov")
            continue;
        ++movies;
        EXPECT_TRUE(movie_check::IsFileSafeToDecode(entry.path().string())) << entry.path();
    }
    // Without this a folder with no .mov file would pass, having checked nothing.
    EXPECT_GT(movies, 0) << "the sample has movies, sounds and panoramas";
}

// The file of the report: FFmpeg takes these bytes for a raw H.263 stream
// with no frame rate, and its Qt back end divided by that rate, which ended
// the process.
TEST_F(MovieFileCheckTest, ADamagedFileIsRefusedAsAMovieThatCannotBeDecoded)
{
    const std::string path = s_folder->Write("VD000031.mov", std::string("\x00\x00\x81\x02\x4B\x39\x01\x03", 8));
    ASSERT_EQ(VT_QTInitialize(0), kMovieNoError);
    ASSERT_EQ(VT_EnterMovies(), kMovieNoError);
    short reference = 0;
    // Opening the file succeeds; the refusal comes only when a movie is made from it.
    ASSERT_EQ(VT_OpenMovieFile(path.c_str(), &reference, 0), kMovieNoError);
    Movie movie = nullptr;
    EXPECT_EQ(VT_NewMovieFromFile(&movie, reference, nullptr, nullptr, 0, nullptr), kMovieCannotDecode);
    EXPECT_EQ(VT_GetMoviesError(), kMovieCannotDecode);
    EXPECT_EQ(movie, nullptr);
    VT_CloseMovieFile(reference);
    VT_QTTerminate();
}

}  // namespace
