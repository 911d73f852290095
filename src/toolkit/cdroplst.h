#pragma once
// CDropListWnd: a drop-down choice. A 20-pixel box shows the chosen line
// beside a bitmap drop button; pressing the button drops or closes a list
// of choices (CDropListBox), a sibling window below the box, and tells the
// parent (WM_NOTIFY NM_CLICK). Choosing a line shows it and closes the
// list; the parent reads the choice from the control.

#include "platform/core/CString.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CListBox.h"

#include <memory>

class CDropListWnd;

// The list of a CDropListWnd, in Arial 8 point bold. A chosen line goes to
// the owning control, then the list hides itself.
class CDropListBox : public CListBox {
public:
    CDropListBox();
    ~CDropListBox() override;

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;

private:
    void OnSelChange();

    CFont m_font;
};

class CDropListWnd : public CWnd {
public:
    CDropListWnd();
    ~CDropListWnd() override;

    // `rect` (in the parent) holds the box in its top 20 pixels and the
    // dropped list in the rest, narrower by the button. FALSE at the first
    // step that fails.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // A line at the end of the list, which grows to show every line.
    int AddString(LPCTSTR text);
    // -1 clears the text (the list's selection stays). A line with text
    // becomes the text and the selection, and a dropped list closes: 1.
    // An empty or missing line changes nothing: -1.
    int SetCurSel(int index);
    void HideList();

    const CString& GetText() const { return m_text; }
    int GetSelection() const { return m_selection; }
    CDropListBox& GetList() { return m_list; }
    int GetButtonWidth() const { return m_buttonWidth; }

    // The list's choice (its current selection) becomes the text.
    void TakeListChoice();

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnMove(int x, int y) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    // Drops or closes the list on a press in the button; FALSE elsewhere.
    BOOL PressButton(CPoint point);
    // Lines times the line height of the control's own client DC.
    int ListHeight();
    void InvalidateText();

    CDropListBox m_list;
    std::unique_ptr<CBitmap> m_button;
    int m_buttonWidth = 0;
    CFont m_font;
    CString m_text;
    int m_selection = -1;
};
