/*
 * Holds the steps that the drop-down controls share, from creating their window to drawing and
 * hit-testing the button and toggling the list. The button width returned by LoadDropButton is the
 * measure the other functions take: it splits the client area into text on the left and button on
 * the right. Nothing is kept here between calls, so the caller holds the bitmap, font and width.
 */
#include "toolkit/DropControlParts.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/VirtualKeys.h"
#include "toolkit/ArialFont.h"

int LoadDropButton(CBitmap& bitmap)
{
    if (!bitmap.LoadBitmap(IDB_DROP_BUTTON))
        return 0;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    return info.bmWidth;
}

void PaintDropButton(CDC& dc, CBitmap& bitmap, const CRect& client, int buttonWidth)
{
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    // The bitmap goes back out of the memory context before that context is destroyed, which
    // leaves the caller's bitmap free to be selected again at the next paint.
    CBitmap* old = memory.SelectObject(&bitmap);
    dc.BitBlt(client.right - buttonWidth, 0, buttonWidth, kDropControlHeight, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

BOOL CreateDropControlFont(CFont& font, CWnd& window) { return CreateArialFont(font, window, 8, FW_BOLD); }

CRect DropTextArea(const CRect& client, int buttonWidth)
{
    return CRect(client.left, client.top, client.right - buttonWidth, client.bottom);
}

BOOL IsInDropButton(const CRect& client, int buttonWidth, CPoint point)
{
    // Only x is tested. With a right edge of 100 and a width of 16, x from 84 to 99 is in the
    // button.
    return point.x >= client.right - buttonWidth && point.x < client.right;
}

void ToggleDropList(CWnd& list)
{
    if (!list.GetSafeHwnd())
        return;
    if (!list.IsWindowVisible()) {
        // The list is a sibling of the controls below the box: it goes on
        // top of them while it is dropped.
        list.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        return;
    }
    // The rectangle is in screen coordinates, so it is converted to the parent's before the parent
    // repaints it.
    CRect where;
    list.GetWindowRect(&where);
    list.ShowWindow(SW_HIDE);
    if (CWnd* parent = list.GetParent()) {
        parent->ScreenToClient(&where);
        parent->InvalidateRect(&where, TRUE);
    }
}

bool IsNavigationKey(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_UP:
    case VK_DOWN:
    case VK_F2: return true;
    default: return false;
    }
}

bool IsNavigationChar(UINT ch)
{
    // Tab, Enter (also Ctrl+Enter's line feed) and Esc.
    return ch == '\t' || ch == '\r' || ch == '\n' || ch == 0x1B;
}

LPARAM KeyMessageParam(UINT repeatCount, UINT flags)
{
    // The repeat count is the low word and the flags the high word: count 1 with flags 0x0148
    // gives 0x01480001.
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(repeatCount), static_cast<WORD>(flags)));
}

int CreateDropControlWindow(CWnd& control, DWORD style, const CRect& area, CWnd* parent, UINT id,
                            CBitmap& button)
{
    if (!control.CWnd::Create(nullptr, nullptr, style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                              CRect(area.left, area.top, area.right, area.top + kDropControlHeight), parent, id))
        return 0;
    return LoadDropButton(button);
}
