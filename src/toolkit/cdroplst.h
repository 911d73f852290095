#pragma once
// CDropListWnd: a drop-down choice. A 20-pixel box shows the chosen line
// beside a bitmap drop button; pressing the button drops or closes a list
// of choices (CDropListBox), a sibling window below the box, and tells the
// parent (WM_NOTIFY NM_CLICK). Choosing a line shows it and closes the
// list; the parent reads the choice from the control.

#include "platform/ui/CFont.h"
#include "platform/ui/CListBox.h"
#include "toolkit/DropControlWnd.h"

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

class CDropListWnd : public CDropControlWnd<CDropListBox> {
public:
    CDropListWnd();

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

    // The list's choice (its current selection) becomes the text.
    void TakeListChoice();

protected:
    // The parent hears of the press (WM_NOTIFY NM_CLICK).
    void OnDropButtonPressed() override;
    // The framed box with the chosen line.
    void PaintText(CDC& dc, const CRect& client) override;
    // Lines times the line height of the control's own client DC.
    int DroppedListHeight() override;
};
