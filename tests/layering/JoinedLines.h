#pragma once
// The texts of a check's faults, one a line, for its failure message.

#include <string>
#include <vector>

inline std::string JoinedLines(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += text + "\n";
    return joined;
}
