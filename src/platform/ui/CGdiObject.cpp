/*
 * Ties C++ wrapper objects to the GDI records behind their handles, and answers queries about
 * those records. Each record's common part names its owner, the one CGdiObject that destroys it;
 * Attach and Detach set and clear that link, and both ways of deleting keep the two sides in step.
 * Stock objects are shared, so they never get an owner here and the global DeleteObject leaves
 * them alone.
 */
#include "platform/ui/CGdiObject.h"

#include "platform/ui/GdiObjectData.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

CGdiObject::~CGdiObject()
{
    // An object that merely refers to a handle, such as a stock one, leaves it alive.
    if (GdiCommon* common = gdi::Common(m_hObject); common && common->owner == this)
        gdi::Destroy(m_hObject);
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    GdiCommon* common = gdi::Common(handle);
    // Refuses when this object already holds a handle, when the handle is unknown, or when another
    // object owns it, so a record never has two owners.
    if (m_hObject || !common || (common->owner && common->owner != this))
        return FALSE;
    m_hObject = handle;
    if (!common->stock)
        common->owner = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    // With no owner left, the record outlives this object and the caller must delete it.
    if (GdiCommon* common = gdi::Common(handle); common && common->owner == this)
        common->owner = nullptr;
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject()
{
    HGDIOBJ handle = m_hObject;
    GdiCommon* common = gdi::Common(handle);
    if (!common)
        return FALSE;
    m_hObject = nullptr;
    // May delete this object when it is the handle's wrapper: touch nothing after.
    gdi::Destroy(handle);
    return TRUE;
}

BOOL CGdiObject::AttachNew(HGDIOBJ handle)
{
    if (!handle)
        return FALSE;
    // Attach refuses while a handle is held, so the old one goes first. A null handle has already
    // returned above, which keeps the old object when creation failed.
    DeleteObject();
    return Attach(handle);
}

int CGdiObject::GetObject(int count, LPVOID buffer) const { return ::GetObject(m_hObject, count, buffer); }

UINT CGdiObject::GetObjectType() const { return ::GetObjectType(m_hObject); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle)
{
    GdiCommon* common = gdi::Common(handle);
    if (!common)
        return nullptr;
    // An owned handle gives back the very object that owns it, not a second wrapper.
    return common->owner ? common->owner : gdi::Wrapper(handle);
}

HGDIOBJ GetStockObject(int index) { return gdi::Stock(index); }

BOOL DeleteObject(HGDIOBJ handle)
{
    GdiCommon* common = gdi::Common(handle);
    if (!common)
        return FALSE;
    // Reported as done although the shared object stays.
    if (common->stock)
        return TRUE;
    // The owner forgets the handle first, so that its destructor does not destroy the record a
    // second time.
    if (common->owner)
        common->owner->m_hObject = nullptr;
    gdi::Destroy(handle);
    return TRUE;
}

UINT GetObjectType(HGDIOBJ handle)
{
    if (gdi::As<PenData>(handle))
        return OBJ_PEN;
    if (gdi::As<BrushData>(handle))
        return OBJ_BRUSH;
    if (gdi::As<FontData>(handle))
        return OBJ_FONT;
    if (gdi::As<BitmapData>(handle))
        return OBJ_BITMAP;
    if (gdi::As<RegionData>(handle))
        return OBJ_REGION;
    if (gdi::As<PaletteData>(handle))
        return OBJ_PAL;
    return 0;
}

namespace {

template <class Record> int CopyRecord(const Record& record, int count, LPVOID buffer)
{
    // A null buffer asks for the size needed; otherwise a small count copies just the leading
    // bytes, and a count of zero or less copies nothing.
    if (!buffer)
        return static_cast<int>(sizeof(Record));
    const int size = std::min(count, static_cast<int>(sizeof(Record)));
    if (size <= 0)
        return 0;
    std::memcpy(buffer, &record, static_cast<std::size_t>(size));
    return size;
}

} // namespace

int GetObject(HGDIOBJ handle, int count, LPVOID buffer)
{
    if (auto* pen = gdi::As<PenData>(handle))
        return CopyRecord(pen->log, count, buffer);
    if (auto* brush = gdi::As<BrushData>(handle))
        return CopyRecord(brush->log, count, buffer);
    if (auto* font = gdi::As<FontData>(handle))
        return CopyRecord(font->log, count, buffer);
    if (auto* bitmap = gdi::As<BitmapData>(handle)) {
        BITMAP info;
        info.bmWidth = bitmap->surface.Width();
        info.bmHeight = bitmap->surface.Height();
        info.bmBitsPixel = bitmap->monochrome ? 1 : 32;
        // Monochrome rows are padded to whole 16-bit words: a width of 17 gives (17 + 15) / 16 = 2
        // words, or 4 bytes. At 32 bits the same row takes 17 * 4 = 68.
        info.bmWidthBytes = bitmap->monochrome ? ((info.bmWidth + 15) / 16) * 2 : info.bmWidth * 4;
        return CopyRecord(info, count, buffer);
    }
    // A palette answers with its number of entries as a WORD, not with the entries.
    if (auto* palette = gdi::As<PaletteData>(handle))
        return CopyRecord(static_cast<WORD>(palette->entries.size()), count, buffer);
    return 0;
}
