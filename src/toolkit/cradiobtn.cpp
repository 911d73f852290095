/*
 * Runs check boxes and radio buttons on top of an owner-drawn button, with the state held in
 * m_checked. A mouse or Space press goes through Toggle first and then to the base class, whose
 * press handling brings the redraw. Radio buttons keep no list of their group: they find and clear
 * each other with two messages sent to all the parent's descendants. The first full draw measures
 * the box, and the later drawing steps depend on that size.
 */
#include "toolkit/cradiobtn.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "toolkit/palsel.h"

#include <algorithm>

namespace {

// PALETTERGB colours are matched against the palette selected in the DC, so they are meant for use
// under the palette DrawItem sets up.
constexpr COLORREF kCream = PALETTERGB(255, 249, 224);
constexpr COLORREF kGrey = PALETTERGB(192, 192, 192);
constexpr COLORREF kBlack = PALETTERGB(0, 0, 0);

} // namespace

CRadioButton::CRadioButton() : m_background(std::make_unique<CBrush>(kCream)) {}

CRadioButton::~CRadioButton()
{
    DestroyWindow();
}

BOOL CRadioButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // Read before the kind bits are replaced below. BS_RADIOBUTTON is 0x4 and BS_AUTORADIOBUTTON
    // 0x9, hence two tests; BS_AUTOCHECKBOX, 0x3, passes neither, since 0x3 & 0x9 is only 0x1.
    m_radio = (style & 0x4) != 0 || (style & 0x9) == 0x9;
    m_indented = (style & kRadioIndentCaption) != 0;
    // This flag is the class's own and must not reach the window as a style bit.
    style &= ~kRadioIndentCaption;
    // The button kind bits give way to owner drawing: the behaviour is the
    // class's own.
    style = (style & ~BS_TYPEMASK) | BS_OWNERDRAW | WS_CLIPSIBLINGS;
    return CDibButton::Create(caption, style, rect, parent, id);
}

void CRadioButton::SetBackgroundColor(COLORREF colour)
{
    // DrawLabel always puts the DC's old brush back, so the brush freed here is not still
    // selected. The new colour shows at the next full draw.
    m_background = std::make_unique<CBrush>(colour);
}

const CMessageMap* CRadioButton::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CDibButton::GetMessageMap(), {
                                                                  M::Message(kRadioUncheckOthers, &CRadioButton::OnUncheckOthers),
                                                                  M::Message(kRadioFindChecked, &CRadioButton::OnFindChecked),
                                                                  M::Message(WM_GETDLGCODE, &CRadioButton::OnGetDlgCode),
                                                              });
    return &map;
}

LRESULT CRadioButton::OnUncheckOthers(WPARAM, LPARAM sender)
{
    // The sender is only compared by address, never read through. Check boxes ignore the message,
    // so they can share a parent with radio buttons.
    if (!m_radio || reinterpret_cast<CRadioButton*>(sender) == this || !m_checked)
        return 0;
    m_checked = FALSE;
    Invalidate();
    return 1;
}

LRESULT CRadioButton::OnGetDlgCode(WPARAM, LPARAM)
{
    return m_radio ? DLGC_BUTTON | DLGC_RADIOBUTTON : DLGC_BUTTON;
}

LRESULT CRadioButton::OnFindChecked(WPARAM, LPARAM out)
{
    // Each checked radio button overwrites the result, so the caller ends up with the last one
    // reached.
    if (!m_radio || !m_checked || !out)
        return 0;
    *reinterpret_cast<CRadioButton**>(out) = this;
    return 1;
}

void CRadioButton::OnLButtonDown(UINT flags, CPoint point)
{
    // The state changes before the base class handles the press, so the redraw that the press
    // causes already shows it.
    Toggle();
    if (IsWindow(m_hWnd))
        CDibButton::OnLButtonDown(flags, point);
}

void CRadioButton::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    // Space presses the box as the mouse does, so it too toggles it.
    if (ch == VK_SPACE && !IsRepeatedKey(flags) && !(GetState() & BST_PUSHED) && IsWindowEnabled())
        Toggle();
    if (IsWindow(m_hWnd))
        CDibButton::OnKeyDown(ch, repeatCount, flags);
}

void CRadioButton::Toggle()
{
    if (!m_radio) {
        m_checked = !m_checked;
        return;
    }
    CWnd* parent = GetParent();
    // Pressing a checked radio button normally leaves it checked. If two are checked, say A then B
    // in the order visited, pressing A finds B last and unchecks A, while pressing B finds itself
    // and changes nothing.
    if (m_checked) {
        CRadioButton* lastChecked = nullptr;
        if (parent)
            parent->SendMessageToDescendants(kRadioFindChecked, 0, reinterpret_cast<LPARAM>(&lastChecked), TRUE);
        if (lastChecked && lastChecked != this)
            m_checked = FALSE;
        return;
    }
    // The group is every radio button below the parent, nested windows included, so independent
    // groups need separate parents. This button repaints through the press; the others invalidate
    // themselves.
    m_checked = TRUE;
    if (parent)
        parent->SendMessageToDescendants(kRadioUncheckOthers, 0, reinterpret_cast<LPARAM>(this), TRUE);
}

int CRadioButton::CaptionX() const
{
    // With a box 13 wide the caption starts at 17, or at 57 when indented.
    return m_boxWidth + (m_indented ? 44 : 4);
}

void CRadioButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = item ? CDC::FromHandle(item->hDC) : nullptr;
    if (!dc)
        return;
    CAppPaletteDC palette(dc);
    CFont* oldFont = GetFont() ? dc->SelectObject(GetFont()) : nullptr;
    const bool focused = (item->itemState & ODS_FOCUS) != 0;
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    // A caption's focus rectangle is inverted on and off beside the box. A
    // button without a caption marks the focus inside its box, which every
    // press draws again, so there the mark is drawn with the box.
    const bool markOnBox = !HasCaption();
    if (item->itemAction & ODA_DRAWENTIRE) {
        DrawLabel(*dc, *item);
        if (focused)
            DrawFocus(*dc, *item);
    } else if (item->itemAction & ODA_SELECT) {
        // The caption's focus rectangle lies outside the box, so it survives this redraw and must
        // not be drawn again, which would erase it.
        DrawBox(*dc, disabled);
        if (focused && markOnBox)
            DrawFocus(*dc, *item);
    } else if (item->itemAction & ODA_FOCUS) {
        if (markOnBox)
            DrawBox(*dc, disabled);
        // Beside a caption, a second inversion removes the mark, so losing the focus draws too.
        // Inside the box, the redraw above has already removed it.
        if (focused || !markOnBox)
            DrawFocus(*dc, *item);
    }
    if (oldFont)
        dc->SelectObject(oldFont);
}

void CRadioButton::DrawLabel(CDC& dc, const DRAWITEMSTRUCT& item)
{
    const CRect rect(item.rcItem);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    // Measured once: a radio button takes its normal bitmap's size, a check box a square of the
    // button's height. A radio button without that bitmap stays at 0 and tries again at the next
    // full draw.
    if (m_boxWidth == 0) {
        const CDib* normal = GetStateBitmap(kButtonNormal);
        if (m_radio && normal) {
            m_boxWidth = normal->GetWidth();
            m_boxHeight = normal->GetHeight();
        } else if (!m_radio) {
            m_boxWidth = m_boxHeight = rect.Height();
        }
    }
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    CPen grey(PS_SOLID, 1, kGrey);
    // DrawBox draws its cross with whatever pen is selected, so this one greys the cross of a
    // disabled box.
    CPen* oldPen = disabled ? dc.SelectObject(&grey) : nullptr;
    const COLORREF oldText = disabled ? dc.SetTextColor(kGrey) : dc.GetTextColor();
    // The whole button takes the background, the gap between the box and
    // an indented caption included, and then the box.
    CBrush* oldBrush = dc.SelectObject(m_background.get());
    dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATCOPY);
    dc.SelectObject(oldBrush);
    DrawBox(dc, disabled);
    const int x = CaptionX();
    CString text;
    GetWindowText(text);
    if (!text.IsEmpty())
        dc.TextOut(x, rect.top, text);
    dc.SetTextColor(oldText);
    if (oldPen)
        dc.SelectObject(oldPen);
    dc.SetBkMode(oldMode);
}

void CRadioButton::DrawBox(CDC& dc, bool disabled)
{
    if (m_radio) {
        // A radio button's pressed slot holds its checked picture.
        if (const CDib* image = GetStateBitmap(m_checked ? kButtonPressed : kButtonNormal))
            image->Draw(&dc, 0, 0);
        return;
    }
    if (m_boxWidth <= 0)
        return;
    const CRect box(0, 0, m_boxWidth, m_boxHeight);
    CBrush frame(disabled ? kGrey : kBlack);
    dc.FrameRect(&box, &frame);
    dc.FillSolidRect(1, 1, m_boxWidth - 2, m_boxHeight - 2, kCream);
    if (m_checked) {
        // LineTo leaves out its end point. In a 13 by 13 box the first stroke therefore aims at
        // 13, 13 to reach 12, 12, while the second stops at 11, 1 and the frame already covers the
        // corner 12, 0.
        dc.MoveTo(0, 0);
        dc.LineTo(m_boxWidth, m_boxHeight);
        dc.MoveTo(0, m_boxHeight - 1);
        dc.LineTo(m_boxWidth - 1, 0);
    }
}

bool CRadioButton::HasCaption() const
{
    return GetWindowTextLength() > 0;
}

void CRadioButton::DrawFocus(CDC& dc, const DRAWITEMSTRUCT& item)
{
    CString text;
    GetWindowText(text);
    if (text.IsEmpty()) {
        CRect inside(0, 0, m_boxWidth, m_boxHeight);
        // A 13 by 13 box gets a 9 by 9 mark, clear of the frame.
        inside.DeflateRect(2, 2);
        if (!inside.IsRectEmpty())
            dc.DrawFocusRect(&inside);
        return;
    }
    const CSize extent = dc.GetTextExtent(text);
    const int x0 = CaptionX();
    // A caption 60 wide starting at 17 would end at 81; a button whose right edge is 80 cuts it
    // there. Erasing needs exactly the same rectangle, so caption, font and box width must not
    // change between two calls without a full draw.
    const CRect focus(x0, 0, std::min(x0 + extent.cx + 4, static_cast<int>(item.rcItem.right)), item.rcItem.bottom);
    dc.DrawFocusRect(&focus);
}
