#pragma once
// CVTApp: the one application object. It makes sure only one copy runs,
// points the profile functions at the program's profile, removes leftover
// swap files, builds the two palettes, has the discs located, creates and
// owns the process-wide services and the main frame, drives idle work and
// pre-filters messages (splash, F1), and at the end deletes its services
// and writes its shut-down mark. Every part finds the shared services and
// paths through it.

#include "annotationrules/csnrcst.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/CWinApp.h"
#include "shell/AppServiceAdapters.h"
#include "shell/HotSpotSound.h"
#include "shell/rules/AppServices.h"
#include "shell/rules/DiscLocator.h"
#include "shell/rules/IdleRule.h"
#include "shell/StartupSequence.h"

#include <memory>

class CBaseWindow;
class SingleInstance;

class CVTApp : public CWinApp, private CStartupSteps, private CIdleWork, private CDiscPrompts {
    DECLARE_DYNAMIC(CVTApp)
public:
    CVTApp();
    ~CVTApp() override;

    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnIdle(LONG count) override;
    int ExitInstance() override;

    // The application object (null when none is a CVTApp).
    static CVTApp* Get();

    CBaseWindow* GetBaseWindow() const;
    CLinkManager* GetLinkManager() const { return m_services.linkManager.get(); }
    CReferenceFactory* GetReferenceFactory() const { return m_services.referenceFactory.get(); }
    CThumbnailFactoryBase* GetThumbnailFactory() const { return m_services.thumbnailFactory.get(); }
    CDictionarySearchEngineBase* GetDictionaryEngine() const { return m_services.dictionaryEngine.get(); }
    // The sticky-note store, made by CreateStickyNotes as a CStickyRecordSet.
    CStickyRecordSet* GetStickyRecordSet() const
    {
        return static_cast<CStickyRecordSet*>(m_services.stickyNotes.get());
    }
    CCloudBase* GetCloud() const { return m_services.cloud.get(); }
    CPalette* GetAppPalette() { return &m_appPalette; }
    CPalette* GetSecondPalette() { return &m_secondPalette; }

    // The program's folder, ending in a separator.
    CString GetAppDir() const;
    // The folder of the user's files that the profile does not place: the
    // program folder when it is writable, else the program's folder in the
    // user's configuration folder.
    CString GetUserFileDir() const;
    // The data path of disc 1 or 2; another number raises the framework's
    // not-supported exception.
    CString GetCDPath(int disc) const;
    // Profile "Online"/"Download" with a final separator; when empty, the
    // default below. Not created here.
    CString GetDownloadDir() const;
    // The download folder when the profile names none: "download/" in the
    // user-file folder, which this user can write in whether the program is
    // installed or not.
    CString GetDefaultDownloadDir() const;
    void SetDownloadDir(const CString& folder);

    CString GetCDLabel(int disc) const;
    CString FindCDDriveByLabel(int disc);
    BOOL IsCDInDrive(int disc, const CString& drive);
    BOOL LocateCD(int disc, const CString& drive);
    BOOL LocateDataAndCDs();

    // The program file the folders are taken from; the running program
    // unless set (before InitInstance).
    void SetProgramPath(const CString& path) { m_programPath = path; }
    CDiscLocator& GetDiscLocator() { return m_locator; }
    const CIdleRule& GetIdleRule() const { return m_idle; }

private:
    // CStartupSteps
    BOOL ClaimSingleInstance() override;
    void InstallProfile() override;
    void CleanUpVMFiles() override;
    BOOL LoadPalettes() override;
    void ParseCommandLine() override;
    void CreateThumbnailFactory() override;
    BOOL CreateLinkManager() override;
    void CreateReferenceFactory() override;
    void CreateDictionaryEngine() override;
    void CreateStickyNotes() override;
    void StartUpQuickTime() override;
    void CreateCloud() override;
    BOOL CreateFrame() override;
    void ShowFrame() override;
    void ShowMessage(const CString& text, UINT iconFlags) override;
    // CIdleWork
    void CloseSplash() override;
    BOOL CloudIdle(LONG frameworkCount) override;
    bool HasFrame() override;
    std::optional<BOOL> MainWindowIdle(int windowId, LONG counter) override;
    // CDiscPrompts
    int AskForDisc(const CString& text) override;
    int RunPreferences() override;

    void RaiseFrame();
    void RegisterServices(bool on);

    CString m_programPath;
    CString m_profileName;
    CString m_previousProfilePath;
    LPCTSTR m_previousProfileName = nullptr;
    bool m_profileInstalled = false;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<CDiscVolumes> m_volumes;
    CDiscLocator m_locator;
    CPalette m_appPalette;
    CPalette m_secondPalette;
    CAppServices m_services;
    // After the services, so that a popup still open goes before them.
    CHotSpotSound m_hotSpotSound;
    CIdleRule m_idle;
    CAppContentServices m_contentServices{*this};
    CAppToolkitServices m_toolkitServices{*this};
    CAppAnnotationServices m_annotationServices{*this};
};

// A message box with an OK button; the engines report their failures
// through it (texts beginning ">>> ").
void ShowErrorMessage(const char* text);
