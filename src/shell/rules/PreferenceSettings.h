#pragma once
// The user-facing settings of the Preferences dialog, kept as keys of the
// preference section of the program's profile, and how the dialog's OK
// writes them: each key written or changed sets its bit of the change
// mask, which the frame reads to know whether a drive changed.

#include "platform/core/CString.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class CProfile;
struct DiscDrive;

inline constexpr const char* kAnyDrive = "Any CD-ROM drive";
inline constexpr const char* kTempFolderFailure =
    "Failed to create this directory for the temporary files.\n";

// Bits of the change mask.
inline constexpr UINT PREF_DSC = 0x001;
inline constexpr UINT PREF_DVA = 0x002;
inline constexpr UINT PREF_LPL = 0x004;
inline constexpr UINT PREF_DGP = 0x008;
inline constexpr UINT PREF_MP = 0x010;
inline constexpr UINT PREF_UAML = 0x020;
inline constexpr UINT PREF_TFL = 0x040;
inline constexpr UINT PREF_SNL = 0x080;
inline constexpr UINT PREF_CD1 = 0x100;
inline constexpr UINT PREF_CD2 = 0x200;

// The five switches, in the order OK writes them.
enum PreferenceSwitch : int {
    kAlternateMultimedia, // "UAML"
    kNoGraphicsPrinting,  // "DGP"
    kLimitPrintLength,    // "LPL"
    kNoVideo,             // "DVA"
    kNoSound,             // "DSC"
    kPreferenceSwitchCount,
};

struct PreferenceValues {
    CString drive1;       // "CD1", or kAnyDrive when empty
    CString drive2;       // "CD2", the same way
    CString stickyFolder; // "SNL"
    CString tempFolder;   // "TFL"
    std::array<BOOL, kPreferenceSwitchCount> switches{};
    int pageCount = 0;    // "MP"
};

// What the dialog's controls hold when OK is pressed.
struct PreferenceControls {
    std::optional<CString> drive1;       // the selected item's text; none without a selection
    std::optional<CString> drive2;
    std::optional<CString> stickyFolder; // the field's text when it was edited
    std::optional<CString> tempFolder;
    std::optional<CString> pageCount;
    std::array<BOOL, kPreferenceSwitchCount> switches{};
};

const char* PreferenceSwitchKey(int which);
UINT PreferenceSwitchBit(int which);

// The values as the profile holds them now.
PreferenceValues ReadPreferenceValues(const CProfile& profile);

// Writes what changed, in the fixed order of the keys, and answers the
// change mask. A temporary files folder that cannot be used is reported
// through `report` and written empty.
UINT ApplyPreferences(PreferenceValues& values, const PreferenceControls& controls, const CProfile& profile,
                      const std::function<void(const CString&)>& report);

// The items of the drive lists: kAnyDrive, then every optical drive by its
// mount point (its device while nothing is mounted), each once.
std::vector<CString> PreferenceDriveItems(const std::vector<DiscDrive>& drives);

// The leading decimal value of a text (blanks, a sign, digits); 0 when it
// has none.
int LeadingDecimal(const CString& text);

// The folder is fit for temporary files: it exists and takes new files, or
// it is made (one level, below an existing folder) and then does.
bool PrepareTempFolder(const CString& folder);
