#pragma once
// CScrollBar: the scroll-bar control. Its window sends WM_HSCROLL and
// WM_VSCROLL to its parent with its handle in lParam; the parent hands
// them back to it first (reflection).

#include "platform/ui/CWnd.h"

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar() = default;
};
