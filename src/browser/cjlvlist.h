#pragma once
// ZozuZavadavVirtualListContainer: the window that holds the browser's find
// list and owns both the list (CZozuZavadavTreeControl) and its item source
// (CJlVirtualData). A double click on a line posts 0x97A (0, the line's
// 1-based key) to the parent. The parent sets and clears the filter through
// the container, which lays the list out again from its first line.

#include "browser/cjltrctl.h"
#include "browser/cjlvdata.h"
#include "platform/ui/CWnd.h"

#include <memory>

inline constexpr UINT ZZM_OPENFINDITEM = 0x97A;

class ZozuZavadavVirtualListContainer : public CWnd {
public:
    ZozuZavadavVirtualListContainer();
    ~ZozuZavadavVirtualListContainer() override;

    // The container takes the item source; the list gets `id`.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, std::unique_ptr<CJlVirtualData> source);

    void ClearFilter();
    // `offsets` must stay valid while the filter is in force.
    void SetFilter(const LONG* offsets, LONG count);

    CZozuZavadavTreeControl* GetList() const { return m_list.get(); }
    CJlVirtualData* GetSource() const { return m_source.get(); }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnPaint() override;
    const CMessageMap* GetMessageMap() const override;

private:
    void ResetList(int count);
    // A double click or a changed selection opens the selected line.
    void OnListPick();
    void OnListSetFocus();

    std::unique_ptr<CJlVirtualData> m_source;
    std::unique_ptr<CZozuZavadavTreeControl> m_list;
    UINT m_listId = 0;
};
