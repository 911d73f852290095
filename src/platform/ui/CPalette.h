#pragma once
// CPalette: a colour table. A DC resolves PALETTEINDEX(i) through the
// palette selected into it; realising changes nothing on a true-colour
// display and reports the number of entries.

#include "platform/ui/CGdiObject.h"

class CPalette : public CGdiObject {
    DECLARE_DYNAMIC(CPalette)
public:
    CPalette() = default;
    static CPalette* FromHandle(HPALETTE handle);
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }

    BOOL CreatePalette(const LOGPALETTE* logPalette);
    int GetEntryCount() const;
    UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const;
};

HPALETTE CreatePalette(const LOGPALETTE* logPalette);
// The twenty static colours of the system palette, for any DC (null too):
// entries 0 to 9 and 246 to 255 of a 256-entry display palette; the
// entries between read as black.
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
