#pragma once
// CStringList: a list of CString values with POSITION handles.

#include "platform/core/CList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CStringList : public CObject, public CList<CString> {
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(int blockSize = 10) : CList(blockSize) {}

    // Storing: the count, then each text, head first. Loading adds each text
    // at the tail as it is read.
    void Serialize(CArchive& ar) override;
};
