#pragma once
// CSpellCheckDlg: the "SPELL CHECK" popup that runs before a new search.
// For each word of the query that the full-text index does not know (at
// most ten) it shows the index words the keyword engine suggests; Go puts
// the correction box's word in place of every occurrence and moves to the
// next word; after the last one the corrected query is handed back. Cancel,
// Esc and the close box hand back nothing. A correction that would make
// the query longer than 255 characters is refused with a message and the
// word stays. Without unknown words no dialog is shown. The dialog owns its
// controls; the engine must be open.

#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "search/rules/SpellCheckQuery.h"
#include "toolkit/CGENDLG.h"
#include "toolkit/cdibbtn.h"

#include <memory>
#include <string>

class CSpellCheckDlg : public CGenericDlg {
public:
    static constexpr UINT kTemplateId = 112;
    static constexpr UINT kCorrectionId = 110;
    static constexpr UINT kSuggestionsId = 111;

    // The point in the parent's client coordinates.
    CSpellCheckDlg(POINT point, CWnd* parent);
    ~CSpellCheckDlg() override;

    // 1 with the corrected query in `query`, else 0 (the query unchanged).
    int CheckQuery(std::string& query);
    // Whether the user ended the dialog with Cancel, Esc or the close box.
    bool WasCancelled() const { return m_cancelled; }

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    // Go: replaces the current word, then shows the next or ends with OK.
    void OnOK() override;

    const SpellCheckQuery* GetCheck() const { return m_check.get(); }
    std::size_t GetCurrentWord() const { return m_check ? m_check->CurrentIndex() : 0; }

protected:
    void OnPaint() override;
    const CMessageMap* GetMessageMap() const override;

private:
    void ShowSuggestions();
    void TakeSelection();
    // A double click on a suggestion takes it and goes on as Go does.
    void OnSuggestionDblClk();

    std::unique_ptr<CDibButton> m_go;
    std::unique_ptr<CDibButton> m_cancel;
    std::unique_ptr<CEdit> m_correction;
    std::unique_ptr<CListBox> m_suggestions;
    std::unique_ptr<SpellCheckQuery> m_check;
    CRect m_titleRect;
    CString m_title;
    CPoint m_openPoint;
    bool m_cancelled = false;
};
