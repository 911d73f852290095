/*
 * Turns a raw palette resource into a logical palette in three steps: read the system colours,
 * decode the entries against them, then build the palette. Decoding works on plain bytes and
 * touches no GDI object, so a refused resource stops the load before the caller's palette is
 * changed.
 */
#include "shell/AppPalettes.h"

#include "platform/ui/CPalette.h"
#include "platform/ui/Resources.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kCountBytes = 2;
constexpr std::size_t kEntryBytes = 6;

BYTE LowByte(WORD field)
{
    return static_cast<BYTE>(field & 0xFF);
}

} // namespace

BOOL DecodePaletteResource(const BYTE* data, std::size_t size, const SystemPaletteEntries& system,
                           std::vector<PALETTEENTRY>& entries)
{
    entries.clear();
    if (!data || size < kCountBytes)
        return FALSE;
    const std::size_t count = ReadLE16(data);
    // A count of 74 needs 2 + 74 * 6 = 446 bytes; longer data passes and its tail is ignored.
    if (count == 0 || count > kMaxPaletteEntries || size < kCountBytes + count * kEntryBytes)
        return FALSE;
    // Decoding into a local vector keeps the caller's list empty when a later entry is refused.
    std::vector<PALETTEENTRY> decoded(count);
    for (std::size_t i = 0; i < count; ++i) {
        const BYTE* field = data + kCountBytes + i * kEntryBytes;
        const auto red = static_cast<SHORT>(ReadLE16(field));
        if (red < 0) {
            // Widened before negating, so -32768 cannot overflow. Bytes FF FF read as -1 and pick
            // system entry 1; -256 is refused. Entry 0 cannot be named this way.
            const int systemIndex = -static_cast<int>(red);
            if (systemIndex >= kMaxPaletteEntries)
                return FALSE;
            decoded[i] = system[static_cast<std::size_t>(systemIndex)];
        } else {
            decoded[i] = {LowByte(static_cast<WORD>(red)), LowByte(ReadLE16(field + 2)),
                          LowByte(ReadLE16(field + 4)), 0};
        }
    }
    entries = std::move(decoded);
    return TRUE;
}

SystemPaletteEntries ReadSystemPalette()
{
    SystemPaletteEntries system{};
    GetSystemPaletteEntries(nullptr, 0, kMaxPaletteEntries, system.data());
    return system;
}

BOOL LoadPaletteResource(UINT id, CPalette& palette)
{
    const ResourceData resource = FindResourceData(id, ResourceKind::RawData);
    std::vector<PALETTEENTRY> entries;
    if (!DecodePaletteResource(resource.data, resource.size, ReadSystemPalette(), entries))
        return FALSE;
    // A logical palette is its header and the entries in one block.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(entries.size());
    std::memcpy(block.data() + offsetof(LOGPALETTE, palPalEntry), entries.data(),
                entries.size() * sizeof(PALETTEENTRY));
    // Reached only after a good decode, but if CreatePalette then fails the old palette is already
    // gone.
    palette.DeleteObject();
    return palette.CreatePalette(logical);
}
