/*
 * Stores and loads the list as a count and its texts, in the same order both ways.
 */
#include "platform/core/CStringList.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CStringList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        // GetNext moves position on, so the loop has no step of its own.
        for (POSITION position = GetHeadPosition(); position;)
            ar << GetNext(position);
        return;
    }
    for (DWORD count = ar.ReadCount(); count > 0; --count) {
        CString text;
        ar >> text;
        AddTail(text);
    }
}
