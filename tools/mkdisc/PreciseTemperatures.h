// Melting and boiling points to a tenth of a kelvin from the Blue Obelisk
// Data Repository (Debian's bodr, elements.xml). The periodic-table data
// gives most points in whole kelvins only, and a Celsius figure worked from
// a rounded kelvin figure can fall on the wrong side of a degree.
#pragma once

#include "mkdisc/OpenData.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace mkdisc {

// The points in kelvin that the repository's text gives with at least one
// decimal, by atomic number.
struct PrecisePoint {
    int number = 0;
    double melting = 0;  // 0: not given to a tenth
    double boiling = 0;
};
std::vector<PrecisePoint> ParsePrecisePoints(std::string_view elementsXml);

// Replaces each element's points by the repository's finer figures of the
// same points (within a kelvin of them) and marks them so; throws, with the
// install hint, when elements.xml is missing.
void ReadPreciseTemperatures(const std::filesystem::path& bodrDir, std::vector<ChemicalElement>& elements);

}  // namespace mkdisc
