/*
 * Gathers what a pane needs of one table: the constructor copies the table's layout and collects
 * its search hits, and the pointer getters add the copied offsets to the article's bytes. An empty
 * table keeps a null m_data, from which those getters return none.
 */
#include "content/carttbl.h"

#include "content/cartdoc.h"

CArticleTable::CArticleTable(CArticleDocument& document, int tableNumber)
    : m_document(&document), m_tableNumber(tableNumber)
{
    ArticleRecord* record = document.GetRecord();
    if (!record || tableNumber < 0 || static_cast<std::size_t>(tableNumber) >= record->tables.size())
        return;
    const ArticleTableLayout& table = record->tables[static_cast<std::size_t>(tableNumber)];
    m_data = record->data.data();
    m_header = table.header;
    m_columnWidths = table.columnWidths;
    m_partBoundaries = table.partBoundaries;
    m_cursors = table.cursors;
    m_codeStream = table.codeStream;
    m_textStream = table.textStream;
    m_columnCount = table.columnCount;
    m_partBoundaryCount = table.partBoundaryCount;
    m_codeLength = table.codeLength;
    m_textLength = table.textLength;
    m_displayLineCount = static_cast<WORD>(table.displayLineCount);
    // Each width is one byte: 12, 8 and 10 give 30. The sum wraps at 65536.
    for (int column = 0; column < m_columnCount; ++column)
        m_totalWidth = static_cast<WORD>(m_totalWidth + m_data[m_columnWidths + static_cast<std::size_t>(column)]);

    CHitList* hits = document.GetReference() ? document.GetReference()->GetHitList() : nullptr;
    if (!hits)
        return;
    // Table 3 takes the hits of part 203. The limit below counts the hits kept, not the list
    // entries passed over.
    const UINT part = 200 + static_cast<UINT>(tableNumber);
    for (int i = 0; i < hits->GetCount() && GetHitCount() < kMaxHits; ++i) {
        const CHit* hit = hits->GetAt(i);
        if (hit->GetPart() == part)
            m_hits.push_back(hit->GetValue());
    }
}

const BYTE* CArticleTable::GetCursor(int index) const
{
    if (index != 0 && index != 1)
        return nullptr;
    return At(m_cursors + static_cast<std::size_t>(index) * ArticleTableLayout::kCursorSize);
}
