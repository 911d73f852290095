/*
 * Asks which downloaded articles to delete and keeps the answer for the caller; nothing is deleted
 * here. The constructor registers a template built in code, so it is there before the dialog is
 * run. OnInitDialog preselects the session choice, and OnOK turns the checked button into the
 * number that GetChoice returns.
 */
#include "online/cdelfdlg.h"

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/DialogTemplate.h"

namespace {

DialogItemTemplate Button(const char* text, UINT id, DWORD style, int x, int y, int cx, int cy)
{
    return DialogItem("BUTTON", text, id, WS_TABSTOP | style, x, y, cx, cy);
}

void RegisterDeleteTemplate()
{
    if (FindDialogTemplate(CDeleteFilesDlg::kTemplateId))
        return;
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    dialog.cx = 186;
    dialog.cy = 62;
    dialog.caption = "Delete Downloaded Files";
    dialog.items = {
        Button("Delete articles downloaded this session", CDeleteFilesDlg::kThisSession, BS_AUTORADIOBUTTON, 22, 7, 141, 10),
        Button("Delete all downloaded articles", CDeleteFilesDlg::kAllArticles, BS_AUTORADIOBUTTON, 22, 21, 141, 10),
        Button("OK", IDOK, BS_DEFPUSHBUTTON, 35, 40, 50, 14),
        Button("Cancel", IDCANCEL, BS_PUSHBUTTON, 101, 40, 50, 14),
    };
    RegisterDialogTemplate(CDeleteFilesDlg::kTemplateId, dialog);
}

} // namespace

CDeleteFilesDlg::CDeleteFilesDlg(CWnd* parent) : CDialog(kTemplateId, parent)
{
    RegisterDeleteTemplate();
}

CDeleteFilesDlg::~CDeleteFilesDlg()
{
    DestroyWindow();
}

BOOL CDeleteFilesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckRadioButton(kThisSession, kAllArticles, kThisSession);
    return TRUE;
}

void CDeleteFilesDlg::OnOK()
{
    // Cancel does not come through here and leaves m_choice at its initial 1, so a caller must
    // look at the dialog's result before it reads GetChoice.
    m_choice = IsDlgButtonChecked(kThisSession) ? 1 : 2;
    EndDialog(IDOK);
}
