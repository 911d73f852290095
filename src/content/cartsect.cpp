/*
 * Turns the offsets that the load worked out into the header, elements, text and other parts of
 * one section. CArticleSection copies its section's layout and reads the bytes through the record;
 * a number out of range leaves zero counts and null pointers. A cursor copies one element's fields
 * and its text address, so it can outlive the section view but not the article.
 */
#include "content/cartsect.h"

#include "content/ByteView.h"

namespace {

std::size_t ElementOffset(const ArticleSectionLayout& layout, int index)
{
    return layout.elements + ArticleSectionLayout::kElementSize * static_cast<std::size_t>(index);
}

} // namespace

ArticleElementCursor::ArticleElementCursor(const CArticleSection& section, int index) : m_index(index)
{
    const ByteView view(section.m_record.data.data(), section.m_record.length);
    const ArticleSectionLayout& layout = section.m_layout;
    // A text of 10, an inline picture and a text of 5 have offsets 0, 10 and 10 and a total of 15,
    // so index 3 stands at 15, the end.
    if (index >= layout.elementCount)
        m_textOffset = layout.textLength;
    if (index >= 0 && index < layout.elementCount) {
        // Kept by the load for every element, so a walk over a long section
        // costs no sum over the elements before each one.
        m_textOffset = section.m_record.elementTextOffsets[layout.firstTextOffset + static_cast<std::size_t>(index)];
        m_flags = view.U16(ElementOffset(layout, index));
        m_length = view.U32(ElementOffset(layout, index) + 2);
        m_value = view.U32(ElementOffset(layout, index) + 6);
    }
    if (section.GetText())
        m_text = section.GetText() + m_textOffset;
}

CArticleSection::CArticleSection(const ArticleRecord& record, int sectionNumber)
    : m_record(record), m_number(sectionNumber),
      m_valid(sectionNumber >= 0 && static_cast<std::size_t>(sectionNumber) < record.sections.size())
{
    if (m_valid)
        m_layout = record.sections[static_cast<std::size_t>(sectionNumber)];
}

std::unique_ptr<ArticleElementCursor> CArticleSection::CreateElementCursor(int index) const
{
    if (index < 0 || index >= m_layout.elementCount)
        return nullptr;
    return std::make_unique<ArticleElementCursor>(*this, index);
}

const BYTE* CArticleSection::GetHeader() const
{
    return At(m_layout.header);
}

WORD CArticleSection::GetFormatRun(int index) const
{
    if (index < 0 || index >= m_layout.formatRunCount)
        return 0;
    const ByteView view(m_record.data.data(), m_record.length);
    return view.U16(m_layout.formatRuns + 2 * static_cast<std::size_t>(index));
}

ArticleIndentRange CArticleSection::GetIndentRange(int index) const
{
    if (index < 0 || index >= m_layout.indentCount)
        return {};
    // A count above 0 means a valid section, so At cannot give null here.
    const BYTE* range = At(m_layout.indents + 4 * static_cast<std::size_t>(index));
    return {range[0], range[1], range[2], range[3]};
}

const BYTE* CArticleSection::At(std::size_t offset) const
{
    // The offset is not checked, as the load has done that. A part with no entries still gets an
    // address, so callers go by the counts.
    return m_valid ? m_record.data.data() + offset : nullptr;
}
