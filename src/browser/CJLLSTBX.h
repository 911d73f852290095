#pragma once
// The browser's two choice lists, both hanging upward from their captions:
// - ZozuZavadavListContainer: the container of the Category list, a plain
//   list box (id 14004). A changed selection is sent to the parent as 0x979
//   (0, 0); the container owns the list box.
// - CZozuZavadavListWin: the Content list (id 14005), a tree-like list box
//   whose lines never expand or collapse on a double click; its parent
//   hears of a choice through WM_NOTIFY TVN_SELCHANGED.

#include "platform/ui/CListBox.h"
#include "platform/ui/CWnd.h"
#include "toolkit/CListWin.h"

#include <memory>

inline constexpr UINT ZZM_CATEGORYCHANGED = 0x979;

class ZozuZavadavListContainer : public CWnd {
public:
    ZozuZavadavListContainer();
    ~ZozuZavadavListContainer() override;

    BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    int AddString(const char* text);
    CListBox& GetListBox() { return *m_list; }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    // The list box fills the client area at every size.
    void OnSize(UINT type, int cx, int cy) override;
    const CMessageMap* GetMessageMap() const override;

private:
    void OnListSetFocus();
    void OnListSelChange();

    std::unique_ptr<CListBox> m_list;
    UINT m_listId = 0;
};

class CZozuZavadavListWin : public CVTListWnd {
protected:
    void OnLButtonDblClk(UINT flags, CPoint point) override;
};
