#pragma once
// CStickyNoteManager: what a window that carries notes (its host) asks of
// the note set, without the window: the host's topic queries, the notes the
// host's messages open, and the note dialog's outcome. Replies go to the
// host as posted messages (StickyMessages.h).
//
// Notes are remembered by identity, never by pointer: every use looks the
// note up in the set first, so a note deleted elsewhere is simply gone. A
// new note not yet placed belongs to the manager until it is placed (the set
// takes it) or given up (it is deleted). Every manager listens to its note
// set, hears when a note leaves it, and tells its host when the note's topic
// is the host's or its own dialog deleted it.

#include "annotationrules/csnote.h"
#include "annotationrules/csnpos.h"
#include "annotationrules/csnrcst.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <functional>
#include <memory>
#include <vector>

class CFrameRequests;
class CStickyNoteDialogModel;

// The host as the manager sees it.
class CStickyNoteHost {
public:
    virtual ~CStickyNoteHost();
    // Posts to the host.
    virtual void PostToHost(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Posts the notes reply (0x985) with the raw positions of `count` notes,
    // which become the host's.
    virtual void PostPositionsToHost(WPARAM count, std::unique_ptr<BYTE[]> positions) = 0;
    // Runs the note dialog modally on the model.
    virtual void RunNoteDialog(CStickyNoteDialogModel& dialog) = 0;
    // Where the dialog opens a note's topic.
    virtual CFrameRequests& GetNavigator() = 0;
};

class CStickyNoteManager : public CStickyNoteListener {
public:
    // The set may be null (no note set in this run): queries find nothing.
    CStickyNoteManager(CStickyNoteHost& host, CStickyRecordSet* set);
    ~CStickyNoteManager();
    CStickyNoteManager(const CStickyNoteManager&) = delete;
    CStickyNoteManager& operator=(const CStickyNoteManager&) = delete;

    // The set and topic as the window's creation gives them; the manager
    // listens to the set it has.
    void AttachNoteSet(CStickyRecordSet* set);
    void Remember(const CString& title, DWORD topic)
    {
        m_title = title;
        m_topic = static_cast<LONG>(topic);
    }

    // The creation reply: 0x985 (1 when the remembered topic has a note, 0).
    void AnnounceCreation();
    // 0x985 (count, positions) or (0, 0); returns the count.
    int QueryArticleNotes(const CString& title, DWORD topic);
    // The current note becomes the topic's note at that position, if any;
    // 0x985 (1 or 0, 0).
    void QueryNoteAtPosition(const CString& title, DWORD topic, const CStickyPosition& position);
    // 0x985 (1 or 0, 0); returns the same.
    BOOL QueryReferenceNote(const CString& title, DWORD topic);
    // The set index of the first note of the topic, or -1.
    int FindNoteIndex(DWORD topic) const;

    // 0x982 and 0x408: wParam must be 0xFFFF or -1; raw is 8 bytes or null.
    void OnDisplayNote(WPARAM wParam, const BYTE* raw);
    // 0x984: the query list's note at the index, when it is still there.
    void OnShowNote(WPARAM index);
    // 0x986: a new note at the queried position unless one is current.
    void OnNewNote();

    // Used by the dialog model.
    CStickyRecordSet* GetNoteSet() const { return m_set; }
    // Empties the set, appends the notes in order and saves the set's file;
    // returns the count.
    int RebuildNoteSet(const std::vector<CStickyNote*>& notes);
    // A note was placed: the article query again, else 0x985 (1, 0).
    void NotePlaced();
    // The dialog deleted a note (no longer in the set, already freed).
    void NoteDeleted(DWORD id, DWORD topic);

    // The current note, looked up afresh (null when there is none).
    CStickyNote* GetCurrentNote() const;
    // Test view: the remembered topic (-1 before the first query).
    LONG GetTopic() const { return m_topic; }

private:
    CStickyNote* FindById(DWORD id) const;
    void ClearCurrent();
    void MakeNewNote(const CStickyPosition& position);
    void RunDialog();
    void Changed(const StickyNoteChange& change) override;
    void ForgetGoneNote(DWORD id, DWORD topic, bool ownDialog);

    CStickyNoteHost& m_host;
    CStickyRecordSet* m_set;
    DWORD m_currentId = 0;
    std::unique_ptr<CStickyNote> m_newNote;
    CString m_title;
    LONG m_topic = -1;
    std::vector<DWORD> m_queryIds; // 0 marks a note deleted since the query
    bool m_articleQuery = false;
    CStickyPosition m_queriedPosition;
};

// The type of a topic (the link table's), used to tell an article's note
// from others when it goes. Tests replace it; null restores the default.
void SetStickyTopicTypeLookup(std::function<int(DWORD)> lookup);
