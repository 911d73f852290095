#pragma once
// CZozuZavadavTreeControl: the browser's find list (id 14003), a virtual
// list over the browser's item source; it draws, scrolls and reports double
// clicks as CVTVListWnd does.

#include "toolkit/VTVLSTW.h"

class CZozuZavadavTreeControl : public CVTVListWnd {
public:
    using CVTVListWnd::CVTVListWnd;
};
