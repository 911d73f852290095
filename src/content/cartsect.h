#pragma once
// CArticleSection: the view of one section of a loaded article: its 22-byte
// header, its elements (10 bytes: 16-bit flags, 32-bit text length, 32-bit
// value), format-run words, single bytes, indent ranges (4 bytes), items
// (4 bytes) and text. ArticleElementCursor wraps one element. Both point
// into the article's bytes and live no longer than its document; the load
// has checked that every part of every section lies inside those bytes.

#include "content/artload.h"

#include <memory>

class CArticleSection;

// One element of a section, with the place of its text in the section text
// (after the texts of the elements before it, inline pictures having none).
// It points into the article's bytes, not into the section view.
class ArticleElementCursor {
public:
    enum Flag : WORD {
        flagCentred = 0x01,
        flagPreformatted = 0x02,
        flagIndented = 0x04,
        flagNoBlankLine = 0x08,
        flagInlinePicture = 0x10,
        flagOpeningPicture = 0x20,
        flagMediaItem = 0x40,
        flagMediaAtRight = 0x80,
        flagsHidden = 0x0F,
    };

    ArticleElementCursor(const CArticleSection& section, int index);

    int GetIndex() const { return m_index; }
    DWORD GetTextLength() const { return m_length; }
    DWORD GetValue() const { return m_value; }
    // Offset of the element's text in the section text, and the text itself.
    std::size_t GetTextOffset() const { return m_textOffset; }
    const char* GetText() const { return m_text; }

    bool IsHidden() const { return (m_flags & flagsHidden) == flagsHidden; }
    bool IsCentred() const { return (m_flags & flagCentred) != 0; }
    bool IsPreformatted() const { return (m_flags & flagPreformatted) != 0; }
    bool IsIndented() const { return (m_flags & flagIndented) != 0; }
    bool HasNoBlankLine() const { return (m_flags & flagNoBlankLine) != 0; }
    bool IsInlinePicture() const { return (m_flags & flagInlinePicture) != 0; }
    bool IsOpeningPicture() const { return IsInlinePicture() && (m_flags & flagOpeningPicture) != 0; }
    bool IsMediaItem() const { return (m_flags & flagMediaItem) != 0; }
    bool IsMediaAtRight() const { return IsMediaItem() && (m_flags & flagMediaAtRight) != 0; }

private:
    int m_index;
    WORD m_flags = 0;
    DWORD m_length = 0;
    DWORD m_value = 0;
    std::size_t m_textOffset = 0;
    const char* m_text = nullptr;
};

struct ArticleIndentRange {
    BYTE firstElement = 0;
    BYTE lastElement = 0;
    BYTE firstLineIndent = 0;    // in widths of a space
    BYTE continuationIndent = 0; // in widths of a space
};

class CArticleSection {
public:
    // A section number out of range gives an empty section.
    CArticleSection(const ArticleRecord& record, int sectionNumber);

    int GetSectionNumber() const { return m_number; }
    // A new cursor over element `index`; none when out of range.
    std::unique_ptr<ArticleElementCursor> CreateElementCursor(int index) const;

    // The section's bytes; the pointers are none for an empty section.
    const BYTE* GetHeader() const;
    int GetElementCount() const { return m_layout.elementCount; }
    int GetFormatRunCount() const { return m_layout.formatRunCount; }
    int GetSingleByteCount() const { return m_layout.singleByteCount; }
    int GetIndentCount() const { return m_layout.indentCount; }
    int GetItemCount() const { return m_layout.itemCount; }
    const BYTE* GetElements() const { return At(m_layout.elements); }
    // A format-run word: bit 0 set, a style in bits 1-4 and a length in bits
    // 5-15; bit 0 clear, an unstyled length in bits 1-15. 0 out of range.
    WORD GetFormatRun(int index) const;
    const BYTE* GetSingleBytes() const { return At(m_layout.singleBytes); }
    ArticleIndentRange GetIndentRange(int index) const;
    const BYTE* GetItems() const { return At(m_layout.items); }
    const char* GetText() const { return reinterpret_cast<const char*>(At(m_layout.text)); }
    std::size_t GetTextLength() const { return m_layout.textLength; }

private:
    friend class ArticleElementCursor;
    const BYTE* At(std::size_t offset) const;

    const ArticleRecord& m_record;
    int m_number;
    ArticleSectionLayout m_layout;
    bool m_valid;
};
