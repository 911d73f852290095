#pragma once
// CDialog: a dialog made from a template (DialogTemplate.h), modal
// (DoModal runs a loop of its own until EndDialog, with its owner
// disabled and no idle processing) or modeless (Create). The dialog font
// gives the dialog units; Tab, the arrow keys, Enter and Esc move between
// controls and press the default and Cancel buttons; IDOK and IDCANCEL
// commands reach OnOK and OnCancel.

#include "platform/ui/CFont.h"
#include "platform/ui/CWnd.h"

#include <memory>
#include <vector>

struct DialogTemplate;
class CDialog;
class ModalLoop;

// Moving data between a dialog's controls and its members (DoDataExchange).
class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    // A value did not validate: the control takes the focus and the
    // exchange stops (UpdateData answers FALSE).
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    HWND m_lastControl = nullptr;
};

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Modal: the result given to EndDialog, or -1 when the dialog could not
    // be made, its window was destroyed (with its owner) or WM_QUIT ended
    // the loop.
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    // Modeless.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    // A modal dialog from a template held by the caller (it must outlive DoModal).
    BOOL InitModalIndirect(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Dialog units to pixels.
    void MapDialogRect(LPRECT rect) const;
    CSize GetDialogBaseUnits() const { return m_baseUnits; }
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    BOOL IsDialogMessage(MSG* msg);
    BOOL PreTranslateMessage(MSG* msg) override;
    // Whether a modal dialog's loop goes on (nothing has ended it yet).
    BOOL ContinueModal() const { return m_runningModal && m_continueModal; }

    int m_nModalResult = -1;
    CWnd* m_pParentWnd = nullptr;
    UINT m_nIDHelp = 0;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const CMessageMap* GetMessageMap() const override;

private:
    const DialogTemplate* ResolveTemplate() const;
    BOOL CreateFromTemplate(const DialogTemplate& dialogTemplate, CWnd* owner);
    void ComputeBaseUnits(const DialogTemplate& dialogTemplate);
    void OnOKCommand() { OnOK(); }
    void OnCancelCommand() { OnCancel(); }
    void RestoreFocus();
    // WM_ERASEBKGND: the client filled with the brush WM_CTLCOLORDLG gives.
    LRESULT EraseWithDialogBrush(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_CLOSE: as if Cancel were clicked.
    void ClickCancel();
    // Leaving keeps the focused control; coming back gives it the focus again.
    void OnActivationChange(bool active, bool minimized);

    UINT m_templateId = 0;
    const DialogTemplate* m_template = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    CFont m_font;
    CSize m_baseUnits{6, 13};
    UINT m_defId = IDOK;
    HWND m_savedFocus = nullptr;
    bool m_runningModal = false;
    bool m_continueModal = false;
    std::unique_ptr<ModalLoop> m_loop;
};
