// The disc's category list jlcatmrg.dat, from which the media browser builds
// its own item files: one line per article and picture container,
//
//   GEO|0001234|N|1|0|0|Title of the item
//
// the category code, the seven-digit content number, the content letter,
// three fields the browser does not read (disc, linked flag, 0) and the
// title from character 20 to the line's end (CR LF). Lines are in ascending
// title order without regard to case, the order in which the browser merges
// them with the online extras.
#pragma once

#include "mkdisc/Sample.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mkdisc {

struct CategoryItem {
    std::uint32_t rin = 0;
    std::uint8_t category = 0; // digit 0 to 8 of the link table
    char content = 'N';        // content letter
    std::uint8_t disc = 1;
    bool linked = false;
    std::string title; // Windows-1252
};

// The content letter of a link-table type: N article, A animation, V video,
// P picture, S picture with sound, I simulation, M map, Q panorama.
char ContentLetterOf(ItemType type);

// The file's text: the items sorted by title without regard to case (equal
// titles by content number); a title's '|' and line ends become blanks, a
// media item whose title another item has too gets its kind after the
// title ("Neon (picture)"), and an item without a category is listed under
// Geography.
std::string FormatCategoryList(std::vector<CategoryItem> items);

// Passes every item on and keeps its line of the category list.
class CategoryListSink : public SampleSink {
public:
    explicit CategoryListSink(SampleSink& next) : m_next(next) {}
    void AddArticle(const Article& article, std::uint8_t category) override;
    void AddContainer(const ContainerItem& item) override;
    const std::vector<CategoryItem>& Items() const { return m_items; }

private:
    SampleSink& m_next;
    std::vector<CategoryItem> m_items;
};

} // namespace mkdisc
