#pragma once
// The texts of a check's faults, one a line, for its failure message, and
// the test of a check's answer against the fault a case expects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::string JoinedLines(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += text + "\n";
    return joined;
}

// No fault when `expected` is null; else at least one, and one of them
// holding `expected`.
inline ::testing::AssertionResult FaultsAre(const std::vector<std::string>& faults, const char* expected)
{
    const std::string joined = JoinedLines(faults);
    if (!expected)
        return faults.empty() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << joined;
    if (joined.find(expected) == std::string::npos)
        return ::testing::AssertionFailure() << "no fault holds \"" << expected << "\":\n" << joined;
    return ::testing::AssertionSuccess();
}
