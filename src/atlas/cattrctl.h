#pragma once
// CAtlasTreeControl: the place list of the atlas's map search, a virtual
// list over the place data (CAtlasLocationData), which the map search owns.
// A double click posts WM_COMMAND (2, control id) to the map search.

#include "toolkit/VTVLSTW.h"

class CAtlasTreeControl : public CVTVListWnd {
public:
    explicit CAtlasTreeControl(CVListDataSource* places) : CVTVListWnd(places) {}
};
