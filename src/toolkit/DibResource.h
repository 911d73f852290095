#pragma once
// LoadDibResource: a bitmap resource of the program as a new CDib, owned by
// the caller, or none when the resource is missing or unreadable or memory
// runs out. For pictures a window can do without: the caller draws its
// plain colours where the picture would stand.
//
// DeferredDib: a bitmap resource named now and read when first asked for,
// so that pictures that are never shown are never decoded.

#include "platform/core/Types.h"

#include <memory>

class CDib;

std::unique_ptr<CDib> LoadDibResource(UINT resourceId);

class DeferredDib {
public:
    DeferredDib();
    ~DeferredDib();
    DeferredDib(const DeferredDib&) = delete;
    DeferredDib& operator=(const DeferredDib&) = delete;

    // Names the bitmap `resourceId`; FALSE (and none named) when the program
    // lists no such bitmap. Nothing is read yet.
    BOOL Assign(UINT resourceId);
    void Reset();
    // The named id; 0 when none is named.
    UINT GetId() const { return m_id; }
    // A bitmap is named and has not failed to load.
    bool IsAvailable() const { return m_named && !m_failed; }
    bool IsLoaded() const { return m_dib != nullptr; }
    // The bitmap, read on the first call; null when none is named or it
    // cannot be read (it is then no longer available).
    const CDib* Get() const;

private:
    UINT m_id = 0;
    bool m_named = false;
    mutable bool m_failed = false;
    mutable std::unique_ptr<CDib> m_dib;
};
