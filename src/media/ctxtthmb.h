#pragma once
// CTextThumbnail: previews an article or a table (or an online text item)
// by its first-line text: the opening sentence with its leading title
// words in upper-case bold and the rest in regular type, word-wrapped into
// a small cream box with a two-line frame, long words hyphenated, and an
// ellipsis where the box is full. The thumbnail factory makes one for
// articles and tables; it is also the base of the other text views
// (mini-article, captions), which use its shared fonts, its tokenizer and
// its virtual operations.
//
// The first-line text is the base's status text, so it is also what the
// status line shows while the pointer rests on the thumbnail. The four
// Arial fonts (14 pixels: regular, bold, bold italic, bold underlined) are
// shared by every text view; they live while any text view does.
// Messages: WM_CREATE (sizes the window to its text), WM_PAINT.

#include "shell/Cthmbn.h"

class CDC;
class CFont;

class CTextThumbnail : public CThumbnail {
    DECLARE_DYNAMIC(CTextThumbnail)
public:
    static constexpr int kMaxWidth = 140;

    // For the subclasses: no reference, no texts.
    CTextThumbnail();
    // Copies the reference and the texts; null texts are empty.
    CTextThumbnail(const CReference& reference, const CString* firstLine, const CString* title);
    ~CTextThumbnail() override;

    BOOL Create(CWnd* parent, int x, int y) override;
    int GetWidth() const override { return m_windowRect.Width(); }
    int GetHeight() const override { return m_windowRect.Height(); }
    void SetBounds(int top, int left, int right, int bottom) override;

    virtual void SetSize(int height, int width);
    virtual void SizeToText();
    virtual void LayoutTitle();
    virtual void CreateFonts();
    virtual CString NextToken(CString& text);
    virtual void DrawTitle(const CString& text, CDC* dc);

    const CString& GetTitle() const { return m_title; }
    int GetTitleWordCount() const { return m_titleWordCount; }

    // The shared fonts, while a text view exists.
    static CFont* GetRegularFont();
    static CFont* GetBoldFont();
    static CFont* GetBoldItalicFont();
    static CFont* GetBoldUnderlineFont();

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    // An owner that moves the thumbnail to another size (MoveTo) gets the
    // box drawn to that size.
    void OnSize(UINT type, int cx, int cy) override;
    void PaintThumbnail(CDC& dc) override;

    CRect m_textRect;
    CRect m_windowRect;

private:
    // The width limit of a pass over `dc`, in its logical units.
    int TextWidthLimit(CDC* dc) const;
    // Hyphenates through the shared rule, measuring with `dc`.
    CString Hyphenate(const CString& token, CString& rest, int room, CDC* dc);

    // The steps of writing the title.
    struct TitlePen;
    // A token wider than any line, hyphenated to the room left after `x`;
    // a split title word makes one more title word in this pass's
    // `titleWords` (the laid-out count stays). Returns its extent.
    CSize FitOverlongToken(CString& token, CString& text, int i, int x, double width, CDC* dc, int& titleWords);
    // A comma that follows the token closely is written with it.
    void JoinFollowingComma(CString& token, CString& text);
    // Title words in upper case; the first word after them in regular type,
    // a comma there kept against the title.
    void StyleTitleWord(CString& token, int i, CDC* dc, TitlePen& pen);
    // A token that runs past the line's end: a new line, or hyphenated where
    // enough of the line is left (a new line still when that saved nothing).
    CSize WrapToken(CString& token, CString& text, int i, TitlePen& pen, double width, CDC* dc, CSize size);

    CString m_title;
    CString m_givenTitle;
    bool m_hyphenated = false;
    int m_titleWordCount = 0;
    int m_firstLineLength = 0;
    int m_titleLength = 0;
    int m_widestLine = 0;
};
