/*
 * Turns the History dialog into a list of sticky notes by replacing its list window, its rows and
 * its OK. The base's OnInitDialog calls CreateList and then FillList; a double click comes back
 * through the virtual OnOK. Rows carry note identities, not indices, so the base's m_lines stays
 * empty and GetLineNote replaces GetLineEntry.
 */
#include "shell/cstklist.h"

#include "annotationrules/AnnotationServices.h"
#include "annotationrules/StickyListLines.h"
#include "annotationrules/csnrcst.h"

#include <memory>

IMPLEMENT_DYNAMIC(CStickyListWnd, CHistoryListWnd)

// --- The list ---------------------------------------------------------------------

void CStickyListWnd::FillList()
{
    const CStickyRecordSet* set = AnnotationServices().GetStickyRecordSet();
    if (!set)
        return;
    for (const StickyListLine& line : MakeStickyListLines(*set)) {
        TV_INSERTSTRUCT insert;
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPSTR>(line.text.GetString());
        insert.item.lParam = static_cast<LPARAM>(line.noteId);
        InsertItem(&insert);
    }
}

DWORD CStickyListWnd::GetLineNote(int line)
{
    const HTREEITEM item = line >= 0 ? GetItemAt(line) : nullptr;
    return item ? GetItemData(item) : 0;
}

// --- The dialog -------------------------------------------------------------------

CStickyListDlg::CStickyListDlg(CWnd* parent) : CHistoryDlg("Sticky Notes", parent), m_navigator(MainWindowRequests()) {}

// The navigator is held by reference and must outlive the dialog.
CStickyListDlg::CStickyListDlg(CWnd* parent, CFrameRequests& navigator)
    : CHistoryDlg("Sticky Notes", parent), m_navigator(navigator)
{
}

BOOL CStickyListDlg::CreateList(int listBottom)
{
    auto list = std::make_unique<CStickyListWnd>();
    if (!list->CreateList(WS_CHILD | WS_VISIBLE | WS_BORDER, GetListRect(listBottom), this, kListId))
        return FALSE;
    SetList(std::move(list));
    return TRUE;
}

// Does not call the base's OnOK, which would look for a history entry. The set is fetched again
// here because it may have changed since the rows were made. Identity 0 means no choice, and the
// dialog just closes.
void CStickyListDlg::OnOK()
{
    auto* list = dynamic_cast<CStickyListWnd*>(GetList());
    const DWORD noteId = list && list->m_hWnd ? list->GetLineNote(list->GetCurSel()) : 0;
    const CStickyRecordSet* set = AnnotationServices().GetStickyRecordSet();
    // Enter and a double click may both arrive before the dialog ends: the
    // topic opens once.
    if (noteId != 0 && set && !m_opened) {
        m_opened = true;
        OpenStickyListNote(*set, noteId, m_navigator);
    }
    EndDialog(IDOK);
}

void RunStickyList(CWnd* parent)
{
    CStickyListDlg dialog(parent);
    dialog.DoModal();
}
