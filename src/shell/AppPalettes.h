#pragma once
// The two palettes every paint routine uses, built at start-up from raw
// data resources: the application palette (RCDATA 103, 74 entries) and the
// second palette (RCDATA 101, 256 entries).
//
// Resource layout, little-endian: the entry count N (unsigned 16 bits),
// then N entries of three signed 16-bit fields red, green, blue. A negative
// red copies the system palette entry whose number is the value negated
// (the other two fields are ignored); otherwise the low byte of each field
// is the colour, with flags 0.

#include "platform/ui/GdiTypes.h"

#include <array>
#include <cstddef>
#include <vector>

class CPalette;

inline constexpr UINT IDR_APP_PALETTE = 103;
inline constexpr UINT IDR_SECOND_PALETTE = 101;
inline constexpr int kMaxPaletteEntries = 256;

using SystemPaletteEntries = std::array<PALETTEENTRY, kMaxPaletteEntries>;

// Decodes a palette resource. FALSE (and no entries) when the data is
// shorter than its count says, the count is 0 or above 256, or an entry
// names a system entry outside 0 to 255.
BOOL DecodePaletteResource(const BYTE* data, std::size_t size, const SystemPaletteEntries& system,
                           std::vector<PALETTEENTRY>& entries);

// The system palette's static colours (entries 0 to 9 and 246 to 255).
SystemPaletteEntries ReadSystemPalette();

// Creates `palette` from the resource `id`; FALSE when the resource is
// missing or damaged or the palette cannot be created.
BOOL LoadPaletteResource(UINT id, CPalette& palette);
