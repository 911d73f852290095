#pragma once
// The words the wildcard word list offers, without a window: the engine's
// text of matching words cut into lines in match order, and the chosen
// lines reported back as one flag per word. Every selected line is reported,
// however many there are.

#include <string>
#include <vector>

// The non-empty pieces of the text between "|", carriage returns and line
// feeds, in the order given.
std::vector<std::string> SplitWildcardWords(const std::string& text);
// Sets selection[i] to 1 for every selected line i inside the selection and
// answers how many were set.
int ReportWildcardSelection(const std::vector<int>& selectedLines, std::vector<int>& selection);
