/*
 * Holds regions as QRegion values inside RegionData objects, whose pointers serve as the handles.
 * The members reach the value through Data(); where it yields null they report ERROR, do nothing
 * or act as on an empty region. Creating and combining are done by the free functions, which the
 * members of the same names call.
 */
#include "platform/ui/CRgn.h"

#include "platform/ui/GdiObjectData.h"

#include <QPolygon>

#include <algorithm>

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

RegionData* Data(HGDIOBJ handle) { return gdi::As<RegionData>(handle); }

QRect ToQRect(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive, so 10 to 10 covers no pixel and gives a null QRect, from
    // which QRegion makes an empty region.
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

int KindOf(const QRegion& region)
{
    // Tested first because an empty region has no rectangles and would otherwise count as
    // COMPLEXREGION.
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN NewRegion(const QRegion& region)
{
    auto* data = new RegionData;
    data->region = region;
    return data;
}

const QRegion& Empty()
{
    // Static because Region() returns a reference, which must stay valid after the call.
    static const QRegion empty;
    return empty;
}

} // namespace

CRgn* CRgn::FromHandle(HRGN handle) { return static_cast<CRgn*>(CGdiObject::FromHandle(handle)); }

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return AttachNew(::CreateRectRgn(left, top, right, bottom));
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    return ::CombineRgn(static_cast<HRGN>(m_hObject), a ? static_cast<HRGN>(a->m_hObject) : nullptr,
                        b ? static_cast<HRGN>(b->m_hObject) : nullptr, mode);
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    // The value is replaced inside the same data object, so the handle and its other users stay
    // connected to it.
    if (RegionData* data = Data(m_hObject))
        data->region = QRegion(ToQRect(left, top, right, bottom));
}

void CRgn::SetRectRgn(LPCRECT rect)
{
    if (rect)
        SetRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    RegionData* data = Data(m_hObject);
    if (!data)
        return ERROR;
    data->region.translate(dx, dy);
    return KindOf(data->region);
}

int CRgn::OffsetRgn(POINT offset) { return OffsetRgn(offset.x, offset.y); }

BOOL CRgn::PtInRegion(int x, int y) const { return Region().contains(QPoint(x, y)); }

BOOL CRgn::PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }

int CRgn::GetRgnBox(LPRECT rect) const
{
    const RegionData* data = Data(m_hObject);
    if (!data)
        return ERROR;
    if (rect) {
        // QRect::right() and bottom() name the last pixel inside, so 1 is added for the exclusive
        // edge: a region from 0 to 10 has right() 9 and reports 10.
        const QRect box = data->region.boundingRect();
        *rect = box.isEmpty() ? RECT{} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    }
    return KindOf(data->region);
}

BOOL CRgn::CreateFromQRegion(const QRegion& region) { return AttachNew(NewRegion(region)); }

const QRegion& CRgn::Region() const
{
    const RegionData* data = Data(m_hObject);
    return data ? data->region : Empty();
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    // Corners may come in either order: (10, 0, 0, 10) makes the same region as (0, 0, 10, 10).
    return NewRegion(QRegion(ToQRect(std::min(left, right), std::min(top, bottom), std::max(left, right),
                                     std::max(top, bottom))));
}

int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode)
{
    RegionData* out = Data(destination);
    const RegionData* first = Data(a);
    const RegionData* second = Data(b);
    // RGN_COPY reads only the first source, so b may be null for it. The destination may also be a
    // source, since each operation finishes its result before the assignment.
    if (!out || !first || (mode != RGN_COPY && !second))
        return ERROR;
    switch (mode) {
    case RGN_AND: out->region = first->region.intersected(second->region); break;
    case RGN_OR: out->region = first->region.united(second->region); break;
    case RGN_XOR: out->region = first->region.xored(second->region); break;
    case RGN_DIFF: out->region = first->region.subtracted(second->region); break;
    case RGN_COPY: out->region = first->region; break;
    // An unknown mode leaves the destination as it was.
    default: return ERROR;
    }
    return KindOf(out->region);
}
