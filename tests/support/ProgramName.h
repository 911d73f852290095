#pragma once
// A program name of the test process's own: the program lets one instance
// run per name, so tests that start it side by side (CTest runs them in
// parallel) must not share a name.

#include <unistd.h>

#include <string>

inline std::string ProgramNameOfThisProcess(const std::string& base) { return base + std::to_string(::getpid()); }
