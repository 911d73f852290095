/*
 * Ties an owning array of records to its file. Load hands the file this set, whose Serialize
 * appends the checked records; Save hands it a filtered plain array instead, which writes itself
 * and leaves the set alone.
 */
#include "annotationrules/AnnotationRecordSet.h"

#include "annotationrules/RecordArchive.h"
#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include <utility>

CAnnotationRecordSet::CAnnotationRecordSet(CAnnotationFile file, const CRuntimeClass* recordClass)
    : m_file(std::move(file))
    , m_recordClass(recordClass)
{
}

BOOL CAnnotationRecordSet::Load()
{
    return m_file.Load(*this);
}

BOOL CAnnotationRecordSet::Save()
{
    CObArray kept; // not owning: the records stay the set's
    kept.Copy(*this);
    RemoveEmptyAndRepeated(kept);
    // Null entries are gone by now, so each one can be dereferenced; going backwards keeps the
    // indexes still to visit valid after a removal.
    for (int i = kept.GetUpperBound(); i >= 0; --i) {
        if (!IsKeptInFile(*kept.GetAt(i)))
            kept.RemoveAt(i);
    }
    return m_file.Save(kept);
}

void CAnnotationRecordSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        CObArray::Serialize(ar);
    else
        LoadRecordArray(ar, m_recordClass, *this);
}

void CAnnotationRecordSet::SaveAndDeleteAll()
{
    try {
        Save();
    } catch (CException* e) {
        e->Delete();
    }
    DeleteAll();
}

void CAnnotationRecordSet::DeleteAll()
{
    RemoveEmptyAndRepeated(*this); // a record entered twice is deleted once
    for (int i = GetUpperBound(); i >= 0; --i)
        delete GetAt(i);
    CObArray::RemoveAll();
}
