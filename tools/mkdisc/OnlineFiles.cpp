#include "mkdisc/OnlineFiles.h"

#include "mkdisc/Article.h"
#include "mkdisc/GifEncoder.h"
#include "mkdisc/IndexedImage.h"
#include "mkdisc/ProgramFiles.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace mkdisc {

namespace {

constexpr const char* kBase = "{BASE}";
constexpr const char* kMonths[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                     "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr std::uint32_t kOnlineOffset = 10'000'000;
constexpr int kArticlesWithExtras = 4;
// Numbers of the library articles and web sites of an article's extras.
constexpr std::uint32_t kLibraryOffset = 500'000;
constexpr std::uint32_t kSiteOffset = 600'000;

// The six-digit text name of an article's number.
std::string TextName(std::uint32_t rin)
{
    char name[16];
    std::snprintf(name, sizeof name, "%06u", static_cast<unsigned>(rin % 1'000'000));
    return name;
}

std::string LibraryName(std::uint32_t rin)
{
    return TextName(rin + kLibraryOffset);
}

std::string Stamp(int month, int day)
{
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "1997%02d%02d120000", month + 1, day);
    return stamp;
}

// An online article: one section with the update's text, under its own
// online number.
std::string OnlineArticle(std::uint32_t rin, const std::string& title)
{
    Article article;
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
    return std::string(bytes.begin(), bytes.end());
}

std::string MonthPicture(int month)
{
    IndexedImage image(64, 48, {{255, 249, 224}, {80, 40, 68}, {176, 178, 117}});
    image.FillRect(0, 0, 64, 48, 0);
    image.FrameRect(0, 0, 64, 48, 1);
    for (int bar = 0; bar <= month; ++bar)
        image.FillRect(4 + bar * 5, 40 - bar * 2, 8 + bar * 5, 44, 2);
    const Bytes bytes = EncodeGif(image);
    return std::string(bytes.begin(), bytes.end());
}

std::string ExtrasIndex(const std::vector<StartEntry>& articles)
{
    std::string header = std::string("rcv|") + kBase + "\r\ngrf|" + kBase + "\r\n\r\n";
    std::string byArticle;
    std::string records;
    for (const StartEntry& article : articles) {
        const std::string name = TextName(article.rin);
        const std::string library = LibraryName(article.rin);
        const std::string site = TextName(article.rin + kSiteOffset);
        byArticle += name + "|" + name + "|" + library + "|" + site + "\r\n";
        records += name + "|OC|" + name + ".rcv|||" + article.title + " (update)|HIS|The latest on " + article.title + "\r\n";
        records += library + "|OL|" + library + ".rcv|||" + article.title + " in the library|HUM|Further reading on " +
                   article.title + "\r\n";
        records += site + "|WS|https://en.wikipedia.org/wiki/Special:Search?search=" + name + "|||" + article.title +
                   " on the web|HIS|A web page about " + article.title + "\r\n";
    }
    return header + byArticle + "\r\n" + records + "CHECKSUM: 0\r\n";
}

std::string MiniArticles(int month, const std::vector<StartEntry>& articles)
{
    std::string list;
    std::string texts;
    for (std::size_t i = 0; i < articles.size(); ++i) {
        const std::string name = TextName(articles[i].rin);
        char key[16];
        std::snprintf(key, sizeof key, "%06u", static_cast<unsigned>(900000 + month * 100 + i));
        list += articles[i].title + "|" + name + "|" + key + "\r\n";
        texts += std::string(key) + "|" + articles[i].title + " in " + kMonthNames[month] + " 1997|<p>News of " +
                 articles[i].title + " from " + kMonthNames[month] + " 1997.</p>\r\n";
    }
    return list + "\r\n" + texts + "Checksum: 0\r\n";
}

std::string Chronology(int month)
{
    std::string text = std::string(kBase) + kMonths[month] + "1997.gif\r\n";
    for (int day : {1, 8, 15, 22}) {
        text += std::to_string(day) + "|Events of " + kMonthNames[month] + " " + std::to_string(day) +
                ", 1997, as the service reported them.|\r\n";
    }
    return text + "CHECKSUM\r\n";
}

std::string UpdatesIndex()
{
    std::string text = std::string(kBase) + "flag.upd|19970301120000|\r\n-|-|\r\n-|-|\r\n";
    for (int month = 0; month < 12; ++month)
        text += std::string(kBase) + kMonths[month] + "1997.wum|" + Stamp(month, 28) + "|\r\n";
    for (int month = 0; month < 12; ++month)
        text += std::string(kBase) + kMonths[month] + "1997.wuc|" + Stamp(month, 28) + "|\r\n";
    return text + "CHECKSUM: 0\r\n";
}

}  // namespace

void WriteOnlineFiles(const std::filesystem::path& folder, const std::vector<StartEntry>& start)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::vector<StartEntry> articles(start.begin(),
                                           start.begin() + std::min<std::ptrdiff_t>(kArticlesWithExtras,
                                                                                    static_cast<std::ptrdiff_t>(start.size())));
    WriteFileAtomically(folder / "online.upd", UpdatesIndex());
    WriteFileAtomically(folder / "flag.upd", ExtrasIndex(articles));
    for (int month = 0; month < 12; ++month) {
        const std::string stem = std::string(kMonths[month]) + "1997";
        WriteFileAtomically(folder / (stem + ".wum"), MiniArticles(month, articles));
        WriteFileAtomically(folder / (stem + ".wuc"), Chronology(month));
        WriteFileAtomically(folder / (stem + ".gif"), MonthPicture(month));
    }
    for (const StartEntry& article : articles) {
        const std::string name = TextName(article.rin);
        WriteFileAtomically(folder / (name + ".rcv"), OnlineArticle(article.rin, article.title));
        WriteFileAtomically(folder / (LibraryName(article.rin) + ".rcv"),
                            OnlineArticle(article.rin + kLibraryOffset, article.title + " in the library"));
        WriteFileAtomically(folder / ("pc" + name + ".grf"), MonthPicture(0));
    }
}

}  // namespace mkdisc
