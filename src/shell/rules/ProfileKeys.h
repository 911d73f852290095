/*
 * Holds the profile's section and key names as string constants, each section followed by its
 * keys. The strings are the stored names themselves, so changing one loses sight of values saved
 * under the old name.
 */
#pragma once
// Sections and keys of the program's profile that the shell reads and writes.

inline constexpr const char* kPreferencesSection = "Veltrane Multimedia Encyclopedia 1997";
// An empty drive value is read as kAnyDrive.
inline constexpr const char* kCD1Key = "CD1";
inline constexpr const char* kCD2Key = "CD2";
inline constexpr const char* kTempFolderKey = "TFL";
inline constexpr const char* kStickyFolderKey = "SNL";
// Kept as text, of which only the leading decimal counts.
inline constexpr const char* kPageCountKey = "MP";
// "y" in either case disables the Preferences menu item.
inline constexpr const char* kLockedKey = "LOCKED";

inline constexpr const char* kFilesSection = "Files";
inline constexpr const char* kDataDirKey = "DataDir";
inline constexpr const char* kCD1LabelKey = "CD1Label";
inline constexpr const char* kCD2LabelKey = "CD2Label";

inline constexpr const char* kCleanUpSection = "CLEAN UP";
inline constexpr const char* kNormalExitKey = "NormalExit";

inline constexpr const char* kScreenSection = "Screen";
inline constexpr const char* kMaxKey = "max";
inline constexpr const char* kLeftKey = "left";
inline constexpr const char* kTopKey = "top";
inline constexpr const char* kRightKey = "right";
inline constexpr const char* kBottomKey = "bottom";

inline constexpr const char* kOnlineSection = "Online";
inline constexpr const char* kDownloadKey = "Download";
