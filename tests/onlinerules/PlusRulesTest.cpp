// The Plus window's rules without windows: the months offered for
// download, the update stamp and its age, the updated-article list of a
// mini-article file, the calendar grid and the layout.

#include "onlinerules/CalendarGrid.h"
#include "onlinerules/PlusArticleList.h"
#include "onlinerules/PlusLayout.h"
#include "onlinerules/PlusMonths.h"
#include "onlinerules/UpdateStamp.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// The slots hold whole addresses, from which the listing has to take the month out of the file
// name.
CString At(const char* name)
{
    return CString("http://127.0.0.1:1/vt-tokens/") + name;
}

TEST(PlusMonthsTest, MonthsComeInDateOrderWithBothSlotsOfAMonthInOneItem)
{
    MonthSlots chronologies;
    MonthSlots updates;
    // The slot numbers differ between the two arrays and do not follow the dates, so neither the
    // order nor the pairing can come from the position. The four filled slots give three months,
    // because December 1997 has one in each array.
    chronologies[0] = At("jan1998.wuc");
    chronologies[3] = At("dec1997.wuc");
    updates[2] = At("dec1997.wum");
    updates[5] = At("feb1997.wum");
    const MonthListing listing = ListMonthsToDownload(chronologies, updates);
    ASSERT_TRUE(listing.message.IsEmpty()) << listing.message.GetString();
    ASSERT_EQ(listing.months.size(), 3u);
    EXPECT_EQ(listing.months[0].month, 2);
    EXPECT_EQ(listing.months[0].year, 1997);
    EXPECT_EQ(listing.months[1].month, 12);
    EXPECT_EQ(listing.months[2].year, 1998);
    // February has only its update: chronology slot 0xFFFF.
    EXPECT_EQ(listing.months[0].PackedSlots(), 0x0005FFFFu);
    // The update slot is in the high word and the chronology slot in the low word: December has
    // update 2 and chronology 3.
    EXPECT_EQ(listing.months[1].PackedSlots(), 0x00020003u);
    EXPECT_EQ(listing.months[2].PackedSlots(), 0xFFFF0000u);
    // The empty slot mark 0xFFFF is unpacked as -1, so a caller tests for a negative slot and not
    // for 65535.
    EXPECT_EQ(DownloadMonth::ChronologySlotOf(0x0005FFFF), -1);
    EXPECT_EQ(DownloadMonth::UpdateSlotOf(0x0005FFFF), 5);
}

TEST(PlusMonthsTest, AKeyThatNamesNoMonthOrYearAbandonsTheWholeListing)
{
    // The key is the seven characters before the extension. That is why the shorter "jan997" draws
    // in the slash before it and fails on its month, while "jan97x1" has a good month and fails on
    // the year "97x1". Month names must be in small letters, and a wrong extension is reported as
    // an undetermined month too.
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"xyz1997.wuc", "Online Update file format error: unable to determine month from xyz1997"},
        {"Jan1997.wuc", "Online Update file format error: unable to determine month from Jan1997"},
        {"jan97x1.wuc", "Online Update file format error: unable to determine year from jan97x1"},
        {"jan997.wuc", "Online Update file format error: unable to determine month from /jan997"},
        {"jan1997.gif", "Online Update file format error: unable to determine month from jan1997"},
    };
    for (const auto& c : cases) {
        MonthSlots chronologies;
        MonthSlots updates;
        // A good month goes in with the bad one, to show that it is dropped as well and no partial
        // list is returned.
        updates[0] = At("feb1997.wum");
        chronologies[1] = At(c.name);
        const MonthListing listing = ListMonthsToDownload(chronologies, updates);
        EXPECT_EQ(std::string(listing.message), c.message) << c.name;
        EXPECT_TRUE(listing.months.empty()) << c.name;
    }
}

TEST(UpdateStampTest, AStampReadsBackAndAnEditedOneCountsAsMissing)
{
    const CString stamp = FormatUpdateStamp(852076800);
    EXPECT_EQ(std::string(stamp).substr(0, 9), "852076800");
    // Nine digits of time and one check character.
    EXPECT_EQ(stamp.GetLength(), 10);
    EXPECT_EQ(ParseUpdateStamp(stamp), std::optional<std::time_t>(852076800));
    std::string edited(stamp.GetString());
    // Changes one digit by one and keeps it a digit: 852076800 becomes 852176800. Only the check
    // character can give this edit away.
    edited[3] = edited[3] == '9' ? '8' : static_cast<char>(edited[3] + 1);
    for (const char* bad : {"", "7", "85207680x0", "-852076800"})
        EXPECT_FALSE(ParseUpdateStamp(bad)) << bad;
    EXPECT_FALSE(ParseUpdateStamp(edited.c_str()));
}

// Local times in a zone with daylight saving, the process's zone restored after.
class LocalZone {
public:
    explicit LocalZone(const char* zone)
    {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        // Remembers whether TZ was set at all, since an unset variable has to be removed again and
        // not restored as an empty one.
        m_had = std::getenv("TZ") != nullptr;
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed variable; the destructor has to do the same
        // after restoring it.
        tzset();
    }
    ~LocalZone()
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Uses whatever zone the process has at the moment, so a LocalZone must be alive when this is
    // called.
    static std::time_t Local(int year, int month, int day, int hour, int minute)
    {
        std::tm parts{};
        // std::tm counts years from 1900 and months from 0: March 1997 is year 97, month 2.
        parts.tm_year = year - 1900;
        parts.tm_mon = month - 1;
        parts.tm_mday = day;
        parts.tm_hour = hour;
        parts.tm_min = minute;
        // Lets mktime work out whether daylight saving applies on that date.
        parts.tm_isdst = -1;
        return std::mktime(&parts);
    }

private:
    std::string m_old;
    bool m_had = false;
};

TEST(UpdateStampTest, AgeCountsCalendarDaysAcrossDaylightSavingChanges)
{
    // Central European time, with summer time from the last Sunday of March to the last Sunday of
    // October. It must stand before the table, whose rows are already converted in this zone.
    LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Midnights are counted, not hours. Two minutes across midnight make 1 day. From 29 March 0:30
    // to 31 March 0:10 only 46 hours 40 minutes pass, which a division by 24 hours would turn into
    // 1 day instead of 2. A time earlier on the same day gives 0, and one on the day before gives
    // -1.
    const struct {
        std::time_t then;
        std::time_t now;
        long days;
    } cases[] = {
        {LocalZone::Local(1997, 3, 5, 23, 59), LocalZone::Local(1997, 3, 6, 0, 1), 1},
        // The spring change: 30 March 1997 has 23 hours.
        {LocalZone::Local(1997, 3, 29, 0, 30), LocalZone::Local(1997, 3, 31, 0, 10), 2},
        // The autumn change: 26 October 1997 has 25 hours.
        {LocalZone::Local(1997, 10, 25, 23, 30), LocalZone::Local(1997, 10, 26, 23, 50), 1},
        {LocalZone::Local(1997, 10, 26, 0, 10), LocalZone::Local(1997, 10, 27, 0, 5), 1},
        {LocalZone::Local(1997, 3, 6, 10, 0), LocalZone::Local(1997, 3, 6, 9, 0), 0},
        {LocalZone::Local(1997, 3, 7, 10, 0), LocalZone::Local(1997, 3, 6, 9, 0), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalendarDaysBetween(c.then, c.now), c.days) << c.then << " " << c.now;
}

TEST(PlusArticleListTest, ListsEveryArticleOfTheListSection)
{
    TempFolder folder;
    // The blank line ends the list, so the update's text below it adds no entry. The line for
    // Pears has no third field and is listed all the same.
    const std::string path = folder.Write("feb1997.wum", "Apples|000123|900101\r\n"
                                                         "Pears|000124\r\n"
                                                         "Apples|000123|900102\r\n"
                                                         "\r\n"
                                                         "900101|An update|<p>text</p>\r\n");
    const PlusArticleListing listing = ReadPlusArticleList(path.c_str());
    ASSERT_EQ(listing.status, PlusArticleListing::Read) << listing.message.GetString();
    // Apples is there twice and stays twice: entries are neither merged nor sorted.
    ASSERT_EQ(listing.articles.size(), 3u);
    EXPECT_EQ(std::string(listing.articles[1].title), "Pears");
    EXPECT_EQ(listing.articles[1].rin, 124u);
}

TEST(PlusArticleListTest, AMalformedFileGivesItsMessageAndNoArticles)
{
    TempFolder folder;
    // The last two cases show that an article number has to be exactly six digits long; four or
    // seven are refused without a message.
    const struct {
        const char* text;
        const char* message; // the beginning; empty: refused silently
    } cases[] = {
        {"", "File format error: Unexpected end-of-file in "},
        {"Apples|000123|1\r\nPears|000124|2\r\n", "File format error: Unexpected end-of-file in "},
        {"Apples|000123|1\r\nno separator\r\n\r\n", "Mini Article format error: no field separator: "},
        {"123456|Apples|1\r\n\r\n", "The Mini-Article file '"},
        {"Apples|000123|1\r\nPears|12ab56|2\r\n\r\n", ""},
        {"Apples|0001|1\r\n\r\n", ""},
        {"Apples|0001234|1\r\n\r\n", ""},
    };
    for (const auto& c : cases) {
        const std::string path = folder.Write("bad.wum", c.text);
        const PlusArticleListing listing = ReadPlusArticleList(path.c_str());
        EXPECT_EQ(listing.status, PlusArticleListing::Malformed) << c.text;
        EXPECT_TRUE(listing.articles.empty()) << c.text;
        // rfind with position 0 matches only at the beginning, so the rest of the message is left
        // open. An empty expectation would match any message, which is why the check below asks
        // for an empty one.
        EXPECT_EQ(std::string(listing.message).rfind(c.message, 0), 0u) << listing.message.GetString();
        if (!*c.message) {
            EXPECT_TRUE(listing.message.IsEmpty());
        }
    }
    const PlusArticleListing missing = ReadPlusArticleList(folder.File("none.wum").c_str());
    EXPECT_EQ(missing.status, PlusArticleListing::CannotOpen);
    EXPECT_NE(std::string(missing.message).find("The file could not be located."), std::string::npos);
}

TEST(CalendarGridTest, MonthLengthsAndWeekdays)
{
    // A century year is a leap year only when 400 divides it, so 2000 has a 29 February and 1900
    // has none.
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(1996, 2), 29);
    EXPECT_EQ(DaysInMonth(1997, 2), 28);
    EXPECT_EQ(DaysInMonth(1997, 12), 31);
    // Weekdays count from 1 for Sunday to 7 for Saturday.
    EXPECT_EQ(FirstWeekday(1997, 1), 4);  // a Wednesday
    EXPECT_EQ(FirstWeekday(1997, 3), 7);  // a Saturday
    EXPECT_EQ(FirstWeekday(2026, 12), 3); // a Tuesday

    // March 1997 begins on a Saturday: day 1 in column 6 of row 0, day 31 in row 5.
    const CalendarGrid grid(CSize(175, 150), 1997, 3);
    EXPECT_EQ(grid.Column(1), 6);
    EXPECT_EQ(grid.Row(1), 0);
    EXPECT_EQ(grid.Row(31), 5);
    EXPECT_EQ(grid.Column(31), 1);
    // The point is 3 pixels into column 6. A point that is on no day gives 0, which cannot be
    // mistaken for a day number.
    EXPECT_EQ(grid.DayAt(CPoint(6 * 25 + 3, 10)), 1);
    EXPECT_EQ(grid.DayAt(CPoint(3, 3)), 0); // above the first row's cells
    EXPECT_EQ(grid.DayAt(CPoint(3, 10)), 0); // the empty cells before the first
    EXPECT_EQ(grid.DayAt(CPoint(25 + 3, 5 * 25 + 7)), 31);
}

TEST(PlusLayoutTest, PanesFollowTheWindowWithinTheirLimits)
{
    // The sizes of the controls are handed in as plain numbers, so the layout can be computed
    // without creating a window.
    PlusControlSizes sizes;
    sizes.calendar = CSize(174, 153);
    sizes.previous = CSize(31, 33);
    sizes.next = CSize(32, 33);
    sizes.chronologyClose = CSize(13, 13);
    sizes.downloadButton = CSize(100, 24);
    // The layout changes in one step at a width of 800: a single pixel more moves the right edge
    // of the pages from 191 to 244.
    EXPECT_EQ(LayOutPlusWindow(799, 482, 210, sizes).pages.right, 191);
    EXPECT_EQ(LayOutPlusWindow(800, 482, 210, sizes).pages.right, 244);

    const PlusLayout full = LayOutPlusWindow(800, 482, 210, sizes);
    EXPECT_EQ(full.paneA, CRect(264, 36, 466, 261));
    // Neighbouring panes overlap by 2 pixels: A ends at 466 and B begins at 464.
    EXPECT_EQ(full.paneB.left, full.paneA.right - 2);
    EXPECT_EQ(full.paneB.right, 767);
    EXPECT_EQ(full.paneC.top, 275);
    EXPECT_EQ(full.paneC.bottom, 465);

    // This window is smaller than the panes can shrink, so they keep their least sizes and run
    // past its edges. Pane A stays 202 wide, as in the full window, and the pages end at 210 + 48
    // + 56 = 314, far below the window's height of 100.
    const PlusLayout small = LayOutPlusWindow(200, 100, 210, sizes);
    EXPECT_EQ(small.paneA.Width(), 202);
    EXPECT_EQ(small.paneA.Height(), 187);
    EXPECT_GE(small.paneC.Height(), 127);
    EXPECT_GE(small.calendar.top, 18);
    EXPECT_EQ(small.pages.bottom, 210 + 3 * 16 + 56);

    // Until now the picture had no size set. At 64 by 48 it keeps its own size, 6 pixels in from
    // the right edge of pane D: 70 - 6 = 64 and 90 - 42 = 48.
    sizes.picture = CSize(64, 48);
    const PlusLayout pictured = LayOutPlusWindow(800, 482, 210, sizes);
    EXPECT_EQ(pictured.picture, CRect(pictured.paneD.right - 70, 42, pictured.paneD.right - 6, 90));
}

} // namespace
