#pragma once
// CStickyNote: a short titled text the user attaches to a topic (an article
// at a place in its text, a table of an article, a map or a media item).
// The spare text is a third text that the program leaves empty; it is kept
// as read from the file. A note is stored once it belongs to the note set;
// a note that is not stored is a new one whose creator deletes it when it
// is given up. Two notes are equal when their topics and positions are
// (titles and texts are not compared). Every note has an identity of its
// own for the run (never reused, not written to the file), by which windows
// that remember a note find it again in the set or learn that it is gone.

#include "annotationrules/csnpos.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CStickyNote : public CObject {
    DECLARE_SERIAL(CStickyNote)
public:
    CStickyNote();
    CStickyNote(const CStickyNote&) = delete;
    CStickyNote& operator=(const CStickyNote&) = delete;

    DWORD GetId() const { return m_id; }

    CString GetTitle() const { return m_title; }
    void SetTitle(const CString& title) { m_title = title; }
    const CString& GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }
    const CString& GetSpareText() const { return m_spare; }
    // The content number of the topic; for a note on a table, that of the
    // article holding the table.
    DWORD GetTopic() const { return m_topic; }
    void SetTopic(DWORD topic) { m_topic = topic; }
    BOOL IsStored() const { return m_stored; }
    void SetStored(BOOL stored) { m_stored = stored; }
    const CStickyPosition& GetPosition() const { return m_position; }
    void SetPosition(const CStickyPosition& position) { m_position = position; }

    BOOL IsEqual(const CStickyNote& other) const;

    // Title, text, spare text, topic and the four position words; a note
    // read from an archive is stored.
    void Serialize(CArchive& ar) override;

private:
    DWORD m_id;
    CString m_spare;
    CString m_title;
    CString m_text;
    DWORD m_topic = 0;
    BOOL m_stored = FALSE;
    CStickyPosition m_position;
};
