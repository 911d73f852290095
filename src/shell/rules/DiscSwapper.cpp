/*
 * A request for a disc passes straight through when each disc has its own place or the wanted one
 * is already in the drive. Otherwise the drive is ejected and the user prompted until the right
 * disc is readable or the prompt is cancelled. The host does the window and file work, the locator
 * holds the paths, and the swapper itself remembers only which disc is in.
 */
#include "shell/rules/DiscSwapper.h"

#include "platform/core/DialogAnswers.h"
#include "shell/rules/ShellIds.h"

CDiscSwapHost::~CDiscSwapHost() = default;

BOOL CDiscSwapper::IsDiscAvailable(int disc) const
{
    return !m_locator.DiscsShareDrive() || disc == m_discInDrive ? TRUE : FALSE;
}

bool CDiscSwapper::IsWantedDisc(int disc, const CString& label) const
{
    if (disc == 2)
        return label.CompareNoCase(kDefaultDisc2Label) == 0;
    const CString prefix(kDefaultDisc1Label);
    return label.GetLength() >= prefix.GetLength() && label.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

int CDiscSwapper::EnsureDisc(int disc)
{
    // A window that names no disc of the two gets disc 1's place.
    if (disc != 1 && disc != 2)
        disc = 1;
    if (!m_locator.DiscsShareDrive()) {
        m_discInDrive = disc;
        return disc;
    }
    m_host.WarnCurrentWindow();
    if (disc != m_discInDrive)
        return SwapTo(disc);
    return m_discInDrive;
}

int CDiscSwapper::SwapTo(int disc)
{
    // Disc 1's files must be closed before the drive can give the disc up.
    if (disc == 2)
        m_host.SuspendDiscFiles();
    // A copy is needed because the locator hands out a reference to its own record, which
    // MoveSharedDrive overwrites. The dereference relies on EnsureDisc having checked that a drive
    // is shared.
    const DiscDrive shared = *m_locator.SharedDrive();
    m_locator.Volumes().Eject(shared);

    for (;;) {
        if (m_host.RunDiscPrompt(disc == 1 ? IDB_INSERTDISC1 : IDB_INSERTDISC2) != IDOK) {
            // Only a swap to disc 2 closed the files, so only that one reopens them; with disc 2
            // still in the drive they stay closed.
            if (disc == 2)
                m_host.ResumeDiscFiles();
            m_host.TellCurrentWindow(m_discInDrive, DISC_PROMPT_CANCELLED);
            return m_discInDrive;
        }
        const auto drive = m_host.WaitForReadableDrive(shared);
        if (!drive || !IsWantedDisc(disc, drive->label))
            continue;
        // Both data paths move to the new mount point before the files are reopened and the window
        // is told.
        m_locator.MoveSharedDrive(*drive);
        if (disc == 1)
            m_host.ResumeDiscFiles();
        m_host.TellCurrentWindow(disc, DISC_SWAPPED);
        m_discInDrive = disc;
        return disc;
    }
}
