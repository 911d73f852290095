/*
 * Keeps track of which list page shows as its buttons are pressed, and maps a record's category to
 * its page number.
 */
#include "onlinerules/PlusPages.h"

#include <array>

bool PlusPages::PressCategory(int page)
{
    // An unknown page changes nothing and leaves the popup alone.
    if (page < 1 || page > kPageCount)
        return false;
    if (m_shown == page) {
        m_shown = 0;
        return false;
    }
    m_shown = page;
    return true;
}

bool PlusPages::PressPartner(bool popupOpen)
{
    if (popupOpen)
        return false;
    m_shown = 0;
    return true;
}

int PlusPageOfCategory(const CString& category)
{
    static constexpr std::array<const char*, PlusPages::kPageCount> kCategories = {"oc", "ol", "ws"};
    for (size_t n = 0; n < kCategories.size(); ++n) {
        // Pages count from 1 because 0 means none: "ws" at index 2 gives page 3.
        if (category.CompareNoCase(kCategories[n]) == 0)
            return static_cast<int>(n + 1);
    }
    return 0;
}
