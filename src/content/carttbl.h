#pragma once
// CArticleTable: the view of one table of a loaded article, for the table
// panes: its 34-byte header, its blocks (column widths, three blocks the
// panes read themselves, the part boundary list, two 12-byte cursors, the
// code stream and the text stream) and the search hits that fall into it.
// It points into the document's bytes and lives no longer than the document.

#include "platform/core/Types.h"

#include <vector>

class CArticleDocument;

class CArticleTable {
public:
    static constexpr int kMaxHits = 100;

    // Nothing set; not used by the system.
    CArticleTable() = default;
    // A table number out of range gives an empty table.
    CArticleTable(CArticleDocument& document, int tableNumber);

    CArticleDocument* GetDocument() const { return m_document; }
    int GetTableNumber() const { return m_tableNumber; }
    const BYTE* GetHeader() const { return At(m_header); }
    const BYTE* GetColumnWidths() const { return At(m_columnWidths); }
    int GetColumnCount() const { return m_columnCount; }
    // The 16-bit sum of the column widths.
    WORD GetTotalWidth() const { return m_totalWidth; }
    // 16-byte entries, one per table part.
    const BYTE* GetPartBoundaries() const { return At(m_partBoundaries); }
    int GetPartBoundaryCount() const { return m_partBoundaryCount; }
    // Cursor entry 0 or 1 (12 bytes each); none for other numbers.
    const BYTE* GetCursor(int index) const;
    const BYTE* GetCodeStream() const { return At(m_codeStream); }
    int GetCodeStreamLength() const { return m_codeLength; }
    // Writable: the panes put footnote markers into the text stream.
    BYTE* GetTextStream() const { return At(m_textStream); }
    int GetTextStreamLength() const { return m_textLength; }
    // The header's value at offset 28: the number of display lines.
    WORD GetDisplayLineCount() const { return m_displayLineCount; }

    // The packed hit words of the reference's hits in part 200 + table
    // number, in list order, at most kMaxHits of them.
    const std::vector<DWORD>& GetHits() const { return m_hits; }
    int GetHitCount() const { return static_cast<int>(m_hits.size()); }

private:
    BYTE* At(std::size_t offset) const { return m_data ? m_data + offset : nullptr; }

    CArticleDocument* m_document = nullptr;
    BYTE* m_data = nullptr; // the article's bytes; none for an empty table
    int m_tableNumber = 0;
    std::size_t m_header = 0;
    std::size_t m_columnWidths = 0;
    std::size_t m_partBoundaries = 0;
    std::size_t m_cursors = 0;
    std::size_t m_codeStream = 0;
    std::size_t m_textStream = 0;
    int m_columnCount = 0;
    int m_partBoundaryCount = 0;
    int m_codeLength = 0;
    int m_textLength = 0;
    WORD m_totalWidth = 0;
    WORD m_displayLineCount = 0;
    std::vector<DWORD> m_hits;
};
