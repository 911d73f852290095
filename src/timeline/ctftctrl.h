#pragma once
// The small windows of the time-frame panel.
//
// CTimeFrameDigitWin shows one of the four digits of a time frame in white:
// the panel tells it the digit and it draws it centred at its top.
// CTimeFrameChoiceWnd is the label of the era or category chosen: its text
// centred in black on white in the panel's font; a press posts WM_COMMAND
// with its control id to the parent (the panel opens or closes its list).
// Setting the text does not repaint; the panel invalidates the label.

#include "platform/ui/CFont.h"
#include "platform/ui/CWnd.h"

class CTimeFrameDigitWin : public CWnd {
public:
    CTimeFrameDigitWin() = default;
    ~CTimeFrameDigitWin() override;

    BOOL Create(const char* name, const RECT& rect, CWnd* parent);
    // Keeps the digit and draws it at once.
    void ShowDigit(int digit);
    int GetDigit() const { return m_digit; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    void Draw(CDC& dc);

    int m_digit = 0;
};

class CTimeFrameChoiceWnd : public CWnd {
public:
    CTimeFrameChoiceWnd() = default;
    ~CTimeFrameChoiceWnd() override;

    BOOL Create(const CString& text, const RECT& rect, CWnd* parent, UINT id, CFont* font);
    void SetText(const CString& text) { m_text = text; }
    void SetText(const char* text) { m_text = text ? text : ""; }
    const CString& GetText() const { return m_text; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    CString m_text;
    CFont* m_font = nullptr;
};
