// The end of the process-wide services: they go in the program's order,
// the sticky-note store last, and the dictionary's word index is closed
// first only when it is open. The services are linked without the window
// layer and without the note stores, which proves that they need neither.

#include "shell/rules/AppServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_ends;

class FakeCloud : public CCloudBase {
public:
    ~FakeCloud() override { g_ends.push_back("cloud"); }
};
class FakeThumbnails : public CThumbnailFactoryBase {
public:
    ~FakeThumbnails() override { g_ends.push_back("thumbnails"); }
};
class FakeStickyNotes : public CObject {
public:
    ~FakeStickyNotes() override { g_ends.push_back("sticky notes"); }
};
class FakeDictionary : public CDictionarySearchEngineBase {
public:
    explicit FakeDictionary(bool open) : m_open(open) {}
    ~FakeDictionary() override { g_ends.push_back("dictionary"); }
    BOOL IsIndexOpen() const override { return m_open; }
    void CloseIndex() override { g_ends.push_back("close index"); }

private:
    bool m_open;
};

} // namespace

TEST(ShutdownTest, ServicesEndInOrderAndTheIndexClosesOnlyWhenOpen)
{
    for (const bool open : {true, false}) {
        g_ends.clear();
        CAppServices services;
        services.dictionaryEngine = std::make_unique<FakeDictionary>(open);
        services.thumbnailFactory = std::make_unique<FakeThumbnails>();
        services.cloud = std::make_unique<FakeCloud>();
        services.stickyNotes = std::make_unique<FakeStickyNotes>();
        services.ShutDown();
        const std::vector<std::string> expected =
            open ? std::vector<std::string>{"cloud", "thumbnails", "close index", "dictionary", "sticky notes"}
                 : std::vector<std::string>{"cloud", "thumbnails", "dictionary", "sticky notes"};
        EXPECT_EQ(g_ends, expected);
        EXPECT_FALSE(services.cloud || services.dictionaryEngine || services.thumbnailFactory || services.stickyNotes);
    }
}
