#include "mkdisc/CountryText.h"

namespace mkdisc {

std::string Whereabouts(const Country& country)
{
    if (country.region.empty())
        return country.subregion.empty() ? std::string() : " in " + country.subregion;
    if (country.subregion.empty() || country.subregion == country.region)
        return " in " + country.region;
    return " of " + country.subregion + ", in " + country.region;
}

}  // namespace mkdisc
