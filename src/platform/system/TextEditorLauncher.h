#pragma once
// The notepad command: starts a text editor of the desktop, or brings the one
// it started before to the front while that one still runs.

#include "platform/core/CString.h"
#include "platform/system/ProcessRecord.h"

#include <string>
#include <vector>

class TextEditorLauncher {
public:
    enum class Outcome {
        Raised,      // the editor started earlier still runs and was brought to the front
        Started,     // a new editor was started
        NotFound,    // no editor found: nothing happens
        StartFailed, // an editor was found but did not start
    };

    // `searchPath` is the ':'-separated PATH value the editors are looked for on.
    explicit TextEditorLauncher(std::string searchPath);

    // Desktop editors tried in this order when the profile names none.
    static const std::vector<std::string>& UsualEditors();

    // The absolute path of the editor to start: `named` (a program name found
    // on the path, or an absolute path) when it is set and can be run, else the
    // first of the usual editors found on the path. Empty when there is none.
    CString FindEditor(const CString& named = CString()) const;

    // Raises the editor started earlier when it still runs and its window can
    // be brought forward; otherwise starts a new one (by absolute path, no
    // shell, no arguments) and remembers it.
    Outcome OpenOrRaise(const CString& named = CString());

    // Whether the editor started last still runs.
    bool IsRunning() const { return m_editor.IsAlive(); }

private:
    std::string m_searchPath;
    ProcessRecord m_editor;
};
