#pragma once
// CStickyNoteDlg: the modal note dialog (template 135, a captionless popup
// of 201 x 151 pixels near the main frame's bottom right). Edit mode shows
// the title and text edits and the four buttons; list mode ("SN List")
// shows the list of every note, "SN Delete" and "SN Cancel". The rules are
// CStickyNoteDialogModel's; this window shows them and passes the user's
// commands on.

#include "annotationrules/StickyNoteDialogModel.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "toolkit/CBitmapScrollEdit.h"
#include "toolkit/cdibbtn.h"

#include <array>

class CStickyNoteDlg : public CDialog {
public:
    CStickyNoteDlg(CWnd* parent, CStickyNoteDialogModel& model);
    ~CStickyNoteDlg() override;

    BOOL OnInitDialog() override;

protected:
    const CMessageMap* GetMessageMap() const override;
    // Enter presses the default button, "SN Place" (hidden in list mode:
    // nothing happens there).
    void OnOK() override;
    // Escape and the close box: Cancel, a new note kept for the manager.
    void OnCancel() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;

private:
    void OnButton(UINT id);
    // Keeps the typed title and text as the note and ends the dialog.
    void PlaceNote();
    void OnListChoice();
    void OnListDoubleClick();
    void ShowListMode();
    void EndWithModel();

    CStickyNoteDialogModel& m_model;
    CEdit m_title;
    CStickyNoteEdit m_text;
    CListBox m_list;
    std::array<CDibButton, 4> m_buttons; // Delete, Place, List, Cancel
};
