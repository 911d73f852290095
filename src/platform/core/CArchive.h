#pragma once
// CArchive: the framework's binary archive over a CFile, read and written
// byte for byte in its persistent-object format, little-endian throughout.
//
//   count    2 bytes; 0xFFFF then 4 bytes for 65535 or more
//   text     length in 1 byte (under 255); else 0xFF and 2 bytes (under
//            0xFFFE); else 0xFF, 0xFFFF and 4 bytes; then the bytes
//   object   0x0000 for none; 0xFFFF, schema word, name length word and the
//            class name for the first object of a class; 0x8000 | class
//            index for later objects of that class; the object index alone
//            for an object written before. Indexes count classes and objects
//            together from 1; an index of 0x7FFF or more is written as 0x7FFF
//            and 4 bytes (with the top bit set for a class).
//
// Errors are thrown as CArchiveException*: endOfFile when the data ends early,
// badClass, badSchema and badIndex for a damaged object stream, readOnly and
// writeOnly for the wrong direction. Lengths read from the stream are never
// trusted for allocation: text is read in bounded chunks as the bytes arrive.

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <unordered_map>
#include <vector>

class CFile;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // buffer, when given, holds bufferSize bytes and stays the caller's; a
    // bufferSize of 0 or less takes the default size.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    // Closes the archive unless it was closed, aborted or made with
    // bNoFlushOnDelete. A failure here cannot be reported: call Close.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    // The file, or null once the archive is closed or aborted.
    CFile* GetFile() const { return m_pFile; }

    // Reads up to count bytes and returns how many were read (fewer only at
    // the end of the data).
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Storing: writes the buffered bytes to the file. Loading: gives the
    // bytes read ahead back to the file, so that its position is where the
    // archive stopped reading.
    void Flush();
    // Flushes and detaches the file (which stays open).
    void Close();
    // Detaches the file without flushing and without throwing.
    void Abort();

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(char value);
    CArchive& operator<<(WORD value);
    CArchive& operator<<(SHORT value);
    CArchive& operator<<(LONG value);
    CArchive& operator<<(DWORD value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const CString& text);
    CArchive& operator<<(const CObject* object) { WriteObject(object); return *this; }

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(char& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(SHORT& value);
    CArchive& operator>>(LONG& value);
    CArchive& operator>>(DWORD& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(CString& text);
    // Any serialisable class; a pointer of a derived type is read with
    // ReadObject(RUNTIME_CLASS(...)) and a cast.
    CArchive& operator>>(CObject*& object) { object = ReadObject(nullptr); return *this; }

    void WriteCount(DWORD count);
    DWORD ReadCount();

    // Writes null, a reference to an object written before, or the object's
    // class record followed by its Serialize.
    void WriteObject(const CObject* object);
    // Reads what WriteObject wrote. A new object is created by its class name
    // and serialised; the caller owns it. Throws badClass when the class is
    // unknown or not derived from `expected` (when given), badSchema when a
    // class that is not versionable was stored with another schema, badIndex
    // for a reference to nothing read before.
    CObject* ReadObject(const CRuntimeClass* expected);

    void WriteClass(const CRuntimeClass* cls);
    // Reads a class record or class reference. An object tag is refused with
    // badIndex unless objectTag is given: then null is returned and the tag
    // (an object index, 0 for none) is stored there.
    const CRuntimeClass* ReadClass(const CRuntimeClass* expected = nullptr, UINT* schema = nullptr,
                                   DWORD* objectTag = nullptr);

    // Inside Serialize while loading: the schema stored for the object being
    // read (once; afterwards (UINT)-1).
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }

private:
    // `dropped` marks an object whose Serialize failed.
    enum class EntryKind { none, classRecord, object, dropped };
    struct LoadEntry {
        EntryKind kind;
        const CRuntimeClass* cls;
        UINT schema;
        CObject* object;
    };

    [[noreturn]] void Throw(int cause) const;
    void RequireLoading() const;
    void RequireStoring() const;
    void ReadExact(void* buffer, UINT count);
    bool FillBuffer();
    void WriteBuffer();
    template <class T> T ReadValue();
    void WriteStringLength(DWORD length);
    DWORD ReadStringLength();
    void WriteIndexTag(DWORD index, WORD smallFlag, DWORD bigFlag);
    DWORD NextStoreIndex();
    DWORD AddLoadEntry(const LoadEntry& entry);

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_ownBuffer;
    BYTE* m_buffer;
    UINT m_capacity;
    UINT m_cur = 0; // next byte to read, or number of bytes waiting to be written
    UINT m_end = 0; // loading: end of the bytes read ahead

    UINT m_nObjectSchema = static_cast<UINT>(-1);
    // Storing: index of each class record and object written (index 0 is
    // the null tag). Loading: what each index stands for.
    std::unordered_map<const void*, DWORD> m_storeMap;
    DWORD m_nStoreCount = 1;
    std::vector<LoadEntry> m_loadTable;
};
