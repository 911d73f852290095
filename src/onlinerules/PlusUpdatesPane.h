#pragma once
// The Plus window's updates pane: the reminder to fetch the updates index
// with its "Update" button, the months newer online with "Download All",
// and what a download of months brought. The pane is one of three states
// (nothing, the reminder with "Update", the months with "Download All":
// their list, or after a download that left some the report in its place);
// each step below says which of the pane's controls show and what the
// updates text holds, and the window shows and hides its controls and
// streams the text as the pane answers.
// Steps leave alone what they do not name: a reminder that is not needed
// hides the text and "Update" but leaves the month list as it was.

#include "onlinerules/PlusMonths.h"
#include "platform/core/CString.h"

#include <ctime>
#include <optional>
#include <vector>

// The reminder's lines: none when the index was fetched on this calendar
// day (or a later one); `indexesCurrent` tells whether the cache holds both
// indexes whole ("online.upd", and "flag.upd" as new as it names it),
// `lastUpdate` the verified time of the last download of "online.upd".
std::vector<CString> UpdatePromptLines(bool indexesCurrent, std::optional<std::time_t> lastUpdate, std::time_t now);

// What the updates text says when no reminder is due and no month is newer
// online: that the update information is current, and the months whose
// chronology and updated articles are on hand.
std::vector<CString> UpToDateLines(const std::vector<CString>& chronologies, const std::vector<CString>& updates);

// What a download of months brought: the months whose chronology and whose
// updated articles arrived (first to last, in the list's date order), the
// files that did not arrive, by their display names, and whether the user
// cancelled the download. Its lines stay few whatever the number of files:
// one file that did not arrive is named, more are counted.
struct PlusDownloadReport {
    int monthsAsked = 0;
    std::vector<CString> chronologies;
    std::vector<CString> updates;
    std::vector<CString> missed;
    bool cancelled = false;

    // A file of a month was fetched and read (`arrived`), or it was not.
    void Count(const MonthFile& file, bool arrived);
    // The lines the updates text shows afterwards; none when no month was asked for.
    std::vector<CString> Lines() const;
};

class PlusUpdatesPane {
public:
    enum State { kNothingShown = 0, kPromptShown = 1, kMonthsShown = 2 };
    // Which month download was pressed; the pressed button goes.
    enum DownloadButton { kDownloadAll, kDownloadSelected };
    struct Shown {
        bool text = false;
        bool updateButton = false;
        bool monthList = false;
        bool downloadButton = false;
        bool downloadAllButton = false;
        bool operator==(const Shown&) const = default;
    };

    // The reminder with its lines, or (no lines) no reminder.
    void ShowPrompt(const std::vector<CString>& lines);
    // Nothing to fetch: the text says so, without a button or month list.
    void ShowCurrent(const std::vector<CString>& lines);
    // "Update" pressed: the reminder goes before the index is fetched.
    void StartUpdate();
    // A new index listed months to download (none leaves the pane as it is).
    void ShowMonths(bool anyMonth);
    // A download began: the months, the button pressed and any report of
    // the last download go.
    void StartDownload(DownloadButton pressed);
    // After the downloads: the lines of the report, when there are any,
    // and what can be done next. While months are still newer online
    // (`monthsLeft`), "Download All" is offered again below the report;
    // when files did not arrive and no month is left to list (the updates
    // index itself is gone), "Update" is.
    void ShowReport(const PlusDownloadReport& report, bool monthsLeft);

    State GetState() const { return m_state; }
    const Shown& GetShown() const { return m_shown; }
    // The updates text's lines; empty for an empty text.
    const std::vector<CString>& GetText() const { return m_text; }

private:
    State m_state = kNothingShown;
    Shown m_shown;
    std::vector<CString> m_text;
};
