#pragma once
// CStickyNoteDialogModel: the note dialog's rules without its window. The
// dialog opens in edit mode on the manager's current note with a list of
// every note of the set (all topics) sorted by title without regard to
// case; "SN List" switches to list mode for good. Each command ends the
// dialog (OK or Cancel) except the switch to list mode and a choice of line.
//
// The current note is either a new note the dialog owns until it is placed
// or given up, or a stored note remembered by identity.

#include "annotationrules/csnote.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <memory>
#include <vector>

class CFrameRequests;
class CStickyNoteManager;

class CStickyNoteDialogModel {
public:
    enum class Mode { edit, list };

    CStickyNoteDialogModel(CStickyNoteManager& manager, std::unique_ptr<CStickyNote> newNote, DWORD currentId,
                           CFrameRequests& navigator);
    ~CStickyNoteDialogModel();
    CStickyNoteDialogModel(const CStickyNoteDialogModel&) = delete;
    CStickyNoteDialogModel& operator=(const CStickyNoteDialogModel&) = delete;

    Mode GetMode() const { return m_mode; }
    const std::vector<CStickyNote*>& GetLines() const { return m_lines; }
    // The current note, or null.
    CStickyNote* GetCurrentNote() const;
    int GetChosenLine() const { return m_chosen; }
    // 0 while the dialog runs, then IDOK or IDCANCEL.
    int GetResult() const { return m_result; }

    // "SN Place": the edits' texts become the note's; a new note joins the set.
    void Place(const CString& title, const CString& text);
    // "SN List": list mode, the first line chosen; a new note is given up.
    void ShowList();
    // A line chosen in list mode (ignored outside the list).
    void ChooseLine(int index);
    // "SN Delete": the chosen line's note (list mode) or the current stored
    // note (edit mode) is deleted; ends with OK.
    void Delete();
    // "SN Cancel": a new note is given up (edit mode); ends with Cancel.
    void Cancel();
    // Escape or the close box: ends with Cancel, the new note kept.
    void Escape();
    // A double click on a line: opens its note's topic; ends with OK.
    void OpenLine(int index);

    // What the manager keeps when the dialog has ended.
    std::unique_ptr<CStickyNote> TakeNewNote() { return std::move(m_newNote); }
    DWORD GetCurrentId() const { return m_currentId; }

private:
    CStickyNote* LineNote(int index) const;
    void SortLines();
    void DeleteLine(int index);

    CStickyNoteManager& m_manager;
    CFrameRequests& m_navigator;
    std::unique_ptr<CStickyNote> m_newNote;
    DWORD m_currentId;
    std::vector<CStickyNote*> m_lines;
    Mode m_mode = Mode::edit;
    int m_chosen = -1;
    int m_result = 0;
};
