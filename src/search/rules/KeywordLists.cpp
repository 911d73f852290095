// The pool of 45 result lists, which is also the cache of earlier results
// under their text. Slots that the running evaluation still needs are
// pinned and never evicted.

#include "search/rules/KeywordInternals.h"

#include <cstring>

namespace {

KwList g_slots[kKwSlots];
KwList g_everything;
// Rises on each allocation and cache hit, so the smallest age marks the slot unused for longest.
DWORD g_age = 0;

// Only a quick filter for the cache look-up, which still compares the text, so two keys with one
// hash are not confused.
DWORD HashOf(const std::string& text)
{
    DWORD hash = 2166136261u;
    for (unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

// The blocks are freed before the assignment, which overwrites their handles and also the pin
// count.
void Release(KwList& list)
{
    kw_free_pages(&list);
    VM_free(list.text);
    VM_free(list.matchBlock);
    list = KwList{};
}

} // namespace

KwList* kw_everything_list()
{
    g_everything.state = kwEverything;
    g_everything.count = 0;
    return &g_everything;
}

std::string kw_list_text(const KwList* list)
{
    if (!list || !list->text)
        return {};
    // The block's length bounds the scan for the NUL.
    const unsigned length = VM_length(list->text);
    const char* text = static_cast<const char*>(VM_addr(list->text, 0, 0));
    return text ? std::string(text, strnlen(text, length)) : std::string();
}

KwList* kw_alloc_list(const std::string& key)
{
    KwList* slot = nullptr;
    for (KwList& candidate : g_slots) {
        if (candidate.state == kwFree) {
            slot = &candidate;
            break;
        }
    }
    if (!slot) {
        for (KwList& candidate : g_slots) {
            // With ages 7, 3 (pinned) and 5, the slot of age 5 is evicted.
            if (candidate.pins == 0 && (!slot || candidate.age < slot->age))
                slot = &candidate;
        }
        if (!slot)
            kw_out_of_memory();
        Release(*slot);
    }
    slot->state = kwBuilt;
    slot->age = ++g_age;
    const auto length = static_cast<unsigned>(key.size() + 1);
    slot->text = length <= kVmMaxBlock ? VM_alloc(length, 1) : 0;
    char* text = slot->text ? static_cast<char*>(VM_addr(slot->text, 1, 0)) : nullptr;
    // The half-made slot is given back first, because kw_out_of_memory throws and does not return.
    if (!text) {
        Release(*slot);
        kw_out_of_memory();
    }
    std::memcpy(text, key.c_str(), length);
    slot->textHash = HashOf(key);
    return slot;
}

KwList* kw_find_cached_list(const std::string& key)
{
    const DWORD hash = HashOf(key);
    for (KwList& slot : g_slots) {
        if (slot.state == kwFree || slot.textHash != hash || kw_list_text(&slot) != key)
            continue;
        slot.age = ++g_age;
        // The union of a chosen wildcard list is put off until here; kw_union_matches then moves
        // the state on, so it is built once.
        if (slot.state == kwChosen)
            kw_union_matches(&slot);
        return &slot;
    }
    return nullptr;
}

void kw_free_list(KwList* list)
{
    if (list && list != &g_everything)
        Release(*list);
}

void kw_clear_lists()
{
    for (KwList& slot : g_slots)
        Release(slot);
}
