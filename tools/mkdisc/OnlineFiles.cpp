/*
 * Fills a folder with a sample set of files for an online service: two index files, three files
 * for each month of a year, and three for each of the first few articles. The helpers in the
 * unnamed namespace build file contents as strings, while WriteOnlineFiles chooses the file names
 * and writes them. Indexes and files agree because both sides take their stems from the same
 * functions, TextName and LibraryName for articles and Stem for months, so a change to one of
 * these moves both. One time value settles the years, the stamps and which month counts as the
 * latest.
 */
#include "mkdisc/OnlineFiles.h"

#include "mkdisc/Article.h"
#include "mkdisc/GifEncoder.h"
#include "mkdisc/IndexedImage.h"
#include "mkdisc/ProgramFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace mkdisc {

namespace {

constexpr const char* kBase = "{BASE}";
constexpr const char* kMonths[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                     "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
// A multiple of 1,000,000, so TextName gives the same six digits with or without it: article 123
// is 10,000,123 online, and both are named 000123.
constexpr std::uint32_t kOnlineOffset = 10'000'000;
constexpr int kArticlesWithExtras = 4;
// Numbers of the library articles and web sites of an article's extras.
constexpr std::uint32_t kLibraryOffset = 500'000;
// With article numbers below 100,000 the three ranges of names stay apart: articles below 100000,
// library articles from 500000 and sites from 600000. A larger number could give two different
// things one name.
constexpr std::uint32_t kSiteOffset = 600'000;

// The six-digit text name of an article's number.
std::string TextName(std::uint32_t rin)
{
    char name[16];
    // The remainder keeps the name at six digits, and the padding keeps the leading zeros:
    // 10,000,123 and 123 both become 000123.
    std::snprintf(name, sizeof name, "%06u", static_cast<unsigned>(rin % 1'000'000));
    return name;
}

std::string LibraryName(std::uint32_t rin)
{
    return TextName(rin + kLibraryOffset);
}

// The twelve months the service offers: for each month slot (0 January to
// 11 December) the year that makes it one of the twelve months that end
// with the month of `when` (universal time).
struct OnlineMonths {
    int years[12];

    explicit OnlineMonths(std::time_t when)
    {
        std::tm parts{};
        gmtime_r(&when, &parts);
        const int year = parts.tm_year + 1900;
        // Months after the current one belong to the year before. For a time in March 2026 tm_mon
        // is 2, so slots 0 to 2 get 2026 and slots 3 to 11 get 2025, which covers April 2025 to
        // March 2026.
        for (int month = 0; month < 12; ++month)
            years[month] = month <= parts.tm_mon ? year : year - 1;
    }

    // "jan2026" and the like.
    std::string Stem(int month) const { return kMonths[month] + std::to_string(years[month]); }
    std::string Caption(int month) const { return std::string(kMonthNames[month]) + " " + std::to_string(years[month]); }
    // The first of the month, midnight: never later than the time the
    // files were made, so a fetched copy is never older than its stamp.
    std::string Stamp(int month) const
    {
        char stamp[32];
        // Year, month, day and time run together in 14 digits; slot 2 of 2026 gives
        // 20260301000000. The slot counts from 0, hence the added one.
        std::snprintf(stamp, sizeof stamp, "%04d%02d01000000", years[month], month + 1);
        return stamp;
    }
};

// An online article: one section with the update's text, under its own
// online number.
std::string OnlineArticle(std::uint32_t rin, const std::string& title)
{
    Article article;
    // The number passed in may already carry kLibraryOffset: library article 500,123 is written as
    // 10,500,123, while its file is still named 500123.
    article.rin = rin + kOnlineOffset;
    article.title = title + ": online";
    Section section;
    section.heading = "  " + title;
    Element text;
    text.runs.push_back({"This online article adds to \"" + title +
                         "\" what the publisher's service learned after the disc was made."});
    section.elements.push_back(text);
    article.sections.push_back(section);
    const Bytes bytes = WriteArticle(article);
    // Copied by range and not as a C string, so that zero bytes in the binary article are kept.
    return std::string(bytes.begin(), bytes.end());
}

std::string MonthPicture(int month)
{
    // The last argument of the drawing calls below is an index into these three colours: 0 the
    // ground, 1 the frame, 2 the bars.
    IndexedImage image(64, 48, {{255, 249, 224}, {80, 40, 68}, {176, 178, 117}});
    image.FillRect(0, 0, 64, 48, 0);
    image.FrameRect(0, 0, 64, 48, 1);
    // One bar for each month up to this one, each 5 pixels further right and 2 taller. January has
    // one bar; December's twelfth runs from x 59 to 63 and from y 18 to 44, still inside the 64 by
    // 48 picture.
    for (int bar = 0; bar <= month; ++bar)
        image.FillRect(4 + bar * 5, 40 - bar * 2, 8 + bar * 5, 44, 2);
    const Bytes bytes = EncodeGif(image);
    return std::string(bytes.begin(), bytes.end());
}

std::string ExtrasIndex(const std::vector<StartEntry>& articles)
{
    // The empty line at the end closes the header; another one, added on return, parts the article
    // lines from the records.
    std::string header = std::string("rcv|") + kBase + "\r\ngrf|" + kBase + "\r\n\r\n";
    std::string byArticle;
    std::string records;
    for (const StartEntry& article : articles) {
        const std::string name = TextName(article.rin);
        const std::string library = LibraryName(article.rin);
        const std::string site = TextName(article.rin + kSiteOffset);
        // Ties an article to the keys of its three records. Number 123 gives
        // 000123|000123|500123|600123, and the records below must start with the same keys.
        byArticle += name + "|" + name + "|" + library + "|" + site + "\r\n";
        records += name + "|OC|" + name + ".rcv|||" + article.title + " (update)|HIS|The latest on " + article.title + "\r\n";
        records += library + "|OL|" + library + ".rcv|||" + article.title + " in the library|HUM|Further reading on " +
                   article.title + "\r\n";
        // This record carries an address instead of a file name, so WriteOnlineFiles makes no file
        // for the site's number.
        records += site + "|WS|https://en.wikipedia.org/wiki/Special:Search?search=" + name + "|||" + article.title +
                   " on the web|HIS|A web page about " + article.title + "\r\n";
    }
    return header + byArticle + "\r\n" + records + "CHECKSUM: 0\r\n";
}

// Every month's file lists the articles, as the Plus window reads it; only
// the month the files were made in has news to tell (the making of the
// edition), so only its file carries mini-articles, and the article window
// shows no empty news box for the other months.
std::string MiniArticles(const OnlineMonths& months, int month, int latest, const std::vector<StartEntry>& articles)
{
    std::string list;
    std::string texts;
    for (std::size_t i = 0; i < articles.size(); ++i) {
        const std::string name = TextName(articles[i].rin);
        char key[16];
        // The key joins a list line to its text. Month and position make it unique: the third
        // article (i = 2) in December (month 11) gets 901102. More than 100 articles in a month
        // would run into the next month's keys.
        std::snprintf(key, sizeof key, "%06u", static_cast<unsigned>(900000 + month * 100 + i));
        list += articles[i].title + "|" + name + "|" + key + "\r\n";
        if (month == latest)
            texts += std::string(key) + "|" + articles[i].title + " in " + months.Caption(month)
                     + "|<p>The article <b>" + articles[i].title + "</b> was written for the sample edition made in "
                     + months.Caption(month) + ", from the open data that the article Sources of this Edition "
                     "names with their licences. Its facts are those of that data; later editions take up "
                     "what the data's next releases change.</p>\r\n";
    }
    return list + "\r\n" + texts + "Checksum: 0\r\n";
}

std::string Chronology(const OnlineMonths& months, int month)
{
    // The first line names the month's picture, which WriteOnlineFiles writes under the same stem.
    std::string text = std::string(kBase) + months.Stem(month) + ".gif\r\n";
    // These four days exist in each month, so no month length or leap year needs checking.
    for (int day : {1, 8, 15, 22}) {
        text += std::to_string(day) + "|Events of " + kMonthNames[month] + " " + std::to_string(day) + ", " +
                std::to_string(months.years[month]) + ", as the service reported them.|\r\n";
    }
    return text + "CHECKSUM\r\n";
}

std::string UpdatesIndex(const OnlineMonths& months, int latest)
{
    // The extras index is dated with the latest month, given as a slot from 0 to 11, as that is
    // the newest stamp in the list.
    std::string text = std::string(kBase) + "flag.upd|" + months.Stamp(latest) + "|\r\n-|-|\r\n-|-|\r\n";
    // Lines follow the slots, January to December, and not the order in time: for a time in March
    // 2026 the April 2025 line comes after the March 2026 one.
    for (int month = 0; month < 12; ++month)
        text += std::string(kBase) + months.Stem(month) + ".wum|" + months.Stamp(month) + "|\r\n";
    for (int month = 0; month < 12; ++month)
        text += std::string(kBase) + months.Stem(month) + ".wuc|" + months.Stamp(month) + "|\r\n";
    return text + "CHECKSUM: 0\r\n";
}

}  // namespace

std::time_t OnlineFilesTime()
{
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch && *epoch) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        // The whole text must be a number. An empty value, trailing characters as in "123x" or a
        // negative number fall through to the clock.
        if (*end == '\0' && seconds >= 0)
            return static_cast<std::time_t>(seconds);
    }
    return std::time(nullptr);
}

void WriteOnlineFiles(const std::filesystem::path& folder, const std::vector<StartEntry>& start, std::time_t when)
{
    const OnlineMonths months(when);
    std::tm parts{};
    // Split up a second time because OnlineMonths keeps only the years; tm_mon is the slot of the
    // latest month. Both use the same time, so the two cannot disagree.
    gmtime_r(&when, &parts);
    // Deletes everything in the folder, including files not written here, so the caller must pass
    // one kept for this purpose. It also clears out the months of an earlier run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Takes the first four entries, or all of them when the list is shorter; an empty list still
    // gives the indexes and the month files.
    const std::vector<StartEntry> articles(start.begin(),
                                           start.begin() + std::min<std::ptrdiff_t>(kArticlesWithExtras,
                                                                                    static_cast<std::ptrdiff_t>(start.size())));
    WriteFileAtomically(folder / "online.upd", UpdatesIndex(months, parts.tm_mon));
    WriteFileAtomically(folder / "flag.upd", ExtrasIndex(articles));
    for (int month = 0; month < 12; ++month) {
        const std::string stem = months.Stem(month);
        WriteFileAtomically(folder / (stem + ".wum"), MiniArticles(months, month, parts.tm_mon, articles));
        WriteFileAtomically(folder / (stem + ".wuc"), Chronology(months, month));
        WriteFileAtomically(folder / (stem + ".gif"), MonthPicture(month));
    }
    for (const StartEntry& article : articles) {
        const std::string name = TextName(article.rin);
        WriteFileAtomically(folder / (name + ".rcv"), OnlineArticle(article.rin, article.title));
        // File name and content add the library offset separately, and both must use the same
        // constant for the record in flag.upd to lead to the right article.
        WriteFileAtomically(folder / (LibraryName(article.rin) + ".rcv"),
                            OnlineArticle(article.rin + kLibraryOffset, article.title + " in the library"));
        // The January picture, with its single bar, serves as the picture of each article.
        WriteFileAtomically(folder / ("pc" + name + ".grf"), MonthPicture(0));
    }
}

}  // namespace mkdisc
