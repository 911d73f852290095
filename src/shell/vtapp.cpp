/*
 * Supplies the steps that the start-up sequence, the idle rule and the disc locator call back for,
 * and owns the services behind them. InitInstance registers the service adapters and hands this
 * object to RunStartup, which works through the step methods. InstallProfile has to come before
 * the steps that read preferences, such as CleanUpVMFiles and ShowFrame, since they read whatever
 * profile path is set at that moment. ExitInstance takes things down again: services, profile,
 * instance claim and finally the adapters.
 */
#include "shell/vtapp.h"

#include "platform/core/Environment.h"
#include "platform/core/Profile.h"
#include "platform/system/SingleInstance.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/AppPalettes.h"
#include "shell/CBaseWindow.h"
#include "shell/CDlgCD.h"
#include "shell/CPalMnWn.h"
#include "shell/rules/ProfileKeys.h"
#include "shell/rules/ProfileLocation.h"
#include "shell/ShellRegistry.h"
#include "shell/rules/SwapFiles.h"
#include "shell/cvtprefw.h"
#include "shell/rules/TextFormat.h"
#include "shell/csplash.h"


IMPLEMENT_DYNAMIC(CVTApp, CWinApp)

namespace {

// In a WM_KEYDOWN message, bit 30 of lParam is set when the key was already down, that is, on
// auto-repeat.
constexpr LPARAM kAutoRepeatBit = LPARAM(1) << 30;

CString RunningProgramPath()
{
    char path[4096];
    // When the system cannot name the running file, a path relative to the current folder stands
    // in, so the folder functions still have something to work on.
    return GetModuleFileName(nullptr, path, sizeof path) > 0 ? CString(path) : CString("./vt97");
}

} // namespace

// Members are built in the order the header declares them, so m_volumes must stay declared before
// m_locator, which is handed the object it points to.
CVTApp::CVTApp()
    : CWinApp("Veltrane Encyclopedia"), m_programPath(RunningProgramPath()),
      m_volumes(std::make_unique<CSystemDiscVolumes>()), m_locator(*m_volumes, *this)
{
}

CVTApp::~CVTApp()
{
    // The registered adapters are members of this object, so the pointers to them are cleared
    // before they are destroyed. Doing it again after ExitInstance only sets null once more.
    RegisterServices(false);
}

CVTApp* CVTApp::Get()
{
    return dynamic_cast<CVTApp*>(AfxGetApp());
}

void CVTApp::RegisterServices(bool on)
{
    RegisterContentServices(on ? &m_contentServices : nullptr);
    RegisterToolkitServices(on ? &m_toolkitServices : nullptr);
    RegisterAnnotationServices(on ? &m_annotationServices : nullptr);
    TheShellRegistry().hotSpotSound = on ? &m_hotSpotSound : nullptr;
}

// --- Start-up ---------------------------------------------------------------------

BOOL CVTApp::InitInstance()
{
    RegisterServices(true);
    return RunStartup(*this);
}

BOOL CVTApp::ClaimSingleInstance()
{
    m_instance = std::make_unique<SingleInstance>(ProgramTitleOf(m_programPath), ProgramFolderOf(m_programPath));
    if (!m_instance->Claim())
        return FALSE;
    // The handler is set only once the claim has succeeded; a copy that fails the claim has no
    // frame to raise.
    m_instance->SetRaiseHandler([this] { RaiseFrame(); });
    return TRUE;
}

void CVTApp::RaiseFrame()
{
    CWnd* frame = m_pMainWnd;
    // A raise request may find no frame, before CreateFrame or after the window has gone, and is
    // then dropped.
    if (!frame || !frame->m_hWnd)
        return;
    if (frame->IsIconic())
        frame->ShowWindow(SW_RESTORE);
    // An open dialog owned by the frame comes forward rather than the frame behind it.
    CWnd* popup = frame->GetLastActivePopup();
    (popup ? popup : frame)->SetForegroundWindow();
}

void CVTApp::InstallProfile()
{
    const CString folder = GetUserFileDir();
    // The program folder exists already; only a separate user folder may have to be created.
    if (folder != GetAppDir())
        CreateFolderPath(folder);
    m_profileName = folder + ProfileNameOf(m_programPath);
    // The old path and name are kept for ExitInstance to put back. m_pszProfileName then points
    // into m_profileName's own buffer, so m_profileName must not be changed while the profile is
    // installed.
    m_previousProfilePath = AfxGetAppProfile().GetPath();
    m_previousProfileName = m_pszProfileName;
    AfxGetAppProfile().SetPath(m_profileName);
    m_pszProfileName = m_profileName.GetString();
    m_profileInstalled = true;
}

void CVTApp::CleanUpVMFiles()
{
    // The empty default makes GetSwapFileFolder fall back to the environment.
    const CString configured = AfxGetAppProfile().GetProfileString(kPreferencesSection, kTempFolderKey, "");
    CleanUpSwapFiles(GetSwapFileFolder(configured));
}

BOOL CVTApp::LoadPalettes()
{
    // The second palette is not tried when the first one fails.
    return LoadPaletteResource(IDR_APP_PALETTE, m_appPalette) &&
           LoadPaletteResource(IDR_SECOND_PALETTE, m_secondPalette);
}

void CVTApp::ParseCommandLine()
{
    CCommandLineInfo info;
    CWinApp::ParseCommandLine(info);
    CSplashWin::EnableSplash(info.m_bShowSplash);
}

void CVTApp::CreateThumbnailFactory()
{
    m_services.thumbnailFactory = MakeThumbnailFactory();
}

BOOL CVTApp::CreateLinkManager()
{
    // The manager is stored before it is opened, so m_services owns it even when Open fails.
    m_services.linkManager = std::make_unique<CLinkManager>();
    return m_services.linkManager->Open();
}

void CVTApp::CreateReferenceFactory()
{
    m_services.referenceFactory = std::make_unique<CReferenceFactory>();
}

void CVTApp::CreateDictionaryEngine()
{
    m_services.dictionaryEngine = MakeDictionaryEngine();
}

void CVTApp::CreateStickyNotes()
{
    m_services.stickyNotes = std::make_unique<CStickyRecordSet>();
}

void CVTApp::StartUpQuickTime()
{
    // The hook is optional; when none is registered the step does nothing.
    if (const auto& startUp = TheShellRegistry().startUpQuickTime)
        startUp();
}

void CVTApp::CreateCloud()
{
    m_services.cloud = MakeCloud();
    m_services.cloud->Initialize();
}

BOOL CVTApp::CreateFrame()
{
    CDlgCD::RegisterTemplate();
    auto* frame = new CBaseWindow(m_locator);
    // The pointer is set before the window is created, so GetBaseWindow already finds the frame
    // during creation, and the test below can tell whether the frame has deleted itself.
    m_pMainWnd = frame;
    if (frame->CreateFrame())
        return TRUE;
    // A frame whose window came up and went again has deleted itself and
    // left the main-window pointer empty; one that never came up has not.
    if (m_pMainWnd == frame) {
        m_pMainWnd = nullptr;
        delete frame;
    }
    return FALSE;
}

void CVTApp::ShowFrame()
{
    // Only a plain SW_SHOWNORMAL start is turned into a maximised one; a request such as minimised
    // is kept. A profile without the key counts as 1, so it starts maximised.
    const bool maximise =
        m_nCmdShow == SW_SHOWNORMAL && AfxGetAppProfile().GetProfileInt(kScreenSection, kMaxKey, 1) != 0;
    m_pMainWnd->ShowWindow(maximise ? SW_SHOWMAXIMIZED : m_nCmdShow);
    m_pMainWnd->UpdateWindow();
}

void CVTApp::ShowMessage(const CString& text, UINT iconFlags)
{
    AfxMessageBox(text, MB_OK | iconFlags);
}

// --- Discs --------------------------------------------------------------------------

int CVTApp::AskForDisc(const CString& text)
{
    return AfxMessageBox(text, MB_OKCANCEL);
}

int CVTApp::RunPreferences()
{
    CPreferencesDlg dialog(nullptr, m_volumes.get());
    return static_cast<int>(dialog.DoModal());
}

CString CVTApp::GetCDPath(int disc) const
{
    return m_locator.GetCDPath(disc);
}

CString CVTApp::GetCDLabel(int disc) const
{
    return m_locator.GetCDLabel(disc);
}

CString CVTApp::FindCDDriveByLabel(int disc)
{
    return m_locator.FindCDDriveByLabel(disc);
}

BOOL CVTApp::IsCDInDrive(int disc, const CString& drive)
{
    return m_locator.IsCDInDrive(disc, drive);
}

BOOL CVTApp::LocateCD(int disc, const CString& drive)
{
    return m_locator.LocateCD(disc, drive);
}

BOOL CVTApp::LocateDataAndCDs()
{
    return m_locator.LocateDataAndCDs();
}

// --- Paths ----------------------------------------------------------------------------

CString CVTApp::GetAppDir() const
{
    return ProgramFolderOf(m_programPath);
}

CString CVTApp::GetUserFileDir() const
{
    return UserFileFolderFor(m_programPath, GetUserConfigFolder());
}

CString CVTApp::GetDefaultDownloadDir() const
{
    return GetUserFileDir() + "download/";
}

CString CVTApp::GetDownloadDir() const
{
    const CString folder = AfxGetAppProfile().GetProfileString(kOnlineSection, kDownloadKey, "");
    return folder.IsEmpty() ? GetDefaultDownloadDir() : WithFinalSeparator(folder);
}

void CVTApp::SetDownloadDir(const CString& folder)
{
    AfxGetAppProfile().WriteProfileString(kOnlineSection, kDownloadKey, folder);
}

CBaseWindow* CVTApp::GetBaseWindow() const
{
    return dynamic_cast<CBaseWindow*>(m_pMainWnd);
}

// --- The running program ------------------------------------------------------------------

BOOL CVTApp::PreTranslateMessage(MSG* msg)
{
    // The splash filter looks at each message first. FALSE means the message is still dispatched
    // in the usual way.
    if (CSplashWin::FilterAppMessage(msg))
        return FALSE;
    // Only the first key-down of F1 asks for help, so holding the key does not post a stream of
    // requests.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F1 && (msg->lParam & kAutoRepeatBit) == 0) {
        if (m_pMainWnd)
            m_pMainWnd->PostMessage(WM_COMMANDHELP, 0, 0);
        return FALSE;
    }
    return CWinApp::PreTranslateMessage(msg);
}

BOOL CVTApp::OnIdle(LONG count)
{
    // The rule decides what is due and calls back through CIdleWork: CloseSplash, CloudIdle,
    // HasFrame and MainWindowIdle.
    return m_idle.OnIdle(count, *this);
}

void CVTApp::CloseSplash()
{
    CSplashWin::HideSplash();
}

BOOL CVTApp::CloudIdle(LONG frameworkCount)
{
    // Without a cloud the answer is FALSE, which asks for no more idle time.
    return m_services.cloud ? m_services.cloud->OnIdle(frameworkCount) : FALSE;
}

bool CVTApp::HasFrame()
{
    return GetBaseWindow() != nullptr;
}

std::optional<BOOL> CVTApp::MainWindowIdle(int windowId, LONG counter)
{
    CBaseWindow* frame = GetBaseWindow();
    CVTMainWin* window = frame ? frame->GetMainWindow(windowId) : nullptr;
    // An empty optional means there is no such window, which the caller can tell apart from a
    // window that answered FALSE.
    return window ? std::optional<BOOL>(window->OnIdle(counter)) : std::nullopt;
}

int CVTApp::ExitInstance()
{
    // A hot-spot sound popup left by a frame that never came up or
    // never went goes before the movie service it plays through.
    m_hotSpotSound.Close();
    m_services.ShutDown();
    if (const auto& shutDown = TheShellRegistry().shutDownQuickTime)
        shutDown();
    // The block is skipped when start-up ended before InstallProfile. The mark is written first,
    // while the path still names this program's profile; after SetPath it would land in the
    // previous one. Resetting the flag keeps a second call from repeating this.
    if (m_profileInstalled) {
        AfxGetAppProfile().WriteProfileString(kCleanUpSection, kNormalExitKey, "Y");
        AfxGetAppProfile().SetPath(m_previousProfilePath);
        m_pszProfileName = m_previousProfileName;
        m_profileInstalled = false;
    }
    m_instance.reset();
    RegisterServices(false);
    return 0;
}

// --- Message boxes of the engines ---------------------------------------------------------

void ShowErrorMessage(const char* text)
{
    // A null text is shown as an empty message.
    AfxMessageBox(text ? text : "", MB_OK);
}
