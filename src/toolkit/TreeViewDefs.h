/*
 * Defines handles as integers carried in a pointer type, the codes that choose an operation, and
 * the records passed to insert items and to notify an owner. A record's mask tells which fields of
 * an item count, and the remaining fields keep their defaults.
 */
#pragma once
// The tree-view records and codes that the tree list and the virtual list
// use as their own interface (the names and values of the platform's
// common controls; no tree-view control is involved).

#include "platform/ui/WinTypes.h"

#include <cstdint>

// Declared without a body, so the compiler rejects following a handle as a pointer.
struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

inline HTREEITEM MakeTreeHandle(std::intptr_t value) { return reinterpret_cast<HTREEITEM>(value); }
inline std::intptr_t TreeHandleValue(HTREEITEM handle) { return reinterpret_cast<std::intptr_t>(handle); }

// These four markers run from -65536 to -65533, apart from the model's root handle -1 and its item
// handles, which count up from 1.
inline const HTREEITEM TVI_ROOT = MakeTreeHandle(-0x10000);
inline const HTREEITEM TVI_FIRST = MakeTreeHandle(-0x0FFFF);
inline const HTREEITEM TVI_LAST = MakeTreeHandle(-0x0FFFE);
inline const HTREEITEM TVI_SORT = MakeTreeHandle(-0x0FFFD);

// Single bits, to be combined in TV_ITEM::mask.
inline constexpr UINT TVIF_TEXT = 0x0001;
inline constexpr UINT TVIF_IMAGE = 0x0002;
inline constexpr UINT TVIF_PARAM = 0x0004;
inline constexpr UINT TVIF_STATE = 0x0008;
inline constexpr UINT TVIF_HANDLE = 0x0010;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
inline constexpr UINT TVIF_CHILDREN = 0x0040;

inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_BOLD = 0x0010;
inline constexpr UINT TVIS_EXPANDED = 0x0020;

// Plain values, not bits: each call takes one.
inline constexpr UINT TVGN_ROOT = 0x0000;
inline constexpr UINT TVGN_NEXT = 0x0001;
inline constexpr UINT TVGN_PREVIOUS = 0x0002;
inline constexpr UINT TVGN_PARENT = 0x0003;
inline constexpr UINT TVGN_CHILD = 0x0004;

// TreeListModel::Expand checks codes as a range from collapse to toggle, so these must stay
// consecutive.
inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT TVE_EXPAND = 0x0002;
inline constexpr UINT TVE_TOGGLE = 0x0003;

// Unsigned subtraction wraps round by definition; the negative numbers noted beside the codes are
// the same bits read as signed.
inline constexpr UINT TVN_FIRST = 0U - 400U;
inline constexpr UINT TVN_SELCHANGED = TVN_FIRST - 2; // -402
inline constexpr UINT NM_FIRST = 0U;
inline constexpr UINT NM_DBLCLK = NM_FIRST - 3; // -3

struct TV_ITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};
using TVITEM = TV_ITEM;
using LPTV_ITEM = TV_ITEM*;

struct TV_INSERTSTRUCT {
    HTREEITEM hParent = nullptr;
    HTREEITEM hInsertAfter = nullptr;
    TV_ITEM item;
};
using TVINSERTSTRUCT = TV_INSERTSTRUCT;
using LPTV_INSERTSTRUCT = TV_INSERTSTRUCT*;

struct NM_TREEVIEW {
    NMHDR hdr;
    UINT action = 0;
    TV_ITEM itemOld;
    TV_ITEM itemNew;
    POINT ptDrag{};
};
using NMTREEVIEW = NM_TREEVIEW;
using LPNM_TREEVIEW = NM_TREEVIEW*;
