#pragma once
// The thumbnail factory's two choices for an item: where its first-line
// text comes from (the first-line data base for items on disc, the online
// extras index for online ones, none for mini-articles on disc) and which
// kind of thumbnail previews it, by media kind.

#include "platform/core/Types.h"

enum class FirstLineSource { None, Disc, Online };

enum class ThumbnailKind { None, Text, MiniArticle, Map, Picture, Movie };

inline constexpr DWORD kFirstOnlineNumber = 10'000'000;

FirstLineSource FirstLineSourceFor(int kind, DWORD number, bool available);

// `hasLinkedItem`: the media item has a movie of its own.
ThumbnailKind ThumbnailKindFor(int kind, bool hasLinkedItem);
