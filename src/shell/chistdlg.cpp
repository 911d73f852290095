/*
 * Builds the Go Back list dialog and hands the chosen entry to the frame. OnInitDialog makes the
 * buttons first, because their row fixes where the list ends, then creates the list, places the
 * dialog and fills the list. Rows carry indices into m_lines, so a selection is turned back into
 * an entry through that vector. OK and a double click both lead to OnOK, which posts a clone to
 * the frame once and ends the dialog. CreateList and FillList are virtual, so a derived dialog can
 * swap the list and keep the rest.
 */
#include "shell/chistdlg.h"

#include "platform/ui/CPalette.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageMap.h"
#include "shell/CBaseWindow.h"
#include "shell/CPalMnWn.h"
#include "shell/rules/ShellIds.h"
#include "shell/rules/cwayback.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/ToolkitServices.h"
#include "toolkit/cdibbtn.h"

IMPLEMENT_DYNAMIC(CHistoryListWnd, CVTListWnd)

namespace {

constexpr DWORD kListStyle = 0x900;
constexpr WORD kBarColourEntry = 47;
constexpr int kMargin = 7;
constexpr int kListTop = 29;
constexpr int kListGap = 10;
constexpr int kPlaceLeft = 99;
constexpr int kPlaceUp = 133;

} // namespace

// --- The list ---------------------------------------------------------------------

CHistoryListWnd::CHistoryListWnd() = default;

CHistoryListWnd::~CHistoryListWnd()
{
    // The window goes while m_lines and this class's overrides still exist, so messages sent
    // during its destruction meet a complete object.
    DestroyWindow();
}

BOOL CHistoryListWnd::CreateList(DWORD styles, const RECT& rect, CWnd* parent, UINT id)
{
    return Create(styles, kListStyle, rect, parent, id);
}

COLORREF CHistoryListWnd::GetBarBackgroundColor()
{
    CPalette* palette = ToolkitServices().GetAppPalette();
    PALETTEENTRY entry{};
    // Without a palette, or when the one entry cannot be read, a fixed cream stands in for the
    // palette's colour.
    if (!palette || palette->GetPaletteEntries(kBarColourEntry, 1, &entry) != 1)
        return PALETTERGB(255, 249, 224);
    return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}

// Replaces m_lines but does not remove existing rows, so the caller empties the control first.
// Each row's lParam is its index in m_lines: the vector must keep its order and size while the
// rows are shown. Without a frame the list stays empty.
void CHistoryListWnd::FillList()
{
    auto* dialog = dynamic_cast<CHistoryDlg*>(GetParent());
    CBaseWindow* frame = dialog ? dialog->GetFrame() : nullptr;
    m_lines.clear();
    if (!frame)
        return;
    m_lines = MakeHistoryLines(*frame->GetHistoryList());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        TV_INSERTSTRUCT insert;
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPSTR>(m_lines[i].text.GetString());
        insert.item.lParam = static_cast<LPARAM>(i);
        InsertItem(&insert);
    }
}

// Goes from row to tree item to index to entry. A negative line, as for no selection, gives null,
// and so does an index beyond m_lines. The pointer is good until the next FillList.
const CHistoryItem* CHistoryListWnd::GetLineEntry(int line)
{
    const HTREEITEM item = line >= 0 ? GetItemAt(line) : nullptr;
    if (!item)
        return nullptr;
    const DWORD index = GetItemData(item);
    return index < m_lines.size() ? m_lines[index].entry.get() : nullptr;
}

void CHistoryListWnd::OnLButtonDblClk(UINT flags, CPoint point)
{
    // The list box's own handling selects the line; the tree list's double
    // click notification is not sent, so the entry is reopened once.
    CVTListCtrl::OnLButtonDblClk(flags, point);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, IDOK, 0);
}

// --- The dialog -------------------------------------------------------------------

void CHistoryDlg::RegisterTemplate()
{
    if (FindDialogTemplate(kTemplateId))
        return;
    DialogTemplate history;
    // Placed by OnInitDialog: over the current main window, else centred.
    history.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    history.cx = 144;
    history.cy = 162;
    history.fontFace = "MS Sans Serif";
    history.pointSize = 8;
    RegisterDialogTemplate(kTemplateId, history);
}

CHistoryDlg::CHistoryDlg(CWnd* parent) : CHistoryDlg("HISTORY", parent) {}

CHistoryDlg::CHistoryDlg(LPCTSTR caption, CWnd* parent) : CGenericDlg(kTemplateId, caption, parent)
{
    // The template must be registered before the dialog is run; later dialogs find the id known
    // and register nothing.
    RegisterTemplate();
}

CHistoryDlg::~CHistoryDlg()
{
    DestroyWindow();
}

CBaseWindow* CHistoryDlg::GetFrame() const
{
    if (auto* frame = dynamic_cast<CBaseWindow*>(m_pParentWnd))
        return frame;
    return dynamic_cast<CBaseWindow*>(AfxGetMainWnd());
}

// Deletes the child controls before the dialog's own window. A second call, such as the
// destructor's after a normal close, finds no window and returns FALSE.
BOOL CHistoryDlg::DestroyWindow()
{
    m_cancel.reset();
    m_ok.reset();
    m_list.reset();
    return GetSafeHwnd() ? CWnd::DestroyWindow() : FALSE;
}

BOOL CHistoryDlg::CreateButtons(int& rowTop)
{
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;
    CRect client;
    GetClientRect(&client);
    m_cancel = std::make_unique<CDibButton>();
    if (!m_cancel->Create("", kStyle, CRect(0, 0, 1, 1), this, IDCANCEL) || !m_cancel->LoadStateBitmaps(7460, 7459))
        return FALSE;
    m_cancel->SizeToContent();
    m_ok = std::make_unique<CDibButton>();
    if (!m_ok->Create("", kStyle, CRect(0, 0, 1, 1), this, IDOK) || !m_ok->LoadStateBitmaps(7462, 7461))
        return FALSE;
    m_ok->SizeToContent();

    CRect button;
    m_ok->GetWindowRect(&button);
    // Both buttons share the row worked out from OK's height. With a client bottom of 300, a
    // button 20 high and a shadow of 4, the row starts at 300 - (20 + 4 + 7) = 269, and
    // OnInitDialog ends the list 10 higher, at 259.
    rowTop = client.bottom - (button.Height() + GetShadowHeight() + kMargin);
    constexpr UINT kMove = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    m_cancel->SetWindowPos(nullptr, client.left + kMargin, rowTop, 0, 0, kMove);
    m_ok->SetWindowPos(nullptr, client.right - button.Width() - GetShadowWidth() - kMargin, rowTop, 0, 0, kMove);
    return TRUE;
}

CRect CHistoryDlg::GetListRect(int listBottom)
{
    CRect client;
    GetClientRect(&client);
    return CRect(client.left + kMargin, kListTop, client.right - GetShadowWidth() - kMargin, listBottom);
}

BOOL CHistoryDlg::CreateList(int listBottom)
{
    auto list = std::make_unique<CHistoryListWnd>();
    if (!list->CreateList(WS_CHILD | WS_VISIBLE | WS_BORDER, GetListRect(listBottom), this, kListId))
        return FALSE;
    m_list = std::move(list);
    return TRUE;
}

void CHistoryDlg::PlaceOverCurrentWindow()
{
    CBaseWindow* frame = GetFrame();
    CVTMainWin* current = frame ? frame->GetCurrentMainWindow() : nullptr;
    if (!current || !current->m_hWnd) {
        CenterWindow();
        return;
    }
    CRect window;
    current->GetWindowRect(&window);
    // A third of the way into the current window, less a fixed offset: for a window at (300, 200)
    // sized 600 by 450 the dialog goes to (300 + 200 - 99, 200 + 150 - 133) = (401, 217).
    SetWindowPos(nullptr, window.left + window.Width() / 3 - kPlaceLeft, window.top + window.Height() / 3 - kPlaceUp,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CHistoryDlg::OnInitDialog()
{
    CGenericDlg::OnInitDialog();
    int rowTop = 0;
    if (CreateButtons(rowTop))
        CreateList(rowTop - kListGap);
    PlaceOverCurrentWindow();
    if (m_list) {
        m_list->DeleteAllItems();
        m_list->FillList();
    }
    return TRUE;
}

// Ends the dialog even when nothing is chosen or there is no frame. The clone is needed because
// the list's own entry dies with the dialog, while the posted message is handled later.
void CHistoryDlg::OnOK()
{
    const CHistoryItem* entry = m_list && m_list->m_hWnd ? m_list->GetLineEntry(m_list->GetCurSel()) : nullptr;
    CBaseWindow* frame = GetFrame();
    if (entry && frame && frame->m_hWnd && !m_reopened) {
        std::unique_ptr<CHistoryItem> copy = entry->Clone();
        const WPARAM window = static_cast<WPARAM>(copy->GetWindowId());
        PostOwnedMessage<VTM_GOTOHISTORY>(frame, window, std::move(copy));
        m_reopened = true;
    }
    EndDialog(IDOK);
}

const CMessageMap* CHistoryDlg::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CGenericDlg::GetMessageMap(), {
        M::Notify(NM_DBLCLK, kListId, &CHistoryDlg::OnListDblClk),
    });
    return &map;
}

void CHistoryDlg::OnListDblClk(NMHDR*, LRESULT*)
{
    OnOK();
}
