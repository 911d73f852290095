#pragma once
// CFrameServices: what a feature window or a tab asks of the frame beyond
// the navigation requests: to make a main window current, the discs, the
// search and dictionary tabs, the toolbar, the status line, the Go Back
// list and the article copy flag. The frame implements it; a window finds
// it with FrameServicesOf and never names the frame's class.

#include "platform/core/Types.h"
#include "shell/FrameMessages.h"

class CDictionaryTabWinBase;
class CHistoryList;
class CSearchTabWinBase;
class CStatusWin;
class CVTMainWin;
class CVTToolbar;

class CFrameServices {
public:
    virtual ~CFrameServices();

    // Makes the window current (creating it when needed); TRUE when the
    // current window changed. With `noRestore` 0, coming back to the article
    // window re-opens the tabs that were open over it.
    virtual BOOL ActivateMainWindow(int id, BOOL noRestore) = 0;
    // The disc in the drive after asking for `disc`.
    virtual int EnsureDisc(int disc) = 0;
    virtual BOOL IsDiscAvailable(int disc) const = 0;
    virtual CVTMainWin* GetCurrentMainWindow() const = 0;
    virtual CSearchTabWinBase* GetSearchTab() const = 0;
    virtual CDictionaryTabWinBase* GetDictionaryTab() const = 0;
    virtual CVTToolbar* GetToolbar() = 0;
    virtual CStatusWin* GetStatusWin() = 0;
    virtual CHistoryList* GetHistoryList() = 0;
    virtual int GetToolbarCaptionWidth() const = 0;
    virtual int GetToolbarButtonsLeft() const = 0;
    // Set to 1 by the article text view while it has a selection.
    virtual void SetArticleCopy(int flag) = 0;
};

// The services of the frame the window reaches; null when that is not the
// program's frame.
CFrameServices* FrameServicesOf(const CWnd& window, FrameReach reach = FrameReach::Own);
// The application's frame and its services; null while it has none.
CWnd* ApplicationFrame();
CFrameServices* ApplicationFrameServices();
