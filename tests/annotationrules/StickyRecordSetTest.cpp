/*
 * Pins down the bytes of the note file and what a set does with intact, overlong and damaged
 * input. Creating a set reads sticky.nte and destroying it writes the file back, so the tests let
 * a set's block close before they compare the file. Expected bytes are put together by hand from a
 * count, a class record or class index before each note, and the note's fields. The last tests
 * cover searching, moving notes out and back, and the raw form of a position.
 */
#include "AnnotationFixture.h"

#include "annotationrules/csnote.h"
#include "annotationrules/csnrcst.h"

#include <cctype>
#include <memory>

namespace {

// The first note carries its class in full: new-class tag, schema 1, name length 11 and the name,
// 17 bytes in all.
const std::string kNoteClassRecord = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}) + "CStickyNote";
// Later notes refer back to it: 8001 hex is the class mark plus index 1. Objects share the
// numbering, so the first note is index 2.
const std::string kNoteClassIndex = Bytes({0x01, 0x80});

// The fields of a note with one-byte length prefixes.
std::string NoteFields(const std::string& title, const std::string& text, const std::string& spare, DWORD topic,
                       std::initializer_list<int> position)
{
    std::string bytes;
    // One byte holds a length up to 254; this helper does not build the escaped prefix of longer
    // strings.
    for (const std::string* s : {&title, &text, &spare})
        bytes += static_cast<char>(s->size()) + *s;
    // Low byte first: topic 1234 is 04D2 hex and gives D2 04 00 00.
    bytes += Bytes({static_cast<int>(topic & 0xFF), static_cast<int>((topic >> 8) & 0xFF),
                    static_cast<int>((topic >> 16) & 0xFF), static_cast<int>(topic >> 24)});
    for (int word : position)
        bytes += Bytes({word & 0xFF, word >> 8});
    return bytes;
}

// The worked example: one note, title "Ab", text "c", topic 1234, position (3, 0, 1, 120).
const std::string kExampleFields = NoteFields("Ab", "c", "", 1234, {3, 0, 1, 120});
// 2 bytes of count, 17 of class record and 18 of fields make 37.
const std::string kExampleFile = Bytes({0x01, 0x00}) + kNoteClassRecord + kExampleFields;

CStickyNote* AddNote(CStickyRecordSet& set, const CString& title, const CString& text, DWORD topic,
                     const CStickyPosition& position = CStickyPosition())
{
    auto note = std::make_unique<CStickyNote>();
    note->SetTitle(title);
    note->SetText(text);
    note->SetTopic(topic);
    note->SetPosition(position);
    note->SetStored(TRUE);
    // Goes straight into the array, past the set's own Add. The unique_ptr holds the note until
    // the array has taken its pointer.
    set.GetNoteArray().Add(note.get());
    return note.release();
}

class StickyRecordSetTest : public AnnotationFixture {};

TEST_F(StickyRecordSetTest, WritesAndReadsTheWorkedExampleByteForByte)
{
    {
        CStickyRecordSet set;
        EXPECT_EQ(set.GetSize(), 0);
        EXPECT_FALSE(Exists("sticky.nte")) << "a missing file is made by the first save";
        AddNote(set, "Ab", "c", 1234, CStickyPosition(3, 0, 1, 120));
    }
    EXPECT_EQ(Read("sticky.nte"), kExampleFile);
    EXPECT_EQ(kExampleFile.size(), 37u);

    CStickyRecordSet set;
    ASSERT_EQ(set.GetSize(), 1);
    const CStickyNote* note = set.GetNote(0);
    EXPECT_EQ(note->GetTitle(), "Ab");
    EXPECT_EQ(note->GetText(), "c");
    EXPECT_EQ(note->GetSpareText(), "");
    EXPECT_EQ(note->GetTopic(), 1234u);
    EXPECT_TRUE(note->GetPosition().IsEqual(CStickyPosition(3, 0, 1, 120)));
    EXPECT_TRUE(note->IsStored());
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(StickyRecordSetTest, AnEmptySetIsTwoZeroBytes)
{
    { CStickyRecordSet set; }
    EXPECT_EQ(Read("sticky.nte"), Bytes({0, 0}));
    CStickyRecordSet set;
    EXPECT_EQ(set.GetSize(), 0);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(StickyRecordSetTest, SpareTextAndAnEmptyNoteSurviveLoadAndSave)
{
    const std::string file = Bytes({0x02, 0x00}) + kNoteClassRecord + NoteFields("T", "body", "spare", 7, {1, 2, 3, 4}) +
                             kNoteClassIndex + NoteFields("", "", "", 0, {0, 0, 0, 0});
    Write("sticky.nte", file);
    {
        CStickyRecordSet set;
        ASSERT_EQ(set.GetSize(), 2);
        EXPECT_EQ(set.GetNote(0)->GetSpareText(), "spare");
        EXPECT_TRUE(set.GetNote(1)->IsStored());
        EXPECT_TRUE(set.GetNote(1)->GetTitle().IsEmpty());
    }
    // A spare text that was read but not written back would shorten the file here.
    EXPECT_EQ(Read("sticky.nte"), file);
    EXPECT_TRUE(TakeMessages().empty());
}

struct TextLengthCase {
    int length;
    std::string prefix;
};

class StickyTextLengthTest : public AnnotationFixture, public ::testing::WithParamInterface<TextLengthCase> {};

TEST_P(StickyTextLengthTest, TakesItsLengthPrefixAndComesBackWhole)
{
    const TextLengthCase& c = GetParam();
    const CString title(std::string(static_cast<size_t>(c.length), 'x'));
    {
        CStickyRecordSet set;
        AddNote(set, title, "", 9);
    }
    const std::string file = Read("sticky.nte");
    // The title's prefix starts at 19, after 2 bytes of count and 17 of class record. On a shorter
    // file substr would throw.
    ASSERT_GT(file.size(), 19 + c.prefix.size());
    EXPECT_EQ(file.substr(19, c.prefix.size()), c.prefix);
    // Two empty strings of one byte each, 4 bytes of topic and 8 of position follow the title:
    // length 254 gives 19 + 1 + 254 + 14 = 288.
    EXPECT_EQ(file.size(), 19 + c.prefix.size() + static_cast<size_t>(c.length) + 2 + 4 + 8);

    CStickyRecordSet set;
    ASSERT_EQ(set.GetSize(), 1);
    EXPECT_EQ(set.GetNote(0)->GetTitle(), title);
}

// From 255 on, the byte FF announces a 16-bit length. 65534 already needs the 32-bit form: FF,
// then FF FF, then FE FF 00 00.
INSTANTIATE_TEST_SUITE_P(Prefixes, StickyTextLengthTest,
                         ::testing::Values(TextLengthCase{254, Bytes({0xFE})},
                                           TextLengthCase{255, Bytes({0xFF, 0xFF, 0x00})},
                                           TextLengthCase{65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})}));

TEST_F(StickyRecordSetTest, ThreeHundredNotesHaveOneClassRecordAndClassIndexTags)
{
    {
        CStickyRecordSet set;
        for (int i = 0; i < 300; ++i)
            AddNote(set, "n", "", static_cast<DWORD>(i));
    }
    const std::string file = Read("sticky.nte");
    EXPECT_EQ(file.substr(0, 2), Bytes({0x2C, 0x01}));
    EXPECT_EQ(file.substr(2, kNoteClassRecord.size()), kNoteClassRecord);
    const size_t fieldsSize = NoteFields("n", "", "", 0, {0, 0, 0, 0}).size();
    size_t at = 2 + kNoteClassRecord.size() + fieldsSize;
    // Each later note takes 2 bytes of index and 16 of fields, so the walk ends at 35 + 299 * 18 =
    // 5417, which must be the file's size.
    for (int i = 1; i < 300; ++i, at += 2 + fieldsSize)
        ASSERT_EQ(file.substr(at, 2), kNoteClassIndex) << "note " << i;
    EXPECT_EQ(at, file.size());

    CStickyRecordSet set;
    ASSERT_EQ(set.GetSize(), 300);
    EXPECT_EQ(set.GetNote(299)->GetTopic(), 299u);
    EXPECT_TRUE(TakeMessages().empty());
}

// A file whose later part is damaged, with the notes that must survive it.
struct DamageCase {
    const char* name;
    std::string bytes;
    int notesKept;
};

const std::string kSecondFields = NoteFields("Second", "x", "", 55, {0, 0, 0, 0});

std::vector<DamageCase> DamageCases()
{
    const std::string two = Bytes({0x02, 0x00});
    // 61 bytes long; cutting 5 leaves 3 of the second note's 8 position bytes, so that note is
    // dropped whole.
    const std::string intact = two + kNoteClassRecord + kExampleFields + kNoteClassIndex + kSecondFields;
    // With a count too large, reading stops where the data ends and both notes are kept. Index 2
    // is the first note itself: as an object it would put the same note in the set twice, and as a
    // class it names none.
    return {
        {"cut inside the count", Bytes({0x01}), 0},
        {"cut in the middle of the second note", intact.substr(0, intact.size() - 5), 1},
        {"count larger than the data", Bytes({0x03, 0x00}) + intact.substr(2), 2},
        {"huge count", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) + intact.substr(2), 2},
        {"null tag first", Bytes({0x01, 0x00, 0x00, 0x00}), 0},
        {"class index tag first", Bytes({0x01, 0x00}) + kNoteClassIndex + kExampleFields, 0},
        {"another class", Bytes({0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00}) + "CHiliteRecord" + kExampleFields, 0},
        {"class name of another length", Bytes({0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00}) + "CStickyNot" + kExampleFields, 0},
        {"null tag second", two + kNoteClassRecord + kExampleFields + Bytes({0x00, 0x00}), 1},
        {"back reference to the first note", two + kNoteClassRecord + kExampleFields + Bytes({0x02, 0x00}), 1},
        {"second class record", two + kNoteClassRecord + kExampleFields + kNoteClassRecord + kSecondFields, 1},
        {"class index of nothing", two + kNoteClassRecord + kExampleFields + Bytes({0x02, 0x80}) + kSecondFields, 1},
    };
}

TEST_F(StickyRecordSetTest, BytesAfterTheLastNoteAreReadSilentlyAndNotKept)
{
    const std::string intact =
        Bytes({0x02, 0x00}) + kNoteClassRecord + kExampleFields + kNoteClassIndex + kSecondFields;
    // A stray byte, a whole further note and a long run of zeros: the count of 2 decides where the
    // notes end, so none of these is damage.
    for (const std::string& after : {std::string("z"), kNoteClassIndex + kSecondFields, std::string(5000, '\0')}) {
        SCOPED_TRACE(after.size());
        Write("sticky.nte", intact + after);
        {
            CStickyRecordSet set;
            EXPECT_TRUE(TakeMessages().empty());
            ASSERT_EQ(set.GetSize(), 2);
            EXPECT_EQ(set.GetNote(0)->GetTitle(), "Ab");
            EXPECT_EQ(set.GetNote(1)->GetTitle(), "Second");
        }
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_FALSE(Exists("sticky.nte.bad"));
        EXPECT_EQ(Read("sticky.nte"), intact);
    }
}

class StickyDamageTest : public AnnotationFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(StickyDamageTest, KeepsTheNotesBeforeTheDamageAndSetsTheFileAside)
{
    const DamageCase& c = GetParam();
    Write("sticky.nte", c.bytes);
    {
        CStickyRecordSet set;
        // The message comes once, on loading; closing the set adds none.
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{kStickyDamaged});
        ASSERT_EQ(set.GetSize(), c.notesKept);
        for (int i = 0; i < set.GetSize(); ++i) {
            ASSERT_NE(set.GetNote(i), nullptr);
            EXPECT_TRUE(set.GetNote(i)->IsStored());
        }
        if (c.notesKept > 0) {
            EXPECT_EQ(set.GetNote(0)->GetTitle(), "Ab");
        }
    }
    EXPECT_TRUE(TakeMessages().empty());
    // The .bad file holds the damaged bytes unchanged, while sticky.nte is written anew from the
    // notes kept.
    EXPECT_EQ(Read("sticky.nte.bad"), c.bytes);

    CStickyRecordSet set;
    EXPECT_TRUE(TakeMessages().empty()) << "the saved file is whole";
    EXPECT_EQ(set.GetSize(), c.notesKept);
}

INSTANTIATE_TEST_SUITE_P(Files, StickyDamageTest, ::testing::ValuesIn(DamageCases()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // googletest takes only letters, digits and underscores in these
                                 // names. The cast is needed because isalnum must not be given a
                                 // negative value.
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return name;
                         });

TEST_F(StickyRecordSetTest, FindersMatchTopicAndPositionOnly)
{
    CStickyRecordSet set;
    AddNote(set, "a", "1", 10, CStickyPosition(1));
    CStickyNote* second = AddNote(set, "b", "2", 20, CStickyPosition(2, 0, 0, 40));
    AddNote(set, "c", "3", 20, CStickyPosition(3));

    EXPECT_EQ(set.FindNoteForTopic(20), second) << "the lowest index wins";
    EXPECT_EQ(set.FindNoteForTopic(30), nullptr);

    CStickyNote probe;
    probe.SetTopic(20);
    probe.SetPosition(CStickyPosition(2, 0, 0, 40));
    probe.SetTitle("other");
    EXPECT_EQ(set.FindNoteAt(probe), second) << "title and text are not compared";
    // Only the third word differs, and that is enough for no match.
    probe.SetPosition(CStickyPosition(2, 0, 1, 40));
    EXPECT_EQ(set.FindNoteAt(probe), nullptr);
}

TEST_F(StickyRecordSetTest, RemoveTopicNotesHandsThemOverAndAddNotesTakesThemBackOnce)
{
    CStickyRecordSet set;
    AddNote(set, "a", "", 10);
    CStickyNote* first = AddNote(set, "b", "", 20);
    CStickyNote* last = AddNote(set, "c", "", 20);

    // The notes are handed over, not deleted. A CObArray does not delete what it points to, so
    // they would leak if they were not added back.
    std::unique_ptr<CObArray> removed = set.RemoveTopicNotes(20);
    ASSERT_EQ(removed->GetSize(), 2);
    EXPECT_EQ(removed->GetAt(0), last) << "scanned from the last index down";
    EXPECT_EQ(removed->GetAt(1), first);
    EXPECT_EQ(set.GetSize(), 1);
    EXPECT_FALSE(first->IsStored());

    removed->Add(nullptr);
    removed->Add(first);
    // The array is c, b, null, b: c and b go in, and the second b is refused because the first is
    // already there.
    EXPECT_EQ(set.AddNotes(*removed), 2) << "null entries and notes already in the set are left out";
    EXPECT_EQ(set.GetSize(), 3);
    EXPECT_TRUE(first->IsStored());
}

TEST_F(StickyRecordSetTest, EmptyAndRepeatedEntriesAreDroppedBeforeSaving)
{
    {
        CStickyRecordSet set;
        CStickyNote* note = AddNote(set, "Ab", "c", 1234, CStickyPosition(3, 0, 1, 120));
        // The array becomes note, null, note. Written as it stands, that would give a null tag and
        // a back reference, which the damage cases refuse.
        set.GetNoteArray().Add(nullptr);
        set.GetNoteArray().Add(note);
    }
    EXPECT_EQ(Read("sticky.nte"), kExampleFile);
}

TEST(CStickyPosition, TravelsAsFourLittleEndianWords)
{
    const CStickyPosition position(0x0102, 3, 4, 0xBEEF);
    const std::unique_ptr<BYTE[]> raw = position.CreateRaw();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(raw.get()), kStickyRawPositionSize),
              Bytes({0x02, 0x01, 0x03, 0x00, 0x04, 0x00, 0xEF, 0xBE}));
    EXPECT_TRUE(position.IsEqualRaw(raw.get()));

    CStickyPosition copy;
    copy.SetFromRaw(raw.get());
    EXPECT_TRUE(copy.IsEqual(position));
    // A word above 7FFF hex must come back as 48879, not as a negative number.
    EXPECT_EQ(copy.GetTextOffset(), 0xBEEF);
    // Byte 4 is the low half of the third word.
    raw[4] = 5;
    EXPECT_FALSE(position.IsEqualRaw(raw.get()));
}

} // namespace
