#include "mkdisc/IsoImage.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace mkdisc {

std::filesystem::path FindIsoTool()
{
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return {};
    for (const char* name : {"xorriso", "genisoimage"}) {
        std::string dirs(path);
        std::size_t start = 0;
        while (start <= dirs.size()) {
            const std::size_t end = std::min(dirs.find(':', start), dirs.size());
            const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
            std::error_code error;
            if (end > start && std::filesystem::is_regular_file(candidate, error))
                return candidate;
            start = end + 1;
        }
    }
    return {};
}

void MakeIsoImage(const std::filesystem::path& tool, const std::filesystem::path& root,
                  const std::string& label, const std::filesystem::path& image)
{
    std::vector<std::string> args = {tool.string()};
    if (tool.filename() == "xorriso")
        args.insert(args.end(), {"-as", "mkisofs"});
    args.insert(args.end(), {"-quiet", "-V", label, "-J", "-r", "-o", image.string(), root.string()});
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The tool's chatter goes to a log beside the image.
    const std::string log = image.string() + ".log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int started = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        throw std::runtime_error("cannot start " + tool.string());
    int status = 0;
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(tool.filename().string() + " failed to make " + image.string() + "; see " + log);
    std::filesystem::remove(log);
}

}  // namespace mkdisc
