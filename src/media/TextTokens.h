#pragma once
// The tokenizer of the text views: cuts the next token off the front of a
// text. A token is a word with the break character that ends it (space,
// ';', ':', '!', '?', line feed or ')'), a tag "<...>", an entity "&...;"
// or a lone "|". Positions are clamped to the text, so a short text never
// sends the cut before its start or past its end.

#include "platform/core/CString.h"

CString NextTextToken(CString& text);
