#pragma once
// CDropControlWnd: what the two drop-down controls (CDropListWnd and
// CComboEditWnd) are made of. The control's own window is one control high
// with the drop button at its right end; its list (of type List) is a
// sibling window below it that moves and sizes with the control and is
// hidden whenever the control is shown or hidden. A press on the button
// drops or closes the list. The control owns the list, the button bitmap,
// its Arial font, the chosen text and the selection; it destroys its window
// before the list goes.

#include "platform/core/CString.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CWnd.h"

#include <memory>

class CDC;

template <class List>
class CDropControlWnd : public CWnd {
public:
    ~CDropControlWnd() override;

    void HideList();
    bool IsListDropped() const;
    // Closes a dropped list as the button does (the parent repaints where
    // it lay); FALSE when it was not dropped.
    BOOL CloseList();

    const CString& GetText() const { return m_text; }
    int GetSelection() const { return m_selection; }
    List& GetList() { return m_list; }
    int GetButtonWidth() const { return m_buttonWidth; }

protected:
    CDropControlWnd() = default;

    // Creates the control's window at the top of `area` (in the parent),
    // its drop button and its font; FALSE at the first step that fails.
    BOOL CreateBox(DWORD style, const CRect& area, CWnd* parent, UINT id);
    // Drops or closes the list on a press in the button; FALSE elsewhere.
    BOOL PressButton(CPoint point);
    // Repaints the part left of the button.
    void InvalidateText();
    // Makes list line `index` (reading `line`) the chosen one and closes the
    // list when it is dropped.
    void ChooseLine(int index, const CString& line);

    // What a press on the button tells besides dropping the list.
    virtual void OnDropButtonPressed() {}
    // The box's own drawing left of the button.
    virtual void PaintText(CDC&, const CRect& /*client*/) {}
    // The height the list takes under the control.
    virtual int DroppedListHeight() = 0;

    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnMove(int x, int y) override;
    void OnSize(UINT type, int cx, int cy) override;

    List m_list;
    std::unique_ptr<CBitmap> m_button;
    int m_buttonWidth = 0;
    CFont m_font;
    CString m_text;
    int m_selection = -1;
};
