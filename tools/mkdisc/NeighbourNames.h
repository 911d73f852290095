// Writes the names of a country map's neighbours, or of a region map's
// countries, where the reader sees them: each over its own land where its
// name fits there, else beside it with a leader line.
#pragma once

#include "mkdisc/IndexedImage.h"
#include "mkdisc/MapPainter.h"
#include "mkdisc/OpenData.h"

#include <string>
#include <vector>

namespace mkdisc {

// Names the neighbours, the ones the map shows least of first, since they
// have the fewest places to go. `owners` is the map's PaintOwners picture
// over the neighbours' codes, in the same order; a neighbour in view too
// small to fill a pixel is named with a leader to its middle. Returns the
// names it found no place for, the neighbours beyond the map among them,
// for the legend.
std::vector<std::string> NameNeighbours(const IndexedImage& owners, const MapProjection& projection,
                                        const std::vector<const Country*>& neighbours, MapLabeller& labels,
                                        std::uint8_t ink);

}  // namespace mkdisc
