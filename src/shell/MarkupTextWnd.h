#pragma once
// CMarkupTextWnd: the shell's own text view over simplified-HTML markup,
// standing in for the media viewers' mini-article view. It wraps the words
// to its width, draws them in Arial (bold, italic, underlined or red as
// the markup says) on its background colour and scrolls by whole lines
// with the drawn vertical bar.

#include "shell/MarkupText.h"
#include "shell/MiniArticleView.h"
#include "toolkit/Cscrlwn.h"

#include <array>

class CFont;

class CMarkupTextWnd : public CVTScrollWnd, public CMiniArticleView {
    DECLARE_DYNAMIC(CMarkupTextWnd)
public:
    explicit CMarkupTextWnd(const CString& markup);
    ~CMarkupTextWnd() override;

    BOOL CreateAt(CWnd* parent, POINT topLeft, int width, int height) override;
    void SetBackgroundColor(COLORREF colour) override;
    CWnd& GetViewWindow() override { return *this; }

    int GetLineHeight() const { return m_lineHeight; }
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    int GetTopLine() const { return m_topLine; }
    const std::vector<MarkupWord>& GetWords() const { return m_words; }

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

protected:
    COLORREF GetBarBackgroundColor() override { return m_background; }
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    CFont& FontFor(UINT style);
    void MeasureLineHeight();
    void Relayout();
    int VisibleLines() const;
    void ScrollTo(int line);

    std::vector<MarkupWord> m_words;
    std::vector<MarkupLine> m_lines;
    // Fonts by the bold, italic and underline bits of a style.
    std::array<std::unique_ptr<CFont>, 8> m_fonts;
    COLORREF m_background = PALETTERGB(255, 249, 224);
    int m_lineHeight = 14;
    int m_topLine = 0;
    int m_wrapWidth = -1;
};
