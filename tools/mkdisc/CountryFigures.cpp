/*
 * Turns raw areas and populations into the short figures that articles print, by rounding to
 * significant figures and then choosing how many decimals to show.
 */
#include "mkdisc/CountryFigures.h"

#include "mkdisc/SampleText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mkdisc {
namespace {

double ToSignificant(double value, int figures)
{
    if (value <= 0)
        return 0;
    // The scale moves the wanted figures in front of the decimal point: 0.437 to two figures is
    // scaled by 100, rounded to 44 and becomes 0.44.
    const double scale = std::pow(10.0, figures - 1 - static_cast<int>(std::floor(std::log10(value))));
    return std::round(value * scale) / scale;
}

// The decimals that three significant figures of a value from 1 to 999 take.
int DecimalsOfThree(double value)
{
    return value >= 100 ? 0 : value >= 10 ? 1 : 2;
}

}  // namespace

std::string AreaFigure(double squareKilometres)
{
    const double rounded = ToSignificant(squareKilometres, 2);
    // Testing the rounded value sends 9.96 down the whole-number path, as it rounds to 10.
    if (rounded >= 10 || squareKilometres <= 0)
        return FormatNumber(squareKilometres);
    // Never more decimals than the data gives: Gibraltar's "6" stays "6".
    const int decimals = std::min(1 - static_cast<int>(std::floor(std::log10(rounded))), SourceDecimals(squareKilometres));
    return FormatNumber(rounded, decimals);
}

std::string PopulationFigure(double people)
{
    const double rounded = ToSignificant(people, 3);
    // Billions are tried first, or 1.3 billion would count as millions. Rounding beforehand lets
    // 999,600 read "1 million".
    for (const auto& [size, word] : {std::pair{1e9, " billion"}, std::pair{1e6, " million"}})
        if (rounded >= size) {
            const double units = rounded / size;
            std::string figure = FormatNumber(units, DecimalsOfThree(units));
            // "1.30 billion" reads "1.3 billion"; "2.00 million" "2 million".
            while (figure.find('.') != std::string::npos && (figure.back() == '0' || figure.back() == '.'))
                figure.pop_back();
            return figure + word;
        }
    return FormatNumber(rounded);
}

}  // namespace mkdisc
