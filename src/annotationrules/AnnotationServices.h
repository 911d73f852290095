#pragma once
// What the annotation stores need of the application: the program folder and
// message boxes. The annotations never include the shell; the application
// registers its implementation at start-up (tests register fakes). Until
// then a default answers with the current folder and writes messages to
// standard error.

#include "platform/core/CString.h"

class CStickyRecordSet;

// The icon of a message box.
enum class AnnotationIcon { none, stop, exclamation };

class CAnnotationServices {
public:
    virtual ~CAnnotationServices();

    // The program folder, ending in a separator (empty: the current folder).
    virtual CString GetAppDir();
    // A message box with an OK button.
    virtual void ShowMessage(const CString& text, AnnotationIcon icon);
    // The application's note set, or null when there is none.
    virtual CStickyRecordSet* GetStickyRecordSet();
};

// The registered services, or the default ones.
CAnnotationServices& AnnotationServices();
// Registers the services used from now on (not owned; null returns to the
// default ones).
void RegisterAnnotationServices(CAnnotationServices* services);

// The folder of the user's note and mark files: key "SNL" of the program's
// preferences when it is set and not empty, else the program folder.
CString GetAnnotationFolder();

// The folder followed by the file name, with a separator put between them
// when the folder does not end in one.
CString JoinAnnotationPath(const CString& folder, const char* fileName);
