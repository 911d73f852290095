/*
 * Collects the selected text section by section into one string. GetSelectedArticleText walks from
 * the first selected section to the last, and AppendSection adds what the selection covers of
 * each, trimmed at the start offset in the first and at the end offset in the last. A section that
 * cannot be made discards what was gathered, while passing the maximum ends the walk early with
 * the cut text.
 */
#include "article/rules/SelectedText.h"

#include "article/rules/ArticleSelection.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"

#include <algorithm>

namespace {

constexpr const char* kElementBreak = "\r\n\r\n";
constexpr int kCentredIndent = 20;

// Appends the part [start, end) of section s that the selection covers;
// returns FALSE when the section cannot be made.
bool AppendSection(const CArticleDocument& document, const ArticleSelection& selection, int s, CString& text)
{
    const std::unique_ptr<CArticleSection> section = document.GetSection(s);
    if (!section || !section->GetText())
        return false;
    const bool first = s == selection.GetFirstSection();
    const bool last = s == selection.GetLastSection();
    const std::size_t length = section->GetTextLength();
    const std::size_t start = first ? std::min<std::size_t>(selection.GetStartOffset(), length) : 0;
    // The end offset names the last selected character, so 1 is added for a half-open range:
    // offsets 3 to 7 give the end 8 and five characters.
    const std::size_t end = last ? std::min<std::size_t>(selection.GetEndOffset() + std::size_t{1}, length) : length;
    const char* body = section->GetText();

    for (int e = 0; e < section->GetElementCount(); ++e) {
        const std::unique_ptr<ArticleElementCursor> element = section->CreateElementCursor(e);
        if (!element || element->IsInlinePicture())
            continue;
        const std::size_t elementStart = std::min(element->GetTextOffset(), length);
        const std::size_t elementEnd = std::min(elementStart + element->GetTextLength(), length);
        if (first && elementEnd <= start)
            continue;
        if (element->IsCentred() && !element->IsMediaItem())
            text += CString(' ', kCentredIndent);
        const std::size_t from = std::max(start, elementStart);
        // The selection stops here, so no break follows. The end can lie before this element, for
        // instance in a picture that was skipped; the test then keeps the length from going
        // negative.
        if (last && end <= elementEnd) {
            if (end > from)
                text += CString(body + from, static_cast<int>(end - from));
            return true;
        }
        text += CString(body + from, static_cast<int>(elementEnd - from));
        text += kElementBreak;
    }
    return true;
}

} // namespace

std::unique_ptr<CString> GetSelectedArticleText(const CArticleDocument& document, const ArticleSelection& selection,
                                                int maximum)
{
    if (!selection.Exists())
        return nullptr;
    auto text = std::make_unique<CString>();
    for (int s = selection.GetFirstSection(); s <= selection.GetLastSection(); ++s) {
        if (!AppendSection(document, selection, s, *text))
            return nullptr;
        // Tested after each section, so no further section is made once the limit is passed.
        if (maximum != -1 && text->GetLength() > maximum) {
            *text = text->Left(maximum);
            return text;
        }
    }
    return text;
}
