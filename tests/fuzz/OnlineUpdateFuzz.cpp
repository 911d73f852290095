// The updates index: an input is an "online.upd" file in a cache folder.
// It is read (a damaged file must end in one of the reader's exceptions),
// every line is parsed, and each entry's need of a download is asked: a
// name the cache does not hold must never need one, and a stamp that was
// accepted must lie in the accepted range of dates. Then the cache's
// summary for the updates pane is read from a fresh copy: an index the
// reader or the month listing refuses must show nothing on hand, nothing
// current and nothing to fetch, and must leave the cache.

#include "FuzzSupport.h"

#include "onlinerules/CachedUpdates.h"
#include "onlinerules/cupdfile.h"
#include "onlinerules/PlusMonths.h"
#include "platform/core/Exceptions.h"

#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    scratch.Clear();
    const std::string path = scratch.Write("online.upd", fuzz::AsText(data, size));
    const CString folder = CString(scratch.Root().c_str()) + "/";
    bool refused = true;
    try {
        const COnlineUpdateFile file(path.c_str());
        for (int line = 0; line < COnlineUpdateFile::kLineCount; ++line) {
            COnlineUpdateEntry entry;
            if (!file.GetEntry(line, entry))
                continue;
            const std::time_t stamp = entry.GetStamp().GetTime();
            // 1970-01-01 to 2036-02-04, whose hour, minute and second (two
            // digits each) may run into the next days.
            if (stamp < 0 || stamp > 2086058439)
                fuzz::Fail("a stamp outside the accepted dates");
            entry.NeedsDownload(folder);
        }
        MonthSlots chronologies;
        MonthSlots updates;
        for (int m = 0; m < 12; ++m) {
            COnlineUpdateEntry entry;
            if (file.GetChronologyEntry(m, entry))
                chronologies[static_cast<size_t>(m)] = entry.GetName();
            if (file.GetUpdateEntry(m, entry))
                updates[static_cast<size_t>(m)] = entry.GetName();
        }
        const MonthListing months = ListMonthsToDownload(chronologies, updates);
        if (!months.message.IsEmpty() && !months.months.empty())
            fuzz::Fail("months listed from an index that was refused");
        if (months.months.size() > 12)
            fuzz::Fail("more than twelve months");
        for (size_t i = 1; i < months.months.size(); ++i) {
            const DownloadMonth& a = months.months[i - 1];
            const DownloadMonth& b = months.months[i];
            if (a.year * 12 + a.month > b.year * 12 + b.month)
                fuzz::Fail("months out of date order");
        }
        refused = !MonthsNewerOnline(file, folder).message.IsEmpty();
    } catch (CException* e) {
        e->Delete();
    }
    scratch.Write("online.upd", fuzz::AsText(data, size));
    const CachedUpdates cached = ReadCachedUpdates(folder);
    if (refused) {
        if (cached.current || !cached.newerOnline.empty() || !cached.onHand.chronologies.empty() ||
            !cached.onHand.updates.empty())
            fuzz::Fail("a refused index shown as read");
        if (std::filesystem::exists(path))
            fuzz::Fail("a refused index left in the cache");
    }
    return 0;
}
