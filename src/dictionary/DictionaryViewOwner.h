#pragma once
// What the two dictionary views ask of the tab that holds them: the reader
// (made on first need), the entry line, and a look-up that shows the
// definition view. The tab implements it; the views keep a pointer to it
// for their lifetime, which the tab's outlives.

#include "platform/core/CString.h"

class CDictionaryDoc;

// Sent by a view to the tab after its scroll thumb was dropped (0, 0): the
// tab reloads the view at the current headword.
inline constexpr unsigned kDictionarySwitchViewMessage = 0xA40;

class CDictionaryViewOwner {
public:
    virtual ~CDictionaryViewOwner() = default;
    virtual CDictionaryDoc* GetDocument() = 0;
    // Focuses the entry line, empties it and puts the text in, all selected.
    virtual void SetEntryText(const CString& text) = 0;
    // Puts the word in the entry line and looks it up (definitions shown).
    virtual void LookUpFromView(const CString& word) = 0;
};
