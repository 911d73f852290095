/*
 * Lets the user edit the path of the download cache and start the network configuration through
 * CCloud. The constructor takes the current path and registers the template, OnInitDialog fills
 * the edit, and OnOK checks the typed text and stores it in m_downloadDir. Until an OK is accepted
 * that member keeps the path passed in, and storing the new one as a setting is left to the
 * caller.
 */
#include "online/conlconf.h"

#include "online/ccloud.h"
#include "platform/core/PathText.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/StaticDefs.h"

namespace {

constexpr int kMaxFolderLength = 255;

void RegisterConfigTemplate()
{
    if (FindDialogTemplate(COnlineConfigDlg::kTemplateId))
        return;
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    dialog.cx = 199;
    dialog.cy = 154;
    dialog.caption = "Configure";
    dialog.items = {
        DialogItem("STATIC", "Online file cache:", 0xFFFF, 0, 7, 7, 185, 8),
        DialogItem("EDIT", "", COnlineConfigDlg::kFolderEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 18, 185, 14),
        DialogItem("BUTTON", "Internet Access", 0xFFFF, BS_GROUPBOX, 7, 36, 185, 83),
        DialogItem("STATIC", "Internet Service Provider:", 0xFFFF, SS_RIGHT, 19, 76, 87, 8),
        DialogItem("BUTTON", "Configure", COnlineConfigDlg::kConfigureButton, WS_TABSTOP | BS_PUSHBUTTON, 113, 73, 56, 14),
        DialogItem("BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 37, 130, 50, 14),
        DialogItem("BUTTON", "Cancel", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 107, 130, 50, 14),
    };
    RegisterDialogTemplate(COnlineConfigDlg::kTemplateId, dialog);
}

// Takes off one separator at most: "D:\cache\" becomes "D:\cache", while "D:\cache\\" still ends
// in one. An empty text is returned as it is, since the length is tested before the last character
// is read.
CString WithoutTrailingSeparator(CString path)
{
    if (!path.IsEmpty() && (path[path.GetLength() - 1] == '\\' || path[path.GetLength() - 1] == '/'))
        path = path.Left(path.GetLength() - 1);
    return path;
}

} // namespace

COnlineConfigDlg::COnlineConfigDlg(const CString& downloadDir, CWnd* parent)
    : CDialog(kTemplateId, parent), m_downloadDir(downloadDir)
{
    RegisterConfigTemplate();
}

COnlineConfigDlg::~COnlineConfigDlg()
{
    DestroyWindow();
}

const CMessageMap* COnlineConfigDlg::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CDialog::GetMessageMap(), {
        M::Control(BN_CLICKED, kConfigureButton, &COnlineConfigDlg::OnConfigureIsp),
    });
    return &map;
}

BOOL COnlineConfigDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CEdit* edit = FolderEdit())
        edit->SetPathText(m_downloadDir.Left(kMaxFolderLength));
    CCloud* cloud = CCloud::Instance();
    // The button is enabled once, for the state at opening; OnConfigureIsp therefore asks CCloud
    // again on each click.
    if (CWnd* button = GetDlgItem(kConfigureButton))
        button->EnableWindow(cloud && cloud->IsActive());
    return TRUE;
}

CEdit* COnlineConfigDlg::FolderEdit()
{
    return dynamic_cast<CEdit*>(GetDlgItem(kFolderEdit));
}

void COnlineConfigDlg::OnConfigureIsp()
{
    CCloud* cloud = CCloud::Instance();
    if (!cloud || !cloud->IsActive()) {
        AfxMessageBox("Online service is not available.");
        return;
    }
    // The provider stays as it is while downloads run, because they use the connection that
    // Configure may change.
    if (cloud->IsBusy()) {
        AfxMessageBox("ISP cannot be changed while downloading is in progress.");
        return;
    }
    cloud->Configure();
}

void COnlineConfigDlg::OnOK()
{
    CEdit* edit = FolderEdit();
    CString text = edit ? edit->GetPathText() : CString();
    // Trimming comes before the emptiness test, so a text of blanks alone counts as empty.
    text.Trim();
    text = text.Left(kMaxFolderLength);
    // An empty text would make the cache the root of the file system: it is
    // never accepted; declining to enter one leaves the setting as it was.
    if (text.IsEmpty()) {
        // No ends the dialog as cancelled; Yes falls to the return below and keeps it open for
        // typing.
        if (AfxMessageBox("No download directory is specified.  Do you want to enter one?", MB_YESNO) != IDYES)
            EndDialog(IDCANCEL);
        return;
    }
    // The separator is removed only for the test and the message; the text stored below keeps it
    // as typed.
    if (!CCloud::IsDirectory(WithoutTrailingSeparator(text))) {
        CString question;
        question.Format("The \"%s\" directory does not exist or is not a directory.  Do you want to enter another one?",
                        PathForDisplay(WithoutTrailingSeparator(text).view()).GetString());
        // Yes goes back to the edit. No accepts the text although no such folder exists, so a
        // caller cannot rely on GetDownloadDir naming an existing one.
        if (AfxMessageBox(question, MB_YESNO) == IDYES)
            return;
    }
    m_downloadDir = text;
    EndDialog(IDOK);
}
