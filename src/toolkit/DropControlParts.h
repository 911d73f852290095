#pragma once
// What the two drop-down controls share: their 20-pixel height, the drop
// button (bitmap 7292 at the control's right end, its width the button
// width), their Arial 8 point bold font, the toggling of the drop-down
// list (a sibling window below the control) and the navigation keys they
// pass on to their parents.

#include "platform/core/Geometry.h"
#include "platform/ui/WinTypes.h"
#include "toolkit/TreeViewDefs.h"

class CBitmap;
class CDC;
class CFont;
class CWnd;

inline constexpr int kDropControlHeight = 20;
inline constexpr UINT IDB_DROP_BUTTON = 7292;
// The control ids of the parts.
inline constexpr UINT kDropListId = 202;
inline constexpr UINT kComboEditId = 201;
// WM_NOTIFY code of a press on a drop button.
inline constexpr UINT NM_CLICK = NM_FIRST - 2; // -2

// Loads the drop button; its width, or 0 when it cannot be loaded.
int LoadDropButton(CBitmap& bitmap);
// Creates the control's own window, one control high at the top of `area`,
// and loads its drop button into `button`; the button's width, or 0 when
// either fails.
int CreateDropControlWindow(CWnd& control, DWORD style, const CRect& area, CWnd* parent, UINT id,
                            CBitmap& button);
// Copies the button to the right end of the control's client area.
void PaintDropButton(CDC& dc, CBitmap& bitmap, const CRect& client, int buttonWidth);
// Arial 8 point bold at the resolution of `window`'s device context.
BOOL CreateDropControlFont(CFont& font, CWnd& window);
// The part of the client area left of the button.
CRect DropTextArea(const CRect& client, int buttonWidth);
BOOL IsInDropButton(const CRect& client, int buttonWidth, CPoint point);
// Shows a hidden list on top of its siblings; hides a shown one and has its
// parent repaint where it was.
void ToggleDropList(CWnd& list);
// Tab, Enter, Esc, Page Up, Page Down, End, Home, Up, Down and F2.
bool IsNavigationKey(UINT virtualKey);
// A character whose key is a navigation key (Tab, Enter, Esc).
bool IsNavigationChar(UINT ch);
// The lParam of a key message passed on: repeat count and key flags.
LPARAM KeyMessageParam(UINT repeatCount, UINT flags);
