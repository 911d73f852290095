#pragma once
// CComboBox: a drop-down list (CBS_DROPDOWNLIST): a field that shows the
// chosen line and a button that drops the list of lines below it. The
// rectangle given at creation includes the dropped list; the control
// itself keeps the field's height.
//
// Closed, the arrow keys, Home, End, Page Up and Down and typed
// characters (the next line beginning with the character) change the
// choice at once, each change reported with CBN_SELCHANGE. A press on the
// control, F4 or Alt+Down drops the list (CBN_DROPDOWN); the list follows
// the pointer and the keys, a release over it or Enter takes the line
// (CBN_SELCHANGE when it differs, CBN_SELENDOK), a press outside it or Esc
// keeps the former choice (CBN_SELENDCANCEL); closing reports CBN_CLOSEUP.
// The lines live in the list (CBS_SORT sorts them); the CB_* messages of
// ComboBoxDefs.h reach them. CB_SELECTSTRING and CB_FINDSTRING look for
// the first line after the start (round to the beginning) that begins
// with the text, without regard to case.

#include "platform/ui/CWnd.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/ListBoxDefs.h"

#include <memory>

class ComboDropList;

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    ~CComboBox() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int select);
    int GetLBText(int index, LPTSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int AddString(LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int FindString(int startAfter, LPCTSTR prefix) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR prefix);
    BOOL GetDroppedState() const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class ComboDropList;

    int OnCreateControl(const CREATESTRUCT& cs);
    bool ForwardToList(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    int Selection() const;
    // The user chose a line: the field shows it, CBN_SELCHANGE when it changed.
    void ChooseByUser(int index);
    // CBN_SELCHANGE when the choice differs from the one reported last.
    void ReportChoice();
    // The line a navigation key leads to from `from`; -1 for other keys.
    int NavigationTarget(UINT key, int from) const;
    void OnKey(UINT key, bool alt);
    void OnCharacter(char ch);
    void DropDown();
    // Closes the list, taking its line (`accept`) or going back to the
    // choice made before it dropped.
    void CloseUp(bool accept);
    CRect ButtonRect() const;
    CRect DroppedRect() const;
    void Paint();
    LRESULT CopySelectionText(WPARAM size, LPARAM buffer) const;
    // The handlers of the window procedure, one a message.
    int OnCreateMessage(const CREATESTRUCT* cs);
    LRESULT ChangeFont(WPARAM wParam, LPARAM lParam);
    // A press on the field: it takes the focus, then the list drops.
    void Press();
    LRESULT OnWheel(WPARAM wParam, LPARAM lParam);
    // Alt+Down and Alt+Up open and close the list; other system keys go on.
    LRESULT OnSystemKey(WPARAM wParam, LPARAM lParam);
    void GainFocus();
    void LoseFocus();
    // WM_SETTEXT: selects the line equal to `text`, else CB_ERR.
    LRESULT SelectExact(LPCTSTR text);
    void ShowOrCloseList(bool show);
    void CopyDroppedRect(RECT* rect) const;

    std::unique_ptr<ComboDropList> m_list;
    int m_droppedHeight = 0;
    int m_choiceBeforeDrop = -1;
    int m_reportedChoice = -1;
    bool m_focused = false;
};
