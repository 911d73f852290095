// The article text view's button rules without a window: a press that
// selects, a press in the selection that drags it or, going nowhere,
// selects anew, the marking mode, and a new article in the middle of a
// press.

#include "article/rules/ArticlePointerState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Move = ArticlePointerState::MoveStep;
using Release = ArticlePointerState::ReleaseStep;

SelectionEnd At(int section, DWORD position) { return {section, position, position, position + 3}; }

// A press that the view saw start a selection; moves with the button down.
std::vector<Move> SelectAndMove(ArticlePointerState& pointer, int moves)
{
    pointer.Press();
    pointer.Selection().StartAt(At(0, 10));
    pointer.SelectionStarted();
    EXPECT_FALSE(pointer.PressedInSelection(true)) << "a press that selects drags nothing";
    std::vector<Move> steps;
    for (int i = 0; i < moves; ++i)
        steps.push_back(pointer.MoveWith(true));
    return steps;
}

TEST(ArticlePointerState, APressThatSelectsExtendsTheSelectionUntilTheRelease)
{
    ArticlePointerState pointer;
    EXPECT_EQ(SelectAndMove(pointer, 2), (std::vector<Move>{Move::ExtendSelection, Move::ExtendSelection}));
    EXPECT_TRUE(pointer.IsSelecting());
    EXPECT_EQ(pointer.Release(), Release::Nothing);
    pointer.EndPress();
    EXPECT_FALSE(pointer.IsSelecting());
    EXPECT_EQ(pointer.MoveWith(false), Move::Hover);
    EXPECT_EQ(pointer.MoveWith(true), Move::Hold) << "the button went down on nothing the view took";
    EXPECT_TRUE(pointer.Selection().Exists());
}

TEST(ArticlePointerState, APressInTheSelectionDragsItOnTheFirstMove)
{
    ArticlePointerState pointer;
    SelectAndMove(pointer, 1);
    pointer.Release();
    pointer.EndPress();

    // The second press lands in the selection and starts none.
    pointer.Press();
    EXPECT_TRUE(pointer.PressedInSelection(true));
    EXPECT_EQ(pointer.MoveWith(true), Move::BeginDrag);
    EXPECT_EQ(pointer.MoveWith(true), Move::Hold) << "the drag begins once";
    EXPECT_EQ(pointer.Release(), Release::DropSelection);
    pointer.EndPress();
    EXPECT_FALSE(pointer.IsPressInSelection());

    // A press in the selection released without a move selects anew.
    pointer.Press();
    pointer.PressedInSelection(true);
    EXPECT_EQ(pointer.Release(), Release::ReselectAtPoint);
    // A press outside it that started nothing does the same; the view
    // selects only when the point is in the selection.
    pointer.EndPress();
    pointer.Press();
    EXPECT_FALSE(pointer.PressedInSelection(false));
    EXPECT_EQ(pointer.MoveWith(true), Move::Hold);
    EXPECT_EQ(pointer.Release(), Release::ReselectAtPoint);
}

TEST(ArticlePointerState, TheMarkingModeMarksAndEndsWithTheRelease)
{
    ArticlePointerState pointer;
    pointer.ToggleMarkingMode();
    ASSERT_TRUE(pointer.IsMarkingMode());
    pointer.Press();
    EXPECT_EQ(pointer.MoveWith(true), Move::Hold) << "no marking started";
    pointer.Marking().StartAt(At(1, 4));
    pointer.LastMarkedLine() = 7;
    pointer.MarkingStarted();
    EXPECT_EQ(pointer.MoveWith(true), Move::ExtendMarking);
    EXPECT_EQ(pointer.MoveWith(false), Move::Hover);
    EXPECT_EQ(pointer.Release(), Release::FinishMarking);
    pointer.MarkingFinished();
    EXPECT_FALSE(pointer.Marking().Exists());
    EXPECT_EQ(pointer.LastMarkedLine(), 0);
    EXPECT_EQ(pointer.MoveWith(true), Move::Hold);
    EXPECT_EQ(pointer.Release(), Release::FinishMarking) << "the mode stays on";

    pointer.ToggleMarkingMode();
    EXPECT_FALSE(pointer.IsMarkingMode());
    pointer.ToggleMarkingMode();
    pointer.LeaveMarkingMode();
    EXPECT_FALSE(pointer.IsMarkingMode());
}

TEST(ArticlePointerState, ANewArticleEndsEveryPressAndTheMarkingMode)
{
    ArticlePointerState pointer;
    SelectAndMove(pointer, 1);
    pointer.Marking().StartAt(At(2, 0));
    pointer.MarkingStarted();
    pointer.ToggleMarkingMode();
    pointer.Reset();
    EXPECT_FALSE(pointer.Selection().Exists());
    EXPECT_FALSE(pointer.Marking().Exists());
    EXPECT_FALSE(pointer.IsMarkingMode());
    EXPECT_FALSE(pointer.IsSelecting());
    EXPECT_EQ(pointer.MoveWith(true), Move::Hold);
    EXPECT_EQ(pointer.Release(), Release::ReselectAtPoint);
}

} // namespace
