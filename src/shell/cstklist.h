#pragma once
// CStickyListDlg: the Sticky Notes list. It is the History dialog with the
// caption "Sticky Notes", a list of every note of the application's set by
// title, and an OK that opens the chosen note's topic as the note dialog
// does. Each line names its note by identity, so a note deleted while the
// list is up is simply not opened. The dialog changes neither the set nor
// any note.

#include "shell/FrameMessages.h"
#include "shell/chistdlg.h"

class CStickyListWnd : public CHistoryListWnd {
    DECLARE_DYNAMIC(CStickyListWnd)
public:
    // One line per note of the application's set, in set order.
    void FillList() override;
    // The identity of the note a line shows; 0 for none.
    DWORD GetLineNote(int line);
};

class CStickyListDlg : public CHistoryDlg {
public:
    // Opens topics through the application's main frame.
    explicit CStickyListDlg(CWnd* parent);
    // Opens topics through the given frame requests (not owned).
    CStickyListDlg(CWnd* parent, CFrameRequests& navigator);

    BOOL CreateList(int listBottom) override;
    void OnOK() override;

private:
    CFrameRequests& m_navigator;
    bool m_opened = false;
};

// Runs the Sticky Notes list modally over the parent.
void RunStickyList(CWnd* parent);
