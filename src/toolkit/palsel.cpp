/*
 * Selects a palette for the life of a stack object and undoes it in the destructor. The base class
 * does the selecting and restoring; the derived constructors supply a palette from
 * ToolkitServices, and one of them puts a picture's palette over it. m_previous and m_background
 * carry what the destructor needs.
 */
#include "toolkit/palsel.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/CWnd.h"
#include "toolkit/ToolkitServices.h"

BOOL CPaletteSelector::ChooseBackground(CDC* dc, BOOL forceBackground)
{
    if (forceBackground || !dc)
        return TRUE;
    CWnd* window = dc->GetWindow();
    if (!window || !IsWindow(window->GetSafeHwnd()))
        return TRUE;
    CWnd* mainWindow = ToolkitServices().GetCurrentMainWindow();
    if (!mainWindow || !IsWindow(mainWindow->GetSafeHwnd()))
        return TRUE;
    // IsChild does not count the window itself, hence the separate comparison.
    return window == mainWindow || mainWindow->IsChild(window) ? FALSE : TRUE;
}

CPaletteSelector::CPaletteSelector(CDC* dc, CPalette* palette, BOOL forceBackground)
    : m_dc(dc), m_background(ChooseBackground(dc, forceBackground))
{
    if (!m_dc || !palette)
        return;
    m_previous = m_dc->SelectPalette(palette, m_background);
    m_dc->RealizePalette();
}

CPaletteSelector::~CPaletteSelector()
{
    // m_previous is null when nothing was selected, and then there is nothing to undo.
    if (m_dc && m_previous)
        m_dc->SelectPalette(m_previous, m_background);
}

CAppPaletteDC::CAppPaletteDC(CDC* dc, BOOL forceBackground)
    : CPaletteSelector(dc, ToolkitServices().GetAppPalette(), forceBackground)
{
}

CSecondPaletteDC::CSecondPaletteDC(CDC* dc, BOOL forceBackground)
    : CPaletteSelector(dc, ToolkitServices().GetSecondPalette(), forceBackground)
{
}

CAppPaletteSelector::CAppPaletteSelector(CDC* dc, CPalette* picturePalette, BOOL forceBackground)
    : CPaletteSelector(dc, ToolkitServices().GetAppPalette(), forceBackground)
{
    if (!m_dc || !picturePalette)
        return;
    // With an application palette selected, this returns that palette; m_previous keeps the older
    // one, so a single restore undoes both.
    CPalette* beforeApp = m_dc->SelectPalette(picturePalette, TRUE);
    if (!m_previous)
        m_previous = beforeApp; // no application palette: restore what the picture replaced
    m_dc->RealizePalette();
}
