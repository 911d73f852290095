/*
 * Lays out and draws a first-line text as wrapped words in a small framed box. The constructor
 * copies the texts, and LayoutTitle counts how many leading words belong to the title. OnCreate
 * then runs SizeToText, a measuring pass that fits the window to the text, and painting runs
 * DrawTitle, which wraps again and writes. Both passes take their limits from m_textRect, so the
 * rectangles must be set before either runs.
 */
#include "media/ctxtthmb.h"

#include "content/cref.h"
#include "media/rules/TextHyphenation.h"
#include "media/rules/TextTokens.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CTextThumbnail, CThumbnail)

namespace {

constexpr int kLeft = 8;
constexpr int kTop = 6;
constexpr const char* kTitleBreaks = " .;:!?\n";
constexpr const char* kNoFirstLine = "No first line text was passed - blank line in first line DB or bad CReference?";
constexpr COLORREF kCream = PALETTERGB(255, 249, 224);

// The instances field counts the living text thumbnails: the constructor that raises it from 0
// makes the fonts, and the destructor that brings it back to 0 frees them.
struct SharedFonts {
    int instances = 0;
    std::unique_ptr<CFont> regular;
    std::unique_ptr<CFont> bold;
    std::unique_ptr<CFont> boldItalic;
    std::unique_ptr<CFont> boldUnderline;
};

SharedFonts& Fonts()
{
    static SharedFonts fonts;
    return fonts;
}

std::unique_ptr<CFont> MakeArial(int weight, BYTE italic, BYTE underline)
{
    auto font = std::make_unique<CFont>();
    font->CreateFont(14, 0, 0, 0, weight, italic, underline, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, FF_SWISS, "Arial");
    return font;
}

int LineHeightOf(CDC* dc)
{
    TEXTMETRIC metrics;
    dc->GetTextMetrics(&metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

// A token that holds a line feed loses its CR LF; never more than it has.
void DropLineEnd(CString& token) { token = token.Left(std::max(0, token.GetLength() - 2)); }

} // namespace

CTextThumbnail::CTextThumbnail()
{
    if (Fonts().instances++ == 0)
        CreateFonts();
}

CTextThumbnail::CTextThumbnail(const CReference& reference, const CString* firstLine, const CString* title)
    : CThumbnail(reference)
{
    if (firstLine)
        m_statusText = *firstLine;
    if (title)
        m_givenTitle = *title;
    // CreateFonts and LayoutTitle are virtual, but a call from this constructor reaches this
    // class's version, not a subclass's. LayoutTitle comes last because it reads the texts copied
    // above.
    if (Fonts().instances++ == 0)
        CreateFonts();
    LayoutTitle();
}

CTextThumbnail::~CTextThumbnail()
{
    DestroyWindow();
    if (--Fonts().instances == 0) {
        SharedFonts& fonts = Fonts();
        fonts.regular.reset();
        fonts.bold.reset();
        fonts.boldItalic.reset();
        fonts.boldUnderline.reset();
    }
}

void CTextThumbnail::CreateFonts()
{
    SharedFonts& fonts = Fonts();
    fonts.regular = MakeArial(FW_NORMAL, FALSE, FALSE);
    fonts.bold = MakeArial(FW_BOLD, FALSE, FALSE);
    fonts.boldItalic = MakeArial(FW_BOLD, TRUE, FALSE);
    fonts.boldUnderline = MakeArial(FW_BOLD, FALSE, TRUE);
}

CFont* CTextThumbnail::GetRegularFont() { return Fonts().regular.get(); }
CFont* CTextThumbnail::GetBoldFont() { return Fonts().bold.get(); }
CFont* CTextThumbnail::GetBoldItalicFont() { return Fonts().boldItalic.get(); }
CFont* CTextThumbnail::GetBoldUnderlineFont() { return Fonts().boldUnderline.get(); }

BOOL CTextThumbnail::Create(CWnd* parent, int x, int y)
{
    const CRect rect(x, y, x + kDefaultWidth, y + kDefaultHeight);
    return CWnd::Create(GetWindowClass(), nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, parent, 0);
}

void CTextThumbnail::SetBounds(int, int, int, int) {}

void CTextThumbnail::SetSize(int height, int width)
{
    // Height comes before width in the parameters. Without a window just the rectangles change. A
    // height of 55 and a width of 140 give a text rectangle from 3,3 to 137,52.
    if (GetSafeHwnd())
        SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_windowRect = CRect(0, 0, width, height);
    m_textRect = m_windowRect;
    m_textRect.DeflateRect(3, 3);
}

CString CTextThumbnail::NextToken(CString& text) { return NextTextToken(text); }

void CTextThumbnail::LayoutTitle()
{
    m_titleWordCount = 0;
    const CReference* reference = GetReference();
    if (!reference) {
        m_titleLength = 0;
        return;
    }
    m_title = reference->IsAvailable() ? reference->GetTitle() : m_givenTitle;
    m_title.Trim();
    m_firstLineLength = m_statusText.GetLength();
    // An empty title would match any text, hence the first test. Each break character after the
    // title's first character counts one, and the last word adds one: "Solar System" gives 1 + 1 =
    // 2. When the text does not open with the title, its first word stands in: "Mercury is small"
    // gives "Mercury" and a count of 1.
    if (!m_title.IsEmpty() && m_statusText.Left(m_title.GetLength()) == m_title) {
        for (int i = 1; i < m_title.GetLength(); ++i) {
            if (CString(kTitleBreaks).Find(m_title[i]) >= 0)
                ++m_titleWordCount;
        }
        ++m_titleWordCount;
    } else {
        const int end = m_statusText.FindOneOf(kTitleBreaks);
        m_title = end < 0 ? m_statusText : m_statusText.Left(end);
        m_titleWordCount = 1;
    }
    m_titleLength = m_title.GetLength();
}

int CTextThumbnail::TextWidthLimit(CDC* dc) const
{
    // A printer's width is scaled to about 100 units per inch: 4800 dots at 600 per inch give 4800
    // / 6 = 800. The lower bound of 1 prevents a division by zero below 100 dots per inch. On
    // screen the limit is the right edge, because x is counted from the window's left side.
    if (dc->IsPrinting()) {
        const int perHundred = std::max(1, dc->GetDeviceCaps(LOGPIXELSX) / 100);
        return dc->GetDeviceCaps(HORZRES) / perHundred;
    }
    return m_textRect.right;
}

CString CTextThumbnail::Hyphenate(const CString& token, CString& rest, int room, CDC* dc)
{
    const HyphenationResult result = HyphenateToken(token, rest, room,
                                                    [dc](const CString& text) { return dc->GetTextExtent(text).cx; });
    // DrawTitle reads this flag after writing the word, to decide whether the line ends there.
    m_hyphenated = result.hyphenated;
    return result.piece;
}

// Follows the pen through the text without writing, then sizes the window from the widest line and
// the last line reached.
void CTextThumbnail::SizeToText()
{
    CClientDC dc(this);
    CString text = m_statusText.IsEmpty() ? CString(kNoFirstLine) : m_statusText;
    const double width = TextWidthLimit(&dc);
    const int height = m_textRect.bottom;

    CFont* old = dc.SelectObject(GetBoldFont());
    const int lineHeight = LineHeightOf(&dc);
    int titleWords = m_titleWordCount;
    int x = kLeft;
    int y = kTop;
    int widest = x;
    int lastHeight = lineHeight;
    for (int i = 0; !text.IsEmpty(); ++i) {
        CString token = NextToken(text);
        if (token.IsEmpty())
            break;
        // The loop ends because DropLineEnd shortens the token in every round.
        while (token.Find('\n') >= 0) {
            DropLineEnd(token);
            x = kLeft;
            y += lineHeight;
        }
        if (i < titleWords)
            token.MakeUpper();
        else if (i == titleWords)
            dc.SelectObject(GetRegularFont());
        CSize size = FitOverlongToken(token, text, i, x, width, &dc, titleWords);
        // On the last line, a word that would pass the end becomes "...", and emptying the text
        // ends the loop. With a width limit of 137 the end is 0.95 * 137 - 3 = 127.15.
        const bool full = x + size.cx >= 0.95 * width - 3 && y + lineHeight >= height;
        if (full) {
            token = "...";
            text.Empty();
            size = dc.GetTextExtent(token);
        } else if (x + size.cx > 0.97 * width) {
            // A word moves down whole when less than a fifth of the width is left. At a width of
            // 137 and x = 110 the room is 20.15, below 27.4, so it wraps; at x = 90 the room is
            // 40.15, so it is hyphenated to 40.
            if (0.95 * width - x < 0.2 * width || i < titleWords) {
                x = kLeft;
                y += lineHeight;
            } else {
                token = Hyphenate(token, text, static_cast<int>(0.95 * width - x), &dc);
                size = dc.GetTextExtent(token);
            }
        }
        x += size.cx;
        widest = std::max(widest, x);
        lastHeight = size.cy;
    }
    dc.SelectObject(old);
    m_hyphenated = false;
    m_widestLine = std::min(widest, kMaxWidth);
    // The 7 fits DrawTitle's last-line test: y = 34 and a text height of 14 give a window height
    // of 55 and a text bottom of 52, and 34 + 14 + 4 reaches 52 on this line but not on the one
    // above.
    SetSize(y + lastHeight + 7, m_widestLine);
}

// Where the title is being written: the pen, where the last word ended, and
// how many words of this pass are title words.
struct CTextThumbnail::TitlePen {
    int titleWords = 0;
    int x = kLeft;
    int y = kTop;
    int lineHeight = 0;
    // Leaves out the gap after the word, so that a comma can be set back against it.
    int previousEnd = kLeft;

    void NewLine()
    {
        x = kLeft;
        y += lineHeight;
    }
};

CSize CTextThumbnail::FitOverlongToken(CString& token, CString& text, int i, int x, double width, CDC* dc,
                                       int& titleWords)
{
    CSize size = dc->GetTextExtent(token);
    // Such a word would not fit even on a line of its own: at a width of 137 the limit is 120.89.
    // The piece gets 118 - x units, which is 110 at the left margin. Raising the title count keeps
    // the remainder of a split title word in title style.
    if (size.cx > 0.97 * width - 12) {
        token = Hyphenate(token, text, static_cast<int>(0.95 * width - 12) - x, dc);
        if (titleWords > i) {
            ++titleWords;
            token.MakeUpper();
        }
        size = dc->GetTextExtent(token);
    }
    return size;
}

void CTextThumbnail::JoinFollowingComma(CString& token, CString& text)
{
    if (text.Left(3).Find(',') < 0)
        return;
    // The next token is taken from a copy, so the text stays untouched unless that token starts
    // with a comma.
    CString peek = text;
    const CString next = NextToken(peek);
    if (!next.IsEmpty() && next[0] == ',') {
        text = peek;
        token += ", ";
    }
}

void CTextThumbnail::StyleTitleWord(CString& token, int i, CDC* dc, TitlePen& pen)
{
    // Case and font must be settled before the word is measured, as both change its width. The
    // index meets titleWords once in a pass, so the font is switched once.
    if (i < pen.titleWords) {
        token.MakeUpper();
    } else if (i == pen.titleWords) {
        dc->SelectObject(GetRegularFont());
        if (token == ",")
            pen.x = pen.previousEnd;
    }
}

CSize CTextThumbnail::WrapToken(CString& token, CString& text, int i, TitlePen& pen, double width, CDC* dc,
                                CSize size)
{
    if (0.95 * width - pen.x < 0.2 * width || i <= pen.titleWords) {
        pen.NewLine();
        return size;
    }
    const int whole = size.cx;
    token = Hyphenate(token, text, static_cast<int>(0.95 * width - pen.x), dc);
    // Trailing blanks would widen the piece in the comparison with the whole word.
    token.TrimRight();
    size = dc->GetTextExtent(token);
    if (size.cx >= whole)
        pen.NewLine();
    return size;
}

void CTextThumbnail::DrawTitle(const CString& given, CDC* dc)
{
    if (given.IsEmpty())
        return;
    m_hyphenated = false;
    CString text = given;
    const double width = TextWidthLimit(dc);
    const int height = m_textRect.bottom;

    CFont* old = dc->SelectObject(GetBoldFont());
    TitlePen pen;
    pen.titleWords = m_titleWordCount;
    pen.lineHeight = LineHeightOf(dc);
    // Measured while the bold font is selected: an "r" 5 units wide gives a gap of 3.
    const int spacing = static_cast<int>(0.75 * dc->GetTextExtent(CString("r")).cx);
    for (int i = 0; !text.IsEmpty();) {
        CString token = NextToken(text);
        if (token.IsEmpty())
            break;
        // The loop header has no increment, so a skipped blank does not count as a word against
        // titleWords.
        if (token == " ")
            continue;
        token.Trim();
        JoinFollowingComma(token, text);
        StyleTitleWord(token, i, dc, pen);
        CSize size = FitOverlongToken(token, text, i, pen.x, width, dc, pen.titleWords);
        const bool full = pen.x + size.cx > 0.95 * width - 12 && pen.y + size.cy + 4 >= height;
        if (full) {
            token = "...";
            text.Empty();
            size = dc->GetTextExtent(token);
        } else if (pen.x + size.cx > 0.97 * width) {
            size = WrapToken(token, text, i, pen, width, dc, size);
        }
        dc->TextOut(pen.x, pen.y, token);
        pen.previousEnd = pen.x + size.cx;
        // A hyphenated piece ends its line whatever room is left; clearing the flag keeps the next
        // word from breaking the line again.
        if (m_hyphenated) {
            pen.NewLine();
            m_hyphenated = false;
        } else {
            pen.x += size.cx + spacing;
        }
        ++i;
    }
    dc->SelectObject(old);
}

int CTextThumbnail::OnCreate(LPCREATESTRUCT cs)
{
    if (CThumbnail::OnCreate(cs) == -1)
        return -1;
    // SizeToText needs these default rectangles as its wrapping limits. It is virtual, and at this
    // point a subclass's version runs.
    m_windowRect = CRect(0, 0, kDefaultWidth, kDefaultHeight);
    m_textRect = m_windowRect;
    m_textRect.DeflateRect(3, 3);
    SizeToText();
    return 0;
}

void CTextThumbnail::OnSize(UINT type, int cx, int cy)
{
    CThumbnail::OnSize(type, cx, cy);
    // Ignores an empty size, and a size that comes before the rectangles have been set.
    if (cx <= 0 || cy <= 0 || m_windowRect.IsRectNull())
        return;
    m_windowRect = CRect(0, 0, cx, cy);
    m_textRect = m_windowRect;
    m_textRect.DeflateRect(3, 3);
}

void CTextThumbnail::PaintThumbnail(CDC& dc)
{
    CAppPaletteDC palette(&dc, TRUE);
    CBrush cream(kCream);
    CPen frame(PS_SOLID, 1, PALETTERGB(40, 4, 72));
    CPen inner(PS_SOLID, 2, PALETTERGB(65, 72, 59));
    CBrush* oldBrush = dc.SelectObject(&cream);
    CPen* oldPen = dc.SelectObject(&frame);
    dc.Rectangle(&m_windowRect);
    dc.SelectObject(&inner);
    dc.Rectangle(&m_textRect);
    // The old pen and brush go back before the local ones are destroyed, as a GDI object must not
    // be deleted while it is selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetBkColor(kCream);
    DrawTitle(m_statusText, &dc);
}
