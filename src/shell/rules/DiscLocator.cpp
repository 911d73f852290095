/*
 * The search finds a data path for disc 1 and then for disc 2, trying the profile's own path, then
 * a drive whose volume label matches, then the user's help. The paths are kept by disc number less
 * one; a shared drive and the data path below its mount point are kept beside them when one drive
 * serves both discs. Disc 2's search reads disc 1's path, so disc 1 has to be located first. When
 * the shared disc is mounted elsewhere, both paths are rebuilt together.
 */
#include "shell/rules/DiscLocator.h"

#include "content/DiscPresence.h"
#include "platform/core/DialogAnswers.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Profile.h"
#include "shell/rules/ProfileKeys.h"

namespace {

// Callers index the two stored paths with disc - 1, so this check has to come before that access.
void RequireDiscNumber(int disc)
{
    if (disc != 1 && disc != 2)
        AfxThrowNotSupportedException();
}

bool StartsWithNoCase(const CString& text, const CString& prefix)
{
    return text.GetLength() >= prefix.GetLength() && text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

} // namespace

CDiscPrompts::~CDiscPrompts() = default;

CString WithFinalSeparator(const CString& folder)
{
    // An empty folder stays empty; adding the separator would turn "no path" into the root
    // directory.
    if (folder.IsEmpty())
        return folder;
    const char last = folder.GetAt(folder.GetLength() - 1);
    return last == '/' || last == '\\' ? folder : folder + '/';
}

CString CDiscLocator::GetCDPath(int disc) const
{
    RequireDiscNumber(disc);
    return m_cdPath[disc - 1];
}

void CDiscLocator::SetCDPath(int disc, const CString& path)
{
    RequireDiscNumber(disc);
    m_cdPath[disc - 1] = WithFinalSeparator(path);
}

CString CDiscLocator::GetCDLabel(int disc) const
{
    RequireDiscNumber(disc);
    const CString label =
        AfxGetAppProfile().GetProfileString(kFilesSection, disc == 1 ? kCD1LabelKey : kCD2LabelKey, "");
    // A label that is present but empty in the profile also gives way to the default.
    return label.IsEmpty() ? CString(disc == 1 ? kDefaultDisc1Label : kDefaultDisc2Label) : label;
}

CString CDiscLocator::FindCDDriveByLabel(int disc)
{
    const CString label = GetCDLabel(disc);
    for (const DiscDrive& drive : m_volumes->ListDrives()) {
        if (drive.optical && drive.readable && drive.label.CompareNoCase(label) == 0)
            return drive.root;
    }
    return {};
}

std::optional<DiscDrive> CDiscLocator::DriveNamed(const CString& drive)
{
    if (auto found = m_volumes->FindDrive(drive))
        return found;
    if (m_volumes->AddStandInFolder(drive))
        return m_volumes->FindDrive(drive);
    return std::nullopt;
}

BOOL CDiscLocator::IsCDInDrive(int disc, const CString& drive)
{
    const auto found = DriveNamed(drive);
    return found && found->readable && found->label.CompareNoCase(GetCDLabel(disc)) == 0 ? TRUE : FALSE;
}

BOOL CDiscLocator::LocateCD(int disc, const CString& drive)
{
    RequireDiscNumber(disc);
    CString root;
    if (drive.IsEmpty())
        root = FindCDDriveByLabel(disc);
    else if (IsCDInDrive(disc, drive))
        root = DriveNamed(drive)->root;
    if (root.IsEmpty())
        return FALSE;
    // A drive mounted at "/mnt/cd" gives "/mnt/cd/info_dat/". The path is written only here, after
    // a match, which is why a failed search keeps the old one.
    m_cdPath[disc - 1] = WithFinalSeparator(root) + kDiscDataFolder;
    return TRUE;
}

std::optional<DiscDrive> CDiscLocator::SwappableDriveOfDisc1()
{
    auto drive = m_volumes->DriveOf(m_cdPath[0]);
    return drive && drive->CanSwapDiscs() ? drive : std::nullopt;
}

void CDiscLocator::RememberSharedDrive()
{
    m_sharedDrive = SwappableDriveOfDisc1();
    if (!m_sharedDrive)
        return;
    const CString root = WithFinalSeparator(m_sharedDrive->root);
    // Keeps what follows the mount point: "/mnt/cd/info_dat/" on "/mnt/cd/" leaves "info_dat/",
    // which MoveSharedDrive appends to the new mount point. A path that does not begin with the
    // root's text falls back to the usual data folder.
    m_sharedRelative =
        StartsWithNoCase(m_cdPath[0], root) ? m_cdPath[0].Mid(root.GetLength()) : CString(kDiscDataFolder);
}

BOOL CDiscLocator::LocateDisc1()
{
    const CString dataDir = AfxGetAppProfile().GetProfileString(kFilesSection, kDataDirKey, "");
    if (!dataDir.IsEmpty()) {
        // A path from the profile is taken without looking for the disc, so it never leads to a
        // prompt.
        SetCDPath(1, dataDir);
        return TRUE;
    }
    const CString drive = AfxGetAppProfile().GetProfileString(kPreferencesSection, kCD1Key, "");
    BOOL found = LocateCD(1, drive);
    // Each OK repeats the same search; any other answer ends it with FALSE, which sends
    // LocateDataAndCDs to the preferences.
    while (!found && m_prompts.AskForDisc(DiscInsertPrompt(1, drive)) == IDOK)
        found = LocateCD(1, drive);
    return found;
}

BOOL CDiscLocator::LocateDisc2()
{
    const CString cd2 = AfxGetAppProfile().GetProfileString(kFilesSection, kCD2Key, "");
    if (!cd2.IsEmpty()) {
        SetCDPath(2, cd2);
        return TRUE;
    }
    const CString drive = AfxGetAppProfile().GetProfileString(kPreferencesSection, kCD2Key, "");
    if (LocateCD(2, drive))
        return TRUE;
    for (;;) {
        if (const auto shared = SwappableDriveOfDisc1()) {
            const auto named = drive.IsEmpty() ? std::nullopt : DriveNamed(drive);
            // Sharing is allowed when no drive was chosen for disc 2, or when the chosen one is
            // the drive disc 1 lies in. A different chosen drive leads to the prompt instead.
            if (drive.IsEmpty() || (named && named->IsSameDrive(*shared))) {
                // Disc 2 need not be inserted yet: it takes over disc 1's path, and the swap is
                // left for when its content is wanted.
                m_cdPath[1] = m_cdPath[0];
                RememberSharedDrive();
                return TRUE;
            }
        }
        if (m_prompts.AskForDisc(DiscInsertPrompt(2, drive)) != IDOK)
            return FALSE;
        if (LocateCD(2, drive))
            return TRUE;
    }
}

// FALSE can leave the state partly changed, for example with a new disc 1 path and no shared
// drive. A caller that wants the earlier result back takes GetFound before the call and hands it
// to RestoreFound.
BOOL CDiscLocator::LocateDataAndCDs()
{
    try {
        for (;;) {
            // Sharing found in an earlier round must not survive into this one, as the preferences
            // may have given the discs separate drives.
            m_sharedDrive.reset();
            if (LocateDisc1() && LocateDisc2()) {
                // Paths given the same in the profile share a drive too
                // when that drive can take either disc.
                if (!m_sharedDrive && m_cdPath[0].CompareNoCase(m_cdPath[1]) == 0)
                    RememberSharedDrive();
                return TRUE;
            }
            // Any ending but Cancel starts again with disc 1, and the profile is read afresh, so
            // changed settings take effect.
            if (m_prompts.RunPreferences() == IDCANCEL)
                return FALSE;
        }
    } catch (CUserException* e) {
        e->Delete();
        return FALSE;
    }
}

BOOL CDiscLocator::DiscsShareDrive() const
{
    // The paths are compared as well because SetCDPath can change one of them without clearing the
    // shared drive.
    return m_sharedDrive && m_cdPath[0].CompareNoCase(m_cdPath[1]) == 0 ? TRUE : FALSE;
}

void CDiscLocator::MoveSharedDrive(const DiscDrive& drive)
{
    // A drive with an empty root has nothing mounted, so the old paths are kept.
    if (!m_sharedDrive || drive.root.IsEmpty())
        return;
    m_sharedDrive = drive;
    m_cdPath[0] = WithFinalSeparator(drive.root) + m_sharedRelative;
    m_cdPath[1] = m_cdPath[0];
}

void CDiscLocator::RestoreFound(const Found& found)
{
    m_cdPath[0] = found.cdPath[0];
    m_cdPath[1] = found.cdPath[1];
    m_sharedDrive = found.sharedDrive;
    m_sharedRelative = found.sharedRelative;
}
