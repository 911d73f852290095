/*
 * Loads a picture file into a CDib and draws it from the window's top left corner. Loading and
 * clearing both replace the one held picture and then ask for a repaint, which draws whatever is
 * held by then.
 */
#include "online/cvtppwn.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

#include <new>

IMPLEMENT_DYNAMIC(CVTPlusPictureWin, CWnd)

CVTPlusPictureWin::CVTPlusPictureWin() = default;

CVTPlusPictureWin::~CVTPlusPictureWin()
{
    DestroyWindow();
}

BOOL CVTPlusPictureWin::Create(CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, "VTPlus Picture", WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

BOOL CVTPlusPictureWin::LoadPicture(const CString& path)
{
    // The old picture goes first, so a failed load leaves none rather than the previous one.
    m_picture.reset();
    try {
        auto picture = std::make_unique<CDib>(path.GetString(), 0L);
        if (!picture->IsEmpty())
            m_picture = std::move(picture);
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    // Without a window there is nothing to repaint; the picture is kept for later.
    if (GetSafeHwnd())
        Invalidate();
    return HasPicture();
}

void CVTPlusPictureWin::Clear()
{
    m_picture.reset();
    if (GetSafeHwnd())
        Invalidate();
}

CSize CVTPlusPictureWin::GetPictureSize() const
{
    return m_picture ? CSize(m_picture->GetWidth(), m_picture->GetHeight()) : CSize(0, 0);
}

BOOL CVTPlusPictureWin::OnEraseBkgnd(CDC*)
{
    // Claims the erase as done, so no background is filled in before OnPaint.
    return TRUE;
}

void CVTPlusPictureWin::OnPaint()
{
    CPaintDC dc(this);
    if (!m_picture)
        return;
    CSecondPaletteDC palette(&dc);
    m_picture->Draw(&dc, 0, 0);
}
