#pragma once
// AppendListItem: a top-level item added at the end of a tree list, with
// its text (copied) and its item data; the new item's handle, or null when
// the list refused it.

#include "platform/core/Types.h"
#include "toolkit/TreeViewDefs.h"

class CVTListWindow;

HTREEITEM AppendListItem(CVTListWindow& list, const char* text, DWORD data);
