#pragma once
// CGdiObject: owner of one GDI object (pen, brush, font, bitmap, region or
// palette). The object is deleted with its owner unless it was detached;
// stock objects are never deleted.

#include "platform/core/CObject.h"
#include "platform/ui/GdiTypes.h"

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // The object this one owns (or names, after Attach of a stock object).
    HGDIOBJ m_hObject = nullptr;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }

    // Takes ownership of a handle (FALSE when one is held already or none given).
    BOOL Attach(HGDIOBJ handle);
    // Gives up ownership; the caller deletes the handle with ::DeleteObject.
    HGDIOBJ Detach();
    // Deletes the object (FALSE when none is held).
    BOOL DeleteObject();

    // Copies the object's record (LOGPEN, LOGBRUSH, LOGFONT, BITMAP, or the
    // entry count of a palette as a WORD) and returns the bytes written.
    int GetObject(int count, LPVOID buffer) const;
    UINT GetObjectType() const;

    // The owner of a handle; for a handle without one (detached, stock) a
    // wrapper that lives as long as the handle.
    static CGdiObject* FromHandle(HGDIOBJ handle);

protected:
    // Replaces whatever is held by a new object of the subclass's kind.
    BOOL AttachNew(HGDIOBJ handle);
};

HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ handle);
UINT GetObjectType(HGDIOBJ handle);
int GetObject(HGDIOBJ handle, int count, LPVOID buffer);
