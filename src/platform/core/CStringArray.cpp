/*
 * Handles storing and loading in one method, so a change to one branch must be matched in the
 * other.
 */
#include "platform/core/CStringArray.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 0)

void CStringArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        for (const CString& text : *this)
            ar << text;
        return;
    }
    for (DWORD count = ar.ReadCount(); count > 0; --count) {
        CString text;
        ar >> text;
        // Texts already in the array stay in front of the loaded ones.
        Add(text);
    }
}
