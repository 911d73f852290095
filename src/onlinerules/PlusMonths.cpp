/*
 * Turns the index's per-slot file locations into a date-ordered list of months, and a chosen month
 * back into the files to fetch. MonthsNewerOnline collects the locations that need a download and
 * hands them to ListMonthsToDownload, which groups them by month key, checks each key and sorts
 * the result. An item's two slots can travel as one packed word, which FilesOfMonth unpacks and
 * FindMonthFileEntry follows back to the index line. One unusable key gives up the whole listing
 * and leaves just a message.
 */
#include "onlinerules/PlusMonths.h"

#include "content/CachePath.h"
#include "onlinerules/MonthNames.h"
#include "onlinerules/cupdfile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace {

constexpr int kMaxMonths = 12;
constexpr DWORD kNoSlot = 0xFFFF;

// The seven characters before the last four of the location.
CString MonthKey(const CString& location)
{
    // Below 11 characters there is no room for a seven-character key plus four more, so whatever
    // precedes the last four becomes the key, or nothing does. "feb97.upd" gives "feb97", which is
    // refused later because "97" is no four-digit year.
    if (location.GetLength() < 11)
        return location.GetLength() > 4 ? location.Left(location.GetLength() - 4) : CString();
    return location.Mid(location.GetLength() - 11, 7);
}

bool IsYear(const CString& text)
{
    if (text.GetLength() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

CString Message(const char* format, const CString& key)
{
    CString text;
    text.Format(format, key.GetString());
    return text;
}

struct Slots {
    int chronology = -1;
    int update = -1;
};

} // namespace

DWORD DownloadMonth::PackedSlots() const
{
    // A missing slot becomes 0xFFFF in its own half, so slot 0 stays distinct from no slot.
    // Chronology slot 2 without an update packs to 0xFFFF0002.
    const DWORD low = chronologySlot < 0 ? kNoSlot : static_cast<DWORD>(chronologySlot);
    const DWORD high = updateSlot < 0 ? kNoSlot : static_cast<DWORD>(updateSlot);
    return low | (high << 16);
}

int DownloadMonth::ChronologySlotOf(DWORD packed)
{
    const DWORD slot = packed & 0xFFFF;
    return slot == kNoSlot ? -1 : static_cast<int>(slot);
}

int DownloadMonth::UpdateSlotOf(DWORD packed)
{
    const DWORD slot = packed >> 16;
    return slot == kNoSlot ? -1 : static_cast<int>(slot);
}

MonthListing ListMonthsToDownload(const MonthSlots& chronologies, const MonthSlots& updates)
{
    std::map<std::string, Slots> byKey;
    std::map<std::string, CacheFileKind> kinds;
    std::vector<std::string> order;
    MonthListing listing;
    const auto record = [&](const CString& location, int slot, bool chronology) {
        const CString key = MonthKey(location);
        const std::string text(key.GetString());
        // An existing key keeps its entry, so the chronology and the update of one month fill the
        // two halves of the same Slots, and order lists the key once.
        auto [where, added] = byKey.try_emplace(text);
        if (added)
            order.push_back(text);
        (chronology ? where->second.chronology : where->second.update) = slot;
        // The file's own name must be one the cache holds, as its kind.
        const CacheFileKind kind = chronology ? CacheFileKind::Chronology : CacheFileKind::MiniArticles;
        // A bad name is only noted here; the loop over order reports it, after the month and year
        // checks of the same key. One bad file is enough to condemn the key, even if its partner
        // is fine.
        if (!IsCacheFileName(CacheNameOf(location), kind))
            kinds[text] = kind;
    };
    // Chronologies are recorded before updates, which fixes the order in which keys are checked
    // and so which bad key the message names.
    for (int m = 0; m < kMaxMonths; ++m) {
        if (chronologies[static_cast<size_t>(m)])
            record(*chronologies[static_cast<size_t>(m)], m, true);
    }
    for (int m = 0; m < kMaxMonths; ++m) {
        if (updates[static_cast<size_t>(m)])
            record(*updates[static_cast<size_t>(m)], m, false);
    }
    std::vector<DownloadMonth> months;
    for (const std::string& text : order) {
        const CString key(text.c_str());
        const int month = MonthOfAbbreviation(key);
        if (month == 0)
            return {{}, Message("Online Update file format error: unable to determine month from %s", key)};
        const CString year = key.Mid(3);
        // Besides refusing odd keys, this guarantees that std::stoi below gets exactly four digits
        // and cannot throw.
        if (!IsYear(year))
            return {{}, Message("Online Update file format error: unable to determine year from %s", key)};
        if (kinds.count(text) != 0)
            return {{}, Message("Online Update file format error: unable to determine month from %s", key)};
        DownloadMonth item;
        item.year = std::stoi(year.GetString());
        item.month = month;
        item.chronologySlot = byKey[text].chronology;
        item.updateSlot = byKey[text].update;
        months.push_back(item);
    }
    std::stable_sort(months.begin(), months.end(), [](const DownloadMonth& a, const DownloadMonth& b) {
        return a.year != b.year ? a.year < b.year : a.month < b.month;
    });
    // The 24 slots could name up to 24 different months. After the ascending sort, the cut keeps
    // the twelve earliest.
    if (months.size() > kMaxMonths)
        months.resize(kMaxMonths);
    listing.months = std::move(months);
    return listing;
}

MonthListing MonthsNewerOnline(const COnlineUpdateFile& index, const CString& cache)
{
    MonthSlots chronologies;
    MonthSlots updates;
    for (int m = 0; m < 12; ++m) {
        // One entry serves both lookups, because Parse clears the old name and stamp before it
        // reads a line. NeedsDownload is asked only when the line parsed.
        COnlineUpdateEntry entry;
        if (index.GetChronologyEntry(m, entry) && entry.NeedsDownload(cache))
            chronologies[static_cast<size_t>(m)] = entry.GetName();
        if (index.GetUpdateEntry(m, entry) && entry.NeedsDownload(cache))
            updates[static_cast<size_t>(m)] = entry.GetName();
    }
    return ListMonthsToDownload(chronologies, updates);
}

CString MonthFile::Name() const
{
    return month + (chronology ? " Chronology" : " Update");
}

CString MonthFile::ProgressText() const
{
    CString text;
    text.Format("Downloading %s file.  Please wait...", Name().GetString());
    return text;
}

CacheFileKind MonthFile::Kind() const
{
    return chronology ? CacheFileKind::Chronology : CacheFileKind::MiniArticles;
}

std::vector<MonthFile> FilesOfMonth(const CString& month, DWORD packedSlots)
{
    std::vector<MonthFile> files;
    // The word 0xFFFF0002 yields a single chronology file with slot 2; 0xFFFFFFFF yields an empty
    // vector.
    if (const int c = DownloadMonth::ChronologySlotOf(packedSlots); c >= 0)
        files.push_back({true, c, month});
    if (const int u = DownloadMonth::UpdateSlotOf(packedSlots); u >= 0)
        files.push_back({false, u, month});
    return files;
}

bool FindMonthFileEntry(const COnlineUpdateFile& index, const MonthFile& file, COnlineUpdateEntry& entry)
{
    // The slot must be 0 to 11. GetEntry bounds only the line number, and the update lines run
    // straight on into the chronology lines.
    return file.chronology ? index.GetChronologyEntry(file.slot, entry) : index.GetUpdateEntry(file.slot, entry);
}
