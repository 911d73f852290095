/*
 * Maps window context ids to help pages through one constant table, searched from the top.
 */
#include "platform/system/HelpTopics.h"

namespace {

constexpr HelpTopic kTopics[] = {
    {0, kHelpIndexPage},
    {kHelpContextBase + 8001, "article.html"},
    {kHelpContextBase + 8002, "browser.html"},
    {kHelpContextBase + 8003, "atlas.html"},
    {kHelpContextBase + 8004, "table.html"},
    {kHelpContextBase + 8005, "media.html"},
    {kHelpContextBase + 8006, "timeline.html"},
    {kHelpContextBase + 8007, "search.html"},
    {kHelpContextBase + 8008, "dictionary.html"},
    {kHelpContextBase + 8009, "plus.html"},
    {0, "notes.html"},
    {0, "preferences.html"},
    {0, "online.html"},
    {0, "discs.html"},
};

} // namespace

// The span views the constant table, so it stays valid for the whole run.
std::span<const HelpTopic> HelpTopics() { return kTopics; }

const char* HelpPageForContext(DWORD context)
{
    for (const HelpTopic& topic : kTopics) {
        // Several pages share context 0, so 0 never matches and yields nullptr; 0x20000 + 8003
        // gives "atlas.html".
        if (topic.context != 0 && topic.context == context)
            return topic.page;
    }
    return nullptr;
}
