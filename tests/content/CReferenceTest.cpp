/*
 * Checks what a reference knows about its item: the record copied from the link table, its file
 * path, whether that file is there, and what survives copying. The fixture opens the link table
 * first, because constructing a reference from a number looks it up at once. Online references
 * derive their path from the last part of an address instead. Subject index entries and media
 * items add their own fields, which a clone made through the base class must carry along.
 */
#include "content/cmitmref.h"
#include "content/conlinrf.h"
#include "content/csubjref.h"

#include "DiscFixture.h"

#include <cstring>

namespace {

class CReferenceTest : public DiscFixture {
protected:
    void SetUp() override
    {
        DiscFixture::SetUp();
        OpenLinks(kSampleLinkTable);
    }
};

TEST_F(CReferenceTest, LookUpCopiesTheRecordAndMissingNumbersTakeTheirRangeDefault)
{
    // The first three numbers are in the table. The others are missing and take over the whole
    // record of a default item, its number included: 3,500,000 turns into 3,000,258 with first
    // block 100 and 3 blocks. Callers therefore cannot count on getting back the number they asked
    // for.
    const struct {
        DWORD asked;
        DWORD rin;
        int category, type, disc;
        DWORD first, count;
        BOOL linked;
    } cases[] = {
        {123, 123, 8, MEDIA_ARTICLE, 1, 200, 3, FALSE},
        {1'001'234, 1'001'234, 4, MEDIA_PICTURE, 1, 300, 1, TRUE},
        {4'020'019, 4'020'019, 0, MEDIA_VIDEO, 2, 0, 1, TRUE},
        {124, 20, 1, MEDIA_ARTICLE, 1, 10, 2, FALSE},          // below 1,000,000: the record of 20
        {1'500'000, 2'000'461, 2, MEDIA_PICTURE, 1, 12, 1, FALSE},
        {3'500'000, 3'000'258, 1, MEDIA_MAP, 1, 100, 3, FALSE},
        {4'015'000, 4'010'010, 0, MEDIA_ANIMATION, 2, 0, 1, FALSE},
        {4'035'000, 4'020'019, 0, MEDIA_VIDEO, 2, 0, 1, TRUE}, // a missing simulation becomes the video
        {4'040'007, 4'020'019, 0, MEDIA_VIDEO, 2, 0, 1, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const CReference reference(c.asked, "Title");
        EXPECT_EQ(reference.GetRin(), c.rin);
        EXPECT_EQ(reference.GetCategory(), c.category);
        EXPECT_EQ(reference.GetType(), c.type);
        EXPECT_EQ(reference.GetDisc(), c.disc);
        EXPECT_EQ(reference.GetFirstBlock(), c.first);
        EXPECT_EQ(reference.GetBlockCount(), c.count);
        EXPECT_EQ(reference.HasLinkedItem(), c.linked);
        // The record only says that a linked item exists; the number of that item stays 0 until it
        // is set.
        EXPECT_EQ(reference.GetLinkedRin(), 0u);
        EXPECT_EQ(reference.GetTitle(), "Title");
        EXPECT_EQ(reference.GetOrigin(), CReference::originPlain);
    }
}

TEST_F(CReferenceTest, WithoutALinkManagerTheReferenceStaysUnlocated)
{
    // With no link manager even the number asked for is not kept, so 123 reads back as 0.
    services.SetLinkManager(nullptr);
    const CReference reference(123, CString());
    EXPECT_EQ(reference.GetRin(), 0u);
    EXPECT_EQ(reference.GetType(), 0);
    EXPECT_EQ(reference.GetDisc(), 0);
}

TEST_F(CReferenceTest, CopiesOwnTheirHitListsAndAreTheSameTopic)
{
    auto source = std::make_unique<CReference>(123, CHit(4, 10, 2));
    CReference target(1'001'234, CString("Other"));
    target = *source;
    std::unique_ptr<CReference> clone = source->Clone();
    CReference copy(*source);
    // The source is destroyed before its copies are read, so a hit list shared between them would
    // be a dangling pointer here.
    source.reset();
    for (const CReference* each : {&target, clone.get(), &copy}) {
        ASSERT_NE(each->GetHitList(), nullptr);
        EXPECT_EQ(*each->GetHitList()->GetAt(0), CHit(4, 10, 2));
        EXPECT_EQ(each->GetRin(), 123u);
    }
    EXPECT_TRUE(target.IsSameTopic(*clone));

    // Assigning a reference without hits must also drop the hit list the target had before.
    target = CReference(1'001'234, CString("No hits"));
    EXPECT_EQ(target.GetHitList(), nullptr);
    EXPECT_FALSE(target.IsSameTopic(copy));
    // Neither the title nor the hits count towards the same topic; this one has another title and
    // no hit list.
    CReference retitled(123, CString("Another title"));
    EXPECT_TRUE(retitled.IsSameTopic(copy));
}

TEST_F(CReferenceTest, CopyTitleCopiesOnlyATitleThatFits)
{
    // The buffer holds ten bytes, so nine characters and the terminator just fit. A title of ten
    // characters is not cut short but left out entirely, giving an empty string.
    const struct {
        const char* title;
        const char* expected;
    } cases[] = {{"123456789", "123456789"}, {"1234567890", ""}, {"", ""}};
    for (const auto& c : cases) {
        CReference reference;
        reference.SetTitle(c.title);
        char buffer[10];
        // Filling the buffer first shows which bytes were written: the last one must be zero even
        // after an empty title.
        std::memset(buffer, 'x', sizeof buffer);
        reference.CopyTitle(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(buffer[9], '\0');
    }
}

TEST_F(CReferenceTest, UrlAndLinkedItemAccessors)
{
    CReference reference(1'001'234, CString());
    reference.BuildUrl();
    EXPECT_EQ(reference.GetUrl(), "vt:1001234");
    reference.SetHasLinkedItem(TRUE);
    EXPECT_TRUE(reference.HasLinkedItem());
    // The flag and the linked number are separate fields, so setting one leaves the other alone.
    EXPECT_EQ(reference.GetLinkedRin(), 0u);
    reference.SetLinkedRin(123);
    EXPECT_EQ(reference.GetLinkedRin(), 123u);
    reference.SetHasLinkedItem(FALSE);
    EXPECT_FALSE(reference.HasLinkedItem());
    // Blocks are 2048 bytes, so block 300 starts at byte 614,400.
    EXPECT_EQ(reference.GetFirstBlockOffset(), 300u * 2048);
    EXPECT_EQ(reference.GetDataFilePath(), CString(dir.File("disc1").c_str()) + "\\vt.dat");
    EXPECT_TRUE(reference.IsAvailable());
}

TEST_F(CReferenceTest, OnlineFileNamesMustBePlainNames)
{
    // The file name is what follows the last slash, and an address with no slash gives no path.
    // The name must also have a known ending and a stem that does not start with a dot; blanks,
    // colons and backslashes are refused, so the path cannot leave the download folder.
    const struct {
        const char* resource;
        const char* file; // empty: no path
    } cases[] = {
        {"http://host/online/000123.rcv", "000123.rcv"},
        {"/pc001234.grf", "pc001234.grf"},
        {"http://host/a_b-c.grf", "a_b-c.grf"},
        {"http://host/online/", ""},
        {"000123.rcv", ""},
        {"http://host/..", ""},
        {"http://host/.", ""},
        {"http://host/a\\..\\..\\x", ""},
        {"http://host/C:x", ""},
        {"http://host/a b", ""},
        {"http://host/notes.txt", ""},
        {"http://host/.hidden.rcv", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        const COnlineReference reference(CRin(10'000'123), c.resource);
        const CString expected = *c.file ? CString(dir.File("download").c_str()) + "\\" + c.file : CString();
        EXPECT_EQ(reference.GetDataFilePath(), expected);
        EXPECT_FALSE(reference.IsAvailable());
    }
}

TEST_F(CReferenceTest, OnlineItemIsAvailableOnceDownloaded)
{
    const COnlineReference reference(CRin(10'000'123), "http://host/000123.rcv");
    EXPECT_EQ(reference.GetRin(), 10'000'123u);
    EXPECT_FALSE(reference.IsAvailable());
    // The reference was built before the file existed, so availability has to be looked up on each
    // call and not remembered.
    dir.Write("download/000123.rcv", "x");
    EXPECT_TRUE(reference.IsAvailable());
    const std::unique_ptr<CReference> clone = reference.Clone();
    // Cloning through the base type must keep the online class, or the copy would look for a disc
    // file.
    EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(COnlineReference));
    EXPECT_TRUE(clone->IsAvailable());
}

TEST_F(CReferenceTest, SubjectIndexMediaNotes)
{
    // Whether there is a note and what it says are two separate answers: code 7 has a note with
    // empty text. Codes 0 and 19 lie just outside the range that has notes.
    const struct {
        BYTE code;
        BOOL has;
        const char* note;
    } cases[] = {{0, FALSE, ""},           {1, TRUE, ", with portrait"}, {4, TRUE, ", with pictures and map"},
                 {7, TRUE, ""},            {13, TRUE, ", with picture"}, {18, TRUE, ", with maps"},
                 {19, FALSE, ""}};
    for (const auto& c : cases) {
        CSubjectIndexReference entry;
        entry.SetMediaNoteCode(c.code);
        EXPECT_EQ(entry.HasMediaNote(), c.has);
        EXPECT_EQ(entry.GetMediaNote(), c.note);
    }
}

TEST_F(CReferenceTest, SubjectIndexCloneCopiesItsSubEntriesAndFields)
{
    CSubjectIndexReference entry;
    EXPECT_EQ(entry.GetOrigin(), CReference::originSubjectIndex);
    entry.SetTitle("Heading");
    // The entry text keeps at most 255 characters, so 300 are cut, as the copy shows.
    entry.SetEntryText(CString(std::string(300, 'a')));
    entry.SetValue(1, 99);
    entry.SetMediaNoteCode(2);
    entry.AddHit(CHit(1, 2, 3));
    entry.AddHit(CHit(4, 5, 6));
    auto subEntries = std::make_unique<CReferenceList>();
    subEntries->Add(std::make_unique<CReference>(123, CString("Sub")));
    entry.SetSubReferences(std::move(subEntries));

    const std::unique_ptr<CReference> clone = entry.Clone();
    auto* copy = dynamic_cast<CSubjectIndexReference*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetEntryText().GetLength(), 255);
    EXPECT_EQ(copy->GetValue(1), 99u);
    EXPECT_EQ(copy->GetMediaNote(), ", with pictures and maps");
    EXPECT_EQ(copy->GetHitList()->GetCount(), 2);
    ASSERT_NE(copy->GetSubReferences(), nullptr);
    // The clone must hold a sub-entry list of its own; two entries owning the same list would both
    // delete it.
    EXPECT_NE(copy->GetSubReferences(), entry.GetSubReferences());
    EXPECT_EQ(copy->GetSubReferences()->GetAt(0)->GetTitle(), "Sub");

    // Assigning an entry without sub-entries keeps this one's own.
    CSubjectIndexReference plain;
    copy->Assign(plain);
    EXPECT_NE(copy->GetSubReferences(), nullptr);
    // The hit list is treated differently from the sub-entries: it is replaced, so assigning an
    // entry without hits leaves none.
    EXPECT_EQ(copy->GetHitList(), nullptr);
}

TEST_F(CReferenceTest, MediaItemCloneKeepsItsNineValues)
{
    CMediaItemReference hit;
    EXPECT_EQ(hit.GetOrigin(), CReference::originKeywordHit);
    // Distinct values from 0 to 88 would reveal any that were swapped or skipped in copying.
    for (int i = 0; i < CMediaItemReference::kValueCount; ++i)
        hit.SetValue(i, static_cast<DWORD>(i * 11));
    // Valid indexes run from 0 to 8. Writing to 9 is ignored, and reading it gives 0.
    hit.SetValue(9, 5);
    const std::unique_ptr<CReference> clone = hit.Clone();
    auto* copy = dynamic_cast<CMediaItemReference*>(clone.get());
    ASSERT_NE(copy, nullptr);
    for (int i = 0; i < CMediaItemReference::kValueCount; ++i)
        EXPECT_EQ(copy->GetValue(i), static_cast<DWORD>(i * 11));
    EXPECT_EQ(copy->GetValue(9), 0u);
}

} // namespace
