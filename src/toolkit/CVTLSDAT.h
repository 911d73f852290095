#pragma once
// CVListDataSource: what a virtual list window (CVTVListWnd) asks of the
// source of its items. Items are addressed by a 0-based index or by a key,
// which is index + 1 (0 names no item). An item request is a TV_ITEM whose
// hItem holds the key; the source fills pszText (valid until the next
// request), cchTextMax (the text's length), cChildren (0) and lParam (the
// item's value).

#include "platform/core/CObject.h"
#include "toolkit/TreeViewDefs.h"

// The key of an item request and back.
inline int KeyOfHandle(HTREEITEM handle) { return static_cast<int>(TreeHandleValue(handle)); }
inline HTREEITEM HandleOfKey(int key) { return MakeTreeHandle(key); }

class CVListDataSource : public CObject {
public:
    ~CVListDataSource() override = default;

    virtual int GetCount() = 0;
    // Fills the request for the key in hItem; FALSE when the item cannot be had.
    virtual BOOL GetItem(TV_ITEM* item) = 0;
    virtual int GetRootKey() = 0;
    // The item's value (the lParam GetItem gives); 0 when it cannot be had.
    virtual int GetItemValue(int key) = 0;
    virtual int GetNextKey(int key) = 0;
    virtual int GetPrevKey(int key) = 0;
    virtual int GetNextShownKey(int key) = 0;
    virtual int GetChildKey(int key) = 0;
    virtual int GetMarkedKey() = 0;
    // Makes the item available for GetItem; its key, or 0 when there is no
    // such item.
    virtual int CacheItem(int index) = 0;
    // The key of the first item, in list order, whose text is not less
    // than the given text.
    virtual int FindString(const char* text) = 0;

protected:
    CVListDataSource() = default;
};
