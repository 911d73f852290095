/*
 * Walks the user through the unknown words of a query, one at a time. CheckQuery builds the
 * SpellCheckQuery that holds the words and the corrected text, and runs the dialog only when there
 * is something to ask. ShowSuggestions loads the current word into the controls, and OnOK passes
 * the correction to the query object, whose answer decides whether the dialog stays, moves on or
 * ends.
 */
#include "search/cschkdlg.h"

#include "platform/ui/CDC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

namespace {

void RegisterSpellCheckTemplate()
{
    if (FindDialogTemplate(CSpellCheckDlg::kTemplateId))
        return;
    DialogTemplate check;
    check.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    check.cx = 197;
    check.cy = 168;
    check.fontFace = "MS Sans Serif";
    check.pointSize = 8;
    RegisterDialogTemplate(CSpellCheckDlg::kTemplateId, check);
}

std::unique_ptr<CDibButton> MakeButton(CWnd* parent, UINT id, LPCTSTR text, UINT normal, UINT pressed, POINT at)
{
    auto button = std::make_unique<CDibButton>();
    if (!button->Create(text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 1, 1), parent, id)
        || !button->LoadStateBitmaps(normal, pressed))
        return nullptr;
    button->SizeToContent();
    button->SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return button;
}

} // namespace

CSpellCheckDlg::CSpellCheckDlg(POINT point, CWnd* parent)
    : CGenericDlg(kTemplateId, "SPELL CHECK", parent), m_openPoint(point)
{
    RegisterSpellCheckTemplate();
    // The dialog is a popup and is placed in screen coordinates, so the parent's client point is
    // converted once here. Without a parent window the point is used as it is.
    if (parent && parent->GetSafeHwnd())
        parent->ClientToScreen(&m_openPoint);
}

CSpellCheckDlg::~CSpellCheckDlg()
{
    DestroyWindow();
}

// The result 0 covers no unknown words, a cancelled dialog and a finished dialog without a
// correction; WasCancelled tells the second from the others. The caller's text is written only on
// the way to 1.
int CSpellCheckDlg::CheckQuery(std::string& query)
{
    m_check = std::make_unique<SpellCheckQuery>(query);
    if (m_check->UnknownWords().empty())
        return 0;
    if (DoModal() != IDOK) {
        m_cancelled = true;
        return 0;
    }
    if (!m_check->Corrected())
        return 0;
    query = m_check->Query();
    return 1;
}

BOOL CSpellCheckDlg::OnInitDialog()
{
    CGenericDlg::OnInitDialog();
    SetWindowPos(nullptr, m_openPoint.x, m_openPoint.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect client;
    GetClientRect(&client);
    // The layout leaves out the drawn shadow. With a client width of 300 and a shadow of 4, w is
    // 296: the buttons start at 201 and the correction box ends at 186.
    const int w = client.Width() - GetShadowWidth();
    const int h = client.Height() - GetShadowHeight();
    m_titleRect = CRect(10, 30, w - 10, 44);
    m_go = MakeButton(this, IDOK, "Go", 7362, 7361, CPoint(w - 95, 45));
    m_cancel = MakeButton(this, IDCANCEL, "Cancel", 7360, 7359, CPoint(w - 95, 70));
    m_correction = std::make_unique<CEdit>();
    if (!m_correction->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 45, w - 110, 69), this,
                              kCorrectionId))
        m_correction.reset();
    else
        m_correction->SetLimitText(static_cast<UINT>(SpellCheckQuery::kMaxWordLength));
    m_suggestions = std::make_unique<CListBox>();
    if (!m_suggestions->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT,
                               CRect(10, 74, w - 110, std::max(75, h - 4)), this, kSuggestionsId))
        m_suggestions.reset();
    // Comes after the controls are created, since it fills them, and before the focus is set, so
    // that SetSel marks the suggestion just put in the box.
    ShowSuggestions();
    // The keys come to the dialog, not to the word box the search was typed
    // in: the correction box takes typing, Enter is Go and Esc Cancel.
    if (m_correction) {
        m_correction->SetFocus();
        m_correction->SetSel(0, -1);
        return FALSE;
    }
    return TRUE;
}

void CSpellCheckDlg::ShowSuggestions()
{
    const UnknownWord* word = m_check ? m_check->CurrentWord() : nullptr;
    if (!word)
        return;
    m_title = CString(m_check->CurrentTitle().c_str());
    if (m_suggestions) {
        m_suggestions->ResetContent();
        for (const std::string& suggestion : word->suggestions)
            m_suggestions->AddString(suggestion.c_str());
        m_suggestions->SetCurSel(0);
    }
    // Selecting a line from code sends no LBN_SELCHANGE, so the correction box is filled by a
    // direct call.
    TakeSelection();
    InvalidateRect(&m_titleRect, FALSE);
}

void CSpellCheckDlg::TakeSelection()
{
    if (!m_suggestions || !m_correction)
        return;
    const int selected = m_suggestions->GetCurSel();
    if (selected < 0)
        return;
    CString text;
    m_suggestions->GetText(selected, text);
    m_correction->SetWindowText(text);
}

// Does not call the base, which would end the dialog at the first word. IDOK is reached only when
// the query object reports that no word is left.
void CSpellCheckDlg::OnOK()
{
    if (!m_check)
        return;
    CString replacement;
    if (m_correction)
        m_correction->GetWindowText(replacement);
    switch (m_check->Go(replacement.str())) {
    case CorrectionStep::refused:
        AfxMessageBox("The corrected search text would be too long. Please choose a shorter word.");
        return;
    case CorrectionStep::nextWord: ShowSuggestions(); return;
    case CorrectionStep::done: EndDialog(IDOK); return;
    }
}

const CMessageMap* CSpellCheckDlg::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CGenericDlg::GetMessageMap(), {
        M::Control(LBN_SELCHANGE, kSuggestionsId, &CSpellCheckDlg::TakeSelection),
        M::Control(LBN_DBLCLK, kSuggestionsId, &CSpellCheckDlg::OnSuggestionDblClk),
    });
    return &map;
}

void CSpellCheckDlg::OnSuggestionDblClk()
{
    TakeSelection();
    OnOK();
}

BOOL CSpellCheckDlg::DestroyWindow()
{
    // Releases the controls while their parent window still exists. The destructor calls this
    // again after a normal close, and the handle test then answers FALSE.
    m_go.reset();
    m_cancel.reset();
    m_correction.reset();
    m_suggestions.reset();
    return GetSafeHwnd() ? CWnd::DestroyWindow() : FALSE;
}

void CSpellCheckDlg::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    DrawCaption(&dc);
    // The title changes with each word and its text is drawn transparently, so the old one must be
    // painted over first; ShowSuggestions invalidates without erasing for the same reason.
    dc.FillSolidRect(&m_titleRect, GetBackgroundColor());
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(m_titleRect.left, m_titleRect.top, m_title);
}
