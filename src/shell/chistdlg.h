#pragma once
// CHistoryDlg: the History dialog. It lists the frame's Go Back entries by
// title, newest first, and reopens the one chosen: OK, Enter or a double
// click posts 0x40D with a copy of the entry to the frame, which owns it
// then. The list holds copies of the entries, so nothing the frame does
// while the dialog is up can leave a line pointing at a deleted entry.
// The Sticky Notes list derives from the dialog and its list window.

#include "shell/rules/HistoryLines.h"
#include "toolkit/CGENDLG.h"
#include "toolkit/CListWin.h"

#include <memory>
#include <vector>

class CBaseWindow;
class CDibButton;
class CHistoryItem;

class CHistoryListWnd : public CVTListWnd {
    DECLARE_DYNAMIC(CHistoryListWnd)
public:
    CHistoryListWnd();
    ~CHistoryListWnd() override;

    // The list window with the list style 0x900.
    BOOL CreateList(DWORD styles, const RECT& rect, CWnd* parent, UINT id);
    // One line per Go Back entry of the frame, newest first.
    virtual void FillList();
    // The entry a line shows (the list's own copy); null for none.
    const CHistoryItem* GetLineEntry(int line);

    COLORREF GetBarBackgroundColor() override;

protected:
    // A double click reopens the line's entry (through the dialog's OK).
    void OnLButtonDblClk(UINT flags, CPoint point) override;

private:
    std::vector<HistoryLine> m_lines;
};

class CHistoryDlg : public CGenericDlg {
public:
    static constexpr UINT kTemplateId = 172;
    static constexpr UINT kListId = 103;

    explicit CHistoryDlg(CWnd* parent);
    CHistoryDlg(LPCTSTR caption, CWnd* parent);
    ~CHistoryDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL DestroyWindow() override;
    // Makes and creates the list window above `listBottom`; TRUE when it was created.
    virtual BOOL CreateList(int listBottom);

    // The frame whose Go Back list is shown: the parent, else the
    // application's main window.
    CBaseWindow* GetFrame() const;
    CHistoryListWnd* GetList() const { return m_list.get(); }

    // The dialog template (id 172), registered once.
    static void RegisterTemplate();

protected:
    const CMessageMap* GetMessageMap() const override;
    // The list window CreateList made (for dialogs that make their own).
    void SetList(std::unique_ptr<CHistoryListWnd> list) { m_list = std::move(list); }
    // Where CreateList puts the list: between the caption and `listBottom`.
    CRect GetListRect(int listBottom);

private:
    // A double click on a line goes there, as OK does.
    void OnListDblClk(NMHDR* header, LRESULT* result);
    BOOL CreateButtons(int& rowTop);
    void PlaceOverCurrentWindow();

    std::unique_ptr<CDibButton> m_cancel;
    std::unique_ptr<CDibButton> m_ok;
    std::unique_ptr<CHistoryListWnd> m_list;
    bool m_reopened = false;
};
