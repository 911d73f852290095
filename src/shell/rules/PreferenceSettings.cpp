/*
 * Moves preference values between the profile and the dialog's data. ReadPreferenceValues fills a
 * PreferenceValues from the keys; ApplyPreferences takes those values with the controls' contents,
 * writes to the profile, brings the values up to date and gathers the change mask. The values
 * passed in should be the ones last read or applied, because the drive and switch steps compare
 * against them to decide what to write.
 */
#include "shell/rules/PreferenceSettings.h"

#include "platform/core/Environment.h"
#include "platform/core/PathText.h"
#include "platform/core/Profile.h"
#include "shell/rules/DiscVolumes.h"
#include "shell/rules/ProfileKeys.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kPageCountChars = 123;

struct SwitchKey {
    const char* key;
    UINT bit;
};

// Indexed by PreferenceSwitch, so the rows must keep the order of that enum; otherwise a switch
// would be stored under another one's key.
constexpr std::array<SwitchKey, kPreferenceSwitchCount> kSwitchKeys = {{
    {"UAML", PREF_UAML},
    {"DGP", PREF_DGP},
    {"LPL", PREF_LPL},
    {"DVA", PREF_DVA},
    {"DSC", PREF_DSC},
}};

BOOL IsYes(const CString& value)
{
    return !value.IsEmpty() && value.CompareNoCase("y") == 0;
}

CString DriveValue(const CProfile& profile, const char* key)
{
    const CString drive = profile.GetProfileString(kPreferencesSection, key, "");
    return drive.IsEmpty() ? CString(kAnyDrive) : drive;
}

// No selection, or one that differs from the current value only in case, writes nothing and sets
// no bit. Choosing kAnyDrive passes null instead of the text; DriveValue turns an empty value back
// into kAnyDrive.
bool ApplyDrive(CString& value, const std::optional<CString>& selected, const CProfile& profile, const char* key)
{
    if (!selected || selected->CompareNoCase(value) == 0)
        return false;
    value = *selected;
    profile.WriteProfileString(kPreferencesSection, key, value == kAnyDrive ? nullptr : value.GetString());
    return true;
}

// The folder holding `folder` ("." for a bare name).
CString ParentFolder(CString folder)
{
    // Trailing separators go first, so "/data/tmp/" gives "/data" and not "/data/tmp". In "/tmp"
    // the slash is at 0, which gives "/".
    folder.TrimRight("/\\");
    const int slash = std::max(folder.ReverseFind('/'), folder.ReverseFind('\\'));
    if (slash < 0)
        return ".";
    return slash == 0 ? CString("/") : folder.Left(slash);
}

} // namespace

const char* PreferenceSwitchKey(int which)
{
    return which >= 0 && which < kPreferenceSwitchCount ? kSwitchKeys[static_cast<std::size_t>(which)].key : "";
}

UINT PreferenceSwitchBit(int which)
{
    return which >= 0 && which < kPreferenceSwitchCount ? kSwitchKeys[static_cast<std::size_t>(which)].bit : 0;
}

std::vector<CString> PreferenceDriveItems(const std::vector<DiscDrive>& drives)
{
    std::vector<CString> items{kAnyDrive};
    for (const DiscDrive& drive : drives) {
        if (!drive.optical)
            continue;
        // A readable drive with an empty root falls back to its device name; a drive left without
        // a name gets no item.
        const CString name = drive.readable && !drive.root.IsEmpty() ? drive.root : drive.device;
        if (!name.IsEmpty() && std::find(items.begin(), items.end(), name) == items.end())
            items.push_back(name);
    }
    return items;
}

int LeadingDecimal(const CString& text)
{
    int i = 0;
    while (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' || text[i] == '\v' ||
           text[i] == '\f')
        ++i;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    long long value = 0;
    // Clamping after each digit keeps the product within long long however long the text is:
    // "99999999999" gives INT_MAX, while "-12ab" stops at the letter and gives -12.
    for (; text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

PreferenceValues ReadPreferenceValues(const CProfile& profile)
{
    PreferenceValues values;
    values.drive1 = DriveValue(profile, kCD1Key);
    values.drive2 = DriveValue(profile, kCD2Key);
    values.stickyFolder = profile.GetProfileString(kPreferencesSection, kStickyFolderKey, "");
    values.tempFolder = profile.GetProfileString(kPreferencesSection, kTempFolderKey, "");
    for (int which = 0; which < kPreferenceSwitchCount; ++which)
        values.switches[static_cast<std::size_t>(which)] =
            IsYes(profile.GetProfileString(kPreferencesSection, PreferenceSwitchKey(which), ""));
    const CString pages = profile.GetProfileString(kPreferencesSection, kPageCountKey, "");
    values.pageCount = pages.IsEmpty() ? 0 : LeadingDecimal(pages);
    return values;
}

bool PrepareTempFolder(const CString& folder)
{
    if (folder.IsEmpty())
        return false;
    if (IsFolderWritable(folder))
        return true;
    // The parent is tested before anything is created, so a missing parent is not made as well.
    // The last test checks that the new folder really takes files.
    return IsFolderWritable(ParentFolder(folder)) && CreateFolderPath(folder) && IsFolderWritable(folder);
}

UINT ApplyPreferences(PreferenceValues& values, const PreferenceControls& controls, const CProfile& profile,
                      const std::function<void(const CString&)>& report)
{
    UINT mask = 0;
    if (ApplyDrive(values.drive1, controls.drive1, profile, kCD1Key))
        mask |= PREF_CD1;
    if (ApplyDrive(values.drive2, controls.drive2, profile, kCD2Key))
        mask |= PREF_CD2;

    if (controls.stickyFolder) {
        mask |= PREF_SNL;
        values.stickyFolder = *controls.stickyFolder;
        profile.WriteProfileString(kPreferencesSection, kStickyFolderKey, values.stickyFolder);
    }
    if (controls.tempFolder) {
        mask |= PREF_TFL;
        values.tempFolder = *controls.tempFolder;
        if (!PrepareTempFolder(values.tempFolder)) {
            if (report)
                report(CString(kTempFolderFailure) + PathForDisplay(values.tempFolder.view()) +
                       "\n Please specify a valid directory path in the Preferences box.\n" + "Will try to continue.");
            // Emptied only after the report, which still shows the path; the empty value is then
            // what the profile receives.
            values.tempFolder.Empty();
        }
        profile.WriteProfileString(kPreferencesSection, kTempFolderKey, values.tempFolder);
    }
    if (controls.pageCount) {
        mask |= PREF_MP;
        const CString typed = controls.pageCount->Left(kPageCountChars);
        const int pages = LeadingDecimal(typed);
        // "12abc" counts as 12 and is stored as typed; "0", "-3" and "abc" count as 1 and are
        // stored as "1".
        values.pageCount = pages >= 1 ? pages : 1;
        profile.WriteProfileString(kPreferencesSection, kPageCountKey, values.pageCount == 1 ? "1" : typed.GetString());
    }

    for (int which = 0; which < kPreferenceSwitchCount; ++which) {
        BOOL& flag = values.switches[static_cast<std::size_t>(which)];
        const BOOL on = controls.switches[static_cast<std::size_t>(which)];
        // Only a switch that was off and stays off is skipped. One that was on and stays on is
        // written again and sets its bit.
        if (!on && !flag)
            continue;
        mask |= PreferenceSwitchBit(which);
        flag = on;
        profile.WriteProfileString(kPreferencesSection, PreferenceSwitchKey(which), on ? "y" : "n");
    }
    return mask;
}
