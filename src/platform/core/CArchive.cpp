/*
 * Stores and loads numbers, text and object graphs through a buffer in front of a CFile. Each
 * insertion operator has an extraction operator that reads the same little-endian bytes, and both
 * end in Write or Read. Classes and objects share one running index: the storing side maps
 * pointers to indexes, the loading side keeps a table, and both must add entries in the same order
 * or later references point at the wrong thing. Errors are thrown as archive exceptions. Closing
 * the archive only detaches it from the file, which stays open.
 */
#include "platform/core/CArchive.h"

#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

// A 16-bit tag begins each object or class record. Zero is a null object, 0xFFFF announces a class
// written out in full, and the high bit marks a reference to a known class. 0x7FFF says that a
// 32-bit tag follows, in which bit 31 plays the part of the high bit.
constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
// Keeps indexes clear of bit 31, which the 32-bit tag needs for its class flag.
constexpr DWORD kMaxMapCount = 0x3FFFFFFEu;
constexpr UINT kNotSerializable = 0xFFFF;
// Longest class name a class record may carry.
constexpr WORD kMaxClassName = 64;
// Text is read in pieces of at most this many bytes, so that a damaged
// length costs no more memory than the bytes that are really there.
constexpr UINT kTextChunk = 64 * 1024;

} // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void* buffer)
    : m_pFile(file), m_nMode(mode)
{
    // Without a usable size a supplied buffer cannot be used either, so both are replaced.
    if (bufferSize <= 0) {
        bufferSize = 4096;
        buffer = nullptr;
    }
    m_capacity = static_cast<UINT>(bufferSize);
    // The caller's buffer is used in place and must outlive the archive, because the destructor
    // may still flush from it.
    if (buffer) {
        m_buffer = static_cast<BYTE*>(buffer);
    } else {
        m_ownBuffer.resize(m_capacity);
        m_buffer = m_ownBuffer.data();
    }
    // Entry 0 stands for the null object, so tag 0 resolves to a null pointer and the first class
    // read gets index 1.
    if (IsLoading())
        m_loadTable.push_back({EntryKind::none, nullptr, 0, nullptr});
}

CArchive::~CArchive()
{
    if (!m_pFile || (m_nMode & bNoFlushOnDelete))
        return;
    // An exception must not leave a destructor, so a failed flush is swallowed here. Code that
    // needs to know whether the data was written must call Close itself.
    try {
        Close();
    } catch (CException* e) {
        e->Delete();
    }
}

void CArchive::Throw(int cause) const
{
    const CString fileName = m_pFile ? m_pFile->GetFilePath() : CString();
    AfxThrowArchiveException(cause, fileName.GetString());
}

void CArchive::RequireLoading() const
{
    // A closed or aborted archive has no file and is refused before its direction is looked at.
    if (!m_pFile)
        Throw(CArchiveException::genericException);
    if (!IsLoading())
        Throw(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const
{
    if (!m_pFile)
        Throw(CArchiveException::genericException);
    if (!IsStoring())
        Throw(CArchiveException::readOnly);
}

// ---- raw bytes and buffering ----

bool CArchive::FillBuffer()
{
    // Call this only when all buffered bytes are used up, since it overwrites them.
    m_cur = 0;
    m_end = std::min(m_pFile->Read(m_buffer, m_capacity), m_capacity);
    return m_end > 0;
}

UINT CArchive::Read(void* buffer, UINT count)
{
    RequireLoading();
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_cur == m_end) {
            // Reached only with an empty buffer, so bytes stay in order. With a 4096-byte buffer
            // holding 100 bytes, a request for 10000 copies those 100 and then asks the file for
            // 9900 directly.
            if (count - done >= m_capacity) {
                // A large block goes straight from the file.
                const UINT got = m_pFile->Read(out + done, count - done);
                if (got == 0)
                    break;
                done += std::min(got, count - done);
                continue;
            }
            if (!FillBuffer())
                break;
        }
        const UINT n = std::min(count - done, m_end - m_cur);
        std::memcpy(out + done, m_buffer + m_cur, n);
        m_cur += n;
        done += n;
    }
    // A result below count means that the file ended; ReadExact turns that into an exception.
    return done;
}

void CArchive::ReadExact(void* buffer, UINT count)
{
    if (Read(buffer, count) != count)
        Throw(CArchiveException::endOfFile);
}

void CArchive::WriteBuffer()
{
    if (m_cur == 0)
        return;
    // The buffer is marked empty before the write. If the write throws, a later flush does not
    // send the same bytes again.
    const UINT pending = m_cur;
    m_cur = 0;
    m_pFile->Write(m_buffer, pending);
}

void CArchive::Write(const void* buffer, UINT count)
{
    RequireStoring();
    const BYTE* in = static_cast<const BYTE*>(buffer);
    while (count > 0) {
        if (m_cur == m_capacity)
            WriteBuffer();
        // Bypassing the buffer is allowed only when it is empty, or these bytes would overtake
        // earlier ones. With 4000 of 4096 bytes filled, writing 5000 first adds 96, empties the
        // buffer, then writes 4904 directly.
        if (m_cur == 0 && count >= m_capacity) {
            m_pFile->Write(in, count);
            return;
        }
        const UINT n = std::min(count, m_capacity - m_cur);
        std::memcpy(m_buffer + m_cur, in, n);
        m_cur += n;
        in += n;
        count -= n;
    }
}

void CArchive::Flush()
{
    if (!m_pFile)
        return;
    if (IsStoring()) {
        WriteBuffer();
        return;
    }
    // When loading, the file stands beyond what the archive has handed out. With 4096 bytes
    // buffered and 100 used, it moves back 3996, so that others can read on from the right place.
    const UINT unread = m_end - m_cur;
    m_cur = m_end = 0;
    if (unread > 0)
        m_pFile->Seek(-static_cast<LONGLONG>(unread), CFile::current);
}

void CArchive::Close()
{
    if (!m_pFile)
        return;
    try {
        Flush();
    } catch (...) {
        // Detaching after a failure keeps the destructor from trying the flush a second time.
        Abort();
        throw;
    }
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_cur = m_end = 0;
}

// ---- numbers ----

template <class T> T CArchive::ReadValue()
{
    BYTE bytes[sizeof(T)];
    ReadExact(bytes, sizeof(T));
    // Meant for types of one, two or four bytes. Eight-byte values are read as two DWORDs by their
    // operators.
    if constexpr (sizeof(T) == 1) {
        return static_cast<T>(bytes[0]);
    } else if constexpr (sizeof(T) == 2) {
        return static_cast<T>(ReadLE16(bytes));
    } else {
        return static_cast<T>(ReadLE32(bytes));
    }
}

CArchive& CArchive::operator<<(BYTE value)
{
    Write(&value, 1);
    return *this;
}

CArchive& CArchive::operator<<(char value)
{
    return *this << static_cast<BYTE>(value);
}

CArchive& CArchive::operator<<(WORD value)
{
    BYTE bytes[2];
    WriteLE16(bytes, value);
    Write(bytes, 2);
    return *this;
}

CArchive& CArchive::operator<<(SHORT value)
{
    return *this << static_cast<WORD>(value);
}

CArchive& CArchive::operator<<(DWORD value)
{
    BYTE bytes[4];
    WriteLE32(bytes, value);
    Write(bytes, 4);
    return *this;
}

CArchive& CArchive::operator<<(LONG value)
{
    return *this << static_cast<DWORD>(value);
}

CArchive& CArchive::operator<<(float value)
{
    static_assert(sizeof(float) == 4);
    DWORD bits;
    // Copies the bit pattern instead of converting the number, so the value comes back exactly.
    std::memcpy(&bits, &value, 4);
    return *this << bits;
}

CArchive& CArchive::operator<<(double value)
{
    static_assert(sizeof(double) == 8);
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    // The low half goes first, and the loading operator relies on that order.
    return *this << static_cast<DWORD>(bits) << static_cast<DWORD>(bits >> 32);
}

CArchive& CArchive::operator>>(BYTE& value)
{
    value = ReadValue<BYTE>();
    return *this;
}

CArchive& CArchive::operator>>(char& value)
{
    value = static_cast<char>(ReadValue<BYTE>());
    return *this;
}

CArchive& CArchive::operator>>(WORD& value)
{
    value = ReadValue<WORD>();
    return *this;
}

CArchive& CArchive::operator>>(SHORT& value)
{
    value = static_cast<SHORT>(ReadValue<WORD>());
    return *this;
}

CArchive& CArchive::operator>>(LONG& value)
{
    value = static_cast<LONG>(ReadValue<DWORD>());
    return *this;
}

CArchive& CArchive::operator>>(DWORD& value)
{
    value = ReadValue<DWORD>();
    return *this;
}

CArchive& CArchive::operator>>(float& value)
{
    const DWORD bits = ReadValue<DWORD>();
    std::memcpy(&value, &bits, 4);
    return *this;
}

CArchive& CArchive::operator>>(double& value)
{
    // Two separate statements fix the order of the reads; inside one expression it would be
    // unspecified.
    const std::uint64_t low = ReadValue<DWORD>();
    const std::uint64_t high = ReadValue<DWORD>();
    const std::uint64_t bits = low | (high << 32);
    std::memcpy(&value, &bits, 8);
    return *this;
}

void CArchive::WriteCount(DWORD count)
{
    // 0xFFFF is the escape mark, so that count itself already takes the long form: 65534 needs two
    // bytes, 65535 needs six.
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << WORD{0xFFFF} << count;
    }
}

DWORD CArchive::ReadCount()
{
    const WORD count = ReadValue<WORD>();
    return count != 0xFFFF ? count : ReadValue<DWORD>();
}

// ---- text ----

void CArchive::WriteStringLength(DWORD length)
{
    // Lengths up to 254 take one byte, up to 0xFFFD three, and larger ones seven. A length of 300
    // is written as FF 2C 01.
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << BYTE{0xFF} << static_cast<WORD>(length);
    } else {
        *this << BYTE{0xFF} << WORD{0xFFFF} << length;
    }
}

DWORD CArchive::ReadStringLength()
{
    const BYTE shortLength = ReadValue<BYTE>();
    if (shortLength < 0xFF)
        return shortLength;
    const WORD length = ReadValue<WORD>();
    return length < 0xFFFF ? length : ReadValue<DWORD>();
}

CArchive& CArchive::operator<<(const CString& text)
{
    const DWORD length = static_cast<DWORD>(text.GetLength());
    WriteStringLength(length);
    Write(text.GetString(), length);
    return *this;
}

CArchive& CArchive::operator>>(CString& text)
{
    const DWORD length = ReadStringLength();
    // CString lengths are int, so anything larger can only be damaged data.
    if (length > static_cast<DWORD>(INT_MAX))
        Throw(CArchiveException::badIndex);
    std::string bytes;
    while (bytes.size() < length) {
        const UINT chunk = std::min<UINT>(kTextChunk, length - static_cast<DWORD>(bytes.size()));
        const std::size_t at = bytes.size();
        bytes.resize(at + chunk);
        ReadExact(bytes.data() + at, chunk);
    }
    // Assigned only after all bytes have arrived, so a truncated file leaves the caller's text
    // unchanged.
    text = CString(std::move(bytes));
    return *this;
}

// ---- classes and objects ----

DWORD CArchive::NextStoreIndex()
{
    // Must be called once for each class or object written, matching the AddLoadEntry calls made
    // when loading.
    if (m_nStoreCount >= kMaxMapCount)
        Throw(CArchiveException::badIndex);
    return m_nStoreCount++;
}

DWORD CArchive::AddLoadEntry(const LoadEntry& entry)
{
    if (m_loadTable.size() >= kMaxMapCount)
        Throw(CArchiveException::badIndex);
    m_loadTable.push_back(entry);
    return static_cast<DWORD>(m_loadTable.size() - 1);
}

void CArchive::WriteIndexTag(DWORD index, WORD smallFlag, DWORD bigFlag)
{
    // Index 0x7FFF must take the long form: as an object it would equal the escape tag, and with
    // the class flag it would become 0xFFFF, the new-class tag. Class 5 is written as 0x8005,
    // object 5 as 0x0005.
    if (index < kBigObjectTag) {
        *this << static_cast<WORD>(smallFlag | index);
    } else {
        *this << kBigObjectTag << (bigFlag | index);
    }
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    RequireStoring();
    if (!cls || cls->m_wSchema == kNotSerializable)
        Throw(CArchiveException::badClass);
    // Only the first use of a class writes its name and schema; later uses refer to its index.
    if (const auto it = m_storeMap.find(cls); it != m_storeMap.end()) {
        WriteIndexTag(it->second, kClassTag, kBigClassTag);
        return;
    }
    const std::size_t nameLength = std::strlen(cls->m_lpszClassName);
    // ReadClass refuses longer names, so writing one would produce a file that cannot be loaded.
    if (nameLength > kMaxClassName)
        Throw(CArchiveException::badClass);
    *this << kNewClassTag << static_cast<WORD>(cls->GetSchemaNumber()) << static_cast<WORD>(nameLength);
    Write(cls->m_lpszClassName, static_cast<UINT>(nameLength));
    m_storeMap.emplace(cls, NextStoreIndex());
}

void CArchive::WriteObject(const CObject* object)
{
    RequireStoring();
    if (!object) {
        *this << kNullTag;
        return;
    }
    // Objects are recognised by address. They must stay alive while the archive is in use, or a
    // new object at a reused address would be stored as a reference to the old one.
    if (const auto it = m_storeMap.find(object); it != m_storeMap.end()) {
        WriteIndexTag(it->second, 0, 0);
        return;
    }
    WriteClass(object->GetRuntimeClass());
    // Entered after its class and before its contents, as in ReadObject. An object that leads back
    // to itself is then written as a reference instead of recursing without end.
    m_storeMap.emplace(object, NextStoreIndex());
    // Serialize is not const, but storing only reads the object.
    const_cast<CObject*>(object)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* expected, UINT* schema, DWORD* objectTag)
{
    RequireLoading();
    const WORD smallTag = ReadValue<WORD>();
    // Brings both tag sizes to the 32-bit form, moving the class flag from bit 15 to bit 31:
    // 0x8005 becomes 0x80000005, and 0x0005 stays 5.
    const DWORD tag = smallTag == kBigObjectTag
                          ? ReadValue<DWORD>()
                          : (static_cast<DWORD>(smallTag & kClassTag) << 16) | (smallTag & ~kClassTag);

    const CRuntimeClass* cls = nullptr;
    UINT storedSchema = 0;
    if (smallTag == kNewClassTag) {
        storedSchema = ReadValue<WORD>();
        const WORD nameLength = ReadValue<WORD>();
        // Checked before reading, because the name goes into a fixed array with one spare byte for
        // the terminator.
        if (nameLength > kMaxClassName)
            Throw(CArchiveException::badClass);
        char name[kMaxClassName + 1] = {};
        ReadExact(name, nameLength);
        // A name with a NUL inside would otherwise match a shorter name.
        if (std::memchr(name, '\0', nameLength))
            Throw(CArchiveException::badClass);
        cls = CRuntimeClass::FromName(name);
        if (!cls || cls->m_wSchema == kNotSerializable)
            Throw(CArchiveException::badClass);
        // A differing schema is accepted only for versionable classes, whose Serialize can ask
        // GetObjectSchema which layout was stored.
        if (cls->GetSchemaNumber() != storedSchema && !cls->IsVersionable())
            Throw(CArchiveException::badSchema);
        AddLoadEntry({EntryKind::classRecord, cls, storedSchema, nullptr});
    } else if ((tag & kBigClassTag) == 0) {
        // No class flag means an object reference. A null return hands its index to the caller;
        // one that gave no place for it accepts only classes.
        if (!objectTag)
            Throw(CArchiveException::badIndex);
        *objectTag = tag;
        return nullptr;
    } else {
        const DWORD index = tag & ~kBigClassTag;
        // The index comes from the file, so both its range and the kind of entry are checked
        // before it is used.
        if (index >= m_loadTable.size() || m_loadTable[index].kind != EntryKind::classRecord)
            Throw(CArchiveException::badIndex);
        cls = m_loadTable[index].cls;
        storedSchema = m_loadTable[index].schema;
    }
    if (expected && !cls->IsDerivedFrom(expected))
        Throw(CArchiveException::badClass);
    if (schema)
        *schema = storedSchema;
    if (objectTag)
        *objectTag = tag;
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    UINT schema = 0;
    DWORD tag = 0;
    const CRuntimeClass* cls = ReadClass(expected, &schema, &tag);
    if (!cls) {
        // Index 0 is the null tag; any other index must name an object read before.
        if (tag >= m_loadTable.size() || (tag != 0 && m_loadTable[tag].kind != EntryKind::object))
            Throw(CArchiveException::badIndex);
        // A repeated reference returns the same pointer as the first read, so the loaded graph can
        // share objects and an owner must not delete one twice.
        CObject* object = m_loadTable[tag].object;
        if (object && expected && !object->IsKindOf(expected))
            Throw(CArchiveException::badClass);
        return object;
    }

    CObject* object = cls->CreateObject();
    if (!object)
        Throw(CArchiveException::badClass);
    // The object is entered before its Serialize, so that objects inside it
    // can refer back to it.
    DWORD index = 0;
    try {
        // A new class has already taken its index inside ReadClass, so in a fresh archive the
        // class is 1 and its first object 2. The index stays 0 if this call throws, and then there
        // is no entry to drop.
        index = AddLoadEntry({EntryKind::object, cls, schema, object});
        m_nObjectSchema = schema;
        object->Serialize(*this);
    } catch (...) {
        // A half-read object is dropped; a later reference to it is refused.
        if (index != 0)
            m_loadTable[index] = {EntryKind::dropped, nullptr, 0, nullptr};
        delete object;
        m_nObjectSchema = static_cast<UINT>(-1);
        throw;
    }
    // Clears a schema that Serialize did not ask for, so it cannot be mistaken for that of another
    // object.
    m_nObjectSchema = static_cast<UINT>(-1);
    return object;
}

UINT CArchive::GetObjectSchema()
{
    // Answers once per object, then gives -1. Serialize must ask before it reads nested objects,
    // because loading one replaces the value and resets it.
    const UINT schema = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}
