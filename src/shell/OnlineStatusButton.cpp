/*
 * Holds a button's idle picture and busy strip and paints the idle one over what CRollButton
 * draws. Until LoadBitmaps succeeds, just the base drawing appears.
 */
#include "shell/OnlineStatusButton.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

#include <new>

COnlineStatusButtonBase::COnlineStatusButtonBase() = default;

COnlineStatusButtonBase::~COnlineStatusButtonBase()
{
    DestroyWindow();
}

BOOL COnlineStatusButtonBase::LoadBitmaps(UINT idleBitmap, UINT busyStrip)
{
    m_idle.reset();
    m_busy.reset();
    try {
        m_idle = std::make_unique<CDib>(idleBitmap);
        m_busy = std::make_unique<CDib>(busyStrip);
        return TRUE;
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    // The first picture may have loaded before the second failed, so both are dropped.
    m_idle.reset();
    m_busy.reset();
    return FALSE;
}

void COnlineStatusButtonBase::DrawItem(LPDRAWITEMSTRUCT item)
{
    // The base draws first, or it would cover the idle picture.
    CRollButton::DrawItem(item);
    CDC* dc = item ? CDC::FromHandle(item->hDC) : nullptr;
    if (!dc || !m_idle)
        return;
    CAppPaletteDC palette(dc, TRUE);
    m_idle->Draw(dc, 0, 0);
}
