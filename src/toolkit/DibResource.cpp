/*
 * Loads bitmap resources, turning load failures into a null pointer, and lets DeferredDib put off
 * the load until Get.
 */
#include "toolkit/DibResource.h"

#include "platform/core/Exceptions.h"
#include "toolkit/cdib.h"

#include <new>

std::unique_ptr<CDib> LoadDibResource(UINT resourceId)
{
    try {
        return std::make_unique<CDib>(resourceId);
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    return nullptr;
}

DeferredDib::DeferredDib() = default;

DeferredDib::~DeferredDib() = default;

BOOL DeferredDib::Assign(UINT resourceId)
{
    // Runs before the check, so a refused id also drops the previous bitmap.
    Reset();
    if (!IsResourceListed(resourceId, ResourceKind::Bitmap))
        return FALSE;
    m_id = resourceId;
    m_named = true;
    return TRUE;
}

void DeferredDib::Reset()
{
    m_dib.reset();
    m_id = 0;
    m_named = false;
    m_failed = false;
}

const CDib* DeferredDib::Get() const
{
    // A failed load sets m_failed, so later calls return null without retrying until Reset or
    // Assign.
    if (!m_dib && IsAvailable()) {
        m_dib = LoadDibResource(m_id);
        m_failed = m_dib == nullptr;
    }
    return m_dib.get();
}
