// CGrfPictureWin: printing the picture on one page with its texts, and
// copying it with its credit line to the clipboard.

#include "media/cgrfpcwn.h"

#include "content/cgrfdoc.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/JoinedPalette.h"
#include "toolkit/ToolkitServices.h"

#include <algorithm>

namespace {

constexpr const char* kPrintDocumentName = "Veltrane Atlas";
// The gaps are in printer pixels, like the page rectangle, so 40 is a fifteenth of an inch at 600
// dpi.
constexpr int kTitleGap = 40;
constexpr int kTextGap = 80;
constexpr int kPictureGap = 40;
constexpr int kReserve = 200;

// The height of a text laid out word-wrapped in the width; 0 for none.
int MeasureText(CDC& dc, CFont& font, const CString& text, int left, int right, UINT format = 0)
{
    if (text.IsEmpty())
        return 0;
    CFont* previous = dc.SelectObject(&font);
    // DT_CALCRECT draws nothing and moves the bottom edge to fit the wrapped lines. As the top is
    // 0, the height is that of the text.
    CRect rect(left, 0, right, 0);
    dc.DrawText(text, &rect, DT_CALCRECT | DT_WORDBREAK | format);
    dc.SelectObject(previous);
    return rect.Height();
}

// The box has to come from a measurement with the same font and width, or the text may wrap to
// more lines than it holds.
void DrawTextAt(CDC& dc, CFont& font, const CString& text, const CRect& rect, UINT format)
{
    CFont* previous = dc.SelectObject(&font);
    CRect box = rect;
    dc.DrawText(text, &box, DT_WORDBREAK | format);
    dc.SelectObject(previous);
}

// The credit line of a copy: bytes with the high bit set are left out.
CString CreditLine(const CGrfDocument& document)
{
    const CString joined = document.GetSecondPrintText() + "   " + document.GetFirstPrintText();
    CString line;
    for (int i = 0; i < joined.GetLength(); ++i) {
        // In a single-byte code page "Café" becomes "Caf".
        if ((static_cast<unsigned char>(joined[i]) & 0x80) == 0)
            line += joined[i];
    }
    return line;
}

// The caption as text to print: its paragraph ends as line ends, its style
// bytes left out.
CString PrintableCaption(const char* caption)
{
    CString text;
    // A null caption gives an empty text. The bytes 0x80 to 0x82 are dropped, so A, 0x80, B, 0x0D
    // becomes "AB" and a line end.
    for (const char* c = caption; c && *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte == 0x0D)
            text += "\r\n";
        else if (byte < 0x80 || byte > 0x82)
            text += *c;
    }
    return text;
}

} // namespace

// Returns 1 on every path, so the result does not tell whether a page was printed.
int CGrfPictureWin::Print()
{
    if (!m_document)
        return 1;
    CPrintJob job(this, nullptr, 0);
    if (!job.IsOpen())
        return 1;
    CDC& dc = job.DC();
    // StartDoc gives a value above 0 only on success; otherwise no page is started or ended.
    if (dc.StartDoc(kPrintDocumentName) > 0) {
        dc.StartPage();
        const CRect page(m_hPrintMargin, m_vPrintMargin, dc.GetDeviceCaps(HORZRES) - m_hPrintMargin,
                         dc.GetDeviceCaps(VERTRES) - m_vPrintMargin);
        PrintPage(dc, page);
        dc.EndPage();
        dc.EndDoc();
    }
    return 1;
}

// Measures all the texts first, because the picture gets the height they leave over. Then y runs
// down the page: title, picture, caption or first credit, second credit.
void CGrfPictureWin::PrintPage(CDC& dc, const CRect& printRect)
{
    if (!m_document)
        return;
    CFont titleFont;
    CFont captionFont;
    CFont creditFont;
    titleFont.CreatePointFont(140, "Arial", &dc);
    captionFont.CreatePointFont(100, "Arial", &dc);
    creditFont.CreatePointFont(80, "Arial", &dc);

    const CString title = m_document->GetTitle();
    const CString caption = PrintableCaption(m_document->GetCaptionText());
    const CString firstCredit = m_document->GetFirstPrintText();
    const CString secondCredit = m_document->GetSecondPrintText();

    CFont* previous = dc.SelectObject(&titleFont);
    CRect titleBox(printRect.left, 0, printRect.right, 0);
    if (!title.IsEmpty())
        dc.DrawText(title, &titleBox, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
    dc.SelectObject(previous);
    const int titleHeight = title.IsEmpty() ? 0 : titleBox.Height();
    // Adding both margins gives back the full page width. With margins of 150 and a width of 4500
    // that is 4800, so a title 1000 wide starts at 1900.
    const int pageWidth = printRect.Width() + 2 * m_hPrintMargin;
    titleBox.OffsetRect(pageWidth / 2 - titleBox.Width() / 2 - titleBox.left, 0);

    const int captionHeight = MeasureText(dc, captionFont, caption, printRect.left, printRect.right);
    // The first credit is printed only when there is no caption, so otherwise it takes no height.
    const int firstHeight =
        caption.IsEmpty() ? MeasureText(dc, creditFont, firstCredit, printRect.left, printRect.right) : 0;
    const int secondHeight = MeasureText(dc, creditFont, secondCredit, printRect.left, printRect.right);

    int y = printRect.top;
    if (titleHeight > 0) {
        DrawTextAt(dc, titleFont, title, CRect(titleBox.left, y, titleBox.right, y + titleHeight),
                   DT_CENTER);
        y += titleHeight + kTitleGap;
    }
    if (m_picture && m_pictureWidth > 0 && m_pictureHeight > 0) {
        int spaceHeight = printRect.Height() - kReserve;
        if (titleHeight > 0)
            spaceHeight -= titleHeight + kTitleGap;
        if (!caption.IsEmpty())
            spaceHeight -= captionHeight + kTextGap;
        else if (!firstCredit.IsEmpty())
            spaceHeight -= firstHeight + kTextGap;
        spaceHeight -= secondHeight;
        // The scale is a whole percentage, the smaller of the two ratios, so the picture keeps its
        // shape and fits both ways. A 600 by 400 picture in a space of 4500 by 2400 gives min(750,
        // 600), so it prints at 3600 by 2400. If the texts leave no height, the scale is 0.
        const int scale = std::max(0, std::min(printRect.Width() * 100 / m_pictureWidth,
                                               spaceHeight * 100 / m_pictureHeight));
        const int width = m_pictureWidth * scale / 100;
        const int height = m_pictureHeight * scale / 100;
        const int left = (printRect.right - width) / 2;
        m_picture->DrawStretched(&dc, left, y, width, height);
        y += height + kPictureGap;
    }
    if (!caption.IsEmpty()) {
        DrawTextAt(dc, captionFont, caption, CRect(printRect.left, y, printRect.right, y + captionHeight), DT_LEFT);
        y += captionHeight + kPictureGap;
    } else if (!firstCredit.IsEmpty()) {
        DrawTextAt(dc, creditFont, firstCredit, CRect(printRect.left, y, printRect.right, y + firstHeight), DT_LEFT);
        y += firstHeight + kPictureGap;
    }
    if (!secondCredit.IsEmpty())
        DrawTextAt(dc, creditFont, secondCredit, CRect(printRect.left, y, printRect.right, y + secondHeight),
                   DT_LEFT);
}

void CGrfPictureWin::CopyToClipboard()
{
    // OpenClipboard is tested last, so an early return never leaves the clipboard open.
    if (!m_picture || !m_document || !::OpenClipboard(GetSafeHwnd()))
        return;
    CClientDC client(this);
    CDC memory;
    memory.CreateCompatibleDC(&client);
    CPalette* appPalette = ToolkitServices().GetAppPalette();
    CPalette* previousPalette = appPalette ? memory.SelectPalette(appPalette, TRUE) : nullptr;

    CFont font;
    // A negative height asks for the character height without internal leading. Eight points at 96
    // dpi is 10.67, which MulDiv rounds to 11.
    font.CreateFont(-MulDiv(8, memory.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                    ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_SWISS, "Arial");
    const CString line = CreditLine(*m_document);
    // The text is measured narrower than it is drawn, so it cannot need more lines later: for a
    // picture 300 wide, 290 against 296. The extra 4 makes up for the 2 pixels taken off the box
    // at top and bottom.
    const int textHeight = MeasureText(memory, font, line, 5, m_pictureWidth - 5) + 4;

    CBitmap bitmap;
    // Made from the window's context, because a new memory context holds a monochrome bitmap and
    // would give another one.
    bitmap.CreateCompatibleBitmap(&client, m_pictureWidth, m_pictureHeight + textHeight);
    CBitmap* previousBitmap = memory.SelectObject(&bitmap);
    const std::unique_ptr<CPalette> picturePalette = GetPicturePalette();
    std::unique_ptr<CPalette> joined = JoinedPalette(picturePalette.get());
    // The palette has to be realised before the picture is drawn, so that its colours map to the
    // right entries.
    if (joined) {
        memory.SelectPalette(joined.get(), TRUE);
        memory.RealizePalette();
    }
    m_picture->Draw(&memory, 0, 0);
    CGdiObject* previousBrush = memory.SelectStockObject(WHITE_BRUSH);
    CGdiObject* previousPen = memory.SelectStockObject(BLACK_PEN);
    CRect box(0, m_pictureHeight, m_pictureWidth, m_pictureHeight + textHeight);
    // Fills the credit strip with white and outlines it in black, as the new bitmap's contents are
    // undefined.
    memory.Rectangle(&box);
    box.DeflateRect(2, 2);
    CFont* previousFont = memory.SelectObject(&font);
    memory.SetBkMode(TRANSPARENT);
    memory.DrawText(line, &box, DT_WORDBREAK);
    memory.SelectObject(previousFont);
    if (previousPen)
        memory.SelectObject(previousPen);
    if (previousBrush)
        memory.SelectObject(previousBrush);
    // A bitmap must not be selected into a context when it goes to the clipboard.
    memory.SelectObject(previousBitmap);
    if (previousPalette)
        memory.SelectPalette(previousPalette, TRUE);

    ::EmptyClipboard();
    // After a successful call the system owns the handle, so Detach stops the destructor from
    // deleting it. On failure the object keeps the handle and frees it. The palette below follows
    // the same rule.
    if (::SetClipboardData(CF_BITMAP, bitmap.GetSafeHandle()))
        bitmap.Detach();
    if (joined && ::SetClipboardData(CF_PALETTE, joined->GetSafeHandle()))
        joined->Detach();
    ::CloseClipboard();
}
