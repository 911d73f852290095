// The media window over small containers of its own: a pointer item shows
// the item it links to (one step only) and Go Back keeps the linked item;
// the layout's arithmetic; a long title shrinks to its smallest size.

#include "media/CMERSMWN.h"

#include "content/creflst.h"
#include "media/CMedRef.h"
#include "media/MediaLayout.h"
#include "media/cgrfpcwn.h"
#include "platform/testseam/TestSeam.h"
#include "support/TestAppPalette.h"

#include "../content/DiscFixture.h"
#include "../content/GrfWriter.h"
#include "MediaTestSupport.h"

#include <string>

namespace {

class MediaWindowTest : public DiscFixture {
protected:
    void SetUp() override
    {
        DiscFixture::SetUp();
        ByteWriter disc;
        disc.PadTo(2048);
        // Puts a container at the start of a block. Blocks must come in rising order, and each
        // container must end before the next block starts, or the later ones would not lie where
        // the link rows say. The spec is taken by value, so the caller's stays without the
        // picture.
        const auto put = [&](int block, GrfSpec spec) {
            spec.picture = kOnePixelGif;
            disc.PadTo(static_cast<std::size_t>(block) * 2048).Raw(WriteGrf(spec).bytes);
        };
        GrfSpec pointer;
        pointer.title = "A pointer";
        pointer.linkedRin = 1'000'002;
        put(1, pointer);
        GrfSpec target;
        target.title = "The linked picture";
        put(2, target);
        GrfSpec second;
        second.title = "A pointer to a pointer";
        second.linkedRin = 1'000'001;
        put(3, second);
        // Forty times eleven characters make a title of 440, far too wide for an 800 pixel window.
        GrfSpec longTitle;
        for (int i = 0; i < 40; ++i)
            longTitle.title += "Wide words ";
        put(4, longTitle);
        disc.PadTo(6 * 2048);
        dir.Write("disc1/VT.DAT", disc.Bytes());
        // The rows number the items 1000001 to 1000004 after their blocks 1 to 4. The fourth field
        // is 1 for the two pointers and 0 for the others.
        OpenLinks("1000001|0|3|1|1|1|1\r\n1000002|0|3|0|1|2|1\r\n1000003|0|3|1|1|3|1\r\n1000004|0|3|0|1|4|1\r\n");
        ASSERT_TRUE(frame.CreateFrame(800, 600));
        ASSERT_TRUE(window.CreateMainWin(CRect(0, 0, 800, 600), &frame));
        window.ShowWindow(SW_SHOW);
        // From here on the frame hands items meant for the media window to it; the frame keeps
        // only a plain pointer.
        frame.mediaWindow = &window;
    }
    void TearDown() override
    {
        // The media window goes before its parent frame. Messages that a test left in the queue
        // are then dropped, so they cannot reach the next test.
        window.DestroyWindow();
        frame.DestroyWindow();
        uitest::DiscardPendingMessages();
        DiscFixture::TearDown();
    }
    // The number of the item really shown, after a link was followed, or 0 without a document.
    DWORD Shown() const { return window.GetDocument() ? window.GetDocument()->GetReference()->GetRin() : 0; }

    // Members are destroyed in reverse order, so the palette outlives both windows.
    TestAppPalette palette;
    RecordingFrame frame;
    CMediaResourceMainWin window;
};

TEST_F(MediaWindowTest, APointerShowsTheItemItLinksToAndGoBackKeepsThatOne)
{
    const CReference pointer(1'000'001, CString());
    EXPECT_EQ(window.ShowMediaEntry(IDW_MEDIA, std::make_unique<MediaPositionEntry>(&pointer, nullptr, 0)), 1);
    EXPECT_EQ(Shown(), 1'000'002u);
    // The frame records the Go Back entry while messages are pumped, so the history is checked
    // only afterwards.
    uitest::ProcessMessages();
    ASSERT_EQ(frame.history.size(), 1u);
    const auto* entry = dynamic_cast<const MediaPositionEntry*>(frame.history[0].get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetReference()->GetRin(), 1'000'002u);
    EXPECT_EQ(entry->GetTitle().str(), "The linked picture");
}

TEST_F(MediaWindowTest, ALinkIsFollowedOneStepOnly)
{
    // 1000003 names 1000001, which names 1000002: the second pointer is shown as it is.
    EXPECT_TRUE(window.ShowReference(std::make_unique<CReference>(1'000'003, CString())));
    EXPECT_EQ(Shown(), 1'000'001u);
    // Even a pointer can be shown as a picture here, because every container was given the
    // one-pixel GIF.
    EXPECT_NE(window.GetPictureWindow(), nullptr);
}

TEST_F(MediaWindowTest, AVeryLongTitleEndsAtItsSmallestSize)
{
    EXPECT_TRUE(window.ShowReference(std::make_unique<CReference>(1'000'004, CString())));
    EXPECT_EQ(window.GetTitleSize(), 98);
    EXPECT_TRUE(window.ShowReference(std::make_unique<CReference>(1'000'002, CString())));
    // The size is worked out anew for each title: a short one after the long one is not left at
    // 98.
    EXPECT_EQ(window.GetTitleSize(), 347);
}

TEST(MediaLayoutTest, An800By600WindowUnderA300PixelCaption)
{
    const MediaWindowLayout layout = LayOutMediaWindow(800, 600, 300);
    EXPECT_EQ(layout.left, 150);
    // The four buttons stand in one column, 66 apart: 33, 99, 165, 231.
    EXPECT_EQ(layout.mediaListButton, CPoint(40, 33));
    EXPECT_EQ(layout.linkedArticleButton, CPoint(40, 99));
    EXPECT_EQ(layout.captionButton, CPoint(40, 165));
    EXPECT_EQ(layout.overlaysButton, CPoint(40, 231));
    EXPECT_EQ(layout.printButton, CPoint(668, 555));
    EXPECT_EQ(layout.noteButton, CPoint(728, 555));
    EXPECT_EQ(layout.tabs, CRect(18, 300, 18 + 217, 300 + 292));
    EXPECT_EQ(layout.area, CSize(592, 497));

    // A view centred across, a third of the room down but at most 50.
    EXPECT_EQ(PlaceMediaView(layout, CSize(392, 397)), CRect(292, 62, 292 + 392, 62 + 397));
    // For the view above, a third of the spare height is (497 - 397) / 3 = 33, so its top is 29 +
    // 33 = 62. Here it would be 132, so the limit of 50 applies.
    EXPECT_EQ(PlaceMediaView(layout, CSize(100, 100)).top, 29 + 50);
    // The caption pane 20 below the view, kept above cy - 55 but 8 below it.
    EXPECT_EQ(PlaceCaptionPane(layout, CRect(292, 62, 684, 459), 800, 600), CRect(292, 479, 656, 521));
    // 20 below the view would be 560, past 600 - 55 = 545, but 545 is less than 8 below the view,
    // so the top becomes 540 + 8 = 548. The pane is 42 high in both cases.
    EXPECT_EQ(PlaceCaptionPane(layout, CRect(100, 29, 684, 540), 800, 600), CRect(290, 548, 656, 590));
    // The title box is as wide as the area, 780 - 188 = 592, and ends 4 above the view.
    EXPECT_EQ(MediaTitleBox(layout, CRect(292, 62, 684, 459)), CRect(188, 2, 780, 58));
}

} // namespace
