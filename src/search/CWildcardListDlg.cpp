/*
 * Carries a list of words into a dialog and the user's choice back out. The caller hands over the
 * words and a flag vector with SetWords before the dialog opens; OnInitDialog builds the buttons
 * and the list and fills the list. Go writes the selection through the stored pointer and only
 * then ends the dialog. DestroyWindow releases the controls, both on closing and from the
 * destructor.
 */
#include "search/CWildcardListDlg.h"

#include "platform/ui/CDC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/ArialFont.h"
#include "toolkit/palsel.h"

namespace {

void RegisterWordListTemplate()
{
    if (FindDialogTemplate(CWildcardListDlg::kTemplateId))
        return;
    DialogTemplate words;
    words.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    words.cx = 144;
    words.cy = 162;
    words.fontFace = "MS Sans Serif";
    words.pointSize = 8;
    RegisterDialogTemplate(CWildcardListDlg::kTemplateId, words);
}

// The button starts at 1 by 1 pixel because its bitmaps give the real size. Answers null when the
// window or the bitmaps fail, and the unfinished button goes with its pointer.
std::unique_ptr<CDibButton> MakeButton(CWnd* parent, UINT id, UINT normal, UINT pressed)
{
    auto button = std::make_unique<CDibButton>();
    if (!button->Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 1, 1), parent, id)
        || !button->LoadStateBitmaps(normal, pressed))
        return nullptr;
    button->SizeToContent();
    return button;
}

} // namespace

CWildcardListDlg::CWildcardListDlg(CWnd* parent)
    : CGenericDlg(kTemplateId, "WILDCARD WORD LIST", parent)
{
    // The base was given only the id, so the template must be registered before the dialog's
    // window is created. A later dialog finds it already there.
    RegisterWordListTemplate();
}

CWildcardListDlg::~CWildcardListDlg()
{
    DestroyWindow();
}

void CWildcardListDlg::SetWords(const std::string& words, std::vector<int>& selection)
{
    m_words = words;
    // Only the address is kept: the vector must still exist when Go is pressed.
    m_selection = &selection;
}

BOOL CWildcardListDlg::OnInitDialog()
{
    CGenericDlg::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    int rowTop = client.bottom - 7;
    m_cancel = MakeButton(this, IDCANCEL, 7367, 7366);
    if (m_cancel)
        m_go = MakeButton(this, kGoId, 7369, 7368);
    constexpr UINT kMove = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (m_cancel && m_go) {
        CRect cancel;
        CRect go;
        m_cancel->GetWindowRect(&cancel);
        m_go->GetWindowRect(&go);
        // With a client height of 300, a button height of 24 and a shadow of 4, rowTop is 265 and
        // the list ends at 255.
        rowTop = client.bottom - cancel.Height() - GetShadowHeight() - 7;
        m_cancel->SetWindowPos(nullptr, 7, rowTop, 0, 0, kMove);
        m_go->SetWindowPos(nullptr, client.right - go.Width() - GetShadowWidth() - 7, rowTop, 0, 0, kMove);
    }
    m_list = std::make_unique<CWildcardListWnd>();
    // The list starts at 47, so the lower bound of 48 keeps it at least one pixel high.
    const CRect listRect(7, 47, client.right - GetShadowWidth() - 7, std::max(48, rowTop - 10));
    if (!m_list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_NOTIFY, 0, listRect,
                        this, kListId))
        m_list.reset();
    SetWindowPos(nullptr, m_openPoint.x, m_openPoint.y, 0, 0, kMove);
    CreateArialFont(m_titleFont, *this, 8, FW_BOLD);
    if (m_list) {
        m_list->DeleteAllItems();
        m_list->AddWords(m_words);
        // The keys go to the list: the arrows move and select.
        m_list->SetFocus();
    }
    // The caller's text is used up.
    m_words.clear();
    // FALSE says that the focus has been set here; TRUE leaves it to the dialog's default.
    return m_list ? FALSE : TRUE;
}

void CWildcardListDlg::OnGo()
{
    if (!m_list || !m_selection)
        return;
    if (m_list->GetSelections(*m_selection) > 0)
        EndDialog(IDOK);
}

// Go is owner-drawn, so a double click reports BN_DOUBLECLICKED after its
// first click; the dialog takes that as a second press.
const CMessageMap* CWildcardListDlg::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CGenericDlg::GetMessageMap(), {
        M::Command(kGoId, &CWildcardListDlg::OnGo),
        M::Control(BN_DOUBLECLICKED, kGoId, &CWildcardListDlg::OnGo),
    });
    return &map;
}

BOOL CWildcardListDlg::DestroyWindow()
{
    // The child controls go before their parent window. A second call finds no window and answers
    // FALSE.
    m_cancel.reset();
    m_go.reset();
    m_list.reset();
    return GetSafeHwnd() ? CWnd::DestroyWindow() : FALSE;
}

void CWildcardListDlg::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    DrawCaption(&dc);
    CFont* previous = dc.SelectObject(&m_titleFont);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(15, 29, CString("SELECT TERMS TO SEARCH"));
    dc.SelectObject(previous);
}
