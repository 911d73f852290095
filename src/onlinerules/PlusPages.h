#pragma once
// The Plus window's three list pages (1 Aeonfold, 2 Online Library, 3 Web
// Sites) and the partner library popup: at most one page shows, and its
// category button is the one checked. Pressing the button of the page on
// show hides it; pressing another shows that page instead and closes the
// popup. The popup's button toggles the popup; opening it hides the pages.

#include "platform/core/CString.h"

class PlusPages {
public:
    static constexpr int kPageCount = 3;

    // The page on show, 0 for none.
    int Shown() const { return m_shown; }
    bool IsShown(int page) const { return page != 0 && page == m_shown; }
    // A category button pressed; true when the popup is to close.
    bool PressCategory(int page);
    // The page hid itself with its close box.
    void PageClosed() { m_shown = 0; }
    // The popup's button pressed: true when the popup is to open (the pages
    // hidden), false when the open popup is to close.
    bool PressPartner(bool popupOpen);

private:
    int m_shown = 1;
};

// The page that lists a "flag.upd" record of the category ("oc", "ol" and
// "ws" in any case); 0 for a category no page lists.
int PlusPageOfCategory(const CString& category);
