#pragma once
// What every printout of the program shares: the header line, the page
// units of the printed lists and the preferences that limit a printout.
// A list page is laid out in units, 4887 across and 6391 down the page;
// a unit is scaled to printer pixels in one step, so that a device
// narrower than 4887 pixels still gets a page (not units of 0 pixels).

#include "platform/core/Types.h"
#include "platform/ui/GdiTypes.h"

class CWinApp;

inline constexpr const char* kPrintedFromHeader = "Printed from The Veltrane Multimedia Encyclopedia";

class PageUnits {
public:
    static constexpr int kAcross = 4887;
    static constexpr int kDown = 6391;

    PageUnits(int horizontalResolution, int verticalResolution)
        : m_width(horizontalResolution), m_height(verticalResolution)
    {
    }
    // Printer pixels of `units` horizontal or vertical page units.
    int X(int units) const;
    int Y(int units) const;

private:
    int m_width;
    int m_height;
};

// The printing preferences, read at the start of every print run.
struct PrintPreferences {
    bool noPictures = false;   // "DGP" is "y"
    bool limitPages = false;   // "LPL" is "y"
    int pageLimit = 0;         // "MP", read only with "LPL"

    // Whether a printout that has printed `printed` pages may print
    // another one. A limit of 0 or less (also "MP" missing) still lets
    // the first page through.
    bool AllowsPage(int printed) const { return !limitPages || printed < (pageLimit > 0 ? pageLimit : 1); }
};

PrintPreferences ReadPrintPreferences(CWinApp& app);
