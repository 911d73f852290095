// Marks and note places without a window: the marks of a marking across
// a section boundary, note numbers on a paragraph, icon lines, which icon a
// press opens, and the questions asked before marks are cleared.

#include "article/rules/ArticleMarks.h"
#include "article/rules/ArticleSelection.h"
#include "article/rules/HighlightClearing.h"

#include <gtest/gtest.h>

namespace {

TEST(ArticleMarksTest, AMarkingAcrossASectionEndStoresOneMarkPerSection)
{
    ArticleSelection marking;
    marking.anchor = {2, 12, 10, 15};
    marking.moving = {3, 7, 5, 8};
    const auto lengths = [](int s) { return static_cast<DWORD>(100 + s); };
    const std::vector<MarkSpan> marks = MarksFromMarking(marking, lengths);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].section, 2);
    EXPECT_EQ(marks[0].start, 10);
    EXPECT_EQ(marks[0].length, 102);
    EXPECT_EQ(marks[1].section, 3);
    EXPECT_EQ(marks[1].start, 0);
    EXPECT_EQ(marks[1].length, 9);

    // A click marks its word; backwards drags give the same marks.
    ArticleSelection word;
    word.anchor = word.moving = {1, 12, 10, 15};
    ASSERT_EQ(MarksFromMarking(word, lengths).size(), 1u);
    EXPECT_EQ(MarksFromMarking(word, lengths)[0].length, 6);
    std::swap(marking.anchor, marking.moving);
    EXPECT_EQ(MarksFromMarking(marking, lengths)[1].length, 9);
    EXPECT_TRUE(MarksFromMarking(ArticleSelection(), lengths).empty());
}

TEST(ArticleMarksTest, ANoteTakesTheNextFreeLineOfItsElement)
{
    std::vector<NotePlace> notes;
    for (int expected : {0, 1, 2}) {
        const int number = NextNoteNumber(notes, 1, 4, 3);
        EXPECT_EQ(number, expected);
        notes.push_back({1, 4, number});
    }
    EXPECT_EQ(NextNoteNumber(notes, 1, 4, 3), -1) << "the fourth note on a three-line paragraph";
    EXPECT_EQ(NextNoteNumber(notes, 1, 5, 3), 0);
    // A gap left by a deleted note is not reused before the last one.
    EXPECT_EQ(NextNoteNumber({{0, 0, 2}}, 0, 0, 5), 3);
}

std::vector<ArticleLine> Lines()
{
    // Element 0 of section 0: 2 lines, element 1: 3 lines, element 2: 1 line.
    std::vector<ArticleLine> lines;
    for (auto [element, count] : {std::pair{0, 2}, {1, 3}, {2, 1}})
        for (int i = 0; i < count; ++i) {
            ArticleLine line;
            line.element = element;
            line.lineInElement = i;
            lines.push_back(line);
        }
    return lines;
}

TEST(ArticleMarksTest, IconsStandBesideTheirLinesAndAPressOpensTheLastHit)
{
    const std::vector<ArticleLine> lines = Lines();
    const std::vector<NotePlace> notes = {{0, 1, 0}, {0, 1, 1}, {0, 7, 0}};
    EXPECT_EQ(NoteIconLine(lines, notes[0]), 2);
    EXPECT_EQ(NoteIconLine(lines, notes[1]), 3);
    EXPECT_EQ(NoteIconLine(lines, notes[2]), -1);

    const CSize icon(32, 32);
    const int height = 15;
    // The second note's icon at line 3 (y 45 to 77).
    EXPECT_EQ(FindPressedNote(notes, lines, 0, 20, height, icon, CPoint(5, 50)), 1);
    // Line 2 belongs to the first note only.
    EXPECT_EQ(FindPressedNote(notes, lines, 0, 20, height, icon, CPoint(5, 32)), 0);
    EXPECT_EQ(FindPressedNote(notes, lines, 0, 20, height, icon, CPoint(40, 50)), -1) << "right of the icons";
    EXPECT_EQ(FindPressedNote(notes, lines, 0, 20, height, icon, CPoint(5, 5)), -1) << "beside element 0";
}

// The questions name the count in words that fit it, a single mark
// included.
TEST(ArticleMarksTest, TheClearingQuestionsCountTheMarks)
{
    const struct {
        HighlightTally tally;
        const char* question;
    } all[] = {
        {{1, 1}, "Clear the 1 highlight in 1 article?\nThis cannot be undone."},
        {{3, 1}, "Clear all 3 highlights in 1 article?\nThis cannot be undone."},
        {{5, 2}, "Clear all 5 highlights in 2 articles?\nThis cannot be undone."},
    };
    for (const auto& c : all)
        EXPECT_EQ(ClearAllHighlightsQuestion(c.tally), c.question);
    EXPECT_EQ(ClearArticleHighlightsQuestion(1), "Clear the 1 highlight of this article?\nThis cannot be undone.");
    EXPECT_EQ(ClearArticleHighlightsQuestion(2), "Clear the 2 highlights of this article?\nThis cannot be undone.");
}

} // namespace
