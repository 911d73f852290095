#pragma once
// CStickyNoteManagerWin: the hidden child window ("Sticky Note", id 14110)
// that every window carrying notes owns. The owner (the host) tells it the
// topic it shows and asks whether and where that topic has notes; the
// manager answers by posting WM_STICKY_NOTES_REPLY (0x985) or
// WM_STICKY_ARTICLE_NOTE_GONE (0x987) to the owner and runs the note dialog
// on the messages of StickyMessages.h (0x982, 0x408, 0x983, 0x984, 0x986).
// It never paints: the host draws its note icons.
//
// The position array of a 0x985 reply is an owned BYTE[count * 8] that the
// host takes (TakeMessagePayload<WM_STICKY_NOTES_REPLY>); the raw position
// of 0x982 stays the sender's.

#include "annotationrules/StickyMessages.h"
#include "annotationrules/StickyNoteManager.h"
#include "annotationrules/csnpos.h"
#include "platform/ui/CWnd.h"
#include "shell/FrameMessages.h"

#include <memory>

class CReference;

class CStickyNoteManagerWin : public CWnd, private CStickyNoteHost {
public:
    CStickyNoteManagerWin();
    // With a remembered title and the reference's content number as topic.
    CStickyNoteManagerWin(const CString& title, const CReference& reference);
    ~CStickyNoteManagerWin() override;

    // A hidden child of the owner, 201 x 151 pixels near its bottom right;
    // attaches the application's note set and posts the creation reply.
    BOOL Create(CWnd* owner);

    int QueryArticleNotes(const CString& title, DWORD topic);
    void QueryNoteAtPosition(const CString& title, DWORD topic, const CStickyPosition& position);
    BOOL QueryReferenceNote(const CString& title, const CReference& reference);
    // The set index of the first note of the topic, or -1 (no message).
    int FindNoteForReference(const CReference& reference) const;
    int FindNoteIndex(DWORD topic) const;

    CStickyNoteManager& GetManager() { return m_manager; }

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    LRESULT OnDisplayNote(WPARAM wParam, LPARAM lParam);
    LRESULT OnRedisplayNote(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowNote(WPARAM wParam, LPARAM lParam);
    LRESULT OnNewNote(WPARAM wParam, LPARAM lParam);

    void PostToHost(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostPositionsToHost(WPARAM count, std::unique_ptr<BYTE[]> positions) override;
    void RunNoteDialog(CStickyNoteDialogModel& dialog) override;
    CFrameRequests& GetNavigator() override { return MainWindowRequests(); }
    void MoveToPlacement();

    CWnd* m_owner = nullptr;
    CStickyNoteManager m_manager;
};
