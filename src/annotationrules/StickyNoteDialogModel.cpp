/*
 * Runs the note dialog's commands on m_lines, a sorted array of pointers to the set's notes, and
 * never changes the set itself. Place and Delete alter the array, hand it whole to the manager's
 * RebuildNoteSet, and then report through NotePlaced or NoteDeleted. The pointers are borrowed;
 * the one note owned here is the unplaced one in m_newNote, and while it exists m_currentId is 0.
 * A nonzero m_result marks the end of the dialog.
 */
#include "annotationrules/StickyNoteDialogModel.h"

#include "annotationrules/StickyNoteManager.h"
#include "annotationrules/StickyTopicRoute.h"
#include "annotationrules/csnote.h"
#include "annotationrules/csnrcst.h"
#include "platform/core/DialogAnswers.h"

#include <algorithm>

CStickyNoteDialogModel::CStickyNoteDialogModel(CStickyNoteManager& manager, std::unique_ptr<CStickyNote> newNote,
                                               DWORD currentId, CFrameRequests& navigator)
    : m_manager(manager), m_navigator(navigator), m_newNote(std::move(newNote)), m_currentId(m_newNote ? 0 : currentId)
{
    // Null entries are skipped, so later code uses lines without a null check, and a line index
    // need not equal a set index.
    if (CStickyRecordSet* set = m_manager.GetNoteSet())
        for (int i = 0; i < set->GetSize(); ++i)
            if (CStickyNote* note = set->GetNote(i))
                m_lines.push_back(note);
    SortLines();
}

CStickyNoteDialogModel::~CStickyNoteDialogModel() = default;

CStickyNote* CStickyNoteDialogModel::GetCurrentNote() const
{
    if (m_newNote)
        return m_newNote.get();
    auto found = std::find_if(m_lines.begin(), m_lines.end(),
                              [this](const CStickyNote* note) { return note->GetId() == m_currentId; });
    return found == m_lines.end() ? nullptr : *found;
}

void CStickyNoteDialogModel::Place(const CString& title, const CString& text)
{
    // Set before the early return, so the dialog also ends with OK when nothing could be placed.
    m_result = IDOK;
    CStickyNote* note = GetCurrentNote();
    // Without a note set there is nowhere to place a note: it stays new.
    if (!note || !m_manager.GetNoteSet())
        return;
    note->SetText(text);
    note->SetTitle(title);
    if (m_newNote) {
        m_newNote->SetStored(TRUE);
        // The identity must be read before release() empties m_newNote; from then on
        // GetCurrentNote finds the note through m_lines.
        m_currentId = m_newNote->GetId();
        m_lines.push_back(m_newNote.release());
    }
    // The title is the sort key and may just have changed, so sorting comes before the set is
    // rebuilt in this order.
    SortLines();
    m_manager.RebuildNoteSet(m_lines);
    m_manager.NotePlaced();
}

void CStickyNoteDialogModel::ShowList()
{
    m_mode = Mode::list;
    m_chosen = m_lines.empty() ? -1 : 0;
    m_newNote.reset();
}

void CStickyNoteDialogModel::ChooseLine(int index)
{
    if (m_mode == Mode::list && LineNote(index))
        m_chosen = index;
}

void CStickyNoteDialogModel::Delete()
{
    m_result = IDOK;
    // Stays -1 for an unplaced note, which is in no line; LineNote(-1) is null, so nothing is
    // deleted.
    int index = -1;
    if (m_mode == Mode::list) {
        index = m_chosen;
    } else if (!m_newNote) {
        auto found = std::find_if(m_lines.begin(), m_lines.end(),
                                  [this](const CStickyNote* note) { return note->GetId() == m_currentId; });
        if (found != m_lines.end())
            index = static_cast<int>(found - m_lines.begin());
    }
    if (LineNote(index))
        DeleteLine(index);
}

void CStickyNoteDialogModel::Cancel()
{
    if (m_mode == Mode::edit)
        m_newNote.reset();
    m_result = IDCANCEL;
}

void CStickyNoteDialogModel::Escape()
{
    m_result = IDCANCEL;
}

void CStickyNoteDialogModel::OpenLine(int index)
{
    if (CStickyNote* note = LineNote(index))
        OpenNoteTopic(*note, m_navigator);
    m_result = IDOK;
}

CStickyNote* CStickyNoteDialogModel::LineNote(int index) const
{
    return index >= 0 && index < static_cast<int>(m_lines.size()) ? m_lines[static_cast<size_t>(index)] : nullptr;
}

void CStickyNoteDialogModel::SortLines()
{
    // Stable, so titles differing only in case keep their order: "Map", "atlas", "map" becomes
    // "atlas", "Map", "map".
    std::stable_sort(m_lines.begin(), m_lines.end(), [](const CStickyNote* a, const CStickyNote* b) {
        return a->GetTitle().CompareNoCase(b->GetTitle().GetString()) < 0;
    });
}

void CStickyNoteDialogModel::DeleteLine(int index)
{
    // Takes ownership, because the rebuilt set will no longer hold the note. The identity and
    // topic are copied before it is freed, since NoteDeleted expects a note that is already gone.
    std::unique_ptr<CStickyNote> note(m_lines[static_cast<size_t>(index)]);
    m_lines.erase(m_lines.begin() + index);
    if (note->GetId() == m_currentId)
        m_currentId = 0;
    // Later lines have moved up by one, so the old index would name another note.
    m_chosen = -1;
    m_manager.RebuildNoteSet(m_lines);
    const DWORD id = note->GetId();
    const DWORD topic = note->GetTopic();
    note.reset();
    m_manager.NoteDeleted(id, topic);
}
