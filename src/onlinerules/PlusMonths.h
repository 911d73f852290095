#pragma once
// The months the Plus window offers for download: from the updates index's
// twelve chronology and twelve update slots whose files are newer online,
// one item per month, named by the month key of the file ("feb1997": the
// three letters and four digits before the file name's extension). Both
// files of one month share an item. The items come in date order, at most
// twelve, each with its chronology and update slot packed into one word
// (low and high 16 bits, 0xFFFF for a file that needs no download).

#include "content/CachePath.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <array>
#include <optional>
#include <vector>

struct DownloadMonth {
    int year = 0;
    int month = 0;           // 1 to 12
    int chronologySlot = -1; // -1: no download
    int updateSlot = -1;

    DWORD PackedSlots() const;
    static int ChronologySlotOf(DWORD packed);
    static int UpdateSlotOf(DWORD packed);
};

struct MonthListing {
    std::vector<DownloadMonth> months;
    // The format error that abandons the listing (empty when none).
    CString message;
};

// The location of each slot's file when that file must be downloaded.
using MonthSlots = std::array<std::optional<CString>, 12>;

// A key whose letters name no month or whose year is not four digits, or a
// file name that is not the cache's name of a monthly file, abandons the
// whole listing with its message and no months.
MonthListing ListMonthsToDownload(const MonthSlots& chronologies, const MonthSlots& updates);

class COnlineUpdateEntry;
class COnlineUpdateFile;

// The months the updates index offers, with the files whose copies in the
// cache folder are missing or older.
MonthListing MonthsNewerOnline(const COnlineUpdateFile& index, const CString& cache);

// One file of a listed month to fetch: the month's chronology or its
// update, by its slot in the index, shown to the user as "<month>
// Chronology" or "<month> Update" with the month as the list gives it.
struct MonthFile {
    bool chronology = false;
    int slot = -1;
    CString month;

    CString Name() const;
    // "Downloading <name> file.  Please wait..."
    CString ProgressText() const;
    CacheFileKind Kind() const;
};

// The files of a month list item, the chronology first.
std::vector<MonthFile> FilesOfMonth(const CString& month, DWORD packedSlots);
// The index entry of the file; false when the index has none.
bool FindMonthFileEntry(const COnlineUpdateFile& index, const MonthFile& file, COnlineUpdateEntry& entry);
