/*
 * Turns the stored months into captions, list places and files, with the index in m_months serving
 * as the place in the list.
 */
#include "onlinerules/PlusMonthList.h"

#include "onlinerules/MonthNames.h"

std::vector<CString> PlusMonthList::Captions() const
{
    std::vector<CString> captions;
    for (const DownloadMonth& month : m_months)
        captions.push_back(MonthCaption(month.year, month.month));
    return captions;
}

std::vector<int> PlusMonthList::AllItems() const
{
    std::vector<int> items;
    for (int i = 0; i < static_cast<int>(m_months.size()); ++i)
        items.push_back(i);
    return items;
}

std::vector<MonthFile> PlusMonthList::FilesOf(const std::vector<int>& items) const
{
    std::vector<MonthFile> files;
    for (const int item : items) {
        // Tested as a signed number before the cast, so a negative place is skipped and does not
        // wrap to a large index.
        if (item < 0 || item >= static_cast<int>(m_months.size()))
            continue;
        const DownloadMonth& month = m_months[static_cast<std::size_t>(item)];
        for (MonthFile& file : FilesOfMonth(MonthCaption(month.year, month.month), month.PackedSlots()))
            files.push_back(std::move(file));
    }
    return files;
}
