#pragma once
// CObList: a list of CObject pointers with POSITION handles. It does not own
// its elements: classes that do (reference lists, the Go Back list) delete
// them themselves.

#include "platform/core/CList.h"
#include "platform/core/CObject.h"

class CObList : public CObject, public CList<CObject*, CObject*> {
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(int blockSize = 10) : CList(blockSize) {}

    // Storing: the count, then each element as an object, head first.
    // Loading adds each object at the tail as it is read.
    void Serialize(CArchive& ar) override;
};
