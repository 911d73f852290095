#pragma once
// CNoticeDlg: the modal popup that tells the user that a search found
// nothing ("No Topics Found." under "TOPIC SEARCH", "No Matches Found."
// under "WORD SEARCH"): the message centred on one line and an OK button;
// OK, Enter, Esc and the close box end it. It opens at a point in screen
// coordinates and owns its button.

#include "platform/core/CString.h"
#include "toolkit/CGENDLG.h"
#include "toolkit/cdibbtn.h"

#include <memory>

class CNoticeDlg : public CGenericDlg {
public:
    static constexpr UINT kTemplateId = 217;

    CNoticeDlg(CWnd* parent, const CString& message, LPCTSTR caption, POINT openPoint);
    ~CNoticeDlg() override;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    const CString& GetMessageText() const { return m_message; }

protected:
    void OnPaint() override;

private:
    std::unique_ptr<CDibButton> m_ok;
    CString m_message;
    CPoint m_openPoint;
};
