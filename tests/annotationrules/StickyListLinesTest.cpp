/*
 * Checks how a set of notes becomes list lines and how a chosen line leads back to its note. Lines
 * are built from the set in its own order, and opening goes by note id through a navigator that
 * records the attempt. Titles may repeat, so the id is what tells two lines apart.
 */
#include "AnnotationFixture.h"
#include "StickyTestHosts.h"

#include "annotationrules/StickyListLines.h"
#include "annotationrules/csnrcst.h"

namespace {

class StickyListTest : public AnnotationFixture {
protected:
    void SetUp() override
    {
        AnnotationFixture::SetUp();
        set = std::make_unique<CStickyRecordSet>();
    }
    void TearDown() override
    {
        set.reset();
        AnnotationFixture::TearDown();
    }
    DWORD Add(const std::string& title, DWORD topic)
    {
        auto* note = new CStickyNote;
        note->SetTitle(title.c_str());
        note->SetTopic(topic);
        note->SetStored(TRUE);
        set->Add(note);
        return note->GetId();
    }
    std::unique_ptr<CStickyRecordSet> set;
};

TEST_F(StickyListTest, LinesShowEveryTitleInSetOrder)
{
    EXPECT_TRUE(MakeStickyListLines(*set).empty());
    const DWORD untitled = Add("", 1);
    Add("   ", 2);
    const DWORD first = Add("Same", 3);
    const DWORD second = Add("Same", 4);
    Add(std::string(300, 'x'), 5);
    // Six entries go in and five lines come out: the null one gets no line.
    set->Add(nullptr);

    const std::vector<StickyListLine> lines = MakeStickyListLines(*set);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_STREQ(lines[0].text, "No Title!");
    EXPECT_EQ(lines[0].noteId, untitled);
    EXPECT_STREQ(lines[1].text, "   ");
    EXPECT_EQ(lines[2].noteId, first);
    EXPECT_EQ(lines[3].noteId, second);
    EXPECT_EQ(lines[4].text.GetLength(), 255);
}

TEST_F(StickyListTest, ChoosingALineOpensItsOwnNoteWhileItExists)
{
    Add("Same", 3);
    const DWORD second = Add("Same", 4);
    RecordingNavigator navigator;
    EXPECT_TRUE(OpenStickyListNote(*set, second, navigator));
    ASSERT_EQ(navigator.opened.size(), 1u);
    // Topic 4 shows that the second note was opened; a match by title would have given 3.
    EXPECT_EQ(navigator.opened[0].how, "Bad Media Type in Topic vt:4");

    // RemoveAt drops only the slot, so the note is deleted while the set can still name it.
    delete set->GetNote(1);
    set->RemoveAt(1);
    EXPECT_FALSE(OpenStickyListNote(*set, second, navigator));
    EXPECT_FALSE(OpenStickyListNote(*set, 0, navigator));
    EXPECT_EQ(navigator.opened.size(), 1u);
}

} // namespace
