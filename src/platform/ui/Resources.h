#pragma once
// The program's resources: bitmaps, icons, cursors, menus, strings and raw
// data, each under its numeric id, compiled into the program from res/ and
// listed in res/resources.idx. Bitmaps come as packed 8-bit DIBs (header,
// colour table, pixel rows); raw data as its bytes.

#include "platform/core/CString.h"
#include "platform/ui/GdiTypes.h"

#include <cstddef>
#include <vector>

enum class ResourceKind { Bitmap, Icon, Cursor, Menu, RawData, String };

// Bytes of a resource, valid for the whole run; null when there is none.
struct ResourceData {
    const BYTE* data = nullptr;
    std::size_t size = 0;
};

ResourceData FindResourceData(UINT id, ResourceKind kind);
// Whether the program lists the resource, found without reading or decoding
// it (a listed one that cannot be read still gives no data).
BOOL IsResourceListed(UINT id, ResourceKind kind);
// The string of a string resource; empty when there is none.
CString LoadStringResource(UINT id);
// Shared handles that live for the whole run (null when there is none).
HICON LoadIconResource(UINT id);
HCURSOR LoadCursorResource(UINT id);

// A menu resource: items with their command ids and flags, popups with
// their items.
struct MenuTemplateItem {
    CString text;         // "&File", "&Print...\tCtrl+P"; empty for a separator
    UINT id = 0;          // command id; 0 for popups and separators
    bool separator = false;
    bool grayed = false;
    bool checked = false;
    std::vector<MenuTemplateItem> items; // a popup's items
    bool IsPopup() const { return !separator && id == 0; }
};
struct MenuTemplate {
    std::vector<MenuTemplateItem> items;
};
// FALSE when the menu does not exist or its description is damaged.
BOOL LoadMenuResource(UINT id, MenuTemplate& menu);

// The framework's resource calls over the same resources.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = void*;

inline LPCTSTR MAKEINTRESOURCE(UINT id) { return reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(id & 0xFFFF)); }
inline bool IS_INTRESOURCE(LPCTSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }
inline const LPCTSTR RT_CURSOR = MAKEINTRESOURCE(1);
inline const LPCTSTR RT_BITMAP = MAKEINTRESOURCE(2);
inline const LPCTSTR RT_ICON = MAKEINTRESOURCE(3);
inline const LPCTSTR RT_MENU = MAKEINTRESOURCE(4);
inline const LPCTSTR RT_STRING = MAKEINTRESOURCE(6);
inline const LPCTSTR RT_RCDATA = MAKEINTRESOURCE(10);
inline const LPCTSTR RT_GROUP_CURSOR = MAKEINTRESOURCE(12);
inline const LPCTSTR RT_GROUP_ICON = MAKEINTRESOURCE(14);

// The module whose resources these are (the program).
HINSTANCE AfxGetResourceHandle();
// Only numeric names and the types above are found.
HRSRC FindResource(HINSTANCE module, LPCTSTR name, LPCTSTR type);
HGLOBAL LoadResource(HINSTANCE module, HRSRC resource);
// Read-only memory: a caller that changes it must copy it first.
LPVOID LockResource(HGLOBAL loaded);
DWORD SizeofResource(HINSTANCE module, HRSRC resource);
BOOL FreeResource(HGLOBAL loaded);
