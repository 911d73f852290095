#pragma once
// COnlineConfigDlg: Online > Configure. The user edits the download folder
// (the online file cache) and can start the network configuration. OK checks
// the folder text: an empty text is never accepted (the user enters one or
// the dialog ends as cancelled), a text that names no folder is offered for
// correction. The caller reads the
// accepted text with GetDownloadDir.

#include "platform/ui/CDialog.h"

class CEdit;

class COnlineConfigDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 175;
    static constexpr int kFolderEdit = 182;
    static constexpr int kConfigureButton = 183;

    explicit COnlineConfigDlg(const CString& downloadDir, CWnd* parent = nullptr);
    ~COnlineConfigDlg() override;

    const CString& GetDownloadDir() const { return m_downloadDir; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    const CMessageMap* GetMessageMap() const override;

private:
    // The folder's edit: it shows and takes the path in the system's letters.
    CEdit* FolderEdit();
    void OnConfigureIsp();

    CString m_downloadDir;
};
