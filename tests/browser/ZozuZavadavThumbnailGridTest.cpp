// The browser's thumbnails by place without a window: the places follow the
// client size, a single pick goes to the next place round and replaces the
// one there, and the items on show are what a Go Back entry keeps.

#include "browser/ZozuZavadavThumbnailGrid.h"
#include "browser/rules/ZozuZavadavLayout.h"
#include "content/cref.h"
#include "shell/Cthmbn.h"

#include <gtest/gtest.h>

namespace {

// A thumbnail that is never created; it counts its deletions.
class CountedThumbnail : public CThumbnail {
public:
    CountedThumbnail(int id, std::vector<int>& deleted) : m_id(id), m_deleted(deleted) {}
    ~CountedThumbnail() override { m_deleted.push_back(m_id); }
    int GetWidth() const override { return kDefaultWidth; }
    int GetHeight() const override { return kDefaultHeight; }
    int Id() const { return m_id; }

private:
    int m_id;
    std::vector<int>& m_deleted;
};

// A thumbnail of an item that is never created.
CReference Item(DWORD rin, const char* title)
{
    CReference reference;
    reference.SetLocation(rin, 0, 0);
    reference.SetTitle(title);
    return reference;
}

class ReferenceThumbnail : public CThumbnail {
public:
    ReferenceThumbnail(DWORD rin, const char* title) : CThumbnail(Item(rin, title)) {}
    int GetWidth() const override { return kDefaultWidth; }
    int GetHeight() const override { return kDefaultHeight; }
};

std::vector<int> Ids(const ZozuZavadavThumbnailGrid& grid)
{
    std::vector<int> ids;
    for (CThumbnail* thumbnail : grid.Thumbnails())
        ids.push_back(thumbnail ? static_cast<CountedThumbnail*>(thumbnail)->Id() : 0);
    return ids;
}

TEST(ZozuZavadavThumbnailGrid, APickGoesToTheNextPlaceRoundAndReplacesTheOneThere)
{
    std::vector<int> deleted;
    ZozuZavadavThumbnailGrid grid;
    EXPECT_EQ(grid.PutNext(std::make_unique<CountedThumbnail>(1, deleted)), -1) << "no places yet";
    EXPECT_EQ(deleted, std::vector<int>{1});

    grid.SetClientSize(600, 380);
    ASSERT_EQ(grid.PlaceCount(), 6);
    EXPECT_EQ(grid.Places(), zozu::ThumbnailPlaces(600, 380));
    EXPECT_EQ(grid.Corner(5), zozu::ThumbnailPlaces(600, 380)[5]);
    for (int id = 10; id < 17; ++id)
        EXPECT_EQ(grid.PutNext(std::make_unique<CountedThumbnail>(id, deleted)), (id - 10) % 6);
    EXPECT_EQ(Ids(grid), (std::vector<int>{16, 11, 12, 13, 14, 15}));
    EXPECT_EQ(deleted, (std::vector<int>{1, 10}));

    // A new size starts the round again at the first place.
    grid.SetClientSize(1024, 768);
    EXPECT_EQ(grid.PlaceCount(), 20);
    EXPECT_EQ(grid.PutNext(std::make_unique<CountedThumbnail>(20, deleted)), 0);
    EXPECT_EQ(deleted.back(), 16);

    grid.Clear();
    EXPECT_TRUE(grid.Thumbnails().empty());
    EXPECT_EQ(deleted, (std::vector<int>{1, 10, 16, 15, 14, 13, 12, 11, 20})) << "the last place's first";
}

TEST(ZozuZavadavThumbnailGrid, APlaceOfItsOwnLeavesTheOthersEmpty)
{
    std::vector<int> deleted;
    ZozuZavadavThumbnailGrid grid;
    grid.SetClientSize(700, 500);
    ASSERT_EQ(grid.PlaceCount(), 12);
    CThumbnail& put = grid.Put(3, std::make_unique<CountedThumbnail>(7, deleted));
    EXPECT_EQ(static_cast<CountedThumbnail&>(put).Id(), 7);
    EXPECT_EQ(Ids(grid), (std::vector<int>{0, 0, 0, 7}));
    grid.Put(3, std::make_unique<CountedThumbnail>(8, deleted));
    EXPECT_EQ(deleted, std::vector<int>{7});
    // A random set ends with the next pick at the first place.
    grid.RestartRound();
    EXPECT_EQ(grid.PutNext(std::make_unique<CountedThumbnail>(9, deleted)), 0);
    EXPECT_EQ(Ids(grid), (std::vector<int>{9, 0, 0, 8}));
}

TEST(ZozuZavadavThumbnailGrid, TheItemsOnShowAreTheThumbnailsReferencesInPlaceOrder)
{
    std::vector<int> deleted;
    ZozuZavadavThumbnailGrid grid;
    grid.SetClientSize(600, 380);
    grid.Put(2, std::make_unique<ReferenceThumbnail>(300, "Neon\r\n"));
    grid.Put(0, std::make_unique<ReferenceThumbnail>(100, "Argon"));
    grid.Put(4, std::make_unique<CountedThumbnail>(9, deleted)); // no reference: not an item
    const std::vector<ZozuZavadavShownItem> items = grid.ShownItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].number, 100);
    EXPECT_STREQ(items[0].title.GetString(), "Argon");
    EXPECT_EQ(items[1].number, 300);
    EXPECT_STREQ(items[1].title.GetString(), "Neon\r\n");
}

} // namespace
