/*
 * Answers colour queries from one fixed table built at compile time, so a colour never changes
 * while the program runs. GetSysColor indexes that table directly, while GetSysColorBrush leaves
 * the brush to the gdi layer.
 */
#include "platform/ui/SysColors.h"

#include "platform/ui/GdiObjectData.h"

#include <array>

namespace {

// Entries stand in the order of the COLOR_* values, since the index is the position: 13 gives
// RGB(0, 0, 128). An entry moved or left out shifts the colours after it.
constexpr std::array<COLORREF, COLOR_COUNT> kSchemeColours{
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(0, 128, 128),   // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(192, 192, 192), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(192, 192, 192), // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),       // COLOR_3DDKSHADOW
    RGB(223, 223, 223), // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
};

} // namespace

COLORREF GetSysColor(int index)
{
    // The 0 returned here equals the black of valid entries, so callers can't detect a bad index
    // from it.
    if (index < 0 || index >= COLOR_COUNT)
        return 0;
    return kSchemeColours[static_cast<std::size_t>(index)];
}

HBRUSH GetSysColorBrush(int index) { return gdi::SysColorBrush(index); }
