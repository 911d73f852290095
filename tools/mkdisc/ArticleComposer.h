// Builds an Article piece by piece from UTF-8 text: sections, paragraphs
// with styled runs and links (their anchors are counted as the text grows),
// pictures, media items and tables. Outline positions of tables and media
// items follow the section they were added in.
#pragma once

#include "mkdisc/Article.h"

#include <string_view>

namespace mkdisc {

class ArticleComposer {
public:
    ArticleComposer(std::uint32_t rin, std::string_view title);

    // Level 0 is a top-level heading, 1 and 2 are indented by two and four spaces.
    void BeginSection(std::string_view heading, int level = 0);
    void BeginElement(std::uint16_t flags = 0);
    void Text(std::string_view text, int style = kUnstyled);
    // Link words are bold unless given another style.
    void Link(std::string_view text, std::string_view target, int style = kUnstyled);
    // Indents the current element by these widths of a space.
    void Indent(std::uint8_t firstLine, std::uint8_t continuation);
    // An element of its own showing the picture; the first picture may be
    // the opening picture, naming the content number it opens.
    void Picture(Bytes gif, std::uint32_t openingRin = 0);
    // An element with a thumbnail of the item beside its text (to follow).
    void MediaElement(const MediaItem& item, bool atRight);
    // A media item listed in the outline only.
    void AddMedia(const MediaItem& item);
    // Returns the table's part number (200 + its index) for "(n)" links.
    int AddTable(Table table);
    void AddRelated(std::string_view title, std::string_view url, bool child = false);
    void AddRelatedHeading(std::string_view title, bool child = false);

    // The article; a section that shows nothing (no text, picture or media
    // item, only its heading) is left out, its tables going to the section
    // before it and the links to later sections following them.
    Article Finish();

private:
    Section& Current();
    Element& CurrentElement();
    void DropEmptySections();

    struct Placed {
        std::size_t section;
        bool table;
        std::size_t index;
    };
    Article m_article;
    std::vector<std::size_t> m_textLength;  // per section
    std::vector<Placed> m_placed;
};

// A "vt://" link to an article, optionally with a part "(n)" or "(T)".
std::string ArticleUrl(std::uint32_t rin);
std::string ArticlePartUrl(std::uint32_t rin, int part);
std::string ArticleTableUrl(std::uint32_t rin, std::string_view words);

}  // namespace mkdisc
