/*
 * Stores colour tables as PaletteData objects and copies ranges of entries out of them. The free
 * CreatePalette checks and copies a LOGPALETTE, and the member of that name hands the result to
 * AttachNew, so the CPalette owns it. The system palette is separate: it is computed from a
 * constant table and depends on no object or DC.
 */
#include "platform/ui/CPalette.h"

#include "platform/ui/GdiObjectData.h"

#include <algorithm>
#include <array>
#include <limits>

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

namespace {

PaletteData* Data(HGDIOBJ handle) { return gdi::As<PaletteData>(handle); }

// The static colours a display reserves at both ends of its palette.
constexpr std::array<PALETTEENTRY, 20> kStaticColours{{
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},
    {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
}};

} // namespace

CPalette* CPalette::FromHandle(HPALETTE handle) { return static_cast<CPalette*>(CGdiObject::FromHandle(handle)); }

// The :: picks the free function; without it the name would find this member itself.
BOOL CPalette::CreatePalette(const LOGPALETTE* logPalette) { return AttachNew(::CreatePalette(logPalette)); }

int CPalette::GetEntryCount() const
{
    const PaletteData* data = Data(m_hObject);
    return data ? static_cast<int>(data->entries.size()) : 0;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const
{
    const PaletteData* data = Data(m_hObject);
    if (!data || start >= data->entries.size())
        return 0;
    // The start was checked above, so the subtraction cannot wrap. With 20 entries, start 16 and
    // count 10, n is 4.
    const UINT n = std::min<UINT>(count, static_cast<UINT>(data->entries.size()) - start);
    // With a null buffer nothing is copied, but the number of entries available is still returned.
    if (entries)
        std::copy_n(data->entries.begin() + start, n, entries);
    return n;
}

HPALETTE CreatePalette(const LOGPALETTE* logPalette)
{
    // An empty table or another version yields null.
    if (!logPalette || logPalette->palNumEntries == 0 || logPalette->palVersion != 0x300)
        return nullptr;
    auto* palette = new PaletteData;
    const PALETTEENTRY* first = logPalette->palPalEntry;
    // Copies the entries, so the caller may free the LOGPALETTE afterwards.
    palette->entries.assign(first, first + logPalette->palNumEntries);
    return palette;
}

UINT GetSystemPaletteEntries(HDC, UINT start, UINT count, PALETTEENTRY* entries)
{
    // Unlike GetPaletteEntries, a null buffer gives 0 here.
    if (!entries || start >= 256)
        return 0;
    const UINT n = std::min<UINT>(count, 256 - start);
    for (UINT i = 0; i < n; ++i) {
        const UINT index = start + i;
        if (index < 10)
            entries[i] = kStaticColours[index];
        else if (index >= 246)
            entries[i] = kStaticColours[index - 236];
        else
            entries[i] = PALETTEENTRY{};
    }
    return n;
}
