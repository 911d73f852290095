/*
 * Keeps one heap-allocated record per article in the owning array and reaches marks by finding the
 * article's record first. GetArticleMarks creates a missing record, while AddMark and AddMarkCopy
 * drop the mark without one, so a caller starting a new article must make the record first.
 */
#include "annotationrules/chltrcst.h"

#include "annotationrules/AnnotationServices.h"
#include "annotationrules/chltrec.h"

#include <memory>

VT_IMPLEMENT_RUNTIMECLASS(CHiliteRecordSet, CObArray, 1, nullptr)

namespace {

constexpr const char* kFileName = "hilite.dat";

constexpr AnnotationFileTexts kHiliteTexts = {
    "Unable to open hilite file.\n Error Number = ",
    "The Hilite file has become corrupted.\nYou may have lost the highlighter marks data in the file!",
};

// Older releases joined the folder and the file name without a separator.
CAnnotationFile MakeHiliteFile()
{
    // The last argument is the older location: for a folder "C:\Notes" it is "C:\Noteshilite.dat".
    const CString folder = GetAnnotationFolder();
    return CAnnotationFile(JoinAnnotationPath(folder, kFileName), kHiliteTexts, folder + kFileName);
}

} // namespace

CHiliteRecordSet::CHiliteRecordSet()
    : CAnnotationRecordSet(MakeHiliteFile(), RUNTIME_CLASS(CHiliteRecord))
{
    Load();
}

CHiliteRecordSet::~CHiliteRecordSet()
{
    // Must happen in this destructor: once it ends, virtual calls no longer reach this class's
    // IsKeptInFile.
    SaveAndDeleteAll();
}

CHiliteRecord* CHiliteRecordSet::GetRecord(int index) const
{
    return RecordAt<CHiliteRecord>(index);
}

CHiliteRecord* CHiliteRecordSet::FindRecord(DWORD topic) const
{
    return FirstOfTopic<CHiliteRecord>(topic);
}

CHiliteList* CHiliteRecordSet::GetArticleMarks(DWORD topic)
{
    CHiliteRecord* record = FindRecord(topic);
    if (!record) {
        AddRecord(topic);
        // Add appends, so the upper bound is the record just made. The returned list lives inside
        // that record and is valid until the record is deleted.
        record = GetRecord(GetUpperBound());
    }
    return &record->GetMarks();
}

void CHiliteRecordSet::AddMark(DWORD topic, LONG element, LONG start, LONG length)
{
    AddMarkCopy(topic, CStoredHilite(element, start, length));
}

void CHiliteRecordSet::AddMarkCopy(DWORD topic, const CStoredHilite& mark)
{
    if (CHiliteRecord* record = FindRecord(topic))
        record->GetMarks().AddCopy(mark);
}

const CStoredHilite* CHiliteRecordSet::FindMark(DWORD topic, const CStoredHilite& wanted) const
{
    const CHiliteRecord* record = FindRecord(topic);
    if (!record)
        return nullptr;
    const CHiliteList& marks = record->GetMarks();
    for (int i = 0; i < marks.GetCount(); ++i) {
        if (marks.GetAt(i)->IsEqual(wanted))
            return marks.GetAt(i);
    }
    return nullptr;
}

void CHiliteRecordSet::AddRecord(DWORD topic)
{
    // The unique_ptr frees the record if Add throws; release() follows only once the array holds
    // it.
    auto record = std::make_unique<CHiliteRecord>(topic);
    Add(record.get());
    record.release();
}

void CHiliteRecordSet::AddRecordWithMarks(DWORD topic, const CHiliteList& marks)
{
    AddRecord(topic);
    marks.CopyTo(GetRecord(GetUpperBound())->GetMarks());
}

void CHiliteRecordSet::RemoveArticle(DWORD topic)
{
    for (int i = 0; i < GetSize(); ++i) {
        CHiliteRecord* record = GetRecord(i);
        if (record && record->GetTopic() == topic) {
            // Taken out before deletion, so the array never holds a dangling pointer. RemoveAt
            // itself frees nothing, and returning at once leaves any later record of the topic in
            // place.
            RemoveAt(i);
            delete record;
            return;
        }
    }
}

void CHiliteRecordSet::RemoveAll()
{
    DeleteAll();
}

bool CHiliteRecordSet::IsKeptInFile(const CObject& record) const
{
    // The cast relies on the set holding only CHiliteRecord objects, the class given to the base
    // constructor.
    return static_cast<const CHiliteRecord&>(record).GetMarks().GetCount() > 0;
}
