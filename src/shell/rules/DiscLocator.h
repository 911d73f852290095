#pragma once
// Where the two discs' data lie. At start-up (and after the Preferences
// dialog changed the drives) the data path of each disc is taken from the
// profile, from the drive chosen in the preferences, or from a scan of the
// optical drives for the disc's volume label, asking the user to insert a
// disc when none is found. When disc 2 is found nowhere but disc 1 sits in
// an optical drive, both discs share that drive and are swapped on demand
// (CDiscSwapper).
//
// On Linux a drive is named by its mount point, its device ("/dev/sr0") or
// a folder standing in for a disc; a disc's data path is its mount point
// followed by "info_dat/". Paths from the profile are used as written, with
// a missing final separator added.

#include "platform/core/CString.h"
#include "shell/rules/DiscVolumes.h"

#include <optional>

inline constexpr const char* kDefaultDisc1Label = "VTDS400";
inline constexpr const char* kDefaultDisc2Label = "VTD2400";
inline constexpr const char* kDiscDataFolder = "info_dat/";

// What the search asks of the user.
class CDiscPrompts {
public:
    virtual ~CDiscPrompts();
    // "Please insert ..." with OK and Cancel: IDOK or IDCANCEL.
    virtual int AskForDisc(const CString& text) = 0;
    // The Preferences dialog, modal without a parent: IDCANCEL or another ending.
    virtual int RunPreferences() = 0;
};

class CDiscLocator {
public:
    CDiscLocator(CDiscVolumes& volumes, CDiscPrompts& prompts) : m_volumes(&volumes), m_prompts(prompts) {}

    // The stored data path of disc 1 or 2; another number raises the
    // framework's not-supported exception.
    CString GetCDPath(int disc) const;
    void SetCDPath(int disc, const CString& path);
    // Profile "Files"/"CD1Label" or "CD2Label", else the default label;
    // another number raises the not-supported exception.
    CString GetCDLabel(int disc) const;

    // The mount point of the first optical drive whose label is the disc's
    // (any case); empty when none.
    CString FindCDDriveByLabel(int disc);
    // The drive's volume carries the disc's label (any case).
    BOOL IsCDInDrive(int disc, const CString& drive);
    // Stores the disc's data path when it is found (in `drive`, or by label
    // when `drive` is empty); FALSE leaves the stored path alone.
    BOOL LocateCD(int disc, const CString& drive);
    // The whole search; FALSE when the user gave up (or a user exception
    // ended the search).
    BOOL LocateDataAndCDs();

    // Both discs share one drive: the paths are equal (any case) and lie on
    // a drive that can take either disc in turn. Equal paths on a folder or
    // a hard disk cannot be swapped: each disc then counts as in place.
    BOOL DiscsShareDrive() const;
    // The drive both discs share, when the search found them so.
    const std::optional<DiscDrive>& SharedDrive() const { return m_sharedDrive; }
    // The shared drive's disc now mounted at `root`: both data paths follow.
    void MoveSharedDrive(const DiscDrive& drive);

    CDiscVolumes& Volumes() { return *m_volumes; }

    // What the last search found, to be put back when a later one fails.
    struct Found {
        CString cdPath[2];
        std::optional<DiscDrive> sharedDrive;
        CString sharedRelative;
    };
    Found GetFound() const { return {{m_cdPath[0], m_cdPath[1]}, m_sharedDrive, m_sharedRelative}; }
    void RestoreFound(const Found& found);

private:
    BOOL LocateDisc1();
    BOOL LocateDisc2();
    // The drive text as a drive: a known mount point or device, else a folder
    // registered as a stand-in.
    std::optional<DiscDrive> DriveNamed(const CString& drive);
    // The drive of the disc-1 path when it can hold both discs in turn.
    std::optional<DiscDrive> SwappableDriveOfDisc1();
    void RememberSharedDrive();

    CDiscVolumes* m_volumes;
    CDiscPrompts& m_prompts;
    CString m_cdPath[2];
    std::optional<DiscDrive> m_sharedDrive;
    CString m_sharedRelative; // the data path below the shared drive's mount point
};

// The folder with a final '/' added when it ends in no separator.
CString WithFinalSeparator(const CString& folder);
