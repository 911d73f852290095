/*
 * Files articles and their pictures under historical eras by the years the articles link to.
 * EraSink passes each article on and keeps those with at least one year link. Topics must wait for
 * the last article, because only then is it known which pictures were used once. FormatEraSort
 * makes the sections of the file from its result.
 */
#include "mkdisc/EraSortFile.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace mkdisc {

namespace {

struct Era {
    const char* name; // the title before the ':', the span after it
    int first;        // years, B.C. negative
    int last;
};

// Both bounds are inclusive and the spans adjoin, so each year falls into exactly one era.
constexpr Era kEras[] = {
    {"Ancient World: before 500 A.D.", std::numeric_limits<int>::min(), 499},
    {"Middle Ages: 500 to 1499", 500, 1499},
    {"Age of Discovery: 1500 to 1699", 1500, 1699},
    {"Age of Enlightenment: 1700 to 1799", 1700, 1799},
    {"Industrial Age: 1800 to 1899", 1800, 1899},
    {"Modern Era: 1900 to 1999", 1900, 1999},
    {"Our Time: 2000 on", 2000, std::numeric_limits<int>::max()},
};

constexpr std::size_t kLinkPrefix = 5; // "tf://"

// A title as a data line may hold it: no field or line separators.
std::string LineText(std::string text)
{
    // The bar separates number from title and the bracket opens an era heading, so "Iron [Fe]"
    // becomes "Iron (Fe)".
    for (char& c : text) {
        if (c == '|' || c == '\r' || c == '\n')
            c = ' ';
        else if (c == '[')
            c = '(';
        else if (c == ']')
            c = ')';
    }
    return text;
}

} // namespace

std::optional<int> LinkedYear(const std::string& target)
{
    if (target.size() < kLinkPrefix + 3 || target.compare(0, 3, "tf:") != 0)
        return std::nullopt;
    const char era = target[kLinkPrefix];
    const char close = target.back();
    const std::string digits = target.substr(kLinkPrefix + 1, target.size() - kLinkPrefix - 2);
    const bool ad = era == 'A' && close == 'D';
    const bool bc = era == 'B' && close == 'C';
    if ((!ad && !bc) || digits.empty() || digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int year = std::stoi(digits);
    return ad ? year : -year;
}

std::string FormatEraSort(const std::vector<EraTopic>& topics)
{
    std::string out;
    for (const Era& era : kEras) {
        std::vector<EraTopic> inside;
        for (const EraTopic& topic : topics)
            if (topic.year >= era.first && topic.year <= era.last)
                inside.push_back(topic);
        std::sort(inside.begin(), inside.end(), [](const EraTopic& a, const EraTopic& b) {
            return std::tie(a.year, a.title, a.rin) < std::tie(b.year, b.title, b.rin);
        });
        // An item linked to 1766 and 1781 is listed once, at the earlier year; with 1766 and 1805
        // it appears in both eras.
        std::set<std::uint32_t> listed;
        std::string lines;
        for (const EraTopic& topic : inside)
            if (listed.insert(topic.rin).second)
                lines += std::to_string(topic.rin) + "|" + LineText(topic.title) + "\r\n";
        if (!lines.empty())
            out += std::string("[") + era.name + "]\r\n" + lines;
    }
    return out;
}

void EraSink::AddArticle(const Article& article, std::uint8_t category)
{
    m_next.AddArticle(article, category);
    Named named{{}, article.rin, article.title, {}};
    for (const Link& link : article.links)
        if (const std::optional<int> year = LinkedYear(link.target))
            named.years.insert(*year);
    for (const MediaItem& item : article.media)
        if (item.typeLetter == 'P') {
            named.pictures.push_back(item);
            // Counted for articles without years too, so that a picture they share is not taken
            // for one article's own.
            ++m_pictureUses[item.rin];
        }
    if (!named.years.empty())
        m_articles.push_back(std::move(named));
}

std::vector<EraTopic> EraSink::Topics() const
{
    std::vector<EraTopic> topics;
    for (const Named& named : m_articles)
        for (int year : named.years) {
            topics.push_back({year, named.rin, named.title});
            for (const MediaItem& picture : named.pictures)
                if (m_pictureUses.at(picture.rin) == 1)
                    topics.push_back({year, picture.rin, picture.title});
        }
    return topics;
}

} // namespace mkdisc
