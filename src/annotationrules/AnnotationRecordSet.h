#pragma once
// CAnnotationRecordSet: what the highlighter marks and the sticky notes
// have in common, an ordered array that owns records of a single class and
// is kept in one annotation file (CAnnotationFile). Loading reads the
// records as RecordArchive.h checks them; saving writes, in the framework's
// archive format, the records in order without empty and repeated entries
// and without what the set's own IsKeptInFile leaves out. Saving never
// changes the set, so whoever changes it saves at once and goes on using
// it. The sets own their file, so a set is loaded by its constructor and
// saved by its destructor (SaveAndDeleteAll, called from the set's own
// destructor so that its IsKeptInFile still counts).

#include "annotationrules/AnnotationFile.h"
#include "platform/core/CObArray.h"

class CAnnotationRecordSet : public CObArray {
public:
    CAnnotationRecordSet(const CAnnotationRecordSet&) = delete;
    CAnnotationRecordSet& operator=(const CAnnotationRecordSet&) = delete;

    // TRUE when the file was read or written whole.
    BOOL Load();
    BOOL Save();

    // The full path of the set's file.
    const CString& GetPath() const { return m_file.GetPath(); }

    // Storing: the array's own serialisation. Loading: the records, checked
    // as RecordArchive.h describes.
    void Serialize(CArchive& ar) override;

protected:
    CAnnotationRecordSet(CAnnotationFile file, const CRuntimeClass* recordClass);
    ~CAnnotationRecordSet() override = default;

    // Whether Save writes the record (never asked of an empty entry).
    virtual bool IsKeptInFile(const CObject&) const { return true; }
    // Saves, swallowing a failure, then deletes every record from the last
    // to the first and empties the array.
    void SaveAndDeleteAll();
    // Deletes every record once, from the last to the first, and empties the array.
    void DeleteAll();

    // The record at the index, or null outside the set.
    template <class Record>
    Record* RecordAt(int index) const
    {
        return static_cast<Record*>(GetAt(index));
    }
    // The first record of the topic, or null.
    template <class Record>
    Record* FirstOfTopic(DWORD topic) const
    {
        for (CObject* object : *this) {
            auto* record = static_cast<Record*>(object);
            if (record && record->GetTopic() == topic)
                return record;
        }
        return nullptr;
    }

private:
    CAnnotationFile m_file;
    const CRuntimeClass* m_recordClass;
};
