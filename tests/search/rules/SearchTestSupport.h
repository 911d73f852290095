#pragma once
// The search tests' fixture: a temporary data folder registered as disc 1
// through fake content services (which capture the messages), an in-memory
// swap file, and the engine opened over the index the test writes.

#include "IndexWriter.h"

#include "content/ContentServices.h"
#include "search/rules/keyword.h"
#include "search/rules/vmem.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.SetCDPath(1, folder.string().c_str());
        kw_close();
        VM_term();
        VM_set_swap_factory([this] { return std::make_unique<MemorySwapFile>(swap); });
    }
    void TearDown() override
    {
        kw_set_wildcard_chooser(nullptr);
        kw_set_keyword_hook(nullptr);
        kw_close();
        VM_term();
        VM_set_swap_factory(nullptr);
    }

    // Writes the index and opens the engine over it.
    void Open(const TestIndex& index)
    {
        index.Write(folder);
        ASSERT_EQ(kw_init(), 1) << (services.messages.empty() ? "" : services.messages.front());
    }

    // The entries of a result, or none.
    static std::vector<KwEntry> Entries(KwList* list)
    {
        std::vector<KwEntry> entries;
        if (!list)
            return entries;
        for (DWORD k = 0; k < list->count; ++k)
            entries.push_back(kw_get_entry(list, k));
        kw_release_entry();
        return entries;
    }

    // "article:offset" of every hit of the query, in order.
    static std::vector<std::string> Hits(KwList* list)
    {
        std::vector<std::string> hits;
        for (const KwEntry& e : Entries(list))
            hits.push_back(std::to_string(e.article) + ":" + std::to_string((e.hit >> 8) & 0x1FFFF));
        return hits;
    }

    TempFolder scratch;
    const std::filesystem::path folder = scratch.Dir();
    MessageCapture services;
    MemorySwapFile::Counters swap;
};
