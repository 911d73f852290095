#pragma once
// CObArray: an array of CObject pointers. It does not own its elements:
// classes that do (the note and mark sets) delete them themselves.

#include "platform/core/CArray.h"
#include "platform/core/CObject.h"

class CObArray : public CObject, public CArray<CObject*, CObject*> {
    DECLARE_SERIAL(CObArray)
public:
    CObArray() = default;

    // Storing: the count, then each element as an object. Loading appends
    // each object as it is read, so that a stream that breaks off leaves the
    // elements read before the break (and no empty slots).
    void Serialize(CArchive& ar) override;
};
