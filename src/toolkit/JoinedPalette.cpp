/*
 * Builds one logical palette from two by appending the entries of the second to those of the
 * application palette. Duplicates are kept, so the application's entries hold their indexes and
 * the extra ones start right after them.
 */
#include "toolkit/JoinedPalette.h"

#include "toolkit/ToolkitServices.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

std::vector<PALETTEENTRY> EntriesOf(const CPalette* palette)
{
    std::vector<PALETTEENTRY> entries;
    if (!palette || !palette->GetSafeHandle())
        return entries;
    entries.resize(static_cast<std::size_t>(palette->GetEntryCount()));
    // The second resize keeps just the entries that were really delivered.
    entries.resize(palette->GetPaletteEntries(0, static_cast<UINT>(entries.size()), entries.data()));
    return entries;
}

} // namespace

std::unique_ptr<CPalette> JoinedPalette(const CPalette* extra)
{
    std::vector<PALETTEENTRY> entries = EntriesOf(ToolkitServices().GetAppPalette());
    const std::vector<PALETTEENTRY> extraEntries = EntriesOf(extra);
    entries.insert(entries.end(), extraEntries.begin(), extraEntries.end());

    // LOGPALETTE already includes one entry, so the block has one to spare and is valid even with
    // none.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(entries.size());
    if (!entries.empty())
        std::memcpy(block.data() + offsetof(LOGPALETTE, palPalEntry), entries.data(),
                    entries.size() * sizeof(PALETTEENTRY));
    auto palette = std::make_unique<CPalette>();
    return palette->CreatePalette(logical) ? std::move(palette) : nullptr;
}
