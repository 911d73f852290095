#pragma once
// Platform-only: the check every movie, sound and panorama file passes
// before the decoder sees it. The decoder (Qt's FFmpeg back end) takes any
// file FFmpeg can guess a format for, and divides by a stream's rate and
// time base on its own threads without looking at them: a damaged file
// whose rate comes out as zero ends the process. So a file is decoded only
// when a reader of our own has found in it the QuickTime structure every
// movie of the discs has (the disc builder writes QuickTime files, as the
// original discs did), with every number the decoder's timing comes from
// usable:
//
//  - the file is a chain of atoms that fills it exactly (no atom runs past
//    the end; a size of 0 is allowed for the last one only), with one
//    uncompressed movie atom ("moov") of at most 32 MB;
//  - the movie header has a non-zero time scale and a duration of at most a
//    day;
//  - each track has a media header with a non-zero time scale and a
//    duration of at most a day, a handler, and a sample table whose sample
//    descriptions, times, chunks, sizes and chunk offsets are complete:
//    every time-to-sample entry lasts at least one unit, the samples last
//    between one unit and a day together, chunks hold at least one sample
//    and every chunk lies inside the file;
//  - a picture track's first description has a size of 1 to 8192 pixels
//    each way, a sound track's a rate of 1 to 384,000 a second and 1 to 8
//    channels; at least one track is a picture or sound track.
//
// FFmpeg reads the atoms it knows wherever they stand (a time header
// inside user data counts), so every atom must be one the check knows in
// the place it stands: the QuickTime structure atoms, padding, and the
// player's user data (names, window places, loop settings). Anything else
// (another container, an unknown atom, fragments, a compressed movie
// header, data in other files, a cut or damaged file) is refused, and the
// movie service reports it as a movie it cannot decode. Reading costs the atom headers
// of the file and its movie atom (a few KB for the sample's files),
// nothing of the picture and sound data. A child process that opens the
// file first would catch faults this check does not foresee too, but it
// costs a process start per movie, sound and panorama, and the check is
// run against the decoder by the movie fuzz target.

#include <cstdint>
#include <string>
#include <string_view>

namespace movie_check {

// The file's bytes from `offset`, as many as it has up to `count`.
class FileBytes {
public:
    virtual ~FileBytes() = default;
    virtual std::uint64_t Size() const = 0;
    virtual std::string Read(std::uint64_t offset, std::size_t count) const = 0;
};

// True when the decoder may be given the file.
bool IsSafeToDecode(const FileBytes& file);
// The same for a file on disk (false when it cannot be read). Named apart
// from the overloads, so that bytes held in a string are never taken for a
// path.
bool IsFileSafeToDecode(const std::string& path);
// The same for bytes in memory.
bool IsSafeToDecode(std::string_view bytes);

}  // namespace movie_check
