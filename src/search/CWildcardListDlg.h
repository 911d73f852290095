#pragma once
// CWildcardListDlg: the "WILDCARD WORD LIST" popup through which the user
// picks the index words a wildcard term is to search for. It shows the
// words in match order with multiple selection; Go with at least one word
// selected ends it with IDOK and a flag of 1 for every selected word in the
// caller's selection; Go with none selected does nothing, and so does
// Enter; Cancel, Esc and the close box end it with IDCANCEL. The caller owns the word text and
// the flags; the dialog owns its buttons, list (the toolkit's list with
// drawn bars, CWildcardListWnd) and font.

#include "platform/ui/CFont.h"
#include "search/CWildcardListWnd.h"
#include "toolkit/CGENDLG.h"
#include "toolkit/cdibbtn.h"

#include <memory>
#include <string>
#include <vector>

class CWildcardListDlg : public CGenericDlg {
public:
    static constexpr UINT kTemplateId = 182;
    static constexpr UINT kListId = 505;
    static constexpr UINT kGoId = 200;

    explicit CWildcardListDlg(CWnd* parent);
    ~CWildcardListDlg() override;

    // The words joined by "|" and one flag per word, all 0.
    void SetWords(const std::string& words, std::vector<int>& selection);
    // The screen point of the dialog's top left corner.
    void SetPosition(int x, int y) { m_openPoint = CPoint(x, y); }

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    void OnGo();
    // Enter, which reaches the dialog as OK, leaves it open: Go alone ends
    // it with IDOK.
    void OnOK() override {}
    CWildcardListWnd* GetList() const { return m_list.get(); }

protected:
    void OnPaint() override;
    const CMessageMap* GetMessageMap() const override;

private:
    std::unique_ptr<CDibButton> m_cancel;
    std::unique_ptr<CDibButton> m_go;
    std::unique_ptr<CWildcardListWnd> m_list;
    CFont m_titleFont;
    std::string m_words;
    std::vector<int>* m_selection = nullptr;
    CPoint m_openPoint;
};
