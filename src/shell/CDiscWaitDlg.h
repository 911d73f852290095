#pragma once
// The small modal window shown after the user confirmed a disc swap while
// the drive's new disc cannot be read yet (it spins up, the desktop mounts
// it). It polls the drive at an interval with the events processed; it ends
// with IDOK once the drive can be read, with IDRETRY when it stays
// unreadable too long, and with IDCANCEL when the user cancels.

#include "platform/ui/CDialog.h"
#include "shell/rules/DiscVolumes.h"
#include "toolkit/cdibbtn.h"

#include <optional>

class CDiscWaitDlg : public CDialog {
    DECLARE_DYNAMIC(CDiscWaitDlg)
public:
    static constexpr UINT kPollInterval = 500;   // ms
    static constexpr int kMaxPolls = 60;         // 30 s

    CDiscWaitDlg(CDiscVolumes& volumes, const DiscDrive& drive, CWnd* parent = nullptr);
    ~CDiscWaitDlg() override;

    BOOL OnInitDialog() override;
    // The drive as read when the dialog ended with IDOK.
    const std::optional<DiscDrive>& GetDrive() const { return m_found; }

    // Waits for the drive: at once when it is readable already, else through
    // the dialog. None when the user cancelled or the wait lasted too long.
    static std::optional<DiscDrive> WaitFor(CDiscVolumes& volumes, const DiscDrive& drive, CWnd* parent);

protected:
    void OnTimer(UINT_PTR id) override;
    void OnPaint() override;

private:
    bool Poll();

    CDiscVolumes& m_volumes;
    DiscDrive m_drive;
    std::optional<DiscDrive> m_found;
    CDibButton m_cancel;
    int m_polls = 0;
};
