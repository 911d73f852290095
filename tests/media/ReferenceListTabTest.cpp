// The reference-list tabs: their size against the parent, the lines they
// show, what a double click opens (posted to the frame), and the Overlays
// tab's in-place request for a selected picture.

#include "media/CMedRef.h"
#include "media/cmrmltab.h"

#include "content/creflst.h"
#include "platform/testseam/TestSeam.h"
#include "shell/ShellRegistry.h"
#include "support/TestAppPalette.h"

#include "MediaTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Makes a reference with a number, a kind and a title only, which is what the tabs are tested on.
std::unique_ptr<CReference> Item(DWORD rin, int type, const char* title)
{
    auto reference = std::make_unique<CReference>();
    reference->SetLocation(rin, 0, 0);
    reference->SetType(type);
    reference->SetTitle(title);
    return reference;
}

// The order matters, as the tests pick lines by position: 0 video, 1 map, 2 article, 3 picture, 4
// animation. Three of the five are media; the map and the article are not.
std::unique_ptr<CReferenceList> MixedList()
{
    auto list = std::make_unique<CReferenceList>();
    list->Add(Item(4'020'019, MEDIA_VIDEO, "Waves"));
    list->Add(Item(3'000'258, MEDIA_MAP, "World map"));
    list->Add(Item(20, MEDIA_ARTICLE, "Welcome"));
    list->Add(Item(1'000'600, MEDIA_PICTURE, "Tour picture"));
    list->Add(Item(4'010'010, MEDIA_ANIMATION, "Earth"));
    return list;
}

class ReferenceListTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The media window's Go Back entry, as the media viewers register it.
        TheShellRegistry().mediaEntry = [](const CReference& item, const CReferenceList* media, int selected) {
            return std::unique_ptr<CHistoryItem>(std::make_unique<MediaPositionEntry>(&item, media, selected));
        };
        ASSERT_TRUE(frame.CreateFrame(600, 500));
    }
    void TearDown() override
    {
        // The factory is taken out again, so that tests elsewhere do not find this one in the
        // shared registry.
        TheShellRegistry().mediaEntry = nullptr;
        frame.DestroyWindow();
        // The tabs post their requests to the frame; those not yet handled are dropped once it is
        // destroyed.
        uitest::DiscardPendingMessages();
    }

    // Gives a point 40 pixels in from the line's left edge and halfway down it, in the screen
    // coordinates that the mouse helpers expect.
    static POINT LinePoint(CVTListWnd& list, int line)
    {
        CRect rect;
        list.GetItemRect(line, &rect);
        return uitest::ToScreen(list.GetSafeHwnd(), CPoint(rect.left + 40, (rect.top + rect.bottom) / 2));
    }
    // Reads the lines from top to bottom, so that the result also shows the order of the list.
    static std::vector<std::string> Lines(CVTListWnd& list)
    {
        std::vector<std::string> lines;
        for (int line = 0; line < list.GetCount(); ++line)
            lines.push_back(list.GetItemText(list.GetItemAt(line)).str());
        return lines;
    }
    template <class Tab>
    void Open(Tab& tab, int y = 20)
    {
        ASSERT_TRUE(tab.Create("Media List", 18, y, &frame, 15008));
        // The tab takes over the list and its references.
        tab.SetReferences(MixedList());
        // Create leaves the panel hidden, and hidden lines could not be clicked.
        tab.ShowWindow(SW_SHOW);
        uitest::ProcessMessages();
    }

    TestAppPalette palette;
    RecordingFrame frame;
};

TEST_F(ReferenceListTabTest, APanelEndsTwelvePixelsAboveItsParentsBottomOrAfter247)
{
    CRect client;
    frame.GetClientRect(&client);
    CReferenceListTabWin low;
    // Placed 100 pixels above the parent's bottom, the panel is 100 - 12 = 88 high.
    ASSERT_TRUE(low.Create("Low", 18, client.bottom - 100, &frame, 1));
    CReferenceListTabWin high;
    // From y = 10 the room down to the bottom is much more than 247, so the fixed height wins.
    ASSERT_TRUE(high.Create("High", 18, 10, &frame, 2));
    CRect rect;
    low.GetWindowRect(&rect);
    EXPECT_EQ(rect.Height(), 88);
    EXPECT_EQ(rect.Width(), CReferenceListTabWin::kWidth);
    high.GetWindowRect(&rect);
    EXPECT_EQ(rect.Height(), 247);
    EXPECT_FALSE(low.IsWindowVisible());
}

TEST_F(ReferenceListTabTest, LinesFollowTheListOrSortWithTheirKindsIcon)
{
    CReferenceListTabWin plain;
    Open(plain);
    EXPECT_EQ(Lines(plain.GetList()),
              (std::vector<std::string>{"Waves", "World map", "Welcome", "Tour picture", "Earth"}));
    CVTListWnd& list = plain.GetList();
    // A video has icon 4031 and an animation 4030; the map has none, given as 0.
    EXPECT_EQ(list.GetItemImage(list.GetItemAt(0)), 4031);
    EXPECT_EQ(list.GetItemImage(list.GetItemAt(1)), 0);
    EXPECT_EQ(list.GetItemImage(list.GetItemAt(4)), 4030);
    EXPECT_EQ(plain.GetItemReference(list.GetItemAt(3))->GetRin(), 1'000'600u);

    // The media list keeps only media, sorted by title.
    CMediaListTab media;
    ASSERT_TRUE(media.Create("Media List", 18, 20, &frame, 15008));
    const std::unique_ptr<CReferenceList> mixed = MixedList();
    // Only a plain pointer is passed, so the list still belongs to the test. The map and the
    // article are left out, and sorting turns Waves, Tour picture, Earth into Earth, Tour picture,
    // Waves.
    media.SetMediaReferences(mixed.get());
    EXPECT_EQ(Lines(media.GetList()), (std::vector<std::string>{"Earth", "Tour picture", "Waves"}));
    EXPECT_EQ(media.GetItemReference(media.GetList().GetItemAt(0))->GetRin(), 4'010'010u);
    // A null list is ignored: the three lines stay as they were.
    media.SetMediaReferences(nullptr);
    EXPECT_EQ(media.GetList().GetCount(), 3);
}

TEST_F(ReferenceListTabTest, ADoubleClickOpensTheItemByItsKind)
{
    CReferenceListTabWin tab;
    Open(tab);
    CVTListWnd& list = tab.GetList();
    // Opens the map, the article and the video in turn. The first two reach the frame as items to
    // show, the video as a media request.
    for (int line : {1, 2, 0}) {
        uitest::DoubleClick(LinePoint(list, line));
        uitest::ProcessMessages();
    }

    ASSERT_EQ(frame.shown.size(), 2u);
    EXPECT_EQ(frame.shown[0].window, IDW_ATLAS);
    EXPECT_EQ(frame.shown[0].reference->GetRin(), 3'000'258u);
    // The frame gets a reference of its own, not the tab's object, so handling it cannot take an
    // item out of the tab's list; the count of 5 confirms that.
    EXPECT_NE(frame.shown[0].reference.get(), tab.GetReferences()->GetAt(1));
    EXPECT_EQ(tab.GetReferences()->GetCount(), 5);
    EXPECT_EQ(frame.shown[1].window, IDW_ARTICLE);

    ASSERT_EQ(frame.media.size(), 1u);
    EXPECT_EQ(frame.media[0].wParam, static_cast<WPARAM>(IDW_MEDIA));
    // The request carries the entry made by the factory registered in SetUp; the cast checks its
    // real type before its contents are read.
    const auto* entry = dynamic_cast<const MediaPositionEntry*>(frame.media[0].entry.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetReference()->GetRin(), 4'020'019u);
    EXPECT_EQ(entry->GetSelected(), 1);
    // The media list sent along has three items: the map and the article do not go with it.
    EXPECT_EQ(entry->GetMediaList()->GetCount(), 3);

    // The close button hides the panel.
    tab.SendMessage(WM_COMMAND, MAKEWPARAM(CReferenceListTabWin::kCloseId, BN_CLICKED), 0);
    EXPECT_FALSE(tab.IsWindowVisible());
}

TEST_F(ReferenceListTabTest, TheOverlaysTabAsksItsParentToShowASelectedPicture)
{
    CMediaOverlaysTab overlays;
    Open(overlays);
    CVTListWnd& list = overlays.GetList();
    uitest::Click(LinePoint(list, 0)); // a video: nothing
    uitest::ProcessMessages();
    EXPECT_TRUE(frame.media.empty());
    // One click is enough for a picture here, unlike the plain tab, which was opened by double
    // clicks.
    uitest::Click(LinePoint(list, 3));
    uitest::ProcessMessages();
    uitest::DoubleClick(LinePoint(list, 1)); // a map: no double click opens
    uitest::ProcessMessages();

    // Three mouse actions, one request: the video's click and the map's double click posted
    // nothing.
    ASSERT_EQ(frame.media.size(), 1u);
    // The -1 in place of IDW_MEDIA tells this in-place request from one that opens the media
    // window.
    EXPECT_EQ(frame.media[0].wParam, static_cast<WPARAM>(-1));
    const auto* entry = dynamic_cast<const MediaPositionEntry*>(frame.media[0].entry.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetReference()->GetRin(), 1'000'600u);
    EXPECT_EQ(entry->GetSelected(), 1);
    EXPECT_TRUE(frame.shown.empty());
}

} // namespace
