#pragma once
// CPreferencesDlg: the Preferences dialog. It edits the keys of the
// preference section of the program's profile: the drives of the two
// discs, the sticky note and temporary files folders, the alternate
// multimedia location, the printing limits and the two multimedia
// switches. OK writes what changed (PreferenceSettings.h), keeps the
// change mask and tells the frame with 0x41F; Cancel writes nothing.
// A press in the caption's close area counts as OK.

#include "shell/rules/PreferenceSettings.h"
#include "toolkit/CGENDLG.h"

#include <memory>
#include <vector>

class CComboBox;
class CDibButton;
class CDiscVolumes;
class CEdit;
class CRadioButton;

class CPreferencesDlg : public CGenericDlg {
public:
    static constexpr UINT kTemplateId = 181;
    // Control ids.
    static constexpr UINT kDrive1List = 101;
    static constexpr UINT kStickyField = 102;
    static constexpr UINT kTempField = 103;
    static constexpr UINT kPageField = 104;
    static constexpr UINT kAlternateSwitch = 105;
    static constexpr UINT kGraphicsSwitch = 106;
    static constexpr UINT kLimitSwitch = 107;
    static constexpr UINT kVideoSwitch = 108;
    static constexpr UINT kSoundSwitch = 109;
    static constexpr UINT kDrive2List = 110;

    // The drive lists offer the optical drives of `volumes` (the
    // application's when none is given).
    explicit CPreferencesDlg(CWnd* parent, CDiscVolumes* volumes = nullptr);
    ~CPreferencesDlg() override;

    // The mask the last OK (or close-area press) answered; 0 before.
    UINT GetChangeMask() const { return m_changeMask; }
    // For the flag and number bits the value; for the folder and drive bits
    // the text copied into `buffer` (at most `size` - 1 characters) and 1,
    // or 0 without a buffer; 0 for any other bit.
    int GetPreference(UINT bit, char* buffer, int size) const;

    // The dialog template (id 181), registered once.
    static void RegisterTemplate();

    BOOL OnInitDialog() override;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    // OK and Cancel end the dialog; every other command leaves it alone.
    const CMessageMap* GetMessageMap() const override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnPaint() override;

private:
    BOOL MakeControls();
    BOOL CreateControls();
    void DeleteControls();
    PreferenceControls ReadControls() const;
    UINT Apply();
    void EndWithOk();
    void EndWithCancel();
    CRadioButton* Switch(int which) const { return m_switches[static_cast<std::size_t>(which)].get(); }

    std::vector<CString> m_driveItems;
    std::unique_ptr<CComboBox> m_drive1;
    std::unique_ptr<CComboBox> m_drive2;
    std::unique_ptr<CEdit> m_stickyFolder;
    std::unique_ptr<CEdit> m_tempFolder;
    std::unique_ptr<CEdit> m_pageCount;
    std::array<std::unique_ptr<CRadioButton>, kPreferenceSwitchCount> m_switches;
    std::unique_ptr<CDibButton> m_cancel;
    std::unique_ptr<CDibButton> m_ok;
    bool m_controlsMade = false;
    PreferenceValues m_values;
    UINT m_changeMask = 0;
};
