#pragma once
// The kinds of item a reference names (its type: one flag per reference;
// 0 is no type, a heading entry in a list).

inline constexpr int MEDIA_ARTICLE = 0x100;
inline constexpr int MEDIA_ANIMATION = 0x200;
inline constexpr int MEDIA_VIDEO = 0x400;
inline constexpr int MEDIA_PICTURE = 0x800;
inline constexpr int MEDIA_PICTUREANDSOUND = 0x1000;
inline constexpr int MEDIA_SIMULATION = 0x2000;
inline constexpr int MEDIA_MAP = 0x4000;
inline constexpr int MEDIA_QTVR = 0x8000;
inline constexpr int MEDIA_SOUND = 0x10000;
inline constexpr int MEDIA_TABLE = 0x20000;
// Shown like the media kinds, with a movie thumbnail.
inline constexpr int MEDIA_FURTHER = 0x40000;
// An online mini-article; its reference carries the markup as its URL text.
inline constexpr int MEDIA_MINIARTICLE = 0x80000;
// Every media kind.
inline constexpr int MEDIA_ALL_MEDIA = 0x1BE00;

// Whether the type is exactly one of the media kinds, not a combination.
inline constexpr bool IsSingleMediaKind(int type)
{
    return type != 0 && (type & ~MEDIA_ALL_MEDIA) == 0 && (type & (type - 1)) == 0;
}
