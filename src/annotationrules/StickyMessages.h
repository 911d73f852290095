#pragma once
// The messages between a sticky note manager and its host window, and the
// ids of the manager and its dialog.

#include "content/WindowProtocol.h"
#include "platform/core/Types.h"

// To the manager.
inline constexpr UINT WM_STICKY_DISPLAY_NOTE = 0x982;   // (0xFFFF or -1, raw position or 0)
inline constexpr UINT WM_STICKY_REDISPLAY_NOTE = 0x983; // (ignored, raw position or 0: posted on as 0x982 with a copy)
inline constexpr UINT WM_STICKY_SHOW_NOTE = 0x984;      // (index into the last article query, 0)
inline constexpr UINT WM_STICKY_NEW_NOTE = 0x986;       // (0, 0): a note at the queried position
// WM_STICKY_ATLAS_NOTE (content/WindowProtocol.h): as WM_STICKY_DISPLAY_NOTE, from the atlas.

// To the host, always posted.
// (count, BYTE[count * 8] of raw positions as an owned payload, which the
// host takes with TakeMessagePayload<WM_STICKY_NOTES_REPLY>) or (1/0, 0).
inline constexpr UINT WM_STICKY_NOTES_REPLY = 0x985;
template <>
struct OwnedPayloadOf<WM_STICKY_NOTES_REPLY> {
    using Type = BYTE[];
};
// (0, content number): a note of that article went away.
inline constexpr UINT WM_STICKY_ARTICLE_NOTE_GONE = 0x987;

inline constexpr UINT IDC_STICKY_MANAGER = 14110;
inline constexpr UINT IDC_STICKY_DELETE = 14100;
inline constexpr UINT IDC_STICKY_PLACE = 14101;
inline constexpr UINT IDC_STICKY_LIST = 14102;
inline constexpr UINT IDC_STICKY_CANCEL = 14103;
inline constexpr UINT IDC_STICKY_NOTE_LIST = 14104;
inline constexpr UINT IDC_STICKY_TITLE = 14105;
inline constexpr UINT IDC_STICKY_TEXT = 14106;
