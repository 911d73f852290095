/*
 * Looks a program up in the directories of PATH and runs it as a child process through
 * posix_spawn, blocking until it ends. RunProgram does no search of its own, so it needs the path
 * that FindProgram gives.
 */
#include "mkdisc/ExternalTool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

extern char** environ;

namespace mkdisc {

std::filesystem::path FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return {};
    const std::string dirs(path);
    std::size_t start = 0;
    while (start <= dirs.size()) {
        // The last directory has no colon after it, so npos is cut back to the length; start then
        // passes the length and the loop ends.
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
        std::error_code error;
        if (end > start && std::filesystem::is_regular_file(candidate, error))
            return candidate;
        start = end + 1;
    }
    return {};
}

bool RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& log)
{
    std::vector<std::string> all = {program.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of `all`, which must not change until the child has started.
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const std::string logPath = log.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of 1, so that error output lands in the same log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    // A child ended by a signal also counts as failed.
    const bool ok = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ok) {
        std::error_code ignored;
        std::filesystem::remove(log, ignored);
    }
    return ok;
}

}  // namespace mkdisc
