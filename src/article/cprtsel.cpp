/*
 * Runs a modal dialog whose window and controls are created in code and whose result is a bit
 * mask, 0 when nothing is to be printed. The constructor registers the template and offers every
 * item; DisableItem then withdraws some before DoModal, because OnInitDialog reads those flags
 * once as it creates the items. Clicks on the range items pass through OnRangeItemClicked, which
 * unchecks the competing ranges. Print and Enter collect the check states while the item windows
 * still exist and end the dialog with them.
 */
#include "article/cprtsel.h"

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CPen.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

#include <algorithm>

namespace {

constexpr COLORREF kBackground = PALETTERGB(255, 249, 224);
constexpr COLORREF kBar = PALETTERGB(80, 40, 68);
constexpr COLORREF kWhite = PALETTERGB(255, 255, 255);
constexpr COLORREF kFrame = PALETTERGB(192, 192, 192);
constexpr int kCaptionBarHeight = 27;
// The painted caption, also the window text the desktop lists the dialog by.
constexpr const char* kCaption = "PRINT";
constexpr int kBorder = 9;

constexpr CPoint kPrintPosition{100, 223};
constexpr CPoint kCancelPosition{17, 223};
constexpr UINT kPrintNormal = 7474;
constexpr UINT kPrintPressed = 7473;
constexpr UINT kCancelNormal = 7472;
constexpr UINT kCancelPressed = 7471;
constexpr UINT kCancelSize = 7346;

// The size of a bitmap resource; (0, 0) when it cannot be loaded.
CSize BitmapSize(UINT id)
{
    // A button that never gets a window serves only to load the bitmap and measure its first
    // state.
    CDibButton probe;
    if (!probe.LoadStateBitmaps(id))
        return CSize(0, 0);
    const CDib* dib = probe.GetStateBitmap(0);
    return dib ? CSize(dib->GetWidth(), dib->GetHeight()) : CSize(0, 0);
}

} // namespace

CPrintSelectDlg::CPrintSelectDlg(CWnd* parent) : CDialog(kTemplateId, parent)
{
    RegisterTemplate();
    // The array is zero-initialized in the class, so without this fill only the items marked
    // alwaysEnabled could be chosen.
    m_enabled.fill(true);
}

CPrintSelectDlg::~CPrintSelectDlg()
{
    // Called here, while the item and button members are still alive, so their windows go before
    // the objects do.
    DestroyWindow();
}

void CPrintSelectDlg::RegisterTemplate()
{
    // Each dialog constructed comes through here, but the template is registered only once. It
    // describes an empty popup; the controls are added in OnInitDialog.
    if (FindDialogTemplate(kTemplateId))
        return;
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_VISIBLE | DS_SYSMODAL | DS_SETFONT | DS_SETFOREGROUND;
    dialog.cx = 136;
    dialog.cy = 171;
    dialog.fontFace = "MS Sans Serif";
    dialog.pointSize = 8;
    RegisterDialogTemplate(kTemplateId, dialog);
}

void CPrintSelectDlg::DisableItem(UINT bit)
{
    for (int i = 0; i < kPrintSelectionItemCount; ++i) {
        const PrintSelectionItem& item = kPrintSelectionItems[static_cast<std::size_t>(i)];
        // A request against an item marked alwaysEnabled is ignored without notice, as is a bit
        // that matches no item.
        if (item.bit == bit && !item.alwaysEnabled)
            m_enabled[static_cast<std::size_t>(i)] = false;
    }
}

UINT CPrintSelectDlg::GetSelectionMask() const
{
    PrintSelectionChecks checks{};
    for (int i = 0; i < kPrintSelectionItemCount; ++i) {
        const CRadioButton& item = m_items[static_cast<std::size_t>(i)];
        // An item whose window was never created counts as unchecked; the handle is tested first
        // so that GetChecked is not asked of it.
        checks[static_cast<std::size_t>(i)] = item.GetSafeHwnd() && item.GetChecked();
    }
    return GetPrintSelectionMask(checks);
}

BOOL CPrintSelectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(kCaption);
    {
        CClientDC dc(this);
        // The size is in tenths of a point, so 80 means 8 points. The inner block releases the
        // window's DC as soon as the font exists.
        m_itemFont.CreatePointFont(80, "Arial", &dc);
    }
    for (int i = 0; i < kPrintSelectionItemCount; ++i) {
        const PrintSelectionItem& spec = kPrintSelectionItems[static_cast<std::size_t>(i)];
        CRadioButton& item = m_items[static_cast<std::size_t>(i)];
        // An item ends inside the frame: one reaching its right edge would
        // paint over it and leave the edge a dotted line.
        CRect rect(spec.rect);
        // Rectangle draws the frame's right edge one pixel inside its rectangle, at column 179 for
        // a right of 180. Limiting items to a right of 179 makes column 178 their last.
        rect.right = std::min(rect.right, m_itemFrame.right - 1);
        // A failed creation ends the loop; the remaining items stay without windows and add
        // nothing to the mask.
        if (!item.Create(spec.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, rect, this, spec.id))
            break;
        item.SetFont(&m_itemFont);
        item.SetChecked(spec.checkedAtStart);
        item.EnableWindow(spec.alwaysEnabled || m_enabled[static_cast<std::size_t>(i)]);
    }

    // Cancel is as wide as its size bitmap and no taller than its own
    // pictures, so that no row of it is left unpainted.
    CSize cancel = BitmapSize(kCancelSize);
    // When the normal picture cannot be loaded its height is 0, and the height of the size bitmap
    // stands.
    if (const int pictures = BitmapSize(kCancelNormal).cy; pictures > 0)
        cancel.cy = std::min(cancel.cy, pictures);
    // Print starts with an empty rectangle and takes its size from its pictures, so they must be
    // loaded before SizeToContent.
    if (m_print.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(kPrintPosition, CSize(0, 0)), this, kPrintId) &&
        m_print.LoadStateBitmaps(kPrintNormal, kPrintPressed))
        m_print.SizeToContent();
    if (m_cancel.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(kCancelPosition, cancel), this, kCancelId))
        m_cancel.LoadStateBitmaps(kCancelNormal, kCancelPressed);

    CRect print;
    if (m_print.GetSafeHwnd()) {
        m_print.GetWindowRect(&print);
        ScreenToClient(&print);
    }
    // Computed after Print has its final size. With the button at (100, 223) the frame starts at
    // (98, 221), leaving one free pixel at the left and top; the right and bottom edges touch the
    // button.
    m_printFrame = CRect(print.left - 2, print.top - 2, print.right + 1, print.bottom + 1);
    return TRUE;
}

BOOL CPrintSelectDlg::DestroyWindow()
{
    for (CRadioButton& item : m_items)
        item.DestroyWindow();
    m_print.DestroyWindow();
    m_cancel.DestroyWindow();
    // The handle test allows repeated calls, such as the destructor's after the dialog has already
    // closed.
    return m_hWnd ? CDialog::DestroyWindow() : FALSE;
}

// Print and Cancel are owner-drawn, so a double click reports
// BN_DOUBLECLICKED after its first click; it ends the dialog again, as the
// click did. A second report from a range item changes nothing.
const CMessageMap* CPrintSelectDlg::GetMessageMap() const
{
    using M = CMessageMap;
    // IDOK is routed to OnPrint so that Enter returns the mask instead of the IDOK value. The
    // command range relies on the range items standing first in the table with ids that run from
    // the first to the last.
    static const CMessageMap map(CDialog::GetMessageMap(), {
        M::Command(kPrintId, &CPrintSelectDlg::OnPrint),
        M::Control(BN_DOUBLECLICKED, kPrintId, &CPrintSelectDlg::OnPrint),
        M::Command(IDOK, &CPrintSelectDlg::OnPrint),
        M::Command(kCancelId, &CPrintSelectDlg::OnCancelButton),
        M::Control(BN_DOUBLECLICKED, kCancelId, &CPrintSelectDlg::OnCancelButton),
        M::CommandRange(kPrintSelectionItems[0].id, kPrintSelectionItems[kPrintRangeItemCount - 1].id,
                        &CPrintSelectDlg::OnRangeItemClicked),
    });
    return &map;
}

void CPrintSelectDlg::OnPrint()
{
    EndDialog(static_cast<int>(GetSelectionMask()));
}

void CPrintSelectDlg::OnCancelButton()
{
    EndDialog(0);
}

void CPrintSelectDlg::OnRangeItemClicked(UINT id)
{
    const int clicked = FindPrintSelectionItem(id);
    if (clicked < 0 || clicked >= kPrintRangeItemCount)
        return;
    // Only the range entries are filled in; the other items stay false here and are left untouched
    // by a range click.
    PrintSelectionChecks checks{};
    for (int i = 0; i < kPrintRangeItemCount; ++i)
        checks[static_cast<std::size_t>(i)] = m_items[static_cast<std::size_t>(i)].GetChecked();
    for (int i : KeepOneRange(checks, clicked)) {
        m_items[static_cast<std::size_t>(i)].SetChecked(FALSE);
        m_items[static_cast<std::size_t>(i)].Invalidate();
    }
}

void CPrintSelectDlg::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc);
    CRect client;
    GetClientRect(&client);
    // The background goes first because the bars, the white square and the frames are painted over
    // it.
    dc.FillSolidRect(&client, kBackground);
    dc.FillSolidRect(CRect(0, 0, client.right, kCaptionBarHeight), kBar);
    dc.FillSolidRect(CRect(client.right - kBorder, 18, client.right, client.bottom), kBar);
    dc.FillSolidRect(CRect(0, client.bottom - kBorder, client.right, client.bottom), kBar);
    dc.FillSolidRect(&m_captionBox, kWhite);

    const COLORREF text = dc.SetTextColor(kWhite);
    const COLORREF back = dc.SetBkColor(kBar);
    dc.TextOut(m_captionBox.right + 5, m_captionBox.top - 3, CString(kCaption));
    dc.SetTextColor(text);
    dc.SetBkColor(back);

    CPen pen(PS_SOLID, 1, kFrame);
    CPen* previousPen = dc.SelectObject(&pen);
    // The null brush keeps Rectangle from filling the frames and covering what lies inside. Both
    // old objects are selected back before the pen is destroyed, which happens ahead of the DC.
    CGdiObject* previousBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&m_itemFrame);
    dc.Rectangle(&m_printFrame);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
}

void CPrintSelectDlg::OnLButtonDown(UINT flags, CPoint point)
{
    CDialog::OnLButtonDown(flags, point);
    if (m_captionBox.PtInRect(point))
        EndDialog(0);
}
