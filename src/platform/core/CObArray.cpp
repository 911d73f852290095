/*
 * Saves and restores an array of object pointers through CArchive; loading does not clear the
 * array first, so earlier elements stay in front.
 */
#include "platform/core/CObArray.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        for (const CObject* object : *this)
            ar << object;
        return;
    }
    for (DWORD count = ar.ReadCount(); count > 0; --count)
        Add(ar.ReadObject(nullptr));
}
