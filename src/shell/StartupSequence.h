#pragma once
// The order of the program's start-up and what ends it. Each step is an
// operation of the application (CVTApp); this runs them in order and turns
// failures into the messages the user sees:
//
//   another copy runs              no message, this copy ends
//   palettes cannot be loaded      "Bad Pallette Load Failed." (string 3)
//   disc 1 not located             "The Veltrane CD #1 could not be located."
//   link table cannot be opened    "Search Engine Initialization Failure." (string 1)
//   frame cannot be created        no message
//   out of memory                  "Insufficient memory to run."
//   any other framework exception  "An unknown or unexpected error occured during initialization."
//
// Each ends start-up with FALSE. The online services may fail to start:
// start-up goes on.

#include "platform/core/CString.h"

class CStartupSteps {
public:
    virtual ~CStartupSteps();
    // FALSE when another copy runs (it has been asked to come forward).
    virtual BOOL ClaimSingleInstance() = 0;
    virtual void InstallProfile() = 0;
    virtual void CleanUpVMFiles() = 0;
    virtual BOOL LoadPalettes() = 0;
    virtual BOOL LocateDataAndCDs() = 0;
    virtual void ParseCommandLine() = 0;
    virtual void CreateThumbnailFactory() = 0;
    // Creates the link manager and opens it; FALSE when it cannot be opened.
    virtual BOOL CreateLinkManager() = 0;
    virtual void CreateReferenceFactory() = 0;
    virtual void CreateDictionaryEngine() = 0;
    virtual void CreateStickyNotes() = 0;
    virtual void StartUpQuickTime() = 0;
    virtual void CreateCloud() = 0;
    virtual BOOL CreateFrame() = 0;
    virtual void ShowFrame() = 0;
    // A message box with an OK button and the given icon flags.
    virtual void ShowMessage(const CString& text, UINT iconFlags) = 0;
};

// Runs the steps; TRUE when the program is up.
BOOL RunStartup(CStartupSteps& steps);
