// The Plus window's decisions without a window: the reminder's lines, what
// the updates pane shows after each step and what a download of months
// reports, the files of the months a download asks for, which list page
// shows, the calendar's months, the updated articles each listed once, and
// the places of the popup and connectors.

#include "onlinerules/CalendarMonth.h"
#include "onlinerules/ChronologyFile.h"
#include "onlinerules/PlusArticleList.h"
#include "onlinerules/PlusChronologyView.h"
#include "onlinerules/PlusLayout.h"
#include "onlinerules/PlusMonthList.h"
#include "onlinerules/PlusPages.h"
#include "onlinerules/PlusUpdatesPane.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

// The vector's range constructor turns each CString into a std::string, so a whole list of lines
// can be compared with literals in one expectation and printed readably when it differs.
std::vector<std::string> Strings(const std::vector<CString>& lines)
{
    return {lines.begin(), lines.end()};
}

// Noon of a local day some days before `now` (daylight saving whatever it is).
std::time_t DaysBefore(std::time_t now, int days)
{
    // Starting from the broken-down local time keeps the step a calendar one: the day number
    // moves, not a count of 86400-second blocks, which would drift by an hour over a clock change.
    std::tm parts{};
    localtime_r(&now, &parts);
    // The result may fall outside the month, and mktime brings it back in range: the 2nd less 3
    // gives day -1, which is the day before the last of the previous month. A negative `days`
    // gives a date in the future.
    parts.tm_mday -= days;
    parts.tm_hour = 12;
    parts.tm_min = 0;
    // With -1, mktime works out for itself whether daylight saving holds on the new day. The value
    // copied from today could be wrong there and would move noon by an hour.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

// The count in the text must not be whole 24-hour periods cut down: in a run at 09:00, noon three
// days before is only 69 hours ago, which would give 2, yet the line has to say 3 days.
TEST(PlusUpdatePromptTest, TheReminderSaysHowOldTheIndexIsOrThatItIsNotCurrent)
{
    // Read once and handed to both the dates and the function under test, so a run across midnight
    // cannot give the two different ideas of today.
    const std::time_t now = std::time(nullptr);
    const std::vector<std::string> notCurrent = {"Update information is not current.", "Do you wish to download?"};
    // A missing index outweighs a recent date, and an index without a date gets the same two
    // lines. One day has its own singular wording. An update made today, or dated two days ahead,
    // gives no lines, which is how the caller learns that no reminder is needed.
    const struct {
        bool indexPresent;
        std::optional<std::time_t> last;
        std::vector<std::string> lines;
    } cases[] = {
        {false, DaysBefore(now, 3), notCurrent},
        {true, std::nullopt, notCurrent},
        {true, DaysBefore(now, 3), {"You have not updated in 3 days.", "Do you wish to download?"}},
        {true, DaysBefore(now, 1), {"You have not updated in 1 day.", "Do you wish to download?"}},
        {true, now, {}},
        {true, DaysBefore(now, -2), {}},
    };
    // A case without a date is labelled -1 in the failure message, since an empty optional has no
    // value to print.
    for (const auto& c : cases)
        EXPECT_EQ(Strings(UpdatePromptLines(c.indexPresent, c.last, now)), c.lines)
            << c.indexPresent << " " << (c.last ? *c.last : -1);
}

// One pane goes through the whole sequence, so each step starts from what the one before left and
// the steps cannot be reordered freely. State and controls are checked separately because they can
// differ: after an empty reminder the state is kNothingShown while the month list is still
// visible.
TEST(PlusUpdatesPaneTest, EachStepShowsItsControlsAndLeavesTheOthersAlone)
{
    using Shown = PlusUpdatesPane::Shown;
    PlusUpdatesPane pane;
    EXPECT_EQ(pane.GetState(), PlusUpdatesPane::kNothingShown);
    EXPECT_EQ(pane.GetShown(), Shown{});

    // The pane shows exactly the lines it is given. They have the form UpdatePromptLines returns,
    // so an empty list means there is nothing to remind of.
    pane.ShowPrompt({"Update information is not current.", "Do you wish to download?"});
    EXPECT_EQ(pane.GetState(), PlusUpdatesPane::kPromptShown);
    EXPECT_EQ(pane.GetShown(), (Shown{.text = true, .updateButton = true}));
    EXPECT_EQ(pane.GetText().size(), 2u);

    // Starting the update must clear the lines as well as hide the controls, or the old reminder
    // would remain in GetText for whatever is shown next.
    pane.StartUpdate();
    EXPECT_EQ(pane.GetState(), PlusUpdatesPane::kNothingShown);
    EXPECT_EQ(pane.GetShown(), Shown{});
    EXPECT_TRUE(pane.GetText().empty());

    // An index with no month newer online leaves the pane as it is.
    pane.ShowMonths(false);
    EXPECT_EQ(pane.GetState(), PlusUpdatesPane::kNothingShown);
    EXPECT_EQ(pane.GetShown(), Shown{});

    // Only now does the list appear, together with the button for all months. The state becomes
    // kMonthsShown, so the same call acts or does nothing depending on its argument.
    pane.ShowMonths(true);
    EXPECT_EQ(pane.GetState(), PlusUpdatesPane::kMonthsShown);
    EXPECT_EQ(pane.GetShown(), (Shown{.monthList = true, .downloadAllButton = true}));

    // A reminder that is not needed leaves the month list shown ...
    pane.ShowPrompt({});
    EXPECT_EQ(pane.GetState(), PlusUpdatesPane::kNothingShown);
    EXPECT_EQ(pane.GetShown(), (Shown{.monthList = true, .downloadAllButton = true}));
    // ... and one that is needed takes its place.
    pane.ShowPrompt({"You have not updated in 2 days.", "Do you wish to download?"});
    EXPECT_EQ(pane.GetShown(), (Shown{.text = true, .updateButton = true}));

    // Takes the reminder and its button away again, so that the download steps below begin from
    // the month list alone.
    pane.StartUpdate();
    pane.ShowMonths(true);
    // Download (never shown) hides itself and leaves "Download All".
    pane.StartDownload(PlusUpdatesPane::kDownloadSelected);
    EXPECT_EQ(pane.GetShown(), (Shown{.downloadAllButton = true}));
    // The list has to be brought back first, because the download of selected months has hidden
    // it. Downloading all months then removes the last button too and leaves nothing shown.
    pane.ShowMonths(true);
    pane.StartDownload(PlusUpdatesPane::kDownloadAll);
    EXPECT_EQ(pane.GetState(), PlusUpdatesPane::kNothingShown);
    EXPECT_EQ(pane.GetShown(), Shown{});

    // No month asked for: nothing to report.
    pane.ShowReport(PlusDownloadReport{}, false);
    EXPECT_EQ(pane.GetShown(), Shown{});
    // One month asked for, one update arrived and nothing missed: the report is text only. With no
    // months left and no file to fetch again, neither button comes back.
    PlusDownloadReport report;
    report.monthsAsked = 1;
    report.updates = {"March 1997"};
    pane.ShowReport(report, false);
    EXPECT_EQ(pane.GetState(), PlusUpdatesPane::kNothingShown);
    EXPECT_EQ(pane.GetShown(), (Shown{.text = true}));
    EXPECT_EQ(Strings(pane.GetText()),
              (std::vector<std::string>{"Downloaded from Veltrane Online:", "Updated articles: March 1997."}));

    // Nothing left to fetch: the text says so in place of the months or the
    // reminder, with no button.
    pane.ShowMonths(true);
    // The chronology line is made of the first and last month given, and a single update is named
    // without a range. Both lists here are in calendar order.
    pane.ShowCurrent(UpToDateLines({"January 1997", "March 1997"}, {"March 1997"}));
    EXPECT_EQ(pane.GetState(), PlusUpdatesPane::kNothingShown);
    EXPECT_EQ(pane.GetShown(), (Shown{.text = true}));
    EXPECT_EQ(Strings(pane.GetText()),
              (std::vector<std::string>{"Update information is current.", "Chronology: January 1997 to March 1997.",
                                        "Updated articles: March 1997."}));
    pane.ShowPrompt({"Update information is not current.", "Do you wish to download?"});
    // With both lists empty only the opening sentence remains; the two detail lines are left out
    // and not printed with nothing after the colon.
    pane.ShowCurrent(UpToDateLines({}, {}));
    EXPECT_EQ(pane.GetShown(), (Shown{.text = true}));
    EXPECT_EQ(Strings(pane.GetText()), std::vector<std::string>{"Update information is current."});
}

// After a download that left files behind, the report stays in the pane
// with the button that fetches them: "Download All" while months are still
// newer online, else "Update" (the index itself is gone); a report of a
// complete download offers nothing.
TEST(PlusUpdatesPaneTest, AReportOffersWhatCanBeDoneNext)
{
    using Shown = PlusUpdatesPane::Shown;
    // Twelve months with two files each make the 24 missing ones. All carry the same name because
    // the expected text shows only their number.
    PlusDownloadReport missed;
    missed.monthsAsked = 12;
    missed.missed.assign(24, "January 2026 Chronology");
    // A copy with just the flag changed, so the pair proves that a cancelled download says so in
    // place of the number of missing files, while offering the same button.
    PlusDownloadReport cancelled = missed;
    cancelled.cancelled = true;
    PlusDownloadReport complete;
    complete.monthsAsked = 1;
    complete.chronologies = {"March 1997"};
    const struct {
        PlusDownloadReport report;
        bool monthsLeft;
        PlusUpdatesPane::State state;
        Shown shown;
        std::vector<std::string> text;
    } cases[] = {
        {missed,
         true,
         PlusUpdatesPane::kMonthsShown,
         {.text = true, .downloadAllButton = true},
         {"Nothing arrived from Veltrane Online.", "24 files did not arrive.", "Do you wish to try again?"}},
        {cancelled,
         true,
         PlusUpdatesPane::kMonthsShown,
         {.text = true, .downloadAllButton = true},
         {"Nothing arrived from Veltrane Online.", "The download was cancelled.", "Do you wish to try again?"}},
        {missed,
         false,
         PlusUpdatesPane::kPromptShown,
         {.text = true, .updateButton = true},
         {"Nothing arrived from Veltrane Online.", "24 files did not arrive.", "Do you wish to try again?"}},
        {complete,
         false,
         PlusUpdatesPane::kNothingShown,
         {.text = true},
         {"Downloaded from Veltrane Online:", "Chronology: March 1997."}},
    };
    // Each case gets a fresh pane taken through the month list and the start of a download,
    // because a report follows a transfer. What is visible afterwards then comes from the report
    // alone.
    for (const auto& c : cases) {
        // The second line of text labels the case in failures, so every case needs at least two
        // lines.
        SCOPED_TRACE(c.text[1]);
        PlusUpdatesPane pane;
        pane.ShowMonths(true);
        pane.StartDownload(PlusUpdatesPane::kDownloadAll);
        pane.ShowReport(c.report, c.monthsLeft);
        EXPECT_EQ(pane.GetState(), c.state);
        EXPECT_EQ(pane.GetShown(), c.shown);
        EXPECT_EQ(Strings(pane.GetText()), c.text);
        // The button the report offers takes the report away while the next
        // transfer runs: the old outcome is not shown as the new one's.
        if (c.shown.downloadAllButton)
            pane.StartDownload(PlusUpdatesPane::kDownloadAll);
        else if (c.shown.updateButton)
            pane.StartUpdate();
        else
            continue;
        EXPECT_EQ(pane.GetShown(), Shown{});
        EXPECT_TRUE(pane.GetText().empty());
    }
}

// The braces fill the report in the order months asked, chronologies, updates, missed files,
// cancelled. If nothing was asked for there are no lines. Several arrived months shrink to first
// and last, so March, April and May read "March 1997 to May 1997", and a single month stands
// alone. Cancelling replaces the line about missing files, whether or not anything arrived.
TEST(PlusDownloadReportTest, TheReportNamesTheMonthsThatArrivedAndCountsTheFilesThatDidNot)
{
    // Twenty-four equal names are enough, since the lines expected for them give the number and
    // never a name.
    const std::vector<CString> twentyFour(24, "May 1997 Update");
    const struct {
        PlusDownloadReport report;
        std::vector<std::string> lines;
    } cases[] = {
        {{}, {}},
        {{2, {}, {}, {"March 1997 Chronology", "March 1997 Update"}},
         {"Nothing arrived from Veltrane Online.", "2 files did not arrive."}},
        {{12, {}, {}, twentyFour}, {"Nothing arrived from Veltrane Online.", "24 files did not arrive."}},
        {{12, {}, {}, twentyFour, true}, {"Nothing arrived from Veltrane Online.", "The download was cancelled."}},
        {{2, {"March 1997", "April 1997"}, {"March 1997"}, {}},
         {"Downloaded from Veltrane Online:", "Chronology: March 1997 to April 1997.",
          "Updated articles: March 1997."}},
        {{3, {"March 1997", "April 1997", "May 1997"}, {}, {"April 1997 Update"}},
         {"Downloaded from Veltrane Online:", "Chronology: March 1997 to May 1997.",
          "Did not arrive: April 1997 Update."}},
        {{3, {"March 1997"}, {}, {"April 1997 Chronology", "May 1997 Chronology"}, true},
         {"Downloaded from Veltrane Online:", "Chronology: March 1997.", "The download was cancelled."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Strings(c.report.Lines()), c.lines) << c.report.monthsAsked << " " << c.report.missed.size();
}

// A month's item packs two slots in one DWORD: the low word is the chronology's, the high word the
// update's, and 0xFFFF in either means there is no such file. So 0xFFFF0003 has a chronology in
// slot 3 and no update, and 0xFFFFFFFF has no file at all.
TEST(PlusDownloadReportTest, AMonthItemFetchesItsChronologyFirstThenItsUpdate)
{
    const struct {
        DWORD slots;
        std::vector<std::string> names;
    } cases[] = {
        {0x00020002u, {"March 1997 Chronology", "March 1997 Update"}},
        {0xFFFF0003u, {"March 1997 Chronology"}},
        {0x0004FFFFu, {"March 1997 Update"}},
        {0xFFFFFFFFu, {}},
    };
    for (const auto& c : cases) {
        // Names are collected in the order returned, because the order is part of what is checked:
        // the chronology is to be fetched before the update.
        std::vector<std::string> names;
        for (const MonthFile& file : FilesOfMonth("March 1997", c.slots))
            names.push_back(file.Name().GetString());
        EXPECT_EQ(names, c.names) << std::hex << c.slots;
    }
    // Different slots in the two words, 3 low and 7 high, so a mix-up of the halves cannot pass
    // unnoticed as it would with 0x00020002.
    const std::vector<MonthFile> files = FilesOfMonth("April 1997", 0x00070003u);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].slot, 3);
    EXPECT_EQ(files[0].Kind(), CacheFileKind::Chronology);
    EXPECT_EQ(files[1].slot, 7);
    EXPECT_EQ(files[1].Kind(), CacheFileKind::MiniArticles);
    EXPECT_EQ(std::string(files[1].ProgressText()), "Downloading April 1997 Update file.  Please wait...");

    // The number of months asked is set by the caller, while Count files each outcome: an arrived
    // chronology adds its month to that list, and a file that failed adds its full name to the
    // missing ones.
    PlusDownloadReport report;
    report.monthsAsked = 1;
    report.Count(files[0], true);
    report.Count(files[1], false);
    EXPECT_EQ(Strings(report.Lines()), (std::vector<std::string>{"Downloaded from Veltrane Online:",
                                                                 "Chronology: April 1997.",
                                                                 "Did not arrive: April 1997 Update."}));
}

TEST(PlusMonthListTest, ADownloadFetchesTheFilesOfTheMonthsAtThePlacesAsked)
{
    // Each entry gives year, month, chronology slot and update slot, with -1 for a file that is
    // not there. The list's places, counted from 0, are what AllItems returns and FilesOf accepts.
    PlusMonthList list;
    // March with both files, April with its update only, May with its chronology only.
    list.Set({{1997, 3, 2, 2}, {1997, 4, -1, 3}, {1997, 5, 4, -1}});
    EXPECT_EQ(Strings(list.Captions()), (std::vector<std::string>{"March 1997", "April 1997", "May 1997"}));
    EXPECT_EQ(list.AllItems(), (std::vector<int>{0, 1, 2}));

    // Files come in the order the places are asked for, not in the order of the list: {2, 1}
    // starts with May. Places outside the list are skipped without disturbing the rest, so {-1, 3,
    // 1} still yields April's update.
    const struct {
        std::vector<int> items;
        std::vector<std::string> files;
    } cases[] = {
        {{}, {}},
        {{0}, {"March 1997 Chronology", "March 1997 Update"}},
        {{2, 1}, {"May 1997 Chronology", "April 1997 Update"}},
        {{0, 1, 2},
         {"March 1997 Chronology", "March 1997 Update", "April 1997 Update", "May 1997 Chronology"}},
        {{-1, 3, 1}, {"April 1997 Update"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> files;
        for (const MonthFile& file : list.FilesOf(c.items))
            files.push_back(file.Name().GetString());
        EXPECT_EQ(files, c.files) << ::testing::PrintToString(c.items);
    }
    // March has slot 2 for both files, so the slot alone would not tell them apart; the chronology
    // flag shows which of the two comes first.
    const std::vector<MonthFile> march = list.FilesOf({0});
    ASSERT_EQ(march.size(), 2u);
    EXPECT_EQ(march[0].slot, 2);
    EXPECT_TRUE(march[0].chronology);

    list.Set({});
    EXPECT_TRUE(list.AllItems().empty());
    EXPECT_TRUE(list.FilesOf({0}).empty()) << "a new listing replaces the months before it";
}

// Page 1 is on show from the start and 0 stands for none. PressCategory works as a switch:
// pressing the page on show hides it and returns false, pressing another shows it and returns
// true, which tells the caller to close the popup.
TEST(PlusPagesTest, OnePageShowsAtATimeAndThePopupHidesThem)
{
    PlusPages pages;
    EXPECT_EQ(pages.Shown(), 1);
    // The presses run on the same object, so each expectation depends on the row before: 3 pressed
    // twice shows and then hides page 3, and the last row leaves page 2 open for the check of
    // PageClosed.
    const struct {
        int pressed;
        int shown;
        bool closesPopup;
    } presses[] = {
        {1, 0, false}, // the page on show hides
        {1, 1, true},  {2, 2, true}, {3, 3, true}, {3, 0, false}, {2, 2, true},
    };
    for (const auto& p : presses) {
        EXPECT_EQ(pages.PressCategory(p.pressed), p.closesPopup) << p.pressed;
        EXPECT_EQ(pages.Shown(), p.shown) << p.pressed;
        // IsShown must agree with Shown for every page. When Shown is 0 no number from 1 to
        // kPageCount matches, so all pages must report hidden.
        for (int n = 1; n <= PlusPages::kPageCount; ++n)
            EXPECT_EQ(pages.IsShown(n), n == p.shown) << p.pressed << " " << n;
    }
    pages.PageClosed();
    EXPECT_EQ(pages.Shown(), 0);

    // A page is opened first so that there is something to hide. With the popup closed,
    // PressPartner answers true, the sign to open it, and hides the page.
    pages.PressCategory(3);
    EXPECT_TRUE(pages.PressPartner(false));
    EXPECT_EQ(pages.Shown(), 0);
    pages.PressCategory(2);
    // The open popup closes and the pages stay as they are.
    EXPECT_FALSE(pages.PressPartner(true));
    EXPECT_EQ(pages.Shown(), 2);
}

// The whole name must match, in any mix of case: "Ol" finds page 2, but "wsx" is not taken for
// "ws". Unknown and empty names give 0, the same number that means no page in PlusPages.
TEST(PlusPagesTest, EachCategoryHasItsPageInAnyCase)
{
    const struct {
        const char* category;
        int page;
    } cases[] = {{"oc", 1}, {"OC", 1}, {"Ol", 2}, {"ws", 3}, {"WS", 3}, {"wsx", 0}, {"", 0}, {"pc", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PlusPageOfCategory(c.category), c.page) << c.category;
}

TEST(CalendarMonthTest, TheButtonsStepAcrossTheYearAndFilesNameTheirMonth)
{
    // January and December are the steps where the year has to change along with the month; the
    // two March cases show that it stays put otherwise.
    EXPECT_EQ(MonthBefore({1997, 1}), (CalendarMonth{1996, 12}));
    EXPECT_EQ(MonthBefore({1997, 3}), (CalendarMonth{1997, 2}));
    EXPECT_EQ(MonthAfter({1997, 12}), (CalendarMonth{1998, 1}));
    EXPECT_EQ(MonthAfter({1997, 3}), (CalendarMonth{1997, 4}));
    // FirstOfMonth must give local midnight on day 1, and LocalMonthOf must lead back to the same
    // month. A conversion in universal time would fail in zones away from it, where the instant
    // can fall in the neighbouring month.
    for (const CalendarMonth month : {CalendarMonth{1997, 1}, CalendarMonth{1997, 10}, CalendarMonth{2026, 3}}) {
        const std::time_t first = FirstOfMonth(month);
        EXPECT_EQ(LocalMonthOf(first), month);
        std::tm parts{};
        localtime_r(&first, &parts);
        EXPECT_EQ(parts.tm_mday, 1);
        EXPECT_EQ(parts.tm_hour, 0);
    }

    // A name is accepted as three lower-case letters of a known month, a four-digit year and the
    // chronology extension. "Mar1997.wuc" is refused for its capital, so a caller with names in
    // mixed case gets no month.
    const struct {
        const char* name;
        std::optional<CalendarMonth> month;
    } files[] = {
        {"mar1997.wuc", CalendarMonth{1997, 3}},
        {"dec2001.wuc", CalendarMonth{2001, 12}},
        {"mar1997.wum", std::nullopt}, // not a chronology file
        {"xyz1997.wuc", std::nullopt},
        {"Mar1997.wuc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& f : files)
        EXPECT_EQ(MonthOfChronologyFile(f.name), f.month) << f.name;

    // The check knows nothing of the month: 31 passes whatever the month is, and only numbers
    // outside 1 to 31 are refused.
    for (const int day : {0, -1, 32})
        EXPECT_FALSE(IsCalendarDay(day)) << day;
    for (const int day : {1, 15, 31})
        EXPECT_TRUE(IsCalendarDay(day)) << day;
}

// The argument of ShowsPicture says whether there is a picture to show; the view itself only
// tracks whether its place is free. Like the pane's test, this is one sequence in which every step
// builds on the last.
TEST(PlusChronologyViewTest, ThePictureShowsWhileNoDaysEventsDo)
{
    PlusChronologyView view;
    view.MonthChanged();
    view.PictureArrived();
    EXPECT_TRUE(view.ShowsPicture(true));
    EXPECT_FALSE(view.ShowsPicture(false)); // none arrived after all

    // A day chosen: its events replace the picture.
    EXPECT_TRUE(view.ReportDay(5));
    EXPECT_EQ(view.SelectedDay(), 5);
    EXPECT_FALSE(view.ShowsPicture(true));
    EXPECT_FALSE(view.ShowsMonthInBrief()); // until they are read
    view.DayShown();
    EXPECT_TRUE(view.ShowsMonthInBrief());
    // A picture that arrives now waits for the month in brief to close.
    view.PictureArrived();
    EXPECT_FALSE(view.ShowsPicture(true));
    // Close drops the selected day and the month in brief together. The picture that arrived
    // meanwhile was remembered, so it appears without arriving a second time.
    view.Close();
    EXPECT_EQ(view.SelectedDay(), -1);
    EXPECT_FALSE(view.ShowsMonthInBrief());
    EXPECT_TRUE(view.ShowsPicture(true));

    // A report of no day hides the picture and leaves the month in brief alone.
    view.ReportDay(12);
    view.DayShown();
    EXPECT_FALSE(view.ReportDay(0));
    EXPECT_EQ(view.SelectedDay(), -1);
    EXPECT_TRUE(view.ShowsMonthInBrief());
    view.Close();
    // Day 32 is refused just as day 0 is, and the picture stays hidden even with nothing else
    // open, until the next PictureArrived.
    EXPECT_FALSE(view.ReportDay(32));
    EXPECT_FALSE(view.ShowsPicture(true));
    view.PictureArrived();
    EXPECT_TRUE(view.ShowsPicture(true));

    // Another month closes the month in brief.
    view.ReportDay(3);
    view.DayShown();
    view.MonthChanged();
    EXPECT_FALSE(view.ShowsMonthInBrief());
    EXPECT_EQ(view.SelectedDay(), -1);
}

// Days index the array directly, so 31 is the last slot that matters. Filling only that one
// catches a scan that stops a place too early.
TEST(ChronologyIndexTest, AnIndexWithoutEventsIsOneNotReadYet)
{
    ChronologyDayIndex days;
    EXPECT_TRUE(HasNoEvents(days));
    days[31].push_back(40);
    EXPECT_FALSE(HasNoEvents(days));
}

// The number decides what counts as the same article, not the title: "Cairo again" has 31 like
// "Cairo" and is dropped, so the first title wins. Add returns only the articles that were new, in
// their given order.
TEST(PlusUpdatedArticlesTest, AnArticleIsListedOnceWhicheverFilesNameIt)
{
    PlusUpdatedArticles listed;
    const std::vector<PlusArticle> first = {{"Cairo", 31}, {"Albania", 20}, {"Cairo again", 31}};
    const std::vector<PlusArticle> added = listed.Add(first);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(std::string(added[0].title), "Cairo");
    EXPECT_EQ(std::string(added[1].title), "Albania");
    // The memory reaches across calls, as it must when several months' files name the same
    // article: Albania's 20 is known from the first call, so only Benin is returned.
    const std::vector<PlusArticle> second = listed.Add({{"Albania", 20}, {"Benin", 22}});
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].rin, 22u);
    // Once the list is emptied every article is listed again.
    listed.Clear();
    EXPECT_EQ(listed.Add(first).size(), 2u);
}

// A good file has a list of title, number and update key, then an empty line, then the articles,
// and ends with the checksum line. The number is read as decimal with its leading zeros, so 000031
// becomes 31.
TEST(PlusUpdatedArticlesTest, AFileCutShortAfterItsListIsRefusedAndLeavesTheCache)
{
    TempFolder folder;
    const std::string whole =
        folder.Write("mar1997.wum", "Cairo|000031|900301\r\n\r\n900301|Cairo in March|<p>x</p>\r\nChecksum\r\n");
    const PlusArticleListing read = ReadUpdatedArticleFile(whole.c_str());
    ASSERT_EQ(read.status, PlusArticleListing::Read) << read.message.GetString();
    ASSERT_EQ(read.articles.size(), 1u);
    EXPECT_EQ(read.articles[0].rin, 31u);

    // The list line is complete here and only the article after it breaks off, with no checksum
    // line. The reader must still return no articles, or the list would offer an article that
    // cannot be shown.
    const std::string cut = folder.Write("apr1997.wum", "Cairo|000031|900401\r\n\r\n900401|Cairo in April|<p>x");
    const PlusArticleListing refused = ReadUpdatedArticleFile(cut.c_str());
    EXPECT_EQ(refused.status, PlusArticleListing::Malformed);
    EXPECT_TRUE(refused.articles.empty());
    EXPECT_FALSE(refused.message.IsEmpty());
    EXPECT_TRUE(RemovesRefusedFile(refused));

    // A name that was never written is a different outcome from a damaged file: there is nothing
    // to remove, so RemovesRefusedFile answers false.
    const PlusArticleListing missing = ReadUpdatedArticleFile(folder.File("may1997.wum").c_str());
    EXPECT_EQ(missing.status, PlusArticleListing::CannotOpen);
    EXPECT_FALSE(RemovesRefusedFile(missing));
}

// Across, the popup moves right of the button by three quarters of the gap to pane A, dividing
// first: (264 - 186) / 4 is 19, times 3 is 57, where multiplying first would give 58. Down, it
// takes a third of the spare height, kept between 10 and the button's top: 800 / 3 is 266 and
// becomes 162, 20 / 3 is 6 and becomes 10.
TEST(PlusLayoutTest, ThePopupStandsBetweenItsButtonAndPaneA)
{
    const CRect button(57, 162, 186, 195);
    const struct {
        int clientHeight;
        CSize popup;
        int paneALeft;
        CPoint at;
    } cases[] = {
        {482, CSize(300, 200), 264, CPoint(186 + 57, 94)}, // (482 - 200) / 3
        {1000, CSize(300, 200), 264, CPoint(186 + 57, 162)}, // no lower than the button's top
        {220, CSize(300, 200), 264, CPoint(186 + 57, 10)},   // no higher than 10
        {482, CSize(300, 200), 191, CPoint(186 + 3, 94)},    // (5 / 4) * 3
    };
    for (const auto& c : cases) {
        const CPoint at = PartnerLibraryPosition(c.clientHeight, c.popup, button, c.paneALeft);
        EXPECT_EQ(at.x, c.at.x) << c.clientHeight << " " << c.paneALeft;
        EXPECT_EQ(at.y, c.at.y) << c.clientHeight << " " << c.paneALeft;
    }
}

TEST(PlusLayoutTest, ConnectorsRunFromTheButtonsToThePagesAndThePopup)
{
    // The area is the gap the lines are drawn in: from the pages' left edge to the button's left,
    // and from the button's top down to the pages' top.
    const CRect pages(29, 210, 244, 474);
    const CRect first(57, 18, 186, 52);
    EXPECT_EQ(PlusConnectorArea(pages, first), CRect(29, 18, 57, 210));

    // The line rises from the pages' top, halfway between the two left edges at (29 + 57) / 2 =
    // 43, and turns at the middle of the button's height, (114 + 148) / 2 = 131, to meet its left
    // side.
    const CRect third(57, 114, 186, 148);
    const PlusConnectorLine line = PlusPageConnector(pages, third);
    EXPECT_EQ(line.start, CPoint(43, 210));
    EXPECT_EQ(line.bend, CPoint(43, 131));
    EXPECT_EQ(line.end, CPoint(57, 131));

    // The popup's connector is straight, so start and end share one height. The middle of 162 and
    // 195 is 178.5 and is rounded up to 179; plain integer division would put the line one pixel
    // higher.
    const CRect partner(57, 162, 186, 195);
    EXPECT_EQ(PartnerConnectorBand(partner, 464), CRect(186, 162, 464, 195));
    const PlusConnectorLine popup = PartnerConnector(partner, CRect(243, 94, 543, 294));
    EXPECT_EQ(popup.start, CPoint(186, 179));
    EXPECT_EQ(popup.end, CPoint(243, 179));
}

} // namespace
