#pragma once
// CStringArray: an array of CString values.

#include "platform/core/CArray.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CStringArray : public CObject, public CArray<CString> {
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray() = default;

    // Storing: the count, then each text. Loading appends each text as it
    // is read.
    void Serialize(CArchive& ar) override;
};
