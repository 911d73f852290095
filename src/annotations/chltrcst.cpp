/*
 * Keeps one array of highlighter records, each tying an article to its marks, and moves it to and
 * from disk through m_file. The constructor loads and the destructor saves, then deletes the
 * records, which the set owns. Lookups scan the array and return the first record of a topic.
 * Saving also tidies the set, so a record without marks does not outlive it.
 */
#include "annotations/chltrcst.h"

#include "annotations/AnnotationServices.h"
#include "annotations/RecordArchive.h"
#include "annotations/chltrec.h"
#include "platform/core/CArchive.h"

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
    const CString folder = GetAnnotationFolder();
    // With folder "C:\Notes" the last argument is "C:\Noteshilite.dat", the name those releases
    // used.
    return CAnnotationFile(JoinAnnotationPath(folder, kFileName), kHiliteTexts, folder + kFileName);
}

} // namespace

CHiliteRecordSet::CHiliteRecordSet()
    : m_file(MakeHiliteFile())
{
    Load();
}

CHiliteRecordSet::~CHiliteRecordSet()
{
    // An exception leaving a destructor would end the program, so a failed save is swallowed here
    // and the records are still deleted.
    try {
        Save();
    } catch (CException* e) {
        e->Delete();
    }
    RemoveAll();
}

BOOL CHiliteRecordSet::Load()
{
    return m_file.Load(*this);
}

BOOL CHiliteRecordSet::Save()
{
    // Deletes records without marks from memory too: a list obtained from GetArticleMarks and
    // still empty is gone after a save.
    DropUnmarked();
    return m_file.Save(*this);
}

void CHiliteRecordSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        CObArray::Serialize(ar);
    else
        LoadRecordArray(ar, RUNTIME_CLASS(CHiliteRecord), *this);
}

CHiliteRecord* CHiliteRecordSet::GetRecord(int index) const
{
    return static_cast<CHiliteRecord*>(GetAt(index));
}

CHiliteRecord* CHiliteRecordSet::FindRecord(DWORD topic) const
{
    for (CObject* object : *this) {
        auto* record = static_cast<CHiliteRecord*>(object);
        if (record && record->GetTopic() == topic)
            return record;
    }
    return nullptr;
}

CHiliteList* CHiliteRecordSet::GetArticleMarks(DWORD topic)
{
    CHiliteRecord* record = FindRecord(topic);
    if (!record) {
        // An unmarked article gets an empty record, so the caller has a list to fill. Add appends,
        // so the new record is the one at the upper bound.
        AddRecord(topic);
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
    // Creates no record: a mark for a topic without one is dropped. GetArticleMarks is the call
    // that makes the record.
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
    auto record = std::make_unique<CHiliteRecord>(topic);
    // The unique_ptr lets go only after Add has succeeded; if Add throws, the record is freed.
    Add(record.get());
    record.release();
}

void CHiliteRecordSet::AddRecordWithMarks(DWORD topic, const CHiliteList& marks)
{
    // Appends without looking for an earlier record of the topic, which FindRecord would go on
    // returning.
    AddRecord(topic);
    marks.CopyTo(GetRecord(GetUpperBound())->GetMarks());
}

void CHiliteRecordSet::RemoveArticle(DWORD topic)
{
    for (int i = 0; i < GetSize(); ++i) {
        CHiliteRecord* record = GetRecord(i);
        if (record && record->GetTopic() == topic) {
            RemoveAt(i);
            delete record;
            return;
        }
    }
}

void CHiliteRecordSet::RemoveAll()
{
    RemoveEmptyAndRepeated(*this); // a record entered twice is deleted once
    for (int i = GetUpperBound(); i >= 0; --i)
        delete GetAt(i);
    CObArray::RemoveAll();
}

void CHiliteRecordSet::DropUnmarked()
{
    RemoveEmptyAndRepeated(*this);
    for (int i = GetUpperBound(); i >= 0; --i) {
        // No null check is needed, since empty entries were removed above. Going down keeps the
        // remaining indices valid after RemoveAt.
        CHiliteRecord* record = GetRecord(i);
        if (record->GetMarks().GetCount() == 0) {
            RemoveAt(i);
            delete record;
        }
    }
}
