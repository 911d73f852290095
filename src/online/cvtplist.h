#pragma once
// The Plus window's list pages and its month list.
//
// CVTPlusTabWin: a captioned page (caption colour entry 57 of the
// application palette) whose tree list (control 100) fills the client
// area and shows the "flag.upd" records of one category in file order,
// each item carrying its record's offset. A double click on an item posts
// "VTPPLUS_ParentNotify" (3, offset) to the Plus window; closing the page
// with its close box hides it and posts (1, 0). The Plus window owns the
// pages and refills them with ResetContent and AddRecord.
//
// CVTPlusListBox: the owner-drawn list of the months that can be
// downloaded, drawn in black on white in bold Arial 8.5 points, each text
// cut before its first ESC character; selection is never drawn (the Plus
// window clears it at once).

#include "platform/ui/CFont.h"
#include "platform/ui/CListBox.h"
#include "toolkit/CGENTAB.h"
#include "toolkit/CListWin.h"

class CPipeRecord;

class CVTPlusTabWin : public CGenericTabWin {
    DECLARE_DYNAMIC(CVTPlusTabWin)
public:
    static constexpr UINT kListId = 100;

    CVTPlusTabWin();
    ~CVTPlusTabWin() override;

    // The page's window class: double-click notification and nothing else.
    static LPCTSTR WindowClass();

    void AddRecord(const CPipeRecord& record);
    void ResetContent();
    CVTListWnd& GetList() { return m_list; }
    // What a double click on the item does.
    void OpenItem(HTREEITEM item);

    COLORREF GetCaptionColor() override;
    void OnClose() override;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    const CMessageMap* GetMessageMap() const override;

private:
    void NotifyParent(WPARAM code, LPARAM value);
    // A double click opens the selected item.
    void OnListDblClk(NMHDR* header, LRESULT* result);

    CVTListWnd m_list;
};

class CVTPlusListBox : public CListBox {
    DECLARE_DYNAMIC(CVTPlusListBox)
public:
    CVTPlusListBox();
    ~CVTPlusListBox() override;

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

    // The text an item shows: cut before its first ESC character.
    static CString ShownText(const CString& text);

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    CFont m_font;
};
