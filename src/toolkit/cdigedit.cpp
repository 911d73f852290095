#include "toolkit/cdigedit.h"

#include "platform/ui/VirtualKeys.h"

namespace {

bool IsDigit(UINT code)
{
    return code >= '0' && code <= '9';
}

// Backspace and the control characters of select all, copy, cut and undo.
// Paste is left out: it could bring anything.
bool IsEditingChar(UINT ch)
{
    return ch == 0x08 || ch == 0x01 || ch == 0x03 || ch == 0x18 || ch == 0x1A;
}

} // namespace

CDigitEdit::CDigitEdit() = default;

CDigitEdit::~CDigitEdit()
{
    DestroyWindow();
}

void CDigitEdit::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    switch (ch) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_F2:
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_KEYDOWN, ch, 0);
        return;
    default:
        if (IsDigit(ch))
            CWnd::OnKeyDown(ch, repeatCount, flags);
        return;
    }
}

void CDigitEdit::OnChar(UINT ch, UINT repeatCount, UINT flags)
{
    if (IsDigit(ch) || IsEditingChar(ch))
        CWnd::OnChar(ch, repeatCount, flags);
}
