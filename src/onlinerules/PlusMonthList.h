#pragma once
// The months the Plus window's list offers for download, as the window
// last filled it. The list box shows one caption per month in this order
// and is filled from here; a download names its months by their places in
// the list, and the files to fetch come from here, never from the control.

#include "onlinerules/PlusMonths.h"
#include "platform/core/CString.h"

#include <vector>

class PlusMonthList {
public:
    void Set(std::vector<DownloadMonth> months) { m_months = std::move(months); }

    // What the list shows for each month ("March 1997"), first to last.
    std::vector<CString> Captions() const;
    // Every place in the list, first to last: what "Download All" fetches.
    std::vector<int> AllItems() const;
    // The files of the months at the places given, in that order, each
    // month's chronology before its update; a place outside the list
    // fetches nothing.
    std::vector<MonthFile> FilesOf(const std::vector<int>& items) const;

private:
    std::vector<DownloadMonth> m_months;
};
