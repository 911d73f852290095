/*
 * Settles the swap folder in two steps: the configured folder is created or discarded, then
 * GetSwapFileFolder makes the choice, with /tmp replacing an empty or root result.
 */
#include "search/rules/VmSwapFolder.h"

#include "search/rules/KeywordMessages.h"

#include "platform/core/Environment.h"
#include "platform/core/Profile.h"
#include "shell/rules/ProfileKeys.h"
#include "shell/rules/SwapFiles.h"

CString ChooseSwapFolder()
{
    CString configured = AfxGetAppProfile().GetProfileString(kPreferencesSection, kTempFolderKey, "");
    configured.Trim();
    if (!configured.IsEmpty() && !CreateFolderPath(configured)) {
        CString text = "Failed to create this directory for the virtual memory file.\n";
        text += configured;
        text += "\n Please specify a valid directory path in the Preferences box. \nWill Try to continue.";
        ShowKeywordMessage(text);
        // Emptied so that the choice below runs as if no folder were configured.
        configured.Empty();
    }
    CString folder = GetSwapFileFolder(configured);
    if (folder == "/" || folder.IsEmpty())
        folder = "/tmp";
    return folder;
}
