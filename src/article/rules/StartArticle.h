#pragma once
// The start article: one of the article numbers listed in "TOP50.DAT" in
// the program folder, chosen at random; 199999 when the list gives none.
// Each line of the file is an article number, a "|" and text that is not
// used; lines shorter than 6 characters are passed over.

#include "platform/core/CString.h"

#include <functional>
#include <vector>

inline constexpr DWORD kFallbackArticle = 199999;
inline constexpr int kMaxStartArticles = 49;

// The numbers of the list file at `path`; empty when it cannot be read.
std::vector<DWORD> ReadStartArticles(const CString& path);
// One of the numbers, by `random` (a rand()-like source); the fallback
// article for an empty list.
DWORD PickStartArticle(const std::vector<DWORD>& numbers, const std::function<int()>& random);
