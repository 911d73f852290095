// Pieces of sentences about a country, made from the facts its record has.
#pragma once

#include "mkdisc/OpenData.h"

#include <string>

namespace mkdisc {

// " of Western Europe, in Europe"; " in Antarctic" for a record without a
// subregion; empty for one with neither.
std::string Whereabouts(const Country& country);

}  // namespace mkdisc
