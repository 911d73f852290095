#pragma once
// Short real movie files for the tests, made by ffmpeg (started as a
// program, no shell) into a temporary folder: a movie with pictures and
// sound, a sound alone, a panorama, and a damaged file. Tests skip when
// ffmpeg is not installed.

#include "support/TempFolder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace moviefiles {

inline bool Run(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool HaveFfmpeg() { return Run({"ffmpeg", "-hide_banner", "-loglevel", "error", "-version"}); }

// 64 x 48 pictures at 10 a second with a tone, `seconds` long.
inline bool MakeMovie(const std::string& path, double seconds)
{
    const std::string length = std::to_string(seconds);
    return Run({"ffmpeg", "-y", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=22050", "-t", length, "-c:v", "mjpeg", "-c:a", "pcm_s16le", path});
}

inline bool MakeSound(const std::string& path, double seconds)
{
    return Run({"ffmpeg", "-y", "-v", "error", "-f", "lavfi", "-i", "sine=frequency=660:sample_rate=22050", "-t",
                std::to_string(seconds), "-c:a", "pcm_s16le", path});
}

// A 240 x 60 panoramic picture held as a one-frame movie.
inline bool MakePanorama(const std::string& path)
{
    return Run({"ffmpeg", "-y", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=240x60:rate=1", "-frames:v", "1",
                "-c:v", "mjpeg", path});
}

}  // namespace moviefiles
