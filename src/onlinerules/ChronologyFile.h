#pragma once
// The reader of a month's chronology file ("mmmYYYY.wuc" in the download
// folder): line 1 is the web address of the month's picture (a GIF file of
// the cache, named by the text after its last '/'), then event lines "day|
// text|..." up to a line beginning "CHECKSUM". The Plus window keeps, per
// day of the month, the file offsets of that day's event lines and reads
// the lines again when a day is chosen.
//
// The readers only report; the window shows the messages. A file that ends
// before its "CHECKSUM" line gives its message and an empty index, so no
// half-read month is ever shown. Lines without a '|' are skipped and named
// once per reading. Every picture name goes through the cache-name check,
// so an empty name or one outside the cache is refused.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <array>
#include <vector>

class CLineReadFile;

// The offsets of each day's event lines, in file order; entry 0 stays empty.
using ChronologyDayIndex = std::array<std::vector<LONG>, 32>;

struct ChronologyReading {
    bool complete = false;    // read to its "CHECKSUM" line
    CString message;          // why it was refused (empty when complete)
    CString skippedLines;     // the message for lines without a '|', when any
    ChronologyDayIndex days;  // empty unless complete
};

// True when no day of the index has an event line (a month not read yet).
bool HasNoEvents(const ChronologyDayIndex& days);

// Reads the index from the start of the open file; `path` names it in the
// messages.
ChronologyReading ReadChronologyIndex(CLineReadFile& file, const CString& path);

struct ChronologyPicture {
    CString address; // line 1 as it stands
    CString path;    // the picture in the cache folder; empty when refused
    CString message; // why it was refused
};

// Reads line 1 from the start of the open file and names the picture's
// file in `cacheFolder`.
ChronologyPicture ReadChronologyPicture(CLineReadFile& file, const CString& path, const CString& cacheFolder);

// The events of one day as mini-article markup: "<p>text</p>" for each of
// the day's lines, in order (NUL bytes dropped). Offsets that no longer lead to an event line of
// that day are passed over.
CString ReadChronologyDay(CLineReadFile& file, const std::vector<LONG>& offsets);

// "mmmYYYY.wuc" for a month (1 to 12) and year.
CString ChronologyFileName(int year, int month);
