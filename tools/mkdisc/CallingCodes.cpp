/*
 * Derives each country's callingCode from its dialled numbers. A first pass records the codes of
 * countries with a single number; the second uses them to drop codes that belong to someone else.
 * Two passes are needed because the owner of a code may come later in the list.
 */
#include "mkdisc/CallingCodes.h"

#include "mkdisc/SampleText.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace mkdisc {
namespace {

constexpr std::string_view kTwoDigitCodes[] = {
    "20", "27", "30", "31", "32", "33", "34", "36", "39", "40", "41", "43", "44", "45", "46",
    "47", "48", "49", "51", "52", "53", "54", "55", "56", "57", "58", "60", "61", "62", "63",
    "64", "65", "66", "81", "82", "84", "86", "90", "91", "92", "93", "94", "95", "98"};

// Any code not found by its first digit or in the two-digit list counts as three digits long, even
// when fewer digits are present; CountryCodeOf then returns an empty string.
std::size_t CodeLength(std::string_view digits)
{
    if (digits.empty())
        return 1;
    if (digits[0] == '1' || digits[0] == '7')
        return 1;
    const std::string_view two = digits.substr(0, 2);
    return std::find(std::begin(kTwoDigitCodes), std::end(kTwoDigitCodes), two) != std::end(kTwoDigitCodes) ? 2 : 3;
}

}  // namespace

std::string CountryCodeOf(const std::string& number)
{
    if (number.size() < 2 || number[0] != '+')
        return {};
    const std::string_view digits = std::string_view(number).substr(1);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    const std::size_t length = CodeLength(digits);
    if (digits.size() < length)
        return {};
    // The extra character is the plus sign: "+3906698" gives "+39".
    return number.substr(0, length + 1);
}

void SettleCallingCodes(std::vector<Country>& countries)
{
    std::set<std::pair<std::string, std::string>> ownCodes;  // code, country
    for (const Country& country : countries)
        if (country.dialledNumbers.size() == 1)
            ownCodes.insert({CountryCodeOf(country.dialledNumbers[0]), country.code});
    const auto anotherCountrys = [&](const std::string& code, const std::string& country) {
        // An empty country sorts before all others, so this finds the first entry for the code.
        const auto it = ownCodes.lower_bound({code, std::string()});
        for (auto i = it; i != ownCodes.end() && i->first == code; ++i)
            if (i->second != country)
                return true;
        return false;
    };
    for (Country& country : countries) {
        if (country.dialledNumbers.size() == 1) {
            country.callingCode = country.dialledNumbers[0];
            continue;
        }
        std::vector<std::string> codes;
        for (const std::string& number : country.dialledNumbers) {
            const std::string code = CountryCodeOf(number);
            if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end())
                codes.push_back(code);
        }
        std::vector<std::string> own;
        for (const std::string& code : codes)
            if (!anotherCountrys(code, country.code))
                own.push_back(code);
        // If every code is also another country's, all are kept. A country with the single number
        // "+1242" records "+1", yet one with "+1201" and "+1202" still gets "+1".
        country.callingCode = JoinList(own.empty() ? codes : own);
    }
}

}  // namespace mkdisc
