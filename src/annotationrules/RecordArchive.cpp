#include "annotationrules/RecordArchive.h"

#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

#include <cstring>
#include <string>
#include <unordered_set>

namespace {

constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kFirstClassIndexTag = 0x8001;

[[noreturn]] void ThrowDamage(const CArchive& ar, int cause)
{
    const CFile* file = ar.GetFile();
    AfxThrowArchiveException(cause, file ? file->GetFilePath().GetString() : nullptr);
}

// Reads the tag of record `index` and returns the schema its class was
// stored with.
UINT ReadRecordTag(CArchive& ar, const CRuntimeClass* recordClass, DWORD index, UINT firstSchema)
{
    WORD tag = 0;
    ar >> tag;
    if (index > 0) {
        if (tag != kFirstClassIndexTag)
            ThrowDamage(ar, CArchiveException::badIndex);
        return firstSchema;
    }
    if (tag != kNewClassTag)
        ThrowDamage(ar, CArchiveException::badIndex);
    WORD schema = 0;
    WORD nameLength = 0;
    ar >> schema >> nameLength;
    const std::string expected = recordClass->m_lpszClassName;
    if (nameLength != expected.size())
        ThrowDamage(ar, CArchiveException::badClass);
    std::string name(nameLength, '\0');
    if (ar.Read(name.data(), nameLength) != nameLength)
        ThrowDamage(ar, CArchiveException::endOfFile);
    if (name != expected)
        ThrowDamage(ar, CArchiveException::badClass);
    if (schema != recordClass->GetSchemaNumber() && !recordClass->IsVersionable())
        ThrowDamage(ar, CArchiveException::badSchema);
    return schema;
}

} // namespace

void LoadRecordArray(CArchive& ar, const CRuntimeClass* recordClass, CObArray& records)
{
    const DWORD count = ar.ReadCount();
    UINT schema = 0;
    for (DWORD index = 0; index < count; ++index) {
        schema = ReadRecordTag(ar, recordClass, index, schema);
        std::unique_ptr<CObject> record(recordClass->CreateObject());
        if (!record)
            ThrowDamage(ar, CArchiveException::badClass);
        ar.SetObjectSchema(schema);
        record->Serialize(ar);
        ar.SetObjectSchema(static_cast<UINT>(-1));
        records.Add(record.get());
        record.release();
    }
    // Bytes after the last record are left unread, as the framework's own
    // archive leaves them: every record was read whole, so nothing is lost
    // but those bytes, which the next save does not write.
}

void RemoveEmptyAndRepeated(CObArray& records)
{
    std::unordered_set<const CObject*> seen;
    for (int i = 0; i < records.GetSize();) {
        const CObject* record = records.GetAt(i);
        if (record && seen.insert(record).second)
            ++i;
        else
            records.RemoveAt(i);
    }
}
