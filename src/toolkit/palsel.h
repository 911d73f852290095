#pragma once
// Palette selectors: made on the stack by a paint routine, they select one
// of the application's palettes into a device context for the length of
// the paint and put the previous palette back at the end.
//
// Mode rule: unless the caller forces background mode, a palette is
// selected as a foreground palette only for drawing in the current feature
// main window or one of its children; memory and printer device contexts
// always get a background palette.

#include "platform/core/CObject.h"

class CDC;
class CPalette;

class CPaletteSelector : public CObject {
public:
    // Selects `palette` (none: nothing is selected) in the mode of the rule
    // above and realises it.
    CPaletteSelector(CDC* dc, CPalette* palette, BOOL forceBackground);
    // Selects the previous palette back, in the same mode.
    ~CPaletteSelector() override;
    CPaletteSelector(const CPaletteSelector&) = delete;
    CPaletteSelector& operator=(const CPaletteSelector&) = delete;

    BOOL IsBackground() const { return m_background; }
    // The mode the rule gives for drawing through `dc`.
    static BOOL ChooseBackground(CDC* dc, BOOL forceBackground);

protected:
    CDC* m_dc;
    CPalette* m_previous = nullptr;
    BOOL m_background;
};

// The application palette.
class CAppPaletteDC : public CPaletteSelector {
public:
    explicit CAppPaletteDC(CDC* dc, BOOL forceBackground = FALSE);
};

// The second (256-colour) palette.
class CSecondPaletteDC : public CPaletteSelector {
public:
    explicit CSecondPaletteDC(CDC* dc, BOOL forceBackground = FALSE);
};

// The application palette, then a picture's own palette on top in
// background mode; the end puts back the palette from before both.
class CAppPaletteSelector : public CPaletteSelector {
public:
    CAppPaletteSelector(CDC* dc, CPalette* picturePalette, BOOL forceBackground = FALSE);
};
