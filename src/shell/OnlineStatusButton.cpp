#include "shell/OnlineStatusButton.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

#include <new>

namespace {

// The state picture's offset from the button's top-right corner.
constexpr int kStateInsetRight = 4;
constexpr int kStateInsetTop = 4;

} // namespace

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
    m_idle.reset();
    m_busy.reset();
    return FALSE;
}

CPoint COnlineStatusButtonBase::StatePicturePosition() const
{
    const CDib* normal = GetStateBitmap(kButtonNormal);
    const int width = normal ? normal->GetWidth() : 0;
    return CPoint(width - (m_idle ? m_idle->GetWidth() : 0) - kStateInsetRight, kStateInsetTop);
}

void COnlineStatusButtonBase::DrawItem(LPDRAWITEMSTRUCT item)
{
    CRollButton::DrawItem(item);
    CDC* dc = item ? CDC::FromHandle(item->hDC) : nullptr;
    if (!dc || !m_idle)
        return;
    const CPoint at = StatePicturePosition();
    CAppPaletteDC palette(dc, TRUE);
    m_idle->Draw(dc, at.x, at.y);
}
