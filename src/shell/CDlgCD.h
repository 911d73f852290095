#pragma once
// CDlgCD: the small modal dialog that asks the user to insert a disc. It
// shows a picture of the disc to insert (7500 disc 1, 7501 disc 2) with the
// OK and Cancel bitmap buttons on its lower part, and nothing else. DoModal
// answers IDOK when the user reports the disc is in, IDCANCEL otherwise.
// The same dialog may be run again after a wrong disc.

#include "platform/ui/CDialog.h"
#include "toolkit/cdibbtn.h"

#include <memory>

class CDib;

class CDlgCD : public CDialog {
    DECLARE_DYNAMIC(CDlgCD)
public:
    // A missing picture resource raises the framework's resource exception.
    CDlgCD(UINT pictureId, CWnd* parent = nullptr);
    ~CDlgCD() override;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    const CDib& GetPicture() const { return *m_picture; }

    // The dialog template of the prompt (id 135), registered once.
    static void RegisterTemplate();

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    std::unique_ptr<CDib> m_picture;
    CDibButton m_ok;
    CDibButton m_cancel;
};
