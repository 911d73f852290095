/*
 * Saves and restores a list of object pointers through CArchive; loading keeps the elements
 * already there.
 */
#include "platform/core/CObList.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        // GetNext advances position and makes it null after the tail, which ends the loop.
        for (POSITION position = GetHeadPosition(); position;)
            ar << GetNext(position);
        return;
    }
    for (DWORD count = ar.ReadCount(); count > 0; --count)
        AddTail(ar.ReadObject(nullptr));
}
