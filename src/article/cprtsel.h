#pragma once
// CPrintSelectDlg: the small modal dialog in which the user chooses what
// of the article window to print: ten check items (at most one of the
// four ranges of the article text), a Print and a Cancel button, and a
// painted caption bar whose white square closes it. DoModal answers the
// chosen items as a mask of PrintSelectionBit (0: nothing to print).
// Print and Enter answer the checked items; Cancel, Escape, the window
// manager's close and the caption's white square answer 0, as the white
// square of every other dialog of the program closes it.

#include "article/rules/PrintSelection.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "toolkit/cdibbtn.h"
#include "toolkit/cradiobtn.h"

#include <array>

class CPrintSelectDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 136;
    static constexpr UINT kPrintId = 112;
    static constexpr UINT kCancelId = 111;

    explicit CPrintSelectDlg(CWnd* parent);
    ~CPrintSelectDlg() override;

    // Before DoModal: the item of `bit` cannot be chosen. The ranges other
    // than the selected text and the outline are always offered.
    void DisableItem(UINT bit);
    UINT GetSelectionMask() const;

    CRadioButton& GetItem(int index) { return m_items[static_cast<std::size_t>(index)]; }
    CDibButton& GetPrintButton() { return m_print; }
    CDibButton& GetCancelButton() { return m_cancel; }
    CRect GetItemFrame() const { return m_itemFrame; }
    CRect GetCaptionBox() const { return m_captionBox; }

    BOOL OnInitDialog() override;

protected:
    const CMessageMap* GetMessageMap() const override;
    // Escape and the window manager's close: nothing is printed. (The
    // framework's answer IDCANCEL would read as the search results' bit.)
    void OnCancel() override { EndDialog(0); }
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    BOOL DestroyWindow() override;

private:
    static void RegisterTemplate();
    void OnPrint();
    void OnCancelButton();
    // A click on one of the ranges clears the others.
    void OnRangeItemClicked(UINT id);

    CRect m_captionBox{10, 8, 20, 18};
    std::array<CRadioButton, kPrintSelectionItemCount> m_items;
    CDibButton m_print;
    CDibButton m_cancel;
    CRect m_itemFrame{20, 37, 180, 205};
    CRect m_printFrame;
    CFont m_itemFont;
    std::array<bool, kPrintSelectionItemCount> m_enabled{};
};
