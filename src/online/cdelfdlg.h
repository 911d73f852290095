#pragma once
// CDeleteFilesDlg: Online > Delete Downloaded Files. The choice is 1 for the
// articles downloaded in this run, 2 for every downloaded file of the cache
// but the pictures of online items (CCloud::DeleteDownloadedFiles deletes).

#include "platform/ui/CDialog.h"

class CDeleteFilesDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 192;
    static constexpr int kThisSession = 1037;
    static constexpr int kAllArticles = 1038;

    explicit CDeleteFilesDlg(CWnd* parent = nullptr);
    ~CDeleteFilesDlg() override;

    int GetChoice() const { return m_choice; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_choice = 1;
};
