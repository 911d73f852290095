/*
 * A selection becomes a look-up request in two steps: it is cut to the allowed length, and the
 * target is cleared if no word is left.
 */
#include "shell/rules/DroppedWord.h"

#include <string_view>

namespace {

// The characters after which a mini-article's selection may be cut.
constexpr std::string_view kCutBreaks = " .;:!?\n";

} // namespace

CString CutLookUpWord(const CString& selection, LookUpCut cut)
{
    if (selection.GetLength() <= kLookUpLength)
        return selection;
    const CString kept = selection.Left(kLookUpLength);
    if (cut == LookUpCut::AtLength)
        return kept;
    int last = -1;
    for (int i = 0; i < kept.GetLength(); ++i)
        if (kCutBreaks.find(kept[i]) != std::string_view::npos)
            last = i;
    // With the last break at index 34, 35 characters remain, the break included. A selection of
    // exactly 40 characters returned earlier and is not cut back to a break.
    return last >= 0 ? kept.Left(last + 1) : kept;
}

DroppedWord TakeDroppedWord(const CString& selection, LookupTarget target, LookUpCut cut)
{
    DroppedWord dropped{target, CutLookUpWord(selection, cut)};
    if (dropped.word.IsEmpty())
        dropped.target = LookupTarget::None;
    return dropped;
}
