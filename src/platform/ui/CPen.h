#pragma once
// CPen: solid, dashed, dotted, null and inside-frame pens of any width.

#include "platform/ui/CGdiObject.h"

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour);
    static CPen* FromHandle(HPEN handle);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }

    BOOL CreatePen(int style, int width, COLORREF colour);
};

HPEN CreatePen(int style, int width, COLORREF colour);
