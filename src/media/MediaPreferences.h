#pragma once
// The preferences the media viewers obey, from the preference section of
// the program's profile: a key set to "y" (any case) switches sounds,
// time-based media (videos, animations, simulations and panoramas) or the
// printing of pictures off. Without an application nothing is switched off.

inline constexpr const char* kNoSoundKey = "DSC";
inline constexpr const char* kNoTimeMediaKey = "DVA";
inline constexpr const char* kNoPicturePrintingKey = "DGP";

bool IsPreferenceSet(const char* key);
