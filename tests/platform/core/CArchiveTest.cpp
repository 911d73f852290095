/*
 * Pins the archive's stored format byte by byte and its behaviour on damaged or awkward streams.
 * Small serializable classes are written through an archive into a file held in memory, and the
 * bytes are compared with ones spelled out by hand, so a mistake made alike in writing and reading
 * cannot cancel itself out. The same bytes are then loaded through a second archive and the fields
 * checked. Objects created by loading belong to the test, which hands nearly all of them to an
 * array that deletes them, also when loading stops with an exception.
 */
#include "platform/core/CArchive.h"
#include "platform/core/CObArray.h"

#include "VectorFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// The left operand is taken by value and extended, so a chain of pieces can start from a temporary
// or a constant without changing the constant.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives the characters alone, without terminator or length. Where the format needs a length, the
// caller writes it in front.
Bytes Ascii(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// The users' note record, laid out as the note file stores it.
class CStickyNote : public CObject {
    DECLARE_SERIAL(CStickyNote)
public:
    CString title, text, spare;
    DWORD topic = 0;
    WORD position[4] = {};
    // Stays 0 until the note is loaded, so a test can tell a schema that was read from one that
    // never was.
    UINT loadedSchema = 0;

    void Serialize(CArchive& ar) override
    {
        // Both branches must go through the same fields in the same order: the stream holds no
        // field names or markers, so a swapped pair would be read as the wrong values without an
        // error.
        if (ar.IsStoring()) {
            ar << title << text << spare << topic;
            for (WORD word : position)
                ar << word;
        } else {
            // Kept in a field because the archive knows the schema only while the object is being
            // read; afterwards it answers -1.
            loadedSchema = ar.GetObjectSchema();
            ar >> title >> text >> spare >> topic;
            for (WORD& word : position)
                ar >> word;
        }
    }
};
// The versionable flag lets stored schemas other than 1 load and leaves Serialize to deal with
// them. The flag itself does not reach the file, where the schema is just 01 00.
IMPLEMENT_SERIAL(CStickyNote, CObject, VERSIONABLE_SCHEMA | 1)

// The highlighter record: a topic and its marks.
class CHiliteRecord : public CObject {
    DECLARE_SERIAL(CHiliteRecord)
public:
    struct Mark {
        LONG element, start, length;
    };
    DWORD topic = 0;
    std::vector<Mark> marks;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            // The number of marks goes first, in two bytes, since the reader has no other way to
            // know where the marks end. Each mark then takes twelve bytes.
            ar << topic << static_cast<WORD>(marks.size());
            for (const Mark& mark : marks)
                ar << mark.element << mark.start << mark.length;
        } else {
            WORD count = 0;
            ar >> topic >> count;
            // Each mark is appended only after all three numbers are read, so data that ends early
            // leaves no half-filled mark behind.
            for (WORD i = 0; i < count; ++i) {
                Mark mark{};
                ar >> mark.element >> mark.start >> mark.length;
                marks.push_back(mark);
            }
        }
    }
};
IMPLEMENT_SERIAL(CHiliteRecord, CObject, VERSIONABLE_SCHEMA | 1)

// A class whose schema must match exactly.
class CFixedRecord : public CObject {
    DECLARE_SERIAL(CFixedRecord)
};
// Without the versionable flag only schema 2 is accepted; the damage test feeds it schema 1 and
// expects badSchema.
IMPLEMENT_SERIAL(CFixedRecord, CObject, 2)

// An object with no fields, for long object streams.
class CEmptyRecord : public CObject {
    DECLARE_SERIAL(CEmptyRecord)
};
IMPLEMENT_SERIAL(CEmptyRecord, CObject, 1)

// An array that deletes the objects it holds (each once).
struct OwningArray : CObArray {
    // A back reference puts the same pointer in the array twice, and deleting it twice would be
    // undefined. The set keeps each address once; a null entry may stay, as deleting null does
    // nothing.
    ~OwningArray() override
    {
        std::set<CObject*> objects(begin(), end());
        for (CObject* object : objects)
            delete object;
    }
};

// The default buffer suits most tests; the size and buffer can be given to show that they do not
// alter the output.
Bytes Store(const std::function<void(CArchive&)>& write, int bufferSize = 4096, void* buffer = nullptr)
{
    VectorFile file;
    CArchive ar(&file, CArchive::store, bufferSize, buffer);
    write(ar);
    // Close pushes what is still buffered into the file. It has to come before the bytes are
    // returned, since a short stream may sit wholly in the buffer until then.
    ar.Close();
    return file.bytes;
}

// The cause of the CArchiveException that `action` throws, or -1.
int ArchiveCause(const std::function<void()>& action)
{
    try {
        action();
    } catch (CArchiveException* e) {
        // The exception is thrown as a pointer, so the cause is copied out before Delete releases
        // the object.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

// The words are copied straight into the note's array of four, so the list must not hold more.
// With fewer, the rest stay 0. The spare text is left empty.
std::unique_ptr<CStickyNote> MakeNote(const char* title, const char* text, DWORD topic,
                                      std::initializer_list<WORD> position)
{
    auto note = std::make_unique<CStickyNote>();
    note->title = title;
    note->text = text;
    note->topic = topic;
    std::copy(position.begin(), position.end(), note->position);
    return note;
}

// FF FF announces a class not seen before, then come schema 1, the name's length 11 and the name:
// 17 bytes. It must be defined above the two whole files, which are built from it when the program
// starts.
const Bytes kNoteClassRecord = Bytes{0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00} + Ascii("CStickyNote");
// Texts carry a one-byte length, numbers have their low byte first: D2 04 00 00 is 0x04D2, or
// 1234, and 78 00 is 120. The single 00 after 'c' is the empty spare text. Together 18 bytes.
const Bytes kNoteFields = Bytes{0x02, 'A', 'b', 0x01, 'c', 0x00, 0xD2, 0x04, 0x00, 0x00,
                                0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x78, 0x00};
// One note: title "Ab", text "c", topic 1234, position (3, 0, 1, 120).
const Bytes kOneNoteFile = Bytes{0x01, 0x00} + kNoteClassRecord + kNoteFields;
// The same note twice; the second object tag refers to the class by index.
const Bytes kTwoNoteFile = Bytes{0x02, 0x00} + kNoteClassRecord + kNoteFields + Bytes{0x01, 0x80} + kNoteFields;

// A failed cast ends only this helper, not the calling test, but it keeps the field checks from
// using a null pointer.
void ExpectWorkedNote(const CObject* object)
{
    const auto* note = dynamic_cast<const CStickyNote*>(object);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->title, "Ab");
    EXPECT_EQ(note->text, "c");
    EXPECT_EQ(note->spare, "");
    EXPECT_EQ(note->topic, 1234u);
    EXPECT_EQ(note->position[0], 3);
    EXPECT_EQ(note->position[1], 0);
    EXPECT_EQ(note->position[2], 1);
    EXPECT_EQ(note->position[3], 120);
    EXPECT_EQ(note->loadedSchema, 1u);
}

// The file with one note is 2 bytes of count, 17 of class record and 18 of fields, 37 in all. The
// second note adds 2 bytes of class tag and its fields. Equal content does not make a back
// reference: only the same address does, so two separate objects must come back.
TEST(CArchiveFormat, NoteFileWorkedExample)
{
    auto first = MakeNote("Ab", "c", 1234, {3, 0, 1, 120});
    auto second = MakeNote("Ab", "c", 1234, {3, 0, 1, 120});
    // A plain array that does not delete its contents, as the notes belong to the smart pointers
    // above. Only loaded objects go in an OwningArray.
    CObArray notes;
    notes.Add(first.get());
    EXPECT_EQ(Store([&](CArchive& ar) { notes.Serialize(ar); }), kOneNoteFile);
    EXPECT_EQ(kOneNoteFile.size(), 37u);
    notes.Add(second.get());
    EXPECT_EQ(Store([&](CArchive& ar) { notes.Serialize(ar); }), kTwoNoteFile);

    VectorFile file(kTwoNoteFile);
    CArchive ar(&file, CArchive::load);
    OwningArray loaded;
    loaded.Serialize(ar);
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_NE(loaded[0], loaded[1]);
    ExpectWorkedNote(loaded[0]);
    ExpectWorkedNote(loaded[1]);
    EXPECT_EQ(file.GetPosition(), kTwoNoteFile.size());
}

// The 39 bytes are 2 of count, 19 of class record and 18 of fields: topic, a two-byte number of
// marks and one mark of three four-byte values.
TEST(CArchiveFormat, MarkFileWorkedExample)
{
    const Bytes expected = Bytes{0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00} + Ascii("CHiliteRecord") +
                           Bytes{0xD2, 0x04, 0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00,
                                 0x0A, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
    CHiliteRecord record;
    record.topic = 1234;
    record.marks.push_back({3, 10, 5});
    CObArray records;
    records.Add(&record);
    const Bytes stored = Store([&](CArchive& ar) { records.Serialize(ar); });
    EXPECT_EQ(stored.size(), 39u);
    EXPECT_EQ(stored, expected);

    VectorFile file(expected);
    CArchive ar(&file, CArchive::load);
    OwningArray loaded;
    loaded.Serialize(ar);
    ASSERT_EQ(loaded.GetSize(), 1);
    const auto* read = dynamic_cast<const CHiliteRecord*>(loaded[0]);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->topic, 1234u);
    ASSERT_EQ(read->marks.size(), 1u);
    EXPECT_EQ(read->marks[0].element, 3);
    EXPECT_EQ(read->marks[0].start, 10);
    EXPECT_EQ(read->marks[0].length, 5);
}

// Lengths up to 254 take one byte. From 255 an FF leads to two bytes, and from 65534 a further FF
// FF leads to four, although 65534 would fit in two. For example 70000 is 0x00011170, stored as 70
// 11 01 00.
TEST(CArchiveFormat, TextLengthPrefixes)
{
    struct Case {
        int length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const CString text(std::string(static_cast<std::size_t>(c.length), 'x'));
        const Bytes stored = Store([&](CArchive& ar) { ar << text; });
        // Stops the case if the size is wrong, because the next line steps into the stored bytes
        // by the prefix's length.
        ASSERT_EQ(stored.size(), c.prefix.size() + static_cast<std::size_t>(c.length));
        EXPECT_EQ(Bytes(stored.begin(), stored.begin() + static_cast<long>(c.prefix.size())), c.prefix);

        VectorFile file(stored);
        CArchive ar(&file, CArchive::load);
        CString read;
        ar >> read;
        EXPECT_EQ(read, text);
    }
}

// Unlike text lengths, counts begin with two bytes, and only 65535 is taken as the escape: 65534
// is still stored as FE FF, while 65535 itself needs FF FF and four bytes.
TEST(CArchiveFormat, CountsEscapeToThirtyTwoBits)
{
    struct Case {
        DWORD count;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {65534, {0xFE, 0xFF}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Store([&](CArchive& ar) { ar.WriteCount(c.count); }), c.bytes);
        VectorFile file(c.bytes);
        CArchive ar(&file, CArchive::load);
        EXPECT_EQ(ar.ReadCount(), c.count);
    }
}

TEST(CArchiveFormat, NumbersAreLittleEndian)
{
    // Each value fills its exact stored width, so LONG must be four bytes on every platform: -2
    // appears as FE FF for a SHORT and FE FF FF FF for a LONG. The floating-point values go out as
    // their IEEE bits, low byte first.
    const Bytes expected = {0x7F, 'q', 0x34, 0x12, 0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34,
                            0x12, 0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0xF0, 0xBF};
    const Bytes stored = Store([](CArchive& ar) {
        ar << BYTE{0x7F} << 'q' << WORD{0x1234} << SHORT{-2} << LONG{-2} << DWORD{0x12345678} << 1.0f << -1.0;
    });
    EXPECT_EQ(stored, expected);

    VectorFile file(expected);
    CArchive ar(&file, CArchive::load);
    BYTE b = 0;
    char c = 0;
    WORD w = 0;
    SHORT s = 0;
    LONG l = 0;
    DWORD d = 0;
    float f = 0;
    double g = 0;
    ar >> b >> c >> w >> s >> l >> d >> f >> g;
    EXPECT_EQ(b, 0x7F);
    EXPECT_EQ(c, 'q');
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(d, 0x12345678u);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(g, -1.0);
}

// The class tag must stay 01 80 however many objects follow, as it names the class's index and not
// the latest object's. After the first note each one takes 2 + 15 bytes, so the total is 2 + 17 +
// 15 + 299 * 17 = 5117. The count 300 is 0x012C, stored as 2C 01.
TEST(CArchiveObjects, ClassIndexTagFollowsFirstObject)
{
    std::vector<std::unique_ptr<CStickyNote>> owned;
    CObArray notes;
    for (int i = 0; i < 300; ++i) {
        owned.push_back(std::make_unique<CStickyNote>());
        notes.Add(owned.back().get());
    }
    const Bytes stored = Store([&](CArchive& ar) { notes.Serialize(ar); });
    constexpr std::size_t kFields = 3 + 4 + 8; // three empty texts, topic, position
    ASSERT_EQ(stored.size(), 2 + kNoteClassRecord.size() + kFields + 299 * (2 + kFields));
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 2), (Bytes{0x2C, 0x01}));
    EXPECT_EQ(Bytes(stored.begin() + 2, stored.begin() + 19), kNoteClassRecord);
    for (std::size_t i = 1; i < 300; ++i) {
        // Place of note i's tag: past the count, the class record and the first note, then 17
        // bytes for each note between. Note 1 begins at 34, note 2 at 51.
        const std::size_t at = 2 + kNoteClassRecord.size() + kFields + (i - 1) * (2 + kFields);
        ASSERT_EQ(stored[at], 0x01) << "note " << i;
        ASSERT_EQ(stored[at + 1], 0x80) << "note " << i;
    }

    VectorFile file(stored);
    CArchive ar(&file, CArchive::load);
    OwningArray loaded;
    loaded.Serialize(ar);
    EXPECT_EQ(loaded.GetSize(), 300);
}

// Class and object indexes share one count: class A is 1, its first object
// 2, class B 3, its first object 4, and so on.
TEST(CArchiveObjects, BackReferencesAndNullShareTheIndexCount)
{
    // Written in the order below, a1 gets index 2, b1 gets 4, a2 gets 5 and b2 gets 6, since a
    // class already known takes no new index. The repeated a1 is therefore just 02 00, and null is
    // 00 00.
    CStickyNote a1, a2;
    CHiliteRecord b1, b2;
    const Bytes stored = Store([&](CArchive& ar) {
        for (const CObject* object : std::initializer_list<const CObject*>{&a1, &b1, &a2, &b2, &a1, nullptr})
            ar << object;
    });
    const Bytes noteFields(15, 0);
    const Bytes recordFields(6, 0);
    const Bytes expected = kNoteClassRecord + noteFields + Bytes{0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00} +
                           Ascii("CHiliteRecord") + recordFields + Bytes{0x01, 0x80} + noteFields +
                           Bytes{0x03, 0x80} + recordFields + Bytes{0x02, 0x00, 0x00, 0x00};
    EXPECT_EQ(stored, expected);

    VectorFile file(stored);
    CArchive ar(&file, CArchive::load);
    OwningArray loaded;
    // Six reads are needed for four objects: the fifth returns the pointer of the first and the
    // sixth returns null. The array may hold both, as it deletes each address once.
    for (int i = 0; i < 6; ++i) {
        CObject* object = nullptr;
        ar >> object;
        loaded.Add(object);
    }
    EXPECT_TRUE(loaded[0]->IsKindOf(RUNTIME_CLASS(CStickyNote)));
    EXPECT_TRUE(loaded[1]->IsKindOf(RUNTIME_CLASS(CHiliteRecord)));
    EXPECT_TRUE(loaded[2]->IsKindOf(RUNTIME_CLASS(CStickyNote)));
    EXPECT_TRUE(loaded[3]->IsKindOf(RUNTIME_CLASS(CHiliteRecord)));
    EXPECT_EQ(loaded[4], loaded[0]);
    EXPECT_EQ(loaded[5], nullptr);
}

// Indexes from 0x7FFF on are written as 0x7FFF and four bytes.
TEST(CArchiveObjects, LargeIndexesUseTheBigTag)
{
    std::vector<std::unique_ptr<CObject>> owned;
    for (int i = 0; i < 0x7FFE; ++i)
        owned.push_back(std::make_unique<CEmptyRecord>()); // object indexes 2 to 0x7FFF
    CStickyNote late1, late2; // class 0x8000, objects 0x8001 and 0x8002
    const Bytes stored = Store([&](CArchive& ar) {
        for (const auto& object : owned)
            ar << object.get();
        ar << owned.back().get() << &late1 << &late2 << &late1;
    });
    const Bytes noteFields(15, 0);
    // In order: the class tag of the last empty record, the big reference to it (0x7FFF), the
    // first note with its new class, the second note, and the reference to the first. In the big
    // form the class mark moves to the top bit of the four bytes, so class 0x8000 becomes
    // 0x80008000.
    const Bytes tail = Bytes{0x01, 0x80} + Bytes{0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00} + kNoteClassRecord + noteFields +
                       Bytes{0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80} + noteFields +
                       Bytes{0xFF, 0x7F, 0x01, 0x80, 0x00, 0x00};
    ASSERT_GT(stored.size(), tail.size());
    EXPECT_EQ(Bytes(stored.end() - static_cast<long>(tail.size()), stored.end()), tail);

    VectorFile file(stored);
    CArchive ar(&file, CArchive::load);
    OwningArray loaded;
    for (std::size_t i = 0; i < owned.size() + 4; ++i)
        loaded.Add(ar.ReadObject(nullptr));
    // Counting back from the end: the first note again, the second note, the first note, the
    // repeated empty record and the empty record itself.
    const int last = loaded.GetUpperBound();
    EXPECT_EQ(loaded[last - 3], loaded[last - 4]);
    EXPECT_TRUE(loaded[last - 2]->IsKindOf(RUNTIME_CLASS(CStickyNote)));
    EXPECT_TRUE(loaded[last - 1]->IsKindOf(RUNTIME_CLASS(CStickyNote)));
    EXPECT_NE(loaded[last - 1], loaded[last - 2]);
    EXPECT_EQ(loaded[last], loaded[last - 2]);
}

// Schema 3 is newer than the class's own, yet the note loads and sees the 3. Once the object is
// read, the archive no longer reports a schema.
TEST(CArchiveObjects, VersionableClassReportsTheStoredSchema)
{
    Bytes file3 = kNoteClassRecord + kNoteFields;
    // Byte 2 is the low byte of the schema, just after the FF FF tag.
    file3[2] = 0x03; // schema 3
    VectorFile file(file3);
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> object(ar.ReadObject(RUNTIME_CLASS(CStickyNote)));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(static_cast<CStickyNote*>(object.get())->loadedSchema, 3u);
    EXPECT_EQ(ar.GetObjectSchema(), static_cast<UINT>(-1));
}

TEST(CArchiveDamage, DamagedObjectStreamsAreRefused)
{
    // Complete except that it says schema 1, where the class was declared with 2.
    const Bytes fixedRecord = Bytes{0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00} + Ascii("CFixedRecord");
    const Bytes hiliteRecord = Bytes{0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00} + Ascii("CHiliteRecord") + Bytes(6, 0);
    struct Case {
        const char* name;
        Bytes bytes;
        const CRuntimeClass* expected;
        int cause;
        // The first object is read without an expected class.
        bool firstUnchecked = false;
    };
    // Some entries show a particular trap. The name with a NUL would match CStickyNote if compared
    // only up to the NUL. Index 1 exists but names a class, so it cannot serve as an object. A
    // text length of 0x7FFFFFFF is possible but runs out of data, while 0xFFFFFFFF is refused as a
    // length.
    const Case cases[] = {
        {"unknown class name", Bytes{0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00} + Ascii("CNope"), nullptr,
         CArchiveException::badClass},
        {"class not derived from the expected one", hiliteRecord, RUNTIME_CLASS(CStickyNote),
         CArchiveException::badClass},
        {"reference to an object of another class", hiliteRecord + Bytes{0x02, 0x00}, RUNTIME_CLASS(CStickyNote),
         CArchiveException::badClass, true},
        {"schema of a fixed class differs", fixedRecord, nullptr, CArchiveException::badSchema},
        {"class name with a NUL inside",
         Bytes{0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00} + Ascii("CStickyNote") + Bytes{0x00, 'X'} + Bytes(15, 0), nullptr,
         CArchiveException::badClass},
        {"class name too long", Bytes{0xFF, 0xFF, 0x01, 0x00, 0x00, 0x01} + Bytes(256, 'A'), nullptr,
         CArchiveException::badClass},
        {"class index 0", Bytes{0x00, 0x80}, nullptr, CArchiveException::badIndex},
        {"class index never defined", Bytes{0x01, 0x80}, nullptr, CArchiveException::badIndex},
        {"big class index never defined", Bytes{0xFF, 0x7F, 0x09, 0x00, 0x00, 0x80}, nullptr,
         CArchiveException::badIndex},
        {"object index never defined", Bytes{0x05, 0x00}, nullptr, CArchiveException::badIndex},
        {"object index naming a class", kNoteClassRecord + kNoteFields + Bytes{0x01, 0x00}, nullptr,
         CArchiveException::badIndex},
        {"class name cut short", Bytes{0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00} + Ascii("CSticky"), nullptr,
         CArchiveException::endOfFile},
        {"big tag cut short", Bytes{0xFF, 0x7F, 0x01}, nullptr, CArchiveException::endOfFile},
        {"text longer than the data", kNoteClassRecord + Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},
         nullptr, CArchiveException::endOfFile},
        {"text longer than a string can be", kNoteClassRecord + Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         nullptr, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorFile file(c.bytes);
        CArchive ar(&file, CArchive::load);
        OwningArray read;
        // Objects are read until something is thrown, because the damage may come after a good
        // one. A stream whose damage went unnoticed would end with endOfFile, so it would not
        // match badClass, badSchema or badIndex.
        EXPECT_EQ(ArchiveCause([&] {
                      if (c.firstUnchecked)
                          read.Add(ar.ReadObject(nullptr));
                      for (;;)
                          read.Add(ar.ReadObject(c.expected));
                  }),
                  c.cause);
    }
}

// Every length short of the full 57 bytes is tried, so a cut falls once within each tag, length
// and number. From 37 on the first note is whole and must be kept; a note that was only partly
// read must not appear in the array.
TEST(CArchiveDamage, TruncatedFileKeepsOnlyWholeObjects)
{
    const std::size_t firstNoteEnd = kOneNoteFile.size();
    for (std::size_t cut = 0; cut < kTwoNoteFile.size(); ++cut) {
        SCOPED_TRACE(cut);
        VectorFile file(Bytes(kTwoNoteFile.begin(), kTwoNoteFile.begin() + static_cast<long>(cut)));
        CArchive ar(&file, CArchive::load);
        OwningArray notes;
        EXPECT_EQ(ArchiveCause([&] { notes.Serialize(ar); }), CArchiveException::endOfFile);
        ASSERT_EQ(notes.GetSize(), cut >= firstNoteEnd ? 1 : 0);
        if (notes.GetSize() == 1)
            ExpectWorkedNote(notes[0]);
    }
}

// A count far beyond the data reads what is there and stops at its end.
TEST(CArchiveDamage, CountLargerThanTheData)
{
    Bytes bytes = kTwoNoteFile;
    // The two-byte count becomes the escape and the four bytes put in after it make 4294967295.
    // Reserving room for that many objects before reading them would fail long before the data
    // ends, so the array has to grow as it reads.
    bytes[0] = 0xFF;
    bytes[1] = 0xFF;
    bytes.insert(bytes.begin() + 2, {0xFF, 0xFF, 0xFF, 0xFF});
    VectorFile file(bytes);
    CArchive ar(&file, CArchive::load);
    OwningArray notes;
    EXPECT_EQ(ArchiveCause([&] { notes.Serialize(ar); }), CArchiveException::endOfFile);
    EXPECT_EQ(notes.GetSize(), 2);
}

TEST(CArchiveStream, WrongDirectionIsRefused)
{
    VectorFile file;
    CArchive storing(&file, CArchive::store);
    WORD word = 0;
    // The causes name what the archive is, not what was tried: reading from a storing archive
    // gives writeOnly, writing to a loading one gives readOnly.
    EXPECT_EQ(ArchiveCause([&] { storing >> word; }), CArchiveException::writeOnly);
    CArchive loading(&file, CArchive::load);
    EXPECT_EQ(ArchiveCause([&] { loading << word; }), CArchiveException::readOnly);
    // Caught here and not through ArchiveCause, which keeps only the cause, because the file name
    // in the exception is checked too.
    try {
        loading.WriteCount(1);
        ADD_FAILURE() << "no exception";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_strFileName, "/notes/test.dat");
        e->Delete();
    }
}

// Whatever the buffer size and however few bytes each file read returns,
// the same bytes are written and read.
TEST(CArchiveStream, BufferSizesAndShortReads)
{
    auto first = MakeNote("Ab", "c", 1234, {3, 0, 1, 120});
    auto second = MakeNote("Ab", "c", 1234, {3, 0, 1, 120});
    CObArray notes;
    notes.Add(first.get());
    notes.Add(second.get());
    BYTE ownBuffer[8];
    // Sizes 1 and 3 are smaller than a four-byte number, so values must be put together across
    // refills. Only size 8 uses the caller's buffer, which is exactly that long; with null the
    // archive provides its own.
    for (int bufferSize : {1, 3, 8, 16, 4096}) {
        SCOPED_TRACE(bufferSize);
        void* buffer = bufferSize == 8 ? ownBuffer : nullptr;
        EXPECT_EQ(Store([&](CArchive& ar) { notes.Serialize(ar); }, bufferSize, buffer), kTwoNoteFile);
        // The limit caps what one read from the file returns. With 1 each byte comes alone, so a
        // short read must not be taken for the end of the data.
        for (UINT readLimit : {1u, 5u, UINT_MAX}) {
            SCOPED_TRACE(readLimit);
            VectorFile file(kTwoNoteFile, readLimit);
            CArchive ar(&file, CArchive::load, bufferSize, buffer);
            OwningArray loaded;
            loaded.Serialize(ar);
            ASSERT_EQ(loaded.GetSize(), 2);
            ExpectWorkedNote(loaded[1]);
        }
    }
}

// Read reports how much it delivered and does not throw at the end, unlike the operators: with two
// of five bytes left it returns 2, and then 0. The first request is larger than the two-byte
// buffer, so it cannot be met by a single fill.
TEST(CArchiveStream, RawReadStopsAtTheEnd)
{
    VectorFile file(Bytes{1, 2, 3, 4, 5});
    CArchive ar(&file, CArchive::load, 2);
    BYTE out[8] = {};
    EXPECT_EQ(ar.Read(out, 3), 3u);
    EXPECT_EQ(ar.Read(out + 3, 8), 2u);
    EXPECT_EQ(Bytes(out, out + 5), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(ar.Read(out, 1), 0u);
}

// The first read takes all ten bytes into the buffer though only two are used. Close moves the
// file back over the other eight, so whoever reads on from the same file starts at byte 2. After
// that the archive no longer refers to the file.
TEST(CArchiveStream, CloseGivesBackReadAheadBytes)
{
    VectorFile file(Bytes(10, 0x11));
    CArchive ar(&file, CArchive::load);
    WORD word = 0;
    ar >> word;
    EXPECT_EQ(file.GetPosition(), 10u); // the buffer read ahead
    ar.Close();
    EXPECT_EQ(file.GetPosition(), 2u);
    EXPECT_EQ(ar.GetFile(), nullptr);
}

// The four bytes of the DWORD are still in the buffer when the archive goes. By default the
// destructor writes them; after Abort, or with the flag set, they are dropped.
TEST(CArchiveStream, DestructorFlushesUnlessAbortedOrAskedNotTo)
{
    struct Case {
        UINT mode;
        bool abort;
        std::size_t written;
    };
    for (const Case& c : {Case{CArchive::store, false, 4}, Case{CArchive::store, true, 0},
                          Case{CArchive::store | CArchive::bNoFlushOnDelete, false, 0}}) {
        // Declared outside the inner block so that it outlives the archive, whose destructor may
        // still write to it; the size is looked at only after the block ends.
        VectorFile file;
        {
            CArchive ar(&file, c.mode);
            ar << DWORD{7};
            if (c.abort)
                ar.Abort();
        }
        EXPECT_EQ(file.bytes.size(), c.written);
    }
}

} // namespace
