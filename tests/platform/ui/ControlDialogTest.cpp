// Controls made from dialog templates by their class names, and the
// dialog's keyboard with them.

#include "ControlTestSupport.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/DialogTemplate.h"

using namespace control_test;

namespace {

using ControlDialogTest = ControlTest;

// Positions and sizes are in dialog units, not pixels. The items share their left edge and size,
// so a caller only has to pick a row that does not overlap another.
DialogItemTemplate Item(const char* className, const char* text, UINT id, DWORD style, int y)
{
    DialogItemTemplate item;
    item.className = className;
    item.text = text;
    item.id = id;
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.x = 5;
    item.y = y;
    item.cx = 100;
    item.cy = 12;
    return item;
}

DialogTemplate FormDialog()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_BORDER | DS_SETFONT;
    t.cx = 160;
    t.cy = 120;
    // The order of the items is also the tab order. The label comes first but has no WS_TABSTOP,
    // so the focus starts in the edit field, where the test types.
    t.items = {
        Item("STATIC", "Name:", 100, SS_LEFT, 5),
        Item("EDIT", "", 101, WS_TABSTOP | ES_AUTOHSCROLL, 20),
        Item("LISTBOX", "", 102, WS_TABSTOP | LBS_NOTIFY, 35),
        Item("COMBOBOX", "", 103, WS_TABSTOP | CBS_DROPDOWNLIST, 50),
        Item("BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 90),
    };
    return t;
}

class FormDialogWnd : public CDialog {
public:
    void OnOK() override
    {
        // The text has to be fetched before the base class ends the dialog. Once DoModal has
        // returned, the controls are gone and only this copy is left.
        GetDlgItemText(101, typed);
        CDialog::OnOK();
    }
    CString typed;
};

TEST_F(ControlDialogTest, TemplatesMakeRealControlsThatTheDialogDrives)
{
    const DialogTemplate form = FormDialog();
    FormDialogWnd dialog;
    dialog.InitModalIndirect(form);
    // The handler is set before DoModal because it runs inside that call, while the dialog is up.
    uitest::SetModalDialogHandler([](CDialog& d) {
        // The casts test the C++ class made for each template class name; a plain CWnd under the
        // right id would give null here.
        EXPECT_NE(dynamic_cast<CStatic*>(d.GetDlgItem(100)), nullptr);
        EXPECT_NE(dynamic_cast<CEdit*>(d.GetDlgItem(101)), nullptr);
        EXPECT_NE(dynamic_cast<CListBox*>(d.GetDlgItem(102)), nullptr);
        EXPECT_NE(dynamic_cast<CComboBox*>(d.GetDlgItem(103)), nullptr);
        EXPECT_NE(dynamic_cast<CButton*>(d.GetDlgItem(IDOK)), nullptr);
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(101)) << "the first tab stop has the focus";
        uitest::TypeText("Ada");
        uitest::PressKey(VK_RETURN); // the default button
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.typed, "Ada");
}

} // namespace
