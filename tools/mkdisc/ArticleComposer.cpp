/*
 * Fills one Article through a sequence of calls, each adding to the section or element begun last,
 * so a section has to be begun before its elements and an element before its text. Two records are
 * kept beside the article: the converted text length of each section, from which link anchors are
 * measured, and the section in which each table and media item was added. Finish drops the
 * sections that show nothing, uses the second record to number the outline, and moves the article
 * out, so a composer yields one article.
 */
#include "mkdisc/ArticleComposer.h"

#include "mkdisc/CodePage.h"

#include <cstdio>
#include <stdexcept>

namespace mkdisc {

ArticleComposer::ArticleComposer(std::uint32_t rin, std::string_view title)
{
    // Below this limit the number fits the six digits that ArticleUrl prints.
    if (rin >= 1000000)
        throw std::invalid_argument("article numbers are below 1,000,000");
    m_article.rin = rin;
    m_article.title = ToCp1252(title);
}

void ArticleComposer::BeginSection(std::string_view heading, int level)
{
    const std::string indent(static_cast<std::size_t>(level == 2 ? 4 : level == 1 ? 2 : 0), ' ');
    m_article.sections.push_back({indent + ToCp1252(heading), {}, {}});
    m_textLength.push_back(0);
}

Section& ArticleComposer::Current()
{
    if (m_article.sections.empty())
        throw std::logic_error("no section begun");
    return m_article.sections.back();
}

Element& ArticleComposer::CurrentElement()
{
    if (Current().elements.empty())
        throw std::logic_error("no element begun");
    return Current().elements.back();
}

void ArticleComposer::BeginElement(std::uint16_t flags)
{
    Current().elements.push_back({flags, {}, 0});
}

void ArticleComposer::Text(std::string_view text, int style)
{
    Element& element = CurrentElement();
    if ((element.flags & kInlinePicture) != 0)
        throw std::logic_error("text in a picture element");
    std::string converted = ToCp1252(text);
    // Anchors count bytes of the converted text, so the length grows by the converted size: an "é"
    // is two bytes in UTF-8 but adds 1 here.
    m_textLength.back() += converted.size();
    if (!element.runs.empty() && element.runs.back().style == style)
        element.runs.back().text += converted;
    else
        element.runs.push_back({std::move(converted), style});
}

void ArticleComposer::Link(std::string_view text, std::string_view target, int style)
{
    // Link words stand out in bold unless they ask for another style.
    if (style == kUnstyled)
        style = kBold;
    const std::uint32_t part = static_cast<std::uint32_t>(m_article.sections.size() - 1);
    // The offset is read before Text appends, and the length is the growth after it: with 10
    // characters already in the section, "Paris" gets offset 10 and length 5.
    const auto offset = static_cast<std::uint32_t>(m_textLength.back());
    Text(text, style);
    const auto length = static_cast<std::uint32_t>(m_textLength.back() - offset);
    // A longer link text is still written in full, but its anchor covers just the first 127
    // characters.
    const Anchor anchor{part, offset, length > 127 ? 127 : length};
    for (mkdisc::Link& link : m_article.links) {
        if (link.target == target) {
            link.anchors.push_back(anchor);
            return;
        }
    }
    m_article.links.push_back({std::string(target), {anchor}});
}

void ArticleComposer::Indent(std::uint8_t firstLine, std::uint8_t continuation)
{
    Element& element = CurrentElement();
    element.flags |= kIndented;
    const auto index = static_cast<std::uint8_t>(Current().elements.size() - 1);
    Current().indents.push_back({index, index, firstLine, continuation});
}

void ArticleComposer::Picture(Bytes gif, std::uint32_t openingRin)
{
    std::uint16_t flags = kInlinePicture;
    if (openingRin != 0) {
        if (!m_article.pictures.empty())
            throw std::logic_error("only the first picture can be the opening picture");
        flags |= kOpeningPicture;
        char extra[32];
        std::snprintf(extra, sizeof extra, "open %09u", openingRin);
        m_article.extraString = extra;
    }
    // The element and its GIF are added together because pictures are matched to their elements by
    // order alone.
    Current().elements.push_back({flags, {}, 0});
    m_article.pictures.push_back(std::move(gif));
}

void ArticleComposer::MediaElement(const MediaItem& item, bool atRight)
{
    BeginElement(static_cast<std::uint16_t>(kMediaElement | (atRight ? kMediaAtRight : 0)));
    AddMedia(item);
}

void ArticleComposer::AddMedia(const MediaItem& item)
{
    MediaItem copy = item;
    copy.title = ToCp1252(item.title);
    m_article.media.push_back(std::move(copy));
    m_placed.push_back({m_article.sections.size() - 1, false, m_article.media.size() - 1});
}

int ArticleComposer::AddTable(Table table)
{
    if (m_article.sections.empty())
        throw std::logic_error("no section begun");
    m_article.tables.push_back(std::move(table));
    m_placed.push_back({m_article.sections.size() - 1, true, m_article.tables.size() - 1});
    return static_cast<int>(kTablePartBase + m_article.tables.size() - 1);
}

void ArticleComposer::AddRelated(std::string_view title, std::string_view url, bool child)
{
    m_article.related.push_back({ToCp1252(title), child, false, std::string(url)});
}

void ArticleComposer::AddRelatedHeading(std::string_view title, bool child)
{
    m_article.related.push_back({ToCp1252(title), child, true, {}});
}

namespace {

bool ShowsSomething(const Section& section)
{
    for (const Element& element : section.elements) {
        if ((element.flags & (kInlinePicture | kMediaElement)) != 0)
            return true;
        // Hidden means all four low bits at once, so the whole mask is compared; an element that
        // is just centred or indented has one of them and still counts.
        if ((element.flags & kHidden) == kHidden)
            continue;
        for (const TextRun& run : element.runs)
            if (run.text.find_first_not_of(' ') != std::string::npos)
                return true;
    }
    return false;
}

}  // namespace

// newIndex maps each old section number to its new one. If the second of three sections is dropped
// it holds 0, 0, 1: a table added in section 1 moves to section 0, and links to part 2 now lead to
// part 1.
void ArticleComposer::DropEmptySections()
{
    // The first section holds the article's own heading and stays.
    std::vector<std::size_t> newIndex(m_article.sections.size());
    std::vector<Section> kept;
    for (std::size_t s = 0; s < m_article.sections.size(); ++s) {
        if (s == 0 || ShowsSomething(m_article.sections[s]))
            kept.push_back(std::move(m_article.sections[s]));
        newIndex[s] = kept.size() - 1;  // a dropped section's items go to the one kept before it
    }
    // Even with nothing dropped the sections were moved into kept, so they have to be moved back.
    if (kept.size() == m_article.sections.size()) {
        m_article.sections = std::move(kept);
        return;
    }
    for (Placed& placed : m_placed)
        placed.section = newIndex[placed.section];
    for (mkdisc::Link& link : m_article.links)
        for (Anchor& anchor : link.anchors)
            if (anchor.part < kTablePartBase && anchor.part < newIndex.size())
                anchor.part = static_cast<std::uint32_t>(newIndex[anchor.part]);
    // Targets are compared as whole strings in the form ArticlePartUrl writes, so links carrying
    // another article's number stay as they are. The search starts at 1 because section 0 keeps
    // its number.
    for (mkdisc::Link& link : m_article.links)
        for (std::size_t s = 1; s < newIndex.size(); ++s)
            if (link.target == ArticlePartUrl(m_article.rin, static_cast<int>(s))) {
                link.target = ArticlePartUrl(m_article.rin, static_cast<int>(newIndex[s]));
                break;
            }
    m_article.sections = std::move(kept);
}

Article ArticleComposer::Finish()
{
    DropEmptySections();
    // Each heading takes the next outline position, then the tables and
    // media items added in its section.
    std::size_t position = 0;
    // A first section with two tables gives heading 1, tables 2 and 3, and the next heading 4.
    // Within a section, tables and media items keep the order in which they were added. Empty
    // sections must be gone by now, or their headings would use up positions.
    for (std::size_t s = 0; s < m_article.sections.size(); ++s) {
        ++position;
        for (const Placed& placed : m_placed) {
            if (placed.section != s)
                continue;
            if (position > 255)
                throw std::invalid_argument("outline positions above 255");
            if (placed.table)
                m_article.tables[placed.index].outlinePosition = static_cast<std::uint8_t>(position);
            else
                m_article.media[placed.index].outlinePosition = static_cast<std::uint8_t>(position);
            ++position;
        }
    }
    return std::move(m_article);
}

std::string ArticleUrl(std::uint32_t rin)
{
    char url[32];
    std::snprintf(url, sizeof url, "vt://%06u", rin);
    return url;
}

std::string ArticlePartUrl(std::uint32_t rin, int part)
{
    return ArticleUrl(rin) + "(" + std::to_string(part) + ")";
}

std::string ArticleTableUrl(std::uint32_t rin, std::string_view words)
{
    return ArticleUrl(rin) + " " + std::string(words) + " (T)";
}

}  // namespace mkdisc
