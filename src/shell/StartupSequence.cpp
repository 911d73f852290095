/*
 * Drives the application's start-up steps in a fixed order and turns a failure into at most one
 * message and a FALSE result. A step fails by returning FALSE or by throwing, and both ways end in
 * the handlers of RunStartup. Nothing here undoes the steps already done.
 */
#include "shell/StartupSequence.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinStyles.h"
#include "shell/rules/ShellIds.h"

#include <exception>
#include <new>

namespace {

constexpr const char* kDiscNotLocated = "The Veltrane CD #1 could not be located.";
constexpr const char* kNoMemory = "Insufficient memory to run.";
constexpr const char* kUnexpected = "An unknown or unexpected error occured during initialization.";

// Shows the message and abandons start-up.
[[noreturn]] void Abort(CStartupSteps& steps, const CString& text, UINT iconFlags)
{
    steps.ShowMessage(text, iconFlags);
    // A user exception marks a failure that is already reported, so RunStartup ends without a
    // second message.
    AfxThrowUserException();
}

void RunSteps(CStartupSteps& steps)
{
    steps.InstallProfile();
    steps.CleanUpVMFiles();
    if (!steps.LoadPalettes())
        Abort(steps, LoadStringResource(IDS_BADPALETTE), MB_ICONEXCLAMATION);
    if (!steps.LocateDataAndCDs())
        Abort(steps, kDiscNotLocated, 0);
    steps.ParseCommandLine();
    steps.CreateThumbnailFactory();
    if (!steps.CreateLinkManager())
        Abort(steps, LoadStringResource(IDS_SEARCHINITFAILED), MB_ICONEXCLAMATION);
    steps.CreateReferenceFactory();
    steps.CreateDictionaryEngine();
    steps.CreateStickyNotes();
    steps.StartUpQuickTime();
    steps.CreateCloud();
    // Throws without going through Abort, so no message is shown from here.
    if (!steps.CreateFrame())
        AfxThrowUserException();
    steps.ShowFrame();
}

} // namespace

CStartupSteps::~CStartupSteps() = default;

BOOL RunStartup(CStartupSteps& steps)
{
    // Comes first, so a second copy ends before RunSteps touches the profile or the VM files.
    if (!steps.ClaimSingleInstance())
        return FALSE;
    try {
        RunSteps(steps);
        return TRUE;
    } catch (CUserException* e) {
        // The handlers go from derived to base, since CException would also catch the user and
        // memory exceptions. Framework exceptions arrive by pointer and are released with Delete.
        e->Delete();
    } catch (CMemoryException* e) {
        e->Delete();
        steps.ShowMessage(kNoMemory, 0);
    } catch (CException* e) {
        e->Delete();
        steps.ShowMessage(kUnexpected, 0);
    } catch (const std::bad_alloc&) {
        steps.ShowMessage(kNoMemory, 0);
    } catch (const std::exception&) {
        steps.ShowMessage(kUnexpected, 0);
    }
    return FALSE;
}
