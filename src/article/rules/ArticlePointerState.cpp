/*
 * Keeps the flags of one press and answers moves and releases from them. The view calls the press
 * methods first, then MoveWith for each move, then Release, and finally EndPress or
 * MarkingFinished.
 */
#include "article/rules/ArticlePointerState.h"

void ArticlePointerState::Reset()
{
    m_selection.Clear();
    m_marking.Clear();
    m_markingMode = false;
    m_markingDrag = false;
    m_selecting = false;
    m_pressInSelection = false;
    m_dragging = false;
}

bool ArticlePointerState::PressedInSelection(bool inside)
{
    // A press that started a selection cannot also become a drag.
    m_pressInSelection = !m_selecting && inside;
    return m_pressInSelection;
}

ArticlePointerState::MoveStep ArticlePointerState::MoveWith(bool buttonDown)
{
    if (!buttonDown)
        return MoveStep::Hover;
    if (m_markingDrag)
        return MoveStep::ExtendMarking;
    if (m_selecting)
        return MoveStep::ExtendSelection;
    if (m_dragging || !m_pressInSelection)
        return MoveStep::Hold;
    // Set once, so later moves of the same press answer Hold.
    m_dragging = true;
    return MoveStep::BeginDrag;
}

ArticlePointerState::ReleaseStep ArticlePointerState::Release()
{
    if (m_markingMode)
        return ReleaseStep::FinishMarking;
    if (!m_selecting && !m_dragging)
        return ReleaseStep::ReselectAtPoint;
    if (!m_dragging)
        return ReleaseStep::Nothing;
    // Cleared here because EndPress leaves it alone.
    m_dragging = false;
    return ReleaseStep::DropSelection;
}

void ArticlePointerState::EndPress()
{
    m_selecting = false;
    m_pressInSelection = false;
}

void ArticlePointerState::MarkingFinished()
{
    m_marking.Clear();
    m_markingDrag = false;
    m_lastMarkedLine = 0;
}
