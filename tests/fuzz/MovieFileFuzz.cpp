// Movie files: an input is a movie, sound or panorama file, opened through
// the movie service as a disc's file is (VT_OpenMovieFile, then
// VT_NewMovieFromFile, which lets the decoder have only what the movie file
// check accepts). A file the decoder takes is read for its box and
// disposed of. The service must refuse what the check refuses, with the
// error of a movie it cannot decode; a file the check lets through that
// the decoder cannot survive stops the target as a crash does.

#include "FuzzSupport.h"
#include "HeadlessApplication.h"

#include "platform/movie/MovieApi.h"
#include "platform/movie/MovieFileCheck.h"

namespace {

void PrepareMovies()
{
    if (!fuzz::EnsureHeadlessApplication())
        return;
    VT_QTInitialize(0);
    VT_EnterMovies();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    PrepareMovies();
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::string path = fuzz::ScratchFolder::Get().Write("VD000019.mov", bytes);
    const bool accepted = movie_check::IsSafeToDecode(bytes);
    if (accepted != movie_check::IsFileSafeToDecode(path))
        fuzz::Fail("the check judges a file on disk and its bytes differently");

    short reference = 0;
    if (VT_OpenMovieFile(path.c_str(), &reference, 0) != kMovieNoError)
        fuzz::Fail("an existing movie file does not open");
    Movie movie = nullptr;
    const long made = VT_NewMovieFromFile(&movie, reference, nullptr, nullptr, 0, nullptr);
    VT_CloseMovieFile(reference);
    if (!accepted && made != kMovieCannotDecode)
        fuzz::Fail("a file the check refuses is not refused as a movie that cannot be decoded");
    if (made == kMovieNoError) {
        RECT box{};
        VT_GetMovieBox(movie, &box);
        if (box.left != 0 || box.top != 0 || box.right < 0 || box.bottom < 0)
            fuzz::Fail("a movie's box is not a size at the origin");
        VT_DisposeMovie(movie);
    }
    return 0;
}
