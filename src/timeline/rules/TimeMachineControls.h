#pragma once
// The controls of the time-frame panel without their windows: their ids
// (TimeMachineIds, which the panel window takes on as its own), the table of
// its buttons and pictures with their places, bitmaps and first looks, the
// places of the digit windows, lists and labels, and two decisions:
// ControlsForMode says which controls a mode (a scale, or the era mode)
// shows, enables and checks; CommandOf says what a press of a control means.

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

struct TimeMachineIds {
    static constexpr UINT kEraModeId = 19002;
    static constexpr UINT kCategoryDropId = 19003;
    static constexpr UINT kFindId = 19004;
    static constexpr UINT kMillenniumId = 19005;
    static constexpr UINT kCenturyId = 19006;
    static constexpr UINT kDecadeId = 19007;
    static constexpr UINT kYearId = 19008;
    static constexpr UINT kEraListId = 19009;
    static constexpr UINT kCategoryListId = 19010;
    static constexpr UINT kAnnoDominiId = 19011;
    static constexpr UINT kBeforeChristId = 19012;
    // A digit's stepper is kMillenniumStepId + the digit's place (0-3).
    static constexpr UINT kMillenniumStepId = 19013;
    static constexpr UINT kYearStepId = 19016;
    static constexpr UINT kEraDropId = 19017;
    static constexpr UINT kCategoryLabelId = 19018;
    // Pictures, which have no command.
    static constexpr UINT kPictureEraListId = 19019;
    static constexpr UINT kPictureEraModeId = 19020; // shown once era mode is chosen
    static constexpr UINT kFirstDigitFrameId = 19024;
    static constexpr UINT kPictureLeftId = 19028;  // beside the digits, lit in the scale modes
    static constexpr UINT kPictureRightId = 19029; // beside the category, lit in the scale modes
    static constexpr UINT kPictureEraId = 19030;   // beside the era, lit in era mode

    static constexpr int kWidth = 639;
    static constexpr int kHeight = 116;
    // The mode ControlsForMode takes beside the four scales.
    static constexpr int kEraModeScale = 4;
    static constexpr int kOfferedEras = 26;
};

// The four digits: millennium, century, decade, year.
enum TimeFrameDigit : int { kMillenniumDigit = 0, kCenturyDigit = 1, kDecadeDigit = 2, kYearDigit = 3 };

// How a button looks when the panel is made.
enum class TimeMachineStart { Enabled, PressedLook, Checked, Unchecked, Disabled, HiddenDisabled, Shown, Hidden };

struct TimeMachineButton {
    UINT id;
    POINT at;
    std::array<UINT, 8> bitmaps; // normal, pressed, focused, disabled, checked, ... (0: none)
    TimeMachineStart start;
};

// The buttons and pictures in the order they are made.
inline constexpr std::size_t kTimeMachineButtonCount = 23;
std::span<const TimeMachineButton> TimeMachineButtons();

struct TimeMachineDigitPlace {
    int digit;
    const char* name;
    RECT rect;
};
// The digit windows in the order they are made.
std::span<const TimeMachineDigitPlace> TimeMachineDigitPlaces();

inline constexpr RECT kTimeMachineEraListRect{344, 10, 575, 91};
inline constexpr RECT kTimeMachineEraLabelRect{349, 74, 561, 89};
// Reaching down as far as the era list, the category list shows six of its
// nine names at a time.
inline constexpr RECT kTimeMachineCategoryListRect{387, 0, 536, 91};
inline constexpr RECT kTimeMachineCategoryLabelRect{387, 31, 521, 47};

// What a mode does to one button: each part left out stays as it is.
struct TimeMachineButtonState {
    UINT id = 0;
    std::optional<bool> enabled;
    std::optional<bool> shown;
    // A checked state set also drops the pressed look the year and era
    // buttons start with, which would show the checked picture unlit.
    std::optional<bool> checked;
};

struct TimeMachineControlStates {
    std::vector<TimeMachineButtonState> buttons;
    bool eraLabel = false;      // the era label shown and enabled
    bool categoryLabel = false; // the category label shown and enabled
    bool digits = false;        // the four digit windows shown
};

// 0-3 a scale, kEraModeScale the era mode.
TimeMachineControlStates ControlsForMode(int mode);

enum class TimeMachineAction { None, EraMode, ToggleCategoryList, ToggleEraList, Find, Scale, Anno, StepDigit };

struct TimeMachineCommand {
    TimeMachineAction action = TimeMachineAction::None;
    int value = 0; // the scale, 1 A.D. / 0 B.C., or the digit stepped
};

// What a press (BN_CLICKED) of the control `id` means.
TimeMachineCommand CommandOf(UINT id);
