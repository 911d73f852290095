/*
 * Runs the two dialogs that change the download cache: one switches it to another folder, the
 * other deletes downloaded files. A switch copies the old folder's files first and stores the new
 * folder only once the copy has succeeded. A deletion empties the list of this run's downloads and
 * then informs the frame's windows, so that what they show of the cache can follow.
 */
#include "online/ccloud.h"

#include "online/FlagFileChange.h"
#include "online/cdelfdlg.h"
#include "online/conlconf.h"
#include "onlinerules/CacheFolderCopy.h"
#include "onlinerules/DownloadDeletion.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageBox.h"
#include "shell/rules/DiscLocator.h"

#include <new>

void CCloud::RunConfigDialog()
{
    try {
        const CString oldFolder = DownloadDir();
        COnlineConfigDlg dialog(oldFolder, Frame());
        if (dialog.DoModal() != IDOK)
            return;
        // The separator is added before comparing, so that "C:\Cache" entered while "C:\Cache\" is
        // in use counts as no change and starts no copy.
        const CString newFolder = WithFinalSeparator(dialog.GetDownloadDir());
        if (newFolder.IsEmpty() || newFolder == oldFolder)
            return;
        AfxMessageBox("Please Wait while the new cache directory is prepared\nThank You for your patience",
                      MB_OK | MB_ICONSTOP);
        switch (CopyCacheFolder(oldFolder, newFolder)) {
        case CacheCopyOutcome::OldUnreadable:
            AfxMessageBox("Unable to open the old cache directory\nPlease be sure the path entered is a valid directory",
                          MB_OK | MB_ICONSTOP);
            return;
        case CacheCopyOutcome::Failed:
            AfxMessageBox("Unable to create the new cache directory\nPlease be sure the path entered is a valid directory",
                          MB_OK | MB_ICONSTOP);
            return;
        case CacheCopyOutcome::Copied:
            break;
        }
        // Both failed outcomes have returned by now, which leaves the old folder in use.
        if (m_env.setDownloadDir)
            m_env.setDownloadDir(dialog.GetDownloadDir());
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation.");
    } catch (CException* e) {
        e->Delete();
    }
}

void CCloud::DeleteDownloadedFiles()
{
    try {
        CDeleteFilesDlg dialog(Frame());
        if (dialog.DoModal() != IDOK)
            return;
        const CString folder = DownloadDir();
        // Choice 1 deletes the files recorded in m_runDownloads; any other choice deletes the
        // downloaded files found in the folder.
        const DeletionResult result = DeleteCacheFiles(
            folder, dialog.GetChoice() == 1 ? m_runDownloads : DownloadedFilesIn(WithFinalSeparator(folder)));
        m_runDownloads.clear();
        AfxMessageBox(result.Summary(), MB_OK | MB_ICONINFORMATION);
        CWnd* frame = Frame();
        if (result.deleted == 0 || !frame)
            return;
        // Sent only when the extras index itself was deleted, and ahead of the general message
        // below.
        if (result.extrasIndexDeleted)
            AnnounceFlagFileChange(*frame);
        frame->SendMessageToDescendants(DownloadsDeletedMessage(), 0, 0, TRUE);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation.");
    }
}
