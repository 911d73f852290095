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
