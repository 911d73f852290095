#pragma once
// The registration through which the shell creates what later subsystems
// build: the feature main windows (by main-window id), the two tab windows,
// the toolbar's online status button, the text view of the credits pages,
// the application-wide services, the search front ends the link manager
// holds, the QuickTime start and stop hooks and the online location
// prefixes. The program's start-up code registers the real
// makers; what is not registered is made by the shell's own stand-ins (a
// window that exists, answers the base's messages and draws its background;
// a service that opens and reports no data), but for the credits text view,
// which has none. The registry lists its entries with whether each is
// assigned, so a test of the assembled program finds any that nothing
// assigns.

#include "platform/core/CString.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CCloudBase;
class CDictionarySearchEngineBase;
class CDictionaryTabWinBase;
class CHistoryItem;
class CHotSpotSound;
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

    // A hook or a main window's maker, by name, and whether it is assigned.
    struct Entry {
        CString name;
        bool assigned = false;
    };

    ShellRegistry() = default;
    ShellRegistry(const ShellRegistry&) = delete;
    ShellRegistry& operator=(const ShellRegistry&) = delete;

    // Every hook in the order declared here, then one maker entry for each
    // main window of the frame (8001 to 8006, 8009), named "mainWindows[id]".
    std::vector<Entry> Entries() const;

private:
    struct ListedHook {
        const char* name;
        const void* hook;
        bool (*isAssigned)(const void* hook);
    };
    // Declared before the hooks, which add themselves to it as they are made.
    std::vector<ListedHook> m_hooks;

public:
    // One hook of the registry: a function that start-up code assigns. Each
    // hook lists itself in its registry as it is made, so Entries covers
    // every hook declared below without a list to keep beside them.
    template <class Function>
    class Hook : public Function {
    public:
        Hook(ShellRegistry& owner, const char* name)
        {
            owner.m_hooks.push_back(
                {name, this, [](const void* hook) { return static_cast<bool>(*static_cast<const Hook*>(hook)); }});
        }
        Hook(const Hook&) = delete;
        Hook& operator=(const Hook&) = delete;
        using Function::operator=;
    };

    std::map<int, Maker<CVTMainWin>> mainWindows;
    Hook<Maker<CSearchTabWinBase>> searchTab{*this, "searchTab"};
    Hook<Maker<CDictionaryTabWinBase>> dictionaryTab{*this, "dictionaryTab"};
    Hook<Maker<COnlineStatusButtonBase>> onlineStatusButton{*this, "onlineStatusButton"};
    // A text view over the mini-article markup (the credits pages); none
    // when it is not registered.
    Hook<std::function<std::unique_ptr<CMiniArticleView>(const CString& markup)>> miniArticleView{*this,
                                                                                                  "miniArticleView"};
    // The media window's Go Back entry for an item, the media offered with
    // it (may be null) and its selected value: what 0x402 carries.
    Hook<std::function<std::unique_ptr<CHistoryItem>(const CReference&, const CReferenceList*, int selected)>>
        mediaEntry{*this, "mediaEntry"};

    Hook<Maker<CThumbnailFactoryBase>> thumbnailFactory{*this, "thumbnailFactory"};
    Hook<Maker<CDictionarySearchEngineBase>> dictionaryEngine{*this, "dictionaryEngine"};
    Hook<Maker<CCloudBase>> cloud{*this, "cloud"};
    Hook<Maker<CSubjectIndexSearchBase>> subjectIndexSearch{*this, "subjectIndexSearch"};
    Hook<Maker<CKeywordSearchBase>> keywordSearch{*this, "keywordSearch"};

    Hook<std::function<int()>> startUpQuickTime{*this, "startUpQuickTime"};
    Hook<std::function<void()>> shutDownQuickTime{*this, "shutDownQuickTime"};
    Hook<std::function<CString()>> rcvPrefix{*this, "rcvPrefix"};
    Hook<std::function<CString()>> grfPrefix{*this, "grfPrefix"};

    // The owner of the hot-spot sound popup: the running application's (it
    // sets and clears this as it is made and destroyed), else null.
    CHotSpotSound* hotSpotSound = nullptr;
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
// The registered text view over markup; null without a registration.
std::unique_ptr<CMiniArticleView> MakeMiniArticleView(const CString& markup);
std::unique_ptr<COnlineStatusButtonBase> MakeOnlineStatusButton();
// The registered media entry; null until the media viewers register theirs
// (the request is then not made).
std::unique_ptr<CHistoryItem> MakeMediaEntry(const CReference& reference, const CReferenceList* media, int selected);
