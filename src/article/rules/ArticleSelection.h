#pragma once
// A selection in the article text: the anchor end (where the press was)
// and the moving end, each a section, the offset of the character under
// the pointer and the bounds of the word around it. A selection covers
// whole words, from the start offset in its first section to the end
// offset (inclusive) in its last. The text selection and the marking
// selection have this form.

#include "platform/core/Types.h"

struct SelectionEnd {
    int section = -1; // -1: no selection
    DWORD position = 0;
    DWORD wordStart = 0;
    DWORD wordEnd = 0;
};

class ArticleSelection {
public:
    SelectionEnd anchor;
    SelectionEnd moving;

    bool Exists() const { return anchor.section != -1 && moving.section != -1; }
    void Clear() { anchor = moving = SelectionEnd{}; }
    // Both ends at one word.
    void StartAt(const SelectionEnd& end) { anchor = moving = end; }

    int GetFirstSection() const;
    int GetLastSection() const;
    DWORD GetStartOffset() const;
    DWORD GetEndOffset() const;
    // Whether the characters offset .. offset + count of section s touch
    // the selection; with count 0, whether the character at offset is in it.
    bool IsSelected(int s, DWORD offset, DWORD count) const;
};
