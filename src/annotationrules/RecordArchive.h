#pragma once
// Reading the record arrays of the note and mark files. Both files are an
// object array in the framework's archive format holding objects of a single
// class, so only two object tags can be right: the new-class tag with that
// class's name for the first object, and the class-index tag 0x8001 (the
// class record is the archive's first entry) for every later one. A null or
// back-reference tag, another class, or a second class record is damage.

#include "platform/core/CObArray.h"

#include <memory>

class CArchive;

// Reads the count and the records, appending each record to `records` as
// soon as it is read whole, so that a stream that breaks off leaves exactly
// the records before the break. The count is not trusted: nothing is
// reserved for it. Bytes after the last record are not read and are no
// damage. Throws CArchiveException.
void LoadRecordArray(CArchive& ar, const CRuntimeClass* recordClass, CObArray& records);

// Removes null entries and every entry but the first of a repeated object,
// so that the array can be written and read back as it is (the reader
// refuses null and back-reference tags) and deleted once per object.
void RemoveEmptyAndRepeated(CObArray& records);
