#pragma once
// CStatusWin: the 16-pixel line at the bottom of the frame that shows one
// line of text sent by the feature windows (0x40C through the frame). A
// text wider than the line is cut from the right and ends in "...".

#include "platform/ui/CWnd.h"

#include <functional>
#include <memory>

class CStatusWin : public CWnd {
    DECLARE_DYNAMIC(CStatusWin)
public:
    static constexpr int kHeight = 16;

    CStatusWin();
    ~CStatusWin() override;

    // The hidden child "Status Window" at (0, 0), the screen's width by 16
    // pixels, control id 0; the frame moves it to its bottom and shows it.
    BOOL Create(CWnd* parent);
    const CString& GetText() const { return *m_text; }

    // The text as it fits in `width` pixels: cut from the right and ended by
    // "..." while it is wider, down to its first character.
    static CString FitText(const CString& text, int width, const std::function<int(const CString&)>& measure);

protected:
    const CMessageMap* GetMessageMap() const override;
    void OnPaint() override;

private:
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    std::unique_ptr<CString> m_text;
};
