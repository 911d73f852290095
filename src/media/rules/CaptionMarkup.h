#pragma once
// The markup of a media caption for the mini-article view: the caption's
// bytes with carriage returns as paragraph tags, 0x81 / 0x82 / 0x80 as
// italic, bold and their end, and the search hits of that caption wrapped
// in red. A hit that begins where the one before it ends continues the red
// stretch instead of closing and opening it again.

#include "content/CHITLST.h"
#include "platform/core/CString.h"

inline constexpr int kMainCaption = 221;
inline constexpr int kFirstStringCaption = 223;

// `hits` may be null. `caption` is the caption number the hits' parts name.
CString BuildCaptionMarkup(const char* source, int caption, CHitList* hits);
