/*
 * Builds the frame's shortcut table and tells when a copy key belongs to a text control instead.
 * The table and IsCopyKey both list the two copy keys, so a change to one needs the same change in
 * the other.
 */
#include "shell/FrameAccelerators.h"

#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CRichEditCtrl.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/Input.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/rules/MenuRules.h"

#include <iterator>

namespace {

constexpr ACCEL kFrameAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'C', static_cast<WORD>(ID_EDIT_COPY)},
    {FVIRTKEY | FCONTROL, VK_INSERT, static_cast<WORD>(ID_EDIT_COPY)},
    {FVIRTKEY | FCONTROL, 'F', static_cast<WORD>(ID_EDIT_FIND)},
    {FVIRTKEY, VK_F3, static_cast<WORD>(ID_EDIT_FIND_NEXT)},
};

bool IsCopyKey(const MSG& msg)
{
    // GetKeyState is negative while a key is down. Shift must be up, as in the table, whose
    // FCONTROL entries do not match with Shift held.
    return msg.message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) >= 0 &&
           (msg.wParam == 'C' || msg.wParam == VK_INSERT);
}

} // namespace

HACCEL CreateFrameAccelerators()
{
    return CreateAcceleratorTable(kFrameAccelerators, static_cast<int>(std::size(kFrameAccelerators)));
}

bool IsTextControlCopyKey(const MSG& msg)
{
    if (!IsCopyKey(msg))
        return false;
    const CWnd* target = CWnd::FromHandle(msg.hwnd);
    return target && (target->IsKindOf(RUNTIME_CLASS(CEdit)) || target->IsKindOf(RUNTIME_CLASS(CRichEditCtrl)) ||
                      target->IsKindOf(RUNTIME_CLASS(CComboBox)));
}
