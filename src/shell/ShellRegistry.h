#pragma once
// The registration through which the shell creates what later subsystems
// build: the feature main windows (by main-window id), the two tab windows,
// the toolbar's online status button, the text view of the credits pages,
// the Sticky Notes list, the application-wide services, the search front
// ends the link manager holds, the QuickTime start and stop hooks and the
// online location prefixes. The program's start-up code registers the real makers; what is
// not registered is made by the shell's own stand-ins (a window that exists,
// answers the base's messages and draws its background; a service that
// opens and reports no data).

#include "platform/core/CString.h"

#include <functional>
#include <map>
#include <memory>

class CCloudBase;
class CDictionarySearchEngineBase;
class CDictionaryTabWinBase;
class CHistoryItem;
class CKeywordSearchBase;
class CMiniArticleView;
class COnlineStatusButtonBase;
class CReference;
class CReferenceList;
class CSearchTabWinBase;
class CSubjectIndexSearchBase;
class CThumbnailFactoryBase;
class CVTMainWin;
class CWnd;

struct ShellRegistry {
    template <class T>
    using Maker = std::function<std::unique_ptr<T>()>;

    std::map<int, Maker<CVTMainWin>> mainWindows;
    Maker<CSearchTabWinBase> searchTab;
    Maker<CDictionaryTabWinBase> dictionaryTab;
    Maker<COnlineStatusButtonBase> onlineStatusButton;
    // A text view over simplified-HTML markup (the credits pages).
    std::function<std::unique_ptr<CMiniArticleView>(const CString& markup)> miniArticleView;
    // Runs the Sticky Notes list modally over the parent.
    std::function<void(CWnd* parent)> runStickyList;
    // The media window's Go Back entry for an item, the media offered with
    // it (may be null) and its selected value: what 0x402 carries.
    std::function<std::unique_ptr<CHistoryItem>(const CReference&, const CReferenceList*, int selected)> mediaEntry;

    Maker<CThumbnailFactoryBase> thumbnailFactory;
    Maker<CDictionarySearchEngineBase> dictionaryEngine;
    Maker<CCloudBase> cloud;
    Maker<CSubjectIndexSearchBase> subjectIndexSearch;
    Maker<CKeywordSearchBase> keywordSearch;

    std::function<int()> startUpQuickTime;
    std::function<void()> shutDownQuickTime;
    std::function<CString()> rcvPrefix;
    std::function<CString()> grfPrefix;
};

// The process-wide registration.
ShellRegistry& TheShellRegistry();

// The main window of an id: the registered maker's, else the shell's
// stand-in; null for an id outside the table (8001 to 8006, 8009).
std::unique_ptr<CVTMainWin> MakeMainWindow(int id);
std::unique_ptr<CSearchTabWinBase> MakeSearchTab();
std::unique_ptr<CDictionaryTabWinBase> MakeDictionaryTab();
std::unique_ptr<CThumbnailFactoryBase> MakeThumbnailFactory();
std::unique_ptr<CDictionarySearchEngineBase> MakeDictionaryEngine();
std::unique_ptr<CCloudBase> MakeCloud();
std::unique_ptr<CMiniArticleView> MakeMiniArticleView(const CString& markup);
std::unique_ptr<COnlineStatusButtonBase> MakeOnlineStatusButton();
// The registered media entry; null until the media viewers register theirs
// (the request is then not made).
std::unique_ptr<CHistoryItem> MakeMediaEntry(const CReference& reference, const CReferenceList* media, int selected);

// The popup window that plays a hot-spot sound (media viewers), while it
// exists; palette realisation waits while it is up, and the frame destroys
// it when it closes.
CWnd*& HotSpotSoundWindow();
