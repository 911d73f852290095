// The find list's item source over a built jlmerge.dat: the records with
// and without a filter, the keys and counts, the prefix search in both
// modes, and titles longer than the title field.

#include "BrowserFiles.h"

#include <gtest/gtest.h>

using namespace browsertest;

namespace {

TEST(JlVirtualData, ListsEveryRecordOrTheFilteredOnes)
{
    SourceFixture f;
    EXPECT_EQ(f.source->GetCount(), 11);
    EXPECT_EQ(f.source->GetTotal(), 11);
    EXPECT_EQ(f.TitleOf(1), "Item 00");
    EXPECT_EQ(f.NumberOf(1), 100);
    // The online item's number is the full content number; its title is
    // cut to the title field.
    EXPECT_EQ(f.NumberOf(11), 10123456);
    EXPECT_EQ(f.TitleOf(11), std::string(103, 'L'));

    f.Filter(2, 4); // the History pictures
    EXPECT_EQ(f.source->GetCount(), 5);
    for (int key = 1; key <= 5; ++key) {
        EXPECT_EQ(f.TitleOf(key), "Item 0" + std::to_string(2 * key - 1));
        EXPECT_EQ(f.NumberOf(key), 100 + 2 * key - 1);
    }
    EXPECT_EQ(f.TitleOf(6), "<none>");
    EXPECT_EQ(f.source->CacheItem(5), 0);

    // Reading from the first offset yields the filtered records, then the end.
    EXPECT_EQ(f.source->Seek(f.offsets[0] - 1), f.offsets[0]);
    int value = 0;
    CString text;
    for (LONG offset : f.offsets)
        EXPECT_EQ(f.source->ReadRecord(&value, text), offset);
    EXPECT_EQ(f.source->ReadRecord(&value, text), -1);
    EXPECT_EQ(f.source->Seek(f.offsets.back() + 1), -1);

    f.source->ClearFilter();
    EXPECT_EQ(f.source->GetCount(), 11);
    EXPECT_EQ(f.TitleOf(2), "Item 01");
}

TEST(JlVirtualData, FindsTheFirstTitleNotBelowTheText)
{
    SourceFixture f;
    struct Case {
        const char* text;
        int unfiltered;
        int filtered; // among the History pictures: Item 01, 03, 05, 07, 09
    } cases[] = {
        {"   ", 1, 1},       // spaces only: the first item
        {"item 04", 5, 3},   // equal to an item / between the filtered ones
        {"Item 07", 8, 4},   // equal to a filtered title
        {"A", 1, 1},         // before every title
        {"Item 09x", 11, 5}, // beyond the items: the online item / the last filtered
        {"zzz", 11, 5},      // beyond every title
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.source->FindString(c.text), c.unfiltered) << c.text;
    f.Filter(2, 4);
    for (const Case& c : cases)
        EXPECT_EQ(f.source->FindString(c.text), c.filtered) << c.text << " (filtered)";
    // A filter of no items finds nothing.
    f.source->SetFilter(nullptr, 0);
    EXPECT_EQ(f.source->GetCount(), 0);
    EXPECT_EQ(f.source->FindString("Item"), 0);
}

TEST(JlVirtualData, ASourceWithoutItsFilesIsEmpty)
{
    TempFolder folder;
    CJlVirtualData source(folder.File("jlmerge.dat").c_str(), folder.File("jlmerge.idx").c_str(), nullptr, -1);
    EXPECT_EQ(source.GetCount(), 0);
    EXPECT_EQ(source.CacheItem(0), 0);
    EXPECT_EQ(source.FindString("a"), 0);
}

} // namespace
