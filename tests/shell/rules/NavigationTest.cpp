/*
 * Drives CNavigationRouter against a fake host that keeps its windows as a set of ids and records
 * what it is sent. A request passes from the router through the window and disc checks to the
 * host, and the tests read the host's records to see what was made, asked for and delivered. Two
 * global counters follow the live references and history entries, so that an object lost or kept
 * on any tested path shows up when the test ends.
 */
#include "content/cartdoc.h"
#include "content/cref.h"
#include "shell/rules/NavigationRouter.h"
#include "shell/rules/ShellIds.h"
#include "shell/rules/cwayback.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

int g_liveReferences = 0;
int g_liveEntries = 0;

class CountedReference : public CReference {
public:
    CountedReference() : CReference(1, "counted") { ++g_liveReferences; }
    ~CountedReference() override { --g_liveReferences; }
};

class Entry : public CHistoryItem {
public:
    explicit Entry(int windowId, const char* title = "", int disc = 1) : m_disc(disc)
    {
        SetWindowId(windowId);
        SetTitle(title);
        ++g_liveEntries;
    }
    // Clone goes through this constructor. Without the count here a clone would be uncounted when
    // made but counted down when destroyed, and g_liveEntries would fall below zero.
    Entry(const Entry& other) : CHistoryItem(other), m_disc(other.m_disc) { ++g_liveEntries; }
    ~Entry() override { --g_liveEntries; }
    int GetDiscNumber() const override { return m_disc; }
    std::unique_ptr<CHistoryItem> Clone() const override { return std::make_unique<Entry>(*this); }

private:
    int m_disc;
};

struct Delivered {
    int id;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool posted;
};

// Main windows as ids. A window takes the objects it is handed (and
// deletes them); it answers 0x409 with the disc it is told to.
class FakeHost : public CNavigationHost {
public:
    bool HasMainWindow(int id) override { return windows.count(id) != 0; }
    // False means an id that has no window: one outside the range, or one of the two tab ids. A
    // failure set up in failCreation still returns true and merely leaves the id out of windows,
    // so the caller has to look at HasMainWindow afterwards.
    bool ConstructMainWindow(int id) override
    {
        constructed.push_back(id);
        if (id < IDW_ARTICLE || id > IDW_PLUS || id == IDW_SEARCHTAB || id == IDW_DICTIONARYTAB)
            return false;
        // erase returns 1 for a listed id and removes it, so the failure happens once and the next
        // attempt succeeds.
        if (failCreation.erase(id) == 0)
            windows.insert(id);
        return true;
    }
    LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The question about the disc is answered without being recorded, so delivered holds real
        // requests and can be tested for being empty. A window with no entry in discOf is on disc
        // 1.
        if (message == VTM_WHICHDISC)
            return discOf.count(id) ? discOf[id] : 1;
        delivered.push_back({id, message, wParam, lParam, false});
        // Any value other than 0 would do: it lets a test tell the window's own answer from the 0
        // the router returns on refusal.
        return 7;
    }
    // The window takes the object and deletes it.
    LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CReference> reference) override
    {
        // The object lives until this overload returns and is then deleted by the unique_ptr. The
        // recorded lParam is thus an address to compare, never one to dereference.
        return SendToMainWindow(id, message, wParam, reinterpret_cast<LPARAM>(reference.get()));
    }
    LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CHistoryItem> entry) override
    {
        return SendToMainWindow(id, message, wParam, reinterpret_cast<LPARAM>(entry.get()));
    }
    LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CString> text) override
    {
        return SendToMainWindow(id, message, wParam, reinterpret_cast<LPARAM>(text.get()));
    }
    LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam,
                             std::unique_ptr<SharedArticleDocument> document) override
    {
        return SendToMainWindow(id, message, wParam, reinterpret_cast<LPARAM>(document.get()));
    }
    BOOL PostToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CHistoryItem> entry) override
    {
        delivered.push_back({id, message, wParam, reinterpret_cast<LPARAM>(entry.get()), true});
        return TRUE;
    }
    // The result is the disc now in the drive, not a success flag. After a cancelled prompt it is
    // the old disc, and the caller must compare it with the one it asked for.
    int EnsureDisc(int disc) override
    {
        discRequests.push_back(disc);
        if (!cancelSwaps)
            discInDrive = disc;
        return discInDrive;
    }

    std::set<int> windows;
    std::set<int> failCreation;
    std::map<int, int> discOf;
    std::vector<int> constructed;
    std::vector<int> discRequests;
    std::vector<Delivered> delivered;
    int discInDrive = 1;
    bool cancelSwaps = false;
};

class NavigationTest : public ::testing::Test {
protected:
    // References have no owner left by now, but the history may still hold entries. It is emptied
    // first because the members are destroyed only after TearDown, too late for the count.
    void TearDown() override
    {
        EXPECT_EQ(g_liveReferences, 0);
        while (history.Pop()) {
        }
        EXPECT_EQ(g_liveEntries, 0);
    }

    FakeHost host;
    CHistoryList history;
    // Declared last because it is built from host and history: members are made in order of
    // declaration and destroyed in reverse.
    CNavigationRouter router{host, history};
};

} // namespace

TEST_F(NavigationTest, EveryRefusalDeletesWhatItCarries)
{
    // An id outside the table, a refused disc, and a window whose creation failed.
    EXPECT_EQ(router.ShowReference(VTM_SHOWITEM, 8010, std::make_unique<CountedReference>()), 0);
    EXPECT_EQ(router.ShowMediaEntry(8010, std::make_unique<Entry>(8010)), 0);
    EXPECT_EQ(router.ShowTimeFrame(8010, std::make_unique<CString>("tf:1900")), 0);
    EXPECT_EQ(router.GoToHistoryItem(8010, std::make_unique<Entry>(8010)), 0);

    host.windows = {IDW_ARTICLE, IDW_ATLAS};
    host.discOf[IDW_ATLAS] = 2;
    // Disc 1 is in the drive, the atlas window asks for disc 2 and the prompt is cancelled, so the
    // references are refused. The article window itself is on disc 1; there it is the entry's own
    // disc 2 that causes the refusal.
    host.cancelSwaps = true;
    EXPECT_EQ(router.ShowReference(VTM_SHOWITEM, IDW_ATLAS, std::make_unique<CountedReference>()), 0);
    EXPECT_EQ(router.ShowReference(VTM_SHOWSEARCHHIT, IDW_ATLAS, std::make_unique<CountedReference>()), 0);
    EXPECT_EQ(router.GoToHistoryItem(IDW_ARTICLE, std::make_unique<Entry>(IDW_ARTICLE, "", 2)), 0);

    // Discs are available again, so the only thing left to stop this request is the window that
    // does not come into being.
    host.cancelSwaps = false;
    host.failCreation = {IDW_TIMEFRAME};
    EXPECT_EQ(router.ShowTimeFrame(IDW_TIMEFRAME, std::make_unique<CString>("tf:1900")), 0);
    EXPECT_TRUE(host.delivered.empty());
    EXPECT_EQ(g_liveReferences, 0);
    EXPECT_EQ(g_liveEntries, 0);
}

TEST_F(NavigationTest, ReferencesGoToTheirWindowWithItsDisc)
{
    host.windows = {IDW_ARTICLE};
    EXPECT_EQ(router.ShowReference(VTM_SHOWSEARCHHIT, IDW_ARTICLE, std::make_unique<CountedReference>()), 7);
    ASSERT_EQ(host.delivered.size(), 1u);
    EXPECT_EQ(host.delivered[0].message, VTM_SHOWSEARCHHIT);
    EXPECT_EQ(host.delivered[0].wParam, static_cast<WPARAM>(IDW_ARTICLE));
    EXPECT_EQ(host.discRequests, (std::vector<int>{1}));
}

TEST_F(NavigationTest, TableRequestsLeaveTheDocumentAlone)
{
    host.windows = {IDW_TABLE};
    const auto document = std::make_shared<CArticleDocument>();
    auto share = std::make_unique<SharedArticleDocument>(SharedArticleDocument{document});
    // Taken before the move empties share. It is later compared as a number, when the share itself
    // is already gone.
    const LPARAM sent = reinterpret_cast<LPARAM>(share.get());
    EXPECT_EQ(router.ShowTable(IDW_TABLE, std::move(share)), 7);
    ASSERT_EQ(host.delivered.size(), 1u);
    EXPECT_EQ(host.delivered[0].lParam, sent);

    host.cancelSwaps = true;
    host.discInDrive = 2;
    EXPECT_EQ(router.ShowTable(IDW_TABLE, std::make_unique<SharedArticleDocument>(SharedArticleDocument{document})),
              0); // refused; the share dropped, the document left alone
    // One owner remains, the test itself: the delivered share and the refused one have both been
    // released.
    EXPECT_EQ(document.use_count(), 1);
}

TEST_F(NavigationTest, MediaWindowOpensWithDiscTwoInTheOnlyDrive)
{
    host.discInDrive = 2;
    host.cancelSwaps = true; // every prompt for disc 1 is cancelled
    // The 0 is no refusal here, since the record shows that the entry was delivered. Neither disc
    // 1 for the window nor the entry's disc 2 is asked for.
    EXPECT_EQ(router.ShowMediaEntry(IDW_MEDIA, std::make_unique<Entry>(IDW_MEDIA, "movie", 2)), 0);
    ASSERT_EQ(host.delivered.size(), 1u);
    EXPECT_EQ(host.delivered[0].message, VTM_SHOWMEDIA);
    EXPECT_TRUE(host.discRequests.empty());

    // Any other window needs disc 1 before it is made.
    EXPECT_EQ(router.ShowReference(VTM_SHOWITEM, IDW_ATLAS, std::make_unique<CountedReference>()), 0);
    EXPECT_EQ(host.discRequests, (std::vector<int>{1}));
    // The disc is checked before the window is made, so a cancelled prompt leaves no window
    // behind.
    EXPECT_EQ(host.windows.count(IDW_ATLAS), 0u);
}

TEST_F(NavigationTest, HistoryChoicePostsExactlyOneShowEntry)
{
    EXPECT_TRUE(router.GoToHistoryItem(IDW_ZOZUZAVADAV, std::make_unique<Entry>(IDW_ZOZUZAVADAV, "browser")));
    EXPECT_EQ(host.constructed, (std::vector<int>{IDW_ZOZUZAVADAV})); // never shown before: made first
    ASSERT_EQ(host.delivered.size(), 1u);
    EXPECT_EQ(host.delivered[0].message, VTM_SHOWHISTORY);
    EXPECT_TRUE(host.delivered[0].posted);
    EXPECT_EQ(host.delivered[0].wParam, static_cast<WPARAM>(IDW_ZOZUZAVADAV));
}

TEST_F(NavigationTest, AFailedWindowIsMadeAgainOnTheNextRequest)
{
    host.failCreation = {IDW_PLUS};
    EXPECT_FALSE(router.EnsureDiscForWindow(IDW_PLUS, nullptr));
    EXPECT_TRUE(router.EnsureDiscForWindow(IDW_PLUS, nullptr));
    EXPECT_EQ(host.constructed, (std::vector<int>{IDW_PLUS, IDW_PLUS}));
}

TEST_F(NavigationTest, HistoryKeepsTheNewestThirty)
{
    for (int i = 0; i < 31; ++i)
        history.Push(std::make_unique<Entry>(IDW_ARTICLE, std::to_string(i).c_str()));
    EXPECT_EQ(history.GetCount(), 30);
    // Entry "0" was not only unlinked but deleted when the 31st was pushed.
    EXPECT_EQ(g_liveEntries, 30);
    EXPECT_EQ(history.Peek()->GetTitle(), "30");
    EXPECT_EQ(static_cast<CHistoryItem*>(history.GetTail())->GetTitle(), "1");
}

TEST_F(NavigationTest, GoBackReopensThePreviousView)
{
    host.windows = {IDW_ARTICLE, IDW_ATLAS};
    router.PushHistory(std::make_unique<Entry>(IDW_ATLAS, "map"));
    router.PushHistory(std::make_unique<Entry>(IDW_ARTICLE, "article"));
    // The head is the view on show and the one below it is the view to return to, so both leave
    // the list. The request is sent, not posted, with a wParam of 0, where a choice from the
    // history posts the window's id.
    router.GoBack();
    ASSERT_EQ(host.delivered.size(), 1u);
    EXPECT_EQ(host.delivered[0].id, IDW_ATLAS);
    EXPECT_EQ(host.delivered[0].message, VTM_SHOWHISTORY);
    EXPECT_EQ(host.delivered[0].wParam, 0u);
    EXPECT_FALSE(host.delivered[0].posted);
    EXPECT_TRUE(history.IsEmpty()); // the window pushes its own entry again
}

TEST_F(NavigationTest, GoBackWithNothingBehindOrACancelledDiscChangesNothing)
{
    host.windows = {IDW_ARTICLE, IDW_MEDIA};
    router.PushHistory(std::make_unique<Entry>(IDW_ARTICLE, "only"));
    router.GoBack();
    EXPECT_EQ(history.GetCount(), 1);
    EXPECT_EQ(history.Peek()->GetTitle(), "only");

    // The list is now "current", "movie", "only" from the head. Going back needs disc 2 for
    // "movie", and after the cancelled prompt all three must still be there in the same order.
    history.Push(std::make_unique<Entry>(IDW_MEDIA, "movie", 2));
    history.Push(std::make_unique<Entry>(IDW_ARTICLE, "current"));
    host.cancelSwaps = true;
    router.GoBack();
    EXPECT_TRUE(host.delivered.empty());
    POSITION position = history.GetHeadPosition();
    std::vector<std::string> titles;
    while (position)
        titles.push_back(history.GetEntry(position)->GetTitle().str());
    EXPECT_EQ(titles, (std::vector<std::string>{"current", "movie", "only"}));
}

TEST_F(NavigationTest, EntriesCopyTheirFields)
{
    Entry entry(IDW_ATLAS, "map", 2);
    entry.SetFlag(5);
    // Assigning an entry to itself must not clear the title before it is copied.
    entry.Assign(entry);
    EXPECT_EQ(entry.GetTitle(), "map");
    Entry other(IDW_ARTICLE, "article");
    other.Assign(entry);
    EXPECT_EQ(other.GetWindowId(), IDW_ATLAS);
    EXPECT_EQ(other.GetTitle(), "map");
    EXPECT_EQ(other.GetFlag(), 5);
    const auto clone = entry.Clone();
    // The disc number belongs to Entry, not to the base class, so it survives only if Clone makes
    // the derived type.
    EXPECT_EQ(clone->GetDiscNumber(), 2);
    EXPECT_EQ(Entry(IDW_ARTICLE).GetFlag(), 1);
}
