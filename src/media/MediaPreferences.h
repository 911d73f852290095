#pragma once
// The preferences the media viewers obey, from the preference section of
// the program's profile: a switch of the Preferences dialog set to "y" (any
// case) turns sounds (kNoSound), time-based media (videos, animations,
// simulations and panoramas: kNoVideo) or the printing of pictures
// (kNoGraphicsPrinting) off. Without an application nothing is switched off.

#include "shell/rules/PreferenceSettings.h"

bool IsPreferenceSet(PreferenceSwitch which);
