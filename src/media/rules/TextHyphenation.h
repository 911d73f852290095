#pragma once
// The text views' hyphenation of a token that does not fit: returns the
// piece to place now and puts the remainder (followed by one space) in
// front of the rest of the text. Commas and full stops with a blank split
// the token first; a backslash, a final hyphen or a slash is a split point
// when the part before it fits; then a known suffix that ends the token;
// then all but its last four letters; then the longest prefix that fits,
// less one letter. A token with a digit, or with a comma inside, is never
// split, nor a token of four letters or fewer. `hyphenated` tells whether
// the caller goes on with a new line.

#include "platform/core/CString.h"

#include <functional>

struct HyphenationResult {
    CString piece;
    bool hyphenated = false;
};

// `measure` gives the width in pixels of a text; `room` is the width left.
HyphenationResult HyphenateToken(CString token, CString& rest, int room,
                                 const std::function<int(const CString&)>& measure);
