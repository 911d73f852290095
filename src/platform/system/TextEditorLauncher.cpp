/*
 * Finds a text editor to run and remembers the process it started, so that a later call can raise
 * that one instead of starting a second. OpenOrRaise tries the remembered process first, then lets
 * FindEditor pick a path; both the raising and the starting go through the current system hooks.
 */
#include "platform/system/TextEditorLauncher.h"

#include "platform/core/PathText.h"
#include "platform/system/ProgramSearch.h"
#include "platform/system/SystemHooks.h"

TextEditorLauncher::TextEditorLauncher(std::string searchPath) : m_searchPath(std::move(searchPath)) {}

const std::vector<std::string>& TextEditorLauncher::UsualEditors()
{
    static const std::vector<std::string> editors = {
        "gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma",
        "xed", "featherpad", "leafpad", "geany", "xedit",
    };
    return editors;
}

CString TextEditorLauncher::FindEditor(const CString& named) const
{
    if (!named.IsEmpty()) {
        const std::string name = SystemPathOf(named.view());
        const std::string path =
            name.front() == '/' ? (programsearch::IsExecutableFile(name) ? name : std::string())
                                : programsearch::Find(name, m_searchPath);
        if (!path.empty())
            return CString(path);
    }
    // Also reached when a named editor was given but cannot be run: that is no error, just a
    // reason to try the usual ones.
    for (const std::string& editor : UsualEditors()) {
        const std::string path = programsearch::Find(editor, m_searchPath);
        if (!path.empty())
            return CString(path);
    }
    return {};
}

TextEditorLauncher::Outcome TextEditorLauncher::OpenOrRaise(const CString& named)
{
    const SystemHooks& hooks = CurrentSystemHooks();
    if (m_editor.IsAlive() && hooks.raiseEditor && hooks.raiseEditor(m_editor.Id()))
        return Outcome::Raised;
    // Dropped before the search, so a failed start leaves no earlier process remembered.
    m_editor = ProcessRecord();
    const CString program = FindEditor(named);
    if (program.IsEmpty())
        return Outcome::NotFound;
    const ProcessId id = hooks.startEditor ? hooks.startEditor(program, {}) : 0;
    if (id <= 0)
        return Outcome::StartFailed;
    m_editor = ProcessRecord::Of(id);
    return Outcome::Started;
}
