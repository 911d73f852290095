#pragma once
// ArticlePointerState: what the article text view's left button is doing.
// A press outside a link starts a word selection, or, with the highlighter
// marking mode on, a marking; a press inside the selection may become a
// drag of the selected words (to the dictionary or search tabs) on the first
// move with the button down. The release ends the marking (the view stores
// its marks), drops a dragged selection, or, after a press in the selection
// that went nowhere, starts a new selection at the point.
//
// It keeps both selections and the last line each one was extended to (the
// view repaints from there), and answers what a move and a release do; the
// view does the hit tests, the capture and the painting.

#include "article/rules/ArticleSelection.h"

class ArticlePointerState {
public:
    // What a move of the pointer does.
    enum class MoveStep {
        ExtendMarking,   // the marking follows the pointer
        ExtendSelection, // the selection follows the pointer
        BeginDrag,       // the first move of a press in the selection
        Hold,            // the button is down, nothing follows it
        Hover,           // the button is up: links show their cursors
    };
    // What the release of the button does.
    enum class ReleaseStep {
        FinishMarking,   // the marks are stored
        ReselectAtPoint, // a press that went nowhere: a new selection there,
                         // when the point is in the old one
        DropSelection,   // the dragged words go where the pointer is
        Nothing,
    };

    // A new article: no selection, no marking, no press, marking mode off.
    void Reset();

    void ToggleMarkingMode() { m_markingMode = !m_markingMode; }
    void LeaveMarkingMode() { m_markingMode = false; }
    bool IsMarkingMode() const { return m_markingMode; }

    // A press outside a link; no drag goes on after it.
    void Press() { m_dragging = false; }
    // The press started a selection, or a marking.
    void SelectionStarted() { m_selecting = true; }
    void MarkingStarted() { m_markingDrag = true; }
    // The press started no selection and fell `inside` the one there is:
    // a move with the button down drags it. Returns whether it will.
    bool PressedInSelection(bool inside);
    bool IsPressInSelection() const { return m_pressInSelection; }
    // A press started the selection and its button is still down.
    bool IsSelecting() const { return m_selecting; }

    MoveStep MoveWith(bool buttonDown);
    // Outside the marking mode the view ends the press (EndPress) after
    // doing what the release says.
    ReleaseStep Release();
    void EndPress();
    // The marks of the marking were stored: the marking goes.
    void MarkingFinished();

    ArticleSelection& Selection() { return m_selection; }
    const ArticleSelection& Selection() const { return m_selection; }
    ArticleSelection& Marking() { return m_marking; }
    const ArticleSelection& Marking() const { return m_marking; }
    // The line each selection was extended to last.
    int& LastSelectedLine() { return m_lastSelectedLine; }
    int& LastMarkedLine() { return m_lastMarkedLine; }

private:
    ArticleSelection m_selection;
    ArticleSelection m_marking;
    int m_lastSelectedLine = 0;
    int m_lastMarkedLine = 0;
    bool m_markingMode = false;
    bool m_markingDrag = false;
    bool m_selecting = false;
    bool m_pressInSelection = false;
    bool m_dragging = false;
};
