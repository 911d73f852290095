// Calling codes of the countries from the numbers the country data lists.
// The data gives a root and its suffixes: one suffix makes the code
// ("+5" and "4" for Argentina's "+54"), several are the area or
// national codes under one country code (the United States' hundreds under
// "+1") or the codes of the parts of a territory (Saint Helena's "+290" and
// Ascension's "+247").
#pragma once

#include "mkdisc/OpenData.h"

#include <string>
#include <vector>

namespace mkdisc {

// The country code that a number begins with, by the lengths of the world
// numbering plan: codes beginning 1 or 7 have one digit, the two-digit codes
// of zones 2 to 9 are listed, all others have three. Empty when the number
// is shorter than its code.
std::string CountryCodeOf(const std::string& number);

// Sets each country's callingCode from its dialledNumbers: the one number
// the data gives, else the country codes its numbers begin with, leaving
// out a code that is another country's own (the Vatican's numbers in
// Rome's "+39 06 698") while another code remains.
void SettleCallingCodes(std::vector<Country>& countries);

}  // namespace mkdisc
