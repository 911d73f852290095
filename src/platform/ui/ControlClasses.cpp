// The window classes of the standard controls and their makers for
// dialog templates.

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CRichEditCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowClass.h"

#include <memory>

namespace {

// Registers one window class and, for inDialogs, a maker that builds a new Control whenever a
// dialog template names the class.
template <class Control>
void RegisterControl(const char* name, UINT classStyle, LPCTSTR cursor, bool inDialogs = true)
{
    WNDCLASS wndClass;
    wndClass.style = classStyle;
    wndClass.hCursor = LoadCursor(nullptr, cursor);
    wndClass.lpszClassName = name;
    AfxRegisterClass(&wndClass);
    if (inDialogs)
        RegisterDialogControl(name, [] { return std::make_unique<Control>(); });
}

} // namespace

void RegisterControlClasses()
{
    // UseControlClass calls this for control after control, so the flag makes repeats cheap. It is
    // set before the work starts, so a nested call would return at once too.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterControl<CButton>(ButtonClassName, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
    RegisterControl<CEdit>(EditClassName, CS_DBLCLKS | CS_PARENTDC, IDC_IBEAM);
    RegisterControl<CListBox>(ListBoxClassName, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
    RegisterControl<CComboBox>(ComboBoxClassName, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
    // Only the class name is needed here: a ComboDropList is built with its combo box, which a
    // template's maker could not supply, so no maker is registered.
    RegisterControl<CListBox>(ComboDropListClassName, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW, false);
    RegisterControl<CStatic>(StaticClassName, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
    // Without CS_DBLCLKS a quick second click arrives as a plain press.
    RegisterControl<CProgressCtrl>(ProgressClassName, CS_PARENTDC, IDC_ARROW);
    RegisterControl<CRichEditCtrl>(RichEditClassName, CS_DBLCLKS, IDC_IBEAM);
}
