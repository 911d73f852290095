#include "shell/ShellRegistry.h"

#include "shell/rules/CloudBase.h"
#include "shell/MiniArticleView.h"
#include "shell/OnlineStatusButton.h"
#include "shell/rules/ServiceBases.h"
#include "shell/rules/ShellIds.h"
#include "shell/StandInWindows.h"
#include "shell/TabWindowBases.h"
#include "shell/rules/cwayback.h"

namespace {

// Only an unassigned maker leads to Stand; a null returned by an assigned maker is passed on as it
// is.
template <class T, class Stand>
std::unique_ptr<T> MakeOr(const ShellRegistry::Maker<T>& maker)
{
    return maker ? maker() : std::make_unique<Stand>();
}

} // namespace

ShellRegistry& TheShellRegistry()
{
    // Built on the first call, so it does not depend on the order in which other static objects
    // are made.
    static ShellRegistry registry;
    return registry;
}

std::vector<ShellRegistry::Entry> ShellRegistry::Entries() const
{
    std::vector<Entry> entries;
    for (const ListedHook& hook : m_hooks)
        entries.push_back({hook.name, hook.isAssigned(hook.hook)});
    // The frame's main windows are the ids that have a window name.
    for (int id = IDW_ARTICLE; id <= IDW_PLUS; ++id) {
        // Ids 8007 and 8008, the two tabs, lie inside this range but have no main-window name.
        if (*MainWindowName(id) == '\0')
            continue;
        CString name;
        name.Format("mainWindows[%d]", id);
        // Uses find because operator[] would insert an empty maker for an id that has none.
        const auto found = mainWindows.find(id);
        entries.push_back({name, found != mainWindows.end() && static_cast<bool>(found->second)});
    }
    return entries;
}

std::unique_ptr<CVTMainWin> MakeMainWindow(int id)
{
    const auto& makers = TheShellRegistry().mainWindows;
    // A key that holds an empty function counts as unregistered; calling it would throw
    // std::bad_function_call.
    if (const auto found = makers.find(id); found != makers.end() && found->second)
        return found->second();
    return MakeStandInMainWindow(id);
}

std::unique_ptr<CSearchTabWinBase> MakeSearchTab()
{
    return MakeOr<CSearchTabWinBase, CSearchTabWinBase>(TheShellRegistry().searchTab);
}

std::unique_ptr<CDictionaryTabWinBase> MakeDictionaryTab()
{
    return MakeOr<CDictionaryTabWinBase, CDictionaryTabWinBase>(TheShellRegistry().dictionaryTab);
}

std::unique_ptr<CThumbnailFactoryBase> MakeThumbnailFactory()
{
    return MakeOr<CThumbnailFactoryBase, CThumbnailFactoryBase>(TheShellRegistry().thumbnailFactory);
}

std::unique_ptr<CDictionarySearchEngineBase> MakeDictionaryEngine()
{
    return MakeOr<CDictionarySearchEngineBase, CDictionarySearchEngineBase>(TheShellRegistry().dictionaryEngine);
}

std::unique_ptr<CCloudBase> MakeCloud()
{
    return MakeOr<CCloudBase, CCloudBase>(TheShellRegistry().cloud);
}

std::unique_ptr<CHistoryItem> MakeMediaEntry(const CReference& reference, const CReferenceList* media, int selected)
{
    const auto& maker = TheShellRegistry().mediaEntry;
    return maker ? maker(reference, media, selected) : nullptr;
}

std::unique_ptr<CMiniArticleView> MakeMiniArticleView(const CString& markup)
{
    const auto& maker = TheShellRegistry().miniArticleView;
    return maker ? maker(markup) : nullptr;
}

std::unique_ptr<COnlineStatusButtonBase> MakeOnlineStatusButton()
{
    return MakeOr<COnlineStatusButtonBase, COnlineStatusButtonBase>(TheShellRegistry().onlineStatusButton);
}
