#pragma once
// Finding programs on the search path without a shell.

#include <string>

namespace programsearch {

// The value of PATH in this process's environment (empty when unset).
std::string CurrentSearchPath();

// The absolute path of the executable regular file `name` in the first
// directory of `searchPath` (':'-separated) that holds one. `name` must be a
// bare file name; empty and relative directories in the path are passed over,
// so the current directory is never searched. Empty when not found.
std::string Find(const std::string& name, const std::string& searchPath);

// True when `path` is absolute and names an executable regular file.
bool IsExecutableFile(const std::string& path);

} // namespace programsearch
