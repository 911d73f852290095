// The caption views over a picture container on disc 1: the main caption
// with its search hits (two that meet make one red stretch) in the media
// window's caption pane, and a label's caption in the hot-spot popup that
// shrinks to its text and takes a size request.

#include "content/CHITLST.h"
#include "media/CMEDCAP.h"
#include "media/rules/CaptionMarkup.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/RichEditDefs.h"
#include "platform/ui/WinStyles.h"

#include "../content/DiscFixture.h"
#include "../content/GrfWriter.h"

#include "MarkupItemSearch.h"

namespace {

// The number ties the fixture together: the link row, the container's media number and the
// reference that is loaded all have to carry it.
constexpr DWORD kPictureRin = 3'000'258;
constexpr COLORREF kRed = RGB(255, 0, 0);
// PALETTERGB sets a flag in the high byte of the colour, so pixels read back are compared with the
// plain RGB(201, 191, 146) instead of this constant.
constexpr COLORREF kPaneColour = PALETTERGB(201, 191, 146);

class CaptionViewTest : public DiscFixture {
protected:
    void SetUp() override
    {
        DiscFixture::SetUp();
        // The 100 in this row is the block where the container starts, and it must agree with the
        // 100 * 2048 used for the file below.
        OpenLinks("3000258|1|6|0|1|100|3\r\n");
        GrfSpec spec;
        spec.mediaNumber = kPictureRin;
        // A carriage return separates the caption's lines, and \x82 and \x80 enclose the bold
        // words. The literal is split after \x82 because the b of "bold" is a hex digit and would
        // be read as part of the escape.
        spec.caption = "First line\rSecond \x82" "bold\x80 line\rThird";
        spec.strings = {{1, "Legend"}, {0, "Harbour wall"}};
        const WrittenGrf grf = WriteGrf(spec);
        ByteWriter file;
        // The container starts at byte 204800 with \xEE filler on both sides, so a read at a wrong
        // offset meets filler instead of zeros.
        file.PadTo(100 * 2048, '\xEE').Raw(grf.bytes).PadTo(100 * 2048 + grf.bytes.size() + 100, '\xEE');
        dir.Write("disc1/VT.DAT", file.Bytes());

        // "First" and " line" meet; "wall" is a hit on the label's caption.
        auto hits = std::make_unique<CHitList>();
        // A hit is a caption, a start and a length: 0 + 5 ends where the next one starts, and 5 +
        // 5 ends at 10, the carriage return. In "Harbour wall" the word "wall" starts at 8.
        hits->Add(CHit(kMainCaption, 0, 5));
        hits->Add(CHit(kMainCaption, 5, 5));
        hits->Add(CHit(kFirstStringCaption + 1, 8, 4));
        CReference picture(kPictureRin, CString());
        // The hits must be on the reference before Load, since the views are given only the
        // document.
        picture.SetHitList(std::move(hits));
        ASSERT_TRUE(document.Load(picture, FALSE));
        parent.CreateEx(0, nullptr, "media", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, 0);
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        DiscFixture::TearDown();
    }
    static int Find(const CMiniArticleThumbnail& view, const char* text)
    {
        return FindMarkupItem(view.GetItems(), text);
    }
    // True as soon as one pixel of the item's box has exactly this colour. The right edge is
    // included and the bottom one is not; `item` must be a valid index into the view's items.
    static bool DrawnIn(const CMiniArticleThumbnail& view, int item, COLORREF colour)
    {
        const MarkupItem& it = view.GetItems()[static_cast<std::size_t>(item)];
        for (int y = it.top; y < it.bottom; ++y)
            for (int x = it.left; x <= it.right; ++x)
                if (uitest::ClientPixel(view.GetSafeHwnd(), x, y) == colour)
                    return true;
        return false;
    }

    // The views hold a pointer to this document and are children of `parent`. They are locals of
    // the test bodies, so they are gone before TearDown destroys the parent.
    CGrfDocument document;
    CWnd parent;
};

} // namespace

TEST_F(CaptionViewTest, TheMainCaptionShowsItsJoinedHitsInRed)
{
    CMediaCaption pane(&document);
    ASSERT_TRUE(pane.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(10, 10, 400, 300), &parent, 7));
    pane.SetColors(0, kPaneColour);
    const CString markup = pane.BuildCaptionMarkup(kMainCaption);
    // The touching hits come out as one RED run. The first line break is written as </P> and the
    // second as <P>, yet both only end a line, as the line count below shows.
    EXPECT_EQ(markup, CString("<RED>First line</RED></P>Second <STRONG>bold</STRONG> line<P>Third<P>"));
    pane.SetCaption(kMainCaption);
    uitest::ProcessMessages();
    pane.UpdateWindow();

    // Three lines, no empty line between them; the pane shrank to them.
    ASSERT_EQ(pane.GetLineCount(), 3);
    CRect client;
    pane.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 3 * pane.GetLineHeight());
    EXPECT_TRUE(DrawnIn(pane, Find(pane, "First"), kRed));
    EXPECT_TRUE(DrawnIn(pane, Find(pane, "line"), kRed)) << "the second hit is red too";
    EXPECT_FALSE(DrawnIn(pane, Find(pane, "Second"), kRed));
    EXPECT_EQ(pane.GetItems()[static_cast<std::size_t>(Find(pane, "bold"))].attributes, kMarkupBold);
    // The pane's own colour must appear behind the text.
    EXPECT_TRUE(DrawnIn(pane, Find(pane, "Third"), RGB(201, 191, 146)));

    // The pane shows text only: a press selects nothing.
    uitest::Click(uitest::ToScreen(pane.GetSafeHwnd(), POINT{12, 3}));
    uitest::ProcessMessages();
    EXPECT_TRUE(pane.GetSelectedText().IsEmpty());

    // A caption the document does not have, and no document, show nothing.
    pane.SetCaption(kFirstStringCaption + 5);
    EXPECT_TRUE(pane.GetItems().empty());
    pane.SetDocument(nullptr);
    pane.SetCaption(kMainCaption);
    EXPECT_TRUE(pane.GetItems().empty());
}

TEST_F(CaptionViewTest, AHotSpotCaptionShrinksToItsTextAndTakesASizeRequest)
{
    CHotSpotCaption popup(&document);
    // The popup is created at 2000, 2000, outside the 640 by 480 parent, so it has to be moved
    // inside before its pixels can be checked.
    ASSERT_TRUE(popup.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(2000, 2000, 2250, 2100), &parent, 8));
    EXPECT_EQ(popup.GetBackgroundColor(), PALETTERGB(255, 255, 255));
    EXPECT_EQ(popup.GetBorderWidth(), CHotSpotCaption::kBorderWidth);
    popup.SetCaption(kFirstStringCaption + 1);
    ASSERT_EQ(popup.GetLineCount(), 1);
    CRect client;
    popup.GetClientRect(&client);
    EXPECT_EQ(client.Height(), popup.GetLineHeight());
    // The outer size adds the border width and one more pixel on each side of the client area,
    // which the text alone determines.
    EXPECT_EQ(popup.GetHeight(), client.Height() + 2 * (CHotSpotCaption::kBorderWidth + 1));
    EXPECT_EQ(popup.GetWidth(), client.Width() + 2 * (CHotSpotCaption::kBorderWidth + 1));
    // MoveTo takes the right and bottom edges, not a width and height, hence the added 20.
    popup.MoveTo(20, 20, 20 + popup.GetWidth(), 20 + popup.GetHeight());
    popup.UpdateWindow();
    EXPECT_TRUE(DrawnIn(popup, Find(popup, "wall"), kRed));
    EXPECT_FALSE(DrawnIn(popup, Find(popup, "Harbour"), kRed));

    // The request is sent by hand to the parent, as a rich edit control would send it. The popup
    // must still be the one that resizes, and the 120 by 60 is its outer size.
    REQRESIZE request;
    request.nmhdr.hwndFrom = popup.GetSafeHwnd();
    request.nmhdr.idFrom = 8;
    request.nmhdr.code = EN_REQUESTRESIZE;
    request.rc = CRect(0, 0, 120, 60);
    parent.SendMessage(WM_NOTIFY, 8, reinterpret_cast<LPARAM>(&request));
    EXPECT_EQ(popup.GetWidth(), 120);
    EXPECT_EQ(popup.GetHeight(), 60);
}
