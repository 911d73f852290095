/*
 * Checks the store of highlighter marks against exact file bytes, then its handling of records,
 * lists and single marks in memory. A set loads hilite.dat when it is constructed and saves it
 * when it is destroyed, so many tests keep one in an inner scope and look at the file after the
 * closing brace. The shared byte strings build the expected files and, cut or extended, the
 * damaged ones. Messages are checked as well, since a load or save can succeed or fail without any
 * other sign.
 */
#include "AnnotationFixture.h"

#include "annotationrules/chilst.h"
#include "annotationrules/chltrcst.h"
#include "annotationrules/chltrec.h"

namespace {

// 0x0D is 13, the number of letters in the class name that follows.
const std::string kRecordClass = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00}) + "CHiliteRecord";
// The worked example: article 1234 with one mark (element 3, start 10, length 5).
const std::string kExampleRecord =
    Bytes({0xD2, 0x04, 0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00});
// The leading 1 is the record count, in two bytes with the low byte first.
const std::string kExampleFile = Bytes({0x01, 0x00}) + kRecordClass + kExampleRecord;

class HiliteRecordSetTest : public AnnotationFixture {};

TEST_F(HiliteRecordSetTest, WritesAndReadsTheWorkedExampleAndDropsUnmarkedArticles)
{
    {
        CHiliteRecordSet marks;
        EXPECT_EQ(marks.GetSize(), 0);
        EXPECT_EQ(marks.GetArticleMarks(77)->GetCount(), 0) << "an article looked at but never marked";
        // Looking up an article creates its record, which AddMark needs in order to store
        // anything.
        marks.GetArticleMarks(1234);
        marks.AddMark(1234, 3, 10, 5);
        marks.GetArticleMarks(78);
        // Articles 77, 1234 and 78 each have a record in memory, though only 1234 has a mark to
        // save.
        EXPECT_EQ(marks.GetSize(), 3);
    }
    EXPECT_EQ(Read("hilite.dat"), kExampleFile);
    // 2 bytes of count, 6 before the class name, 13 for the name and 18 for the record make 39.
    EXPECT_EQ(kExampleFile.size(), 39u);

    CHiliteRecordSet marks;
    ASSERT_EQ(marks.GetSize(), 1);
    const CHiliteList* list = marks.GetArticleMarks(1234);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_TRUE(list->GetAt(0)->IsEqual(CStoredHilite(3, 10, 5)));
    // A lookup that missed the loaded record would have added an empty one and made the size 2.
    EXPECT_EQ(marks.GetSize(), 1) << "the article's own record is found";
    EXPECT_TRUE(TakeMessages().empty());
}

// The view saves after every marking while it goes on using the store: a
// save writes the marks and changes nothing the view holds, not even the
// empty record of an article on show, so the next marking still lands.
TEST_F(HiliteRecordSetTest, ASaveDuringTheRunWritesTheMarksAndKeepsTheStoreAsItWas)
{
    CHiliteRecordSet marks;
    // This pointer is held across the saves below, as a view would hold it; a save that dropped
    // the empty record would leave it dangling.
    CHiliteList* shown = marks.GetArticleMarks(77);
    marks.GetArticleMarks(1234);
    marks.AddMark(1234, 3, 10, 5);
    EXPECT_TRUE(marks.Save());
    EXPECT_EQ(Read("hilite.dat"), kExampleFile) << "the unmarked article is left out of the file";

    ASSERT_EQ(marks.GetSize(), 2);
    EXPECT_EQ(marks.GetArticleMarks(77), shown) << "the list on show is still the store's";
    marks.AddMark(77, 1, 2, 3);
    EXPECT_EQ(shown->GetCount(), 1) << "a marking after the save lands in the article's record";
    EXPECT_TRUE(marks.Save());
    // A second set reads the file while the first is still alive, so this sees what Save wrote and
    // not what a destructor wrote.
    CHiliteRecordSet onDisc;
    ASSERT_EQ(onDisc.GetSize(), 2);
    EXPECT_TRUE(onDisc.GetArticleMarks(77)->GetAt(0)->IsEqual(CStoredHilite(1, 2, 3)));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(HiliteRecordSetTest, MarksKeepTheirFullThirtyTwoBitValues)
{
    {
        CHiliteRecordSet marks;
        // There is no record for article 5 yet, so the mark is dropped and no record is made for
        // it.
        marks.AddMark(5, 1, 2, 3);
        EXPECT_EQ(marks.GetSize(), 0) << "no mark without a record";
        marks.GetArticleMarks(5);
        marks.AddMark(5, 65539, 70000, 0x12345678);
    }
    const std::string file = Read("hilite.dat");
    // The last 12 bytes are the mark's three values, four bytes each with the low byte first.
    // 65539 is 0x00010003 and gives 03 00 01 00; cut to 16 bits it would come back as 3, and 70000
    // as 4464.
    EXPECT_EQ(file.substr(file.size() - 12),
              Bytes({0x03, 0x00, 0x01, 0x00, 0x70, 0x11, 0x01, 0x00, 0x78, 0x56, 0x34, 0x12}));

    CHiliteRecordSet marks;
    EXPECT_TRUE(marks.GetArticleMarks(5)->GetAt(0)->IsEqual(CStoredHilite(65539, 70000, 0x12345678)));
}

TEST_F(HiliteRecordSetTest, ADamagedFileKeepsTheRecordsBeforeTheDamage)
{
    // Article 9 announces two marks, but the 12 bytes after the count hold only one, so reading
    // runs off the end of the file.
    const std::string second = Bytes({0x01, 0x80, 0x09, 0x00, 0x00, 0x00, 0x02, 0x00}) +
                               Bytes({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
    const struct {
        const char* name;
        std::string bytes;
        int recordsKept;
    } cases[] = {
        {"mark count larger than the marks that follow", Bytes({0x02, 0x00}) + kRecordClass + kExampleRecord + second, 1},
        {"back reference for the second record", Bytes({0x02, 0x00}) + kRecordClass + kExampleRecord + Bytes({0x02, 0x00}), 1},
        {"note class in the marks file", Bytes({0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}) + "CStickyNote" + kExampleRecord, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("hilite.dat", c.bytes);
        // The previous case left its set-aside file here. If it stayed, the next damaged file
        // would get another name and the comparison below would read the old bytes. Removing a
        // file that does not exist is no error, which covers the first case.
        std::filesystem::remove(Path("hilite.dat.bad"));
        {
            CHiliteRecordSet marks;
            EXPECT_EQ(TakeMessages(), std::vector<std::string>{kHiliteDamaged});
            ASSERT_EQ(marks.GetSize(), c.recordsKept);
            // A record that failed to load must not leave a null entry among those kept.
            for (int i = 0; i < marks.GetSize(); ++i)
                EXPECT_NE(marks.GetRecord(i), nullptr);
        }
        EXPECT_EQ(Read("hilite.dat.bad"), c.bytes);
        // Closing the set saves what was kept: the one good record gives the example file again,
        // and no records give just a count of zero.
        EXPECT_EQ(Read("hilite.dat"), c.recordsKept ? kExampleFile : Bytes({0, 0}));
    }
}

TEST_F(HiliteRecordSetTest, BytesAfterTheLastRecordAreReadSilentlyAndNotKept)
{
    // The count says one record, so reading stops before these three bytes, although they begin
    // like the second record in the damage test.
    Write("hilite.dat", kExampleFile + Bytes({0x01, 0x80, 0x07}));
    {
        CHiliteRecordSet marks;
        EXPECT_TRUE(TakeMessages().empty());
        ASSERT_EQ(marks.GetSize(), 1);
        EXPECT_TRUE(marks.GetArticleMarks(1234)->GetAt(0)->IsEqual(CStoredHilite(3, 10, 5)));
    }
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_FALSE(Exists("hilite.dat.bad"));
    // The save on closing writes only the known record, which drops the extra bytes.
    EXPECT_EQ(Read("hilite.dat"), kExampleFile);
}

TEST_F(HiliteRecordSetTest, RemovingArticlesDeletesTheFirstRecordOnly)
{
    CHiliteRecordSet marks;
    // Removing an article that has no record does nothing.
    marks.RemoveArticle(1);
    EXPECT_EQ(marks.GetSize(), 0);

    // AddRecord does not look for duplicates: the records are now for articles 1, 2 and 1, and
    // searches take the first match.
    marks.AddRecord(1);
    marks.AddRecord(2);
    marks.AddRecord(1);
    marks.AddMarkCopy(1, CStoredHilite(4, 5, 6));
    EXPECT_EQ(marks.GetRecord(0)->GetMarks().GetCount(), 1) << "the first record of the article is found";
    EXPECT_EQ(marks.GetRecord(2)->GetMarks().GetCount(), 0);

    marks.RemoveArticle(1);
    ASSERT_EQ(marks.GetSize(), 2);
    EXPECT_EQ(marks.GetRecord(0)->GetTopic(), 2u);
    // Records 2 and 1 remain, so the former duplicate is now the one found for article 1.
    EXPECT_EQ(marks.FindRecord(1), marks.GetRecord(1));

    marks.RemoveAll();
    EXPECT_EQ(marks.GetSize(), 0);
}

TEST_F(HiliteRecordSetTest, RecordsWithCopiedMarksAndFindMark)
{
    CHiliteList source;
    source.AddCopy(CStoredHilite(1, 2, 3));
    source.AddCopy(CStoredHilite(4, 5, 6));
    CHiliteRecordSet marks;
    marks.AddRecordWithMarks(8, source);
    // Emptying the source shows that the record does not share its marks.
    source.RemoveAll();
    EXPECT_EQ(marks.GetArticleMarks(8)->GetCount(), 2) << "the record holds its own copy";
    EXPECT_NE(marks.FindMark(8, CStoredHilite(4, 5, 6)), nullptr);
    // Element and start match, but length 7 is not 6: a mark is found only when all three values
    // agree.
    EXPECT_EQ(marks.FindMark(8, CStoredHilite(4, 5, 7)), nullptr);
    // An article without a record gives null as well.
    EXPECT_EQ(marks.FindMark(9, CStoredHilite(1, 2, 3)), nullptr);
}

TEST(CHiliteList, CursorStopsAfterTheLastMarkUntilGetFirst)
{
    CHiliteList list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    list.AddCopy(CStoredHilite(1, 0, 1));
    list.AddCopy(CStoredHilite(2, 0, 1));
    EXPECT_EQ(list.GetFirst()->GetElement(), 1);
    EXPECT_EQ(list.GetNext()->GetElement(), 2);
    EXPECT_EQ(list.GetNext(), nullptr);
    // Asking again past the end stays at null and does not wrap round to the first mark.
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetFirst()->GetElement(), 1);
    // Indexes outside 0 to count - 1 give null; with two marks, 2 is already outside.
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(2), nullptr);
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetNext(), nullptr);
}

TEST(CStoredHilite, UnpacksAHitWord)
{
    // The word holds the element in its low 8 bits, the start in the next 17 and the length in the
    // top 7. The middle cases fill one field at a time to show that none spills into its
    // neighbour, and 0xFE000000 must give 127, not a negative length. In the last case 5 is
    // shifted by 25 and 300 by 8, and 203 stays in the low byte.
    const struct {
        DWORD word;
        LONG element, start, length;
    } cases[] = {
        {0x00000000u, 0, 0, 0},
        {0x000000FFu, 255, 0, 0},
        {0x01FFFF00u, 0, 0x1FFFF, 0},
        {0xFE000000u, 0, 0, 127},
        {(5u << 25) | (300u << 8) | 203u, 203, 300, 5},
    };
    for (const auto& c : cases) {
        const CStoredHilite mark(c.word);
        EXPECT_TRUE(mark.IsEqual(CStoredHilite(c.element, c.start, c.length))) << std::hex << c.word;
    }
}

} // namespace
