/*
 * Composes the texts of the updates pane and moves the pane between its states. The line builders
 * produce plain lists of text, and an empty list is itself a signal: ShowPrompt takes it as no
 * reminder and ShowReport as nothing to change. PlusDownloadReport gathers the outcome file by
 * file through Count, and ShowReport then turns it into text and picks the button for the next
 * step.
 */
#include "onlinerules/PlusUpdatesPane.h"

#include "onlinerules/UpdateStamp.h"

namespace {

constexpr const char* kAskToDownload = "Do you wish to download?";
constexpr const char* kAskToRetry = "Do you wish to try again?";

CString Span(const std::vector<CString>& months)
{
    // The list must not be empty, since front() and back() need an element; the callers test that
    // first. Only the ends are shown, so feb1997, mar1997 and may1997 read "feb1997 to may1997" in
    // spite of the gap.
    return months.size() == 1 ? months.front() : months.front() + " to " + months.back();
}

} // namespace

std::vector<CString> UpdatePromptLines(bool indexesCurrent, std::optional<std::time_t> lastUpdate, std::time_t now)
{
    if (!indexesCurrent || !lastUpdate)
        return {"Update information is not current.", kAskToDownload};
    const long days = CalendarDaysBetween(*lastUpdate, now);
    // Zero means the same calendar day, and a negative count means that the last update lies after
    // now. Neither calls for a reminder.
    if (days <= 0)
        return {};
    CString text;
    text.Format(days == 1 ? "You have not updated in %ld day." : "You have not updated in %ld days.", days);
    return {text, kAskToDownload};
}

std::vector<CString> UpToDateLines(const std::vector<CString>& chronologies, const std::vector<CString>& updates)
{
    std::vector<CString> lines{"Update information is current."};
    if (!chronologies.empty())
        lines.push_back("Chronology: " + Span(chronologies) + ".");
    if (!updates.empty())
        lines.push_back("Updated articles: " + Span(updates) + ".");
    return lines;
}

void PlusDownloadReport::Count(const MonthFile& file, bool arrived)
{
    // A missed file is kept by its display name, because the report may name it; an arrived one is
    // kept by month alone, for the spans. Spans use the first and last element, so files must be
    // counted in date order.
    if (!arrived)
        missed.push_back(file.Name());
    else
        (file.chronology ? chronologies : updates).push_back(file.month);
}

std::vector<CString> PlusDownloadReport::Lines() const
{
    std::vector<CString> lines;
    if (monthsAsked == 0)
        return lines;
    if (chronologies.empty() && updates.empty()) {
        lines.push_back("Nothing arrived from Veltrane Online.");
    } else {
        lines.push_back("Downloaded from Veltrane Online:");
        if (!chronologies.empty())
            lines.push_back("Chronology: " + Span(chronologies) + ".");
        if (!updates.empty())
            lines.push_back("Updated articles: " + Span(updates) + ".");
    }
    // Cancelling takes precedence: the files that did not arrive are then neither named nor
    // counted.
    if (cancelled) {
        lines.push_back("The download was cancelled.");
    } else if (missed.size() == 1) {
        lines.push_back("Did not arrive: " + missed.front() + ".");
    } else if (!missed.empty()) {
        CString line;
        line.Format("%d files did not arrive.", static_cast<int>(missed.size()));
        lines.push_back(line);
    }
    return lines;
}

void PlusUpdatesPane::ShowPrompt(const std::vector<CString>& lines)
{
    m_text = lines;
    if (lines.empty()) {
        m_state = kNothingShown;
        m_shown.text = false;
        m_shown.updateButton = false;
        return;
    }
    m_state = kPromptShown;
    m_shown.text = true;
    m_shown.updateButton = true;
    m_shown.monthList = false;
    m_shown.downloadAllButton = false;
}

void PlusUpdatesPane::ShowCurrent(const std::vector<CString>& lines)
{
    m_state = kNothingShown;
    m_text = lines;
    // Unlike ShowPrompt with no lines, this resets every control, so a month list left from before
    // disappears too.
    m_shown = Shown{};
    m_shown.text = !lines.empty();
}

void PlusUpdatesPane::StartUpdate()
{
    m_state = kNothingShown;
    m_text.clear();
    m_shown.text = false;
    m_shown.updateButton = false;
}

void PlusUpdatesPane::ShowMonths(bool anyMonth)
{
    // Returning early keeps the text and buttons of the previous step on show.
    if (!anyMonth)
        return;
    m_state = kMonthsShown;
    m_shown.text = false;
    m_shown.updateButton = false;
    m_shown.monthList = true;
    m_shown.downloadAllButton = true;
}

void PlusUpdatesPane::StartDownload(DownloadButton pressed)
{
    // A report of the last transfer is taken away with the months.
    m_state = kNothingShown;
    m_text.clear();
    m_shown.text = false;
    m_shown.monthList = false;
    (pressed == kDownloadAll ? m_shown.downloadAllButton : m_shown.downloadButton) = false;
}

void PlusUpdatesPane::ShowReport(const PlusDownloadReport& report, bool monthsLeft)
{
    // The lines are built before anything changes, so a report without lines leaves the pane
    // untouched.
    std::vector<CString> lines = report.Lines();
    if (lines.empty())
        return;
    m_text = std::move(lines);
    // The reset also hides the month list, whose place the report takes.
    m_shown = Shown{};
    m_shown.text = true;
    if (monthsLeft) {
        m_state = kMonthsShown;
        m_shown.downloadAllButton = true;
    } else if (!report.missed.empty() || report.cancelled) {
        m_state = kPromptShown;
        m_shown.updateButton = true;
    } else {
        // Everything arrived and no month is left, so the question about trying again is skipped.
        m_state = kNothingShown;
        return;
    }
    m_text.push_back(kAskToRetry);
}
