/*
 * Erases a window's background by filling its client rectangle while the application palette is
 * selected.
 */
#include "toolkit/ClientFill.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CWnd.h"
#include "toolkit/palsel.h"

BOOL FillClientInAppPalette(const CWnd& window, CDC* dc, COLORREF colour)
{
    CRect client;
    window.GetClientRect(&client);
    CAppPaletteDC palette(dc);
    dc->FillSolidRect(&client, colour);
    return TRUE;
}
