#include "mkdisc/CategoryListFile.h"

#include "mkdisc/CodePage.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace mkdisc {

namespace {

constexpr const char* kCategoryCodes[9] = {"GEO", "GEO", "HIS", "HUM", "IND", "LIF", "PHY", "REC", "SOC"};

// The title as one field that runs to the line's end.
std::string CleanTitle(std::string title)
{
    std::replace_if(
        title.begin(), title.end(), [](char c) { return c == '|' || c == '\r' || c == '\n'; }, ' ');
    return title;
}

// Titles compared as the browser compares them: character by character in
// lower case, the shorter first when one begins the other.
bool TitleBefore(const CategoryItem& a, const CategoryItem& b)
{
    const std::size_t n = std::min(a.title.size(), b.title.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = LowerCp1252(static_cast<unsigned char>(a.title[i]));
        const unsigned char cb = LowerCp1252(static_cast<unsigned char>(b.title[i]));
        if (ca != cb)
            return ca < cb;
    }
    if (a.title.size() != b.title.size())
        return a.title.size() < b.title.size();
    return a.rin < b.rin;
}

// What an item of a content letter is, as its title says when an item of
// another kind has the same title ("Neon" and "Neon (picture)").
const char* KindOf(char letter)
{
    switch (letter) {
    case 'A': return "animation";
    case 'V': return "video";
    case 'P': return "picture";
    case 'S': return "picture with sound";
    case 'I': return "simulation";
    case 'M': return "map";
    case 'Q': return "panorama";
    }
    return "article";
}

std::string LowerTitle(const std::string& title)
{
    std::string lower;
    for (const char c : title)
        lower += static_cast<char>(LowerCp1252(static_cast<unsigned char>(c)));
    return lower;
}

} // namespace

char ContentLetterOf(ItemType type)
{
    switch (type) {
    case ItemType::Article: return 'N';
    case ItemType::Animation: return 'A';
    case ItemType::Video: return 'V';
    case ItemType::Picture: return 'P';
    case ItemType::PictureAndSound: return 'S';
    case ItemType::Simulation: return 'I';
    case ItemType::Map: return 'M';
    case ItemType::Panorama: return 'Q';
    }
    return 'N';
}

std::string FormatCategoryList(std::vector<CategoryItem> items)
{
    std::map<std::string, int> shared;
    for (CategoryItem& item : items) {
        item.title = CleanTitle(item.title);
        ++shared[LowerTitle(item.title)];
    }
    // The browser lists items by title alone: a media item named like
    // another item says what it is.
    for (CategoryItem& item : items)
        if (item.content != 'N' && shared[LowerTitle(item.title)] > 1)
            item.title += std::string(" (") + KindOf(item.content) + ")";
    std::stable_sort(items.begin(), items.end(), TitleBefore);
    std::string text;
    for (const CategoryItem& item : items) {
        char head[32];
        std::snprintf(head, sizeof head, "%s|%07u|%c|%u|%c|0|", kCategoryCodes[item.category <= 8 ? item.category : 0],
                      static_cast<unsigned>(item.rin % 10'000'000), item.content, static_cast<unsigned>(item.disc),
                      item.linked ? 'Y' : 'N');
        text += head;
        text += item.title.empty() ? std::string("Untitled") : item.title;
        text += "\r\n";
    }
    return text;
}

void CategoryListSink::AddArticle(const Article& article, std::uint8_t category)
{
    m_next.AddArticle(article, category);
    m_items.push_back({article.rin, category, 'N', 1, false, article.title});
}

void CategoryListSink::AddContainer(const ContainerItem& item)
{
    m_next.AddContainer(item);
    m_items.push_back({item.record.rin, item.record.category, ContentLetterOf(item.record.type), item.record.disc,
                       item.record.linked, item.container.title});
}

} // namespace mkdisc
