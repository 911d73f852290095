#pragma once
// A selection dragged out of a text view and dropped on a look-up target:
// the toolbar's Dictionary or Search button, or the dictionary or search
// tab. The shell finds the target under the drop point (DropTarget.h);
// what it looks up there is the selection cut to the length a look-up
// takes, and an empty word looks nothing up.

#include "platform/core/CString.h"

// Where a dropped word goes.
enum class LookupTarget { None, Dictionary, Search };

// The most characters a dropped or double-clicked word hands on.
inline constexpr int kLookUpLength = 40;

// How a longer selection is cut to kLookUpLength characters: the article
// text keeps them all; the mini-article cuts them back after the last
// space, ".", ";", ":", "!", "?" or line feed among them (the break stays),
// and keeps them all when there is none.
enum class LookUpCut { AtLength, AfterLastBreak };

// The selection, cut as told when it is longer than kLookUpLength.
CString CutLookUpWord(const CString& selection, LookUpCut cut);

struct DroppedWord {
    LookupTarget target = LookupTarget::None;
    CString word;
};

// What a selection dropped on `target` looks up: the cut word, and no
// target when that word is empty.
DroppedWord TakeDroppedWord(const CString& selection, LookupTarget target, LookUpCut cut);
