#pragma once
// The text of a selection as Edit Copy, printing and the look-ups take it:
// element by element, each element that the selection passes followed by
// an element break (CR LF CR LF), a centred element (not a media item)
// preceded by 20 spaces, inline pictures left out.

#include "platform/core/CString.h"

#include <memory>

class ArticleSelection;
class CArticleDocument;

// None when there is no selection or a section of it cannot be made. With
// `maximum` not -1 the text is cut to that many characters.
std::unique_ptr<CString> GetSelectedArticleText(const CArticleDocument& document, const ArticleSelection& selection,
                                                int maximum);
