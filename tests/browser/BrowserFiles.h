/*
 * Opens a CJlVirtualData over the data base fixture's merged file and index, so that tests can
 * read trimmed titles and numbers by key. Filter narrows the source to one category list, whose
 * record offsets it loads first.
 */
#pragma once
// The find list's item source over the ten built items of the data base's
// fixture.

#include "browser/cjlvdata.h"
#include "browser/rules/BrowserDataBaseFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace browsertest {

struct SourceFixture : ItemsFixture {
    SourceFixture() { source = std::make_unique<CJlVirtualData>(files.Merged(), files.Index(), nullptr, -1); }
    std::string TitleOf(int key)
    {
        TV_ITEM item{};
        item.hItem = HandleOfKey(key);
        if (!source->GetItem(&item))
            return "<none>";
        CString title(item.pszText);
        title.TrimRight();
        return title.GetString();
    }
    LONG NumberOf(int key) { return source->GetItemValue(key); }
    void Filter(int category, int slot)
    {
        const ZozuZavadavFilterList list = base->GetList(category, slot);
        ASSERT_TRUE(base->LoadFilterOffsets(list.start, list.count, offsets));
        source->SetFilter(offsets.data(), static_cast<LONG>(offsets.size()));
    }

    // Declared before source and so destroyed after it, because SetFilter is given a pointer into
    // this vector.
    std::vector<LONG> offsets;
    std::unique_ptr<CJlVirtualData> source;
};

} // namespace browsertest
