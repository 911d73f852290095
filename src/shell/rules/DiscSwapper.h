#pragma once
// Swapping the two discs in the one drive they share. Before content of the
// other disc is shown the user is asked to insert it; the open files of
// disc 1 are closed while disc 2 is in the drive and reopened when disc 1
// is back. Linux cannot eject a disc whose files are open, so the files
// are closed (and the current window asked to release its media) before
// the prompt opens and reopened when the prompt is cancelled.
//
// After OK the drive is polled until its volume can be read, with the
// events processed and a way to cancel; a drive that stays unreadable, or
// a wrong disc, brings the prompt back. Disc 1 is accepted when its label
// begins with "VTDS400", disc 2 only when it is "VTD2400" in full (any case).

#include "platform/core/Types.h"
#include "shell/rules/DiscLocator.h"

// What the swap needs of the frame and the desktop.
class CDiscSwapHost {
public:
    virtual ~CDiscSwapHost();
    // 0x409 (0, 0) to the current main window: a swap may follow.
    virtual void WarnCurrentWindow() = 0;
    // 0x40A (disc in the drive, 1 swapped or 2 cancelled) to the current window.
    virtual void TellCurrentWindow(int discInDrive, LPARAM outcome) = 0;
    // The disc prompt with picture 7500 or 7501: IDOK or anything else.
    virtual int RunDiscPrompt(UINT pictureId) = 0;
    // Waits until the drive's volume can be read; the drive as read then,
    // or none when the user cancelled the wait or it lasted too long.
    virtual std::optional<DiscDrive> WaitForReadableDrive(const DiscDrive& drive) = 0;
    // Closes and reopens the open disc files (CRomFile::SuspendAll/ResumeAll).
    virtual void SuspendDiscFiles() = 0;
    virtual void ResumeDiscFiles() = 0;
};

class CDiscSwapper {
public:
    CDiscSwapper(CDiscLocator& locator, CDiscSwapHost& host) : m_locator(locator), m_host(host) {}

    // Brings disc 1 or 2 into place; answers the disc in place afterwards.
    int EnsureDisc(int disc);
    // Each disc has a place of its own, or `disc` is the one in the drive.
    BOOL IsDiscAvailable(int disc) const;
    int GetDiscInDrive() const { return m_discInDrive; }

private:
    int SwapTo(int disc);
    bool IsWantedDisc(int disc, const CString& label) const;

    CDiscLocator& m_locator;
    CDiscSwapHost& m_host;
    int m_discInDrive = 1;
};
