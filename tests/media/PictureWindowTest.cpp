// The picture window over the small sample's pictures and maps: its size
// and bars, scrolling, the hot spots (cursor, status line, links, sounds),
// search-hit frames, printing and copying; and a container whose picture
// cannot be read, or whose disc went away after it was read.

#include "media/cgrfpcwn.h"

#include "media/CMEDCAP.h"

#include "content/chit.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SystemMetrics.h"

#include "content/DiscPresence.h"

#include "../content/DiscFixture.h"
#include "../content/GrfWriter.h"
#include "SampleMediaFixture.h"
#include "support/TestAppPalette.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The tests count this picture's hot spots in two ways: GetHotSpot takes an index from 0 (article
// 0, map 1, label 2, sound 3), while HitTest, GetCurrentHotSpot and GetHotSpotStringId work with
// numbers from 1, 0 meaning no hot spot. The label is thus index 2 and number 3.
constexpr DWORD kTourPicture = 1'000'600; // hot spots: article, map, label, sound
constexpr DWORD kWelcome = 20;
constexpr DWORD kWorldMap = 3'000'258;
// These points serve as client points, and they match the picture only while the window is not
// scrolled. Tests that click them therefore open the window at the default limits, where the whole
// picture fits.
const CPoint kOnArticle(200, 90);
const CPoint kOnMap(80, 100);
const CPoint kOnLabel(200, 150);
const CPoint kOnSound(280, 200);
const CPoint kOnNothing(5, 5);

constexpr COLORREF kBackground = PALETTERGB(240, 232, 227);
constexpr COLORREF kThumb = PALETTERGB(80, 40, 68);

// Holds one document and the picture window that shows it. The window is handed a plain pointer to
// the document, so the document has to outlive it; both the order of the members and TearDown see
// to that.
class PictureWindowTest : public SampleMediaFixture {
protected:
    // Takes over the loaded document and shows it in a new window under the fixture's frame. The
    // two sizes are upper limits, not the size the window must get: small ones, such as 120 by
    // 100, force scroll bars.
    void Open(std::unique_ptr<CGrfDocument> loaded, int maxWidth = 800, int maxHeight = 600)
    {
        ASSERT_NE(loaded, nullptr);
        document = std::move(loaded);
        window = std::make_unique<CGrfPictureWin>(kBackground, kThumb);
        ASSERT_TRUE(window->Create(&frame, maxWidth, maxHeight, document.get()));
        window->ShowWindow(SW_SHOW);
        window->UpdateWindow();
        // Messages left over from creating and showing the window are handled here, so that what a
        // test sees later comes from its own input.
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        // The window goes first, while its parent frame and its document are still there; the base
        // fixture may take its own parts down only after that.
        window.reset();
        SampleMediaFixture::TearDown();
    }
    POINT Screen(CPoint client) const { return uitest::ToScreen(window->GetSafeHwnd(), client); }
    // Handles the waiting messages before it returns, so that the cursor, the status texts and the
    // current hot spot can be checked on the next line.
    void Move(CPoint client)
    {
        uitest::MouseMove(Screen(client));
        uitest::ProcessMessages();
    }
    // Like Move, it returns only once the messages are handled. What a click opens, shows or stops
    // can then be read straight away.
    void Click(CPoint client, UINT keys = 0)
    {
        uitest::Click(Screen(client), uitest::Button::Left, keys);
        uitest::ProcessMessages();
    }
    // Compares cursor handles, not images, and so relies on LoadCursorResource giving the same
    // handle each time for one id.
    static bool CursorIs(UINT id) { return GetCursor() == LoadCursorResource(id); }
    // The first point inside the hot spot that hits it (none: (-1, -1)).
    CPoint PointOn(int index) const
    {
        const GrfHotSpot* spot = document->GetHotSpot(index);
        // The search goes row by row and starts one pixel inside the top left corner; the right
        // and bottom edges are left out.
        for (int y = spot->top + 1; y < spot->bottom; ++y) {
            for (int x = spot->left + 1; x < spot->right; ++x) {
                // HitTest answers with a number from 1 for the first hot spot holding the point.
                // For index 2 the answer has to be 3; another number means that an overlapping hot
                // spot takes the point.
                if (document->HitTest(x, y) == index + 1)
                    return CPoint(x, y);
            }
        }
        return CPoint(-1, -1);
    }
    // A map's label shows its caption; its speaker says the map's name.
    void ClickLabelAndSpeaker()
    {
        int labels = 0;
        int speakers = 0;
        for (int i = 0; i < document->GetHotSpotCount(); ++i) {
            // The point is in picture coordinates but is clicked as a client point, which holds
            // only while the window shows the map unscrolled.
            const CPoint point = PointOn(i);
            // A hot spot wholly covered by others cannot be clicked and is passed over; the totals
            // at the end make sure that something was tested.
            if (point.x < 0)
                continue;
            if (document->GetHotSpot(i)->kind == GrfHotSpot::kindLabel) {
                Click(point);
                EXPECT_NE(window->GetCaptionWindow(), nullptr) << "label " << i;
                // The open caption uses up the next click. Without this one, the click on the
                // following hot spot would only close the caption.
                Click(kOnNothing);
                ++labels;
            } else if (document->GetHotSpotValue(i) != 0 && HasSounds()) {
                // A value other than 0 marks a hot spot that speaks. The branch is left out when
                // the sample has no sounds, as nothing could be heard to start.
                Click(point);
                EXPECT_TRUE(window->IsSoundPlaying()) << "speaker " << i;
                // Waits up to ten seconds for the sound to end by itself. A click during playback
                // only stops the sound, so going on too early would spoil the next hot spot's
                // check.
                EXPECT_TRUE(uitest::RunFor(10000, [&] { return !window->IsSoundPlaying(); }));
                ++speakers;
            }
        }
        // Guards against a loop that found nothing to click: at least one label is required, and
        // at least one speaker if the sample has sounds.
        EXPECT_GE(labels, 1);
        EXPECT_GE(speakers, HasSounds() ? 1 : 0);
    }

    // Declared before the window, and so destroyed after it, since members go in reverse order.
    std::unique_ptr<CGrfDocument> document;
    std::unique_ptr<CGrfPictureWin> window;
};

TEST_F(PictureWindowTest, TheWindowFitsThePictureAndTakesBarsOnlyWhenItMust)
{
    Open(Load(kTourPicture));
    ASSERT_TRUE(window->HasPicture());
    const int w = window->GetPicture()->GetWidth();
    const int h = window->GetPicture()->GetHeight();
    // One border on either side, hence twice the system's border width and height.
    const int bx = 2 * GetSystemMetrics(SM_CXBORDER);
    const int by = 2 * GetSystemMetrics(SM_CYBORDER);

    // With room to spare, the result is the picture plus its borders, not the 800 by 600 limit.
    EXPECT_EQ(window->CalcWindowSize(800, 600), CSize(w + bx, h + by));
    EXPECT_FALSE(window->IsVBarNeeded() || window->IsHBarNeeded());
    // Too narrow, and only a little higher than the picture: the horizontal
    // bar's 26 pixels make the vertical one needed too.
    EXPECT_EQ(window->CalcWindowSize(w, h + by + 10), CSize(w, h + by + 10));
    EXPECT_TRUE(window->IsVBarNeeded() && window->IsHBarNeeded());
    // The height is too small by the two borders, so a vertical bar is needed. It takes 26 pixels
    // of width, and the 40 spare ones cover that: the window grows by 26 only, and no horizontal
    // bar follows.
    EXPECT_EQ(window->CalcWindowSize(w + bx + 40, h), CSize(w + bx + 26, h));
    EXPECT_TRUE(window->IsVBarNeeded());
    EXPECT_FALSE(window->IsHBarNeeded());
}

TEST_F(PictureWindowTest, ScrollingClampsToThePicture)
{
    // The limits are far below the picture's size, so that it can be scrolled both ways.
    Open(Load(kTourPicture), 120, 100);
    CRect client;
    window->GetClientRect(&client);
    // The furthest scroll position, at which the picture's last row lies on the client area's last
    // row. If it were 0, the steps below would prove nothing.
    const int bottom = window->GetPicture()->GetHeight() - client.Height();
    ASSERT_GT(bottom, 0);
    // The steps run in order on one window, each starting where the one before ended. A line is 10
    // pixels and a page 100: 0, then 10, then 110, then the bottom, where a further line changes
    // nothing. The thumb goes straight to 30, the end of scrolling leaves it there, and a page up
    // from the top stays at 0.
    const struct {
        UINT code;
        UINT position;
        int y;
    } steps[] = {{SB_LINEUP, 0, 0},        {SB_LINEDOWN, 0, 10},  {SB_PAGEDOWN, 0, 110},
                 {SB_BOTTOM, 0, bottom},   {SB_LINEDOWN, 0, bottom}, {SB_THUMBPOSITION, 30, 30},
                 {SB_ENDSCROLL, 0, 30},    {SB_TOP, 0, 0},        {SB_PAGEUP, 0, 0}};
    for (const auto& step : steps) {
        window->SendMessage(WM_VSCROLL, MAKEWPARAM(step.code, step.position), 0);
        // The expected value is cut to the furthest position, so that the table also holds for a
        // picture with less than 110 pixels to scroll.
        EXPECT_EQ(window->GetScrollPosition().y, std::min(step.y, bottom)) << "code " << step.code;
    }
    // The horizontal direction obeys the same limit: the right end is the picture's width less the
    // client width.
    window->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_RIGHT, 0), 0);
    EXPECT_EQ(window->GetScrollPosition().x, window->GetPicture()->GetWidth() - client.Width());
}

TEST_F(PictureWindowTest, EachWindowHandlesItsOwnSizeNotices)
{
    Open(Load(kTourPicture));
    // A second window of the same class lives beside the first, so that any resize state the two
    // shared would show up.
    CGrfPictureWin other(kBackground, kThumb);
    auto otherDocument = Load(kTourPicture);
    ASSERT_TRUE(other.Create(&frame, 800, 600, otherDocument.get()));
    // At 800 by 600 the picture fits, so the bars found later can only come from the resizing.
    EXPECT_FALSE(other.GetStyle() & WS_VSCROLL);

    window->MoveWindow(0, 0, 150, 120);
    // Both windows are resized before either is checked: bars on the first must not stand for bars
    // on the second.
    other.MoveWindow(0, 0, 150, 120);
    EXPECT_TRUE(window->GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(other.GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(other.GetStyle() & WS_HSCROLL);
}

TEST_F(PictureWindowTest, HoveringSaysWhatAClickOnTheHotSpotDoes)
{
    Open(Load(kTourPicture));
    Move(kOnArticle);
    // The article link is at index 0 but is reported as number 1, because 0 is kept for no hot
    // spot.
    EXPECT_EQ(window->GetCurrentHotSpot(), 1);
    EXPECT_TRUE(CursorIs(156));
    Move(kOnMap);
    EXPECT_TRUE(CursorIs(154));
    Move(kOnLabel);
    EXPECT_TRUE(CursorIs(106));
    Move(kOnArticle);
    Move(kOnNothing);
    // A second move over empty ground must add no status text, as the current hot spot does not
    // change.
    Move(kOnNothing + CPoint(1, 1));
    EXPECT_EQ(window->GetCurrentHotSpot(), 0);
    EXPECT_EQ(frame.statusTexts,
              (std::vector<std::string>{"Link to article", "Link to map", "<none>", "Link to article", "<none>"}));
}

TEST_F(PictureWindowTest, ALinksTextGoesWithThePointerOrWithTheWindow)
{
    // The pointer leaves the program from a hot spot: no further move comes.
    Open(Load(kTourPicture));
    Move(kOnMap);
    // The leave notice goes to the frame, not to the picture window, which has to notice by itself
    // that the pointer is gone.
    uitest::MouseLeave(frame.GetSafeHwnd());
    EXPECT_EQ(frame.statusTexts, (std::vector<std::string>{"Link to map", "<none>"}));
    EXPECT_EQ(window->GetCurrentHotSpot(), 0);
    // A capture kept after the pointer left would go on drawing mouse input to this window.
    EXPECT_NE(CWnd::GetCapture(), window.get());

    // The map is replaced while the pointer rests on one of its links.
    frame.statusTexts.clear();
    Move(kOnArticle);
    // Destroying the window must clear the text in the frame, which lives on and would otherwise
    // show a link that can no longer be clicked.
    window.reset();
    uitest::ProcessMessages();
    EXPECT_EQ(frame.statusTexts, (std::vector<std::string>{"Link to article", "<none>"}));
}

TEST_F(PictureWindowTest, ALinkOpensItsTargetInTheWindowOfItsKind)
{
    Open(Load(kTourPicture));
    Click(kOnArticle);
    Click(kOnMap);
    // The click on empty ground must add no third entry to what the frame was asked to show.
    Click(kOnNothing);
    ASSERT_EQ(frame.shown.size(), 2u);
    EXPECT_EQ(frame.shown[0].window, IDW_ARTICLE);
    EXPECT_EQ(frame.shown[0].reference->GetRin(), kWelcome);
    EXPECT_EQ(frame.shown[1].window, IDW_ATLAS);
    EXPECT_EQ(frame.shown[1].reference->GetRin(), kWorldMap);
    // Called directly with a reference that was given no target, it returns 0.
    EXPECT_EQ(window->FollowHotSpotLink(std::make_unique<CReference>()), 0);
}

TEST_F(PictureWindowTest, AMapsHotSpotsOpenItsNeighbourShowItsLabelAndSayItsName)
{
    DWORD neighbour = 0;
    // The predicate accepts a map only if it has both a speaker and a link to another map, so one
    // map serves the whole test. The neighbour's number is written just before it accepts, and so
    // belongs to the map that is found.
    const DWORD map = FindItem(MEDIA_MAP, [&](const CGrfDocument& candidate) {
        bool speaker = false;
        for (int i = 0; i < candidate.GetHotSpotCount(); ++i)
            speaker = speaker || candidate.GetHotSpotValue(i) != 0;
        for (int i = 0; speaker && i < candidate.GetHotSpotCount(); ++i) {
            // A hot spot may yield no reference, so the pointer is tested before its type is asked
            // for.
            const std::unique_ptr<CReference> target = candidate.GetHotSpotReference(i);
            if (target && target->GetType() == MEDIA_MAP) {
                neighbour = target->GetRin();
                return true;
            }
        }
        return false;
    });
    ASSERT_NE(map, 0u) << "the sample has a map with a neighbour";
    // Limits this large are meant to show the map whole, so that the hot spots' picture
    // coordinates can be used as client points.
    Open(Load(map), 2000, 2000);
    for (int i = 0; i < document->GetHotSpotCount(); ++i) {
        const GrfHotSpot* spot = document->GetHotSpot(i);
        const std::unique_ptr<CReference> target = document->GetHotSpotReference(i);
        if (target && target->GetRin() == neighbour) {
            // The first hot spot holding the point may be another one.
            const CPoint centre((spot->left + spot->right) / 2, (spot->top + spot->bottom) / 2);
            // Another hot spot of the same neighbour may still be clickable, so the search goes on
            // instead of failing.
            if (document->HitTest(centre.x, centre.y) != i + 1)
                continue;
            Move(centre);
            EXPECT_EQ(frame.statusTexts.back(), "Link to map");
            Click(centre);
            ASSERT_EQ(frame.shown.size(), 1u);
            EXPECT_EQ(frame.shown[0].window, IDW_ATLAS);
            EXPECT_EQ(frame.shown[0].reference->GetRin(), neighbour);
            // Runs on the same window after the link was clicked: following a link leaves the map
            // open and usable.
            ClickLabelAndSpeaker();
            // One clicked link is enough. The failure after the loop is reached only if no hot
            // spot of the neighbour could be hit at its centre.
            return;
        }
    }
    ADD_FAILURE() << "no neighbour's hot spot could be clicked";
}

TEST_F(PictureWindowTest, ASoundPlaysAndTheNextClickOnlyStopsIt)
{
    if (!HasSounds())
        GTEST_SKIP() << "the sample was built without its sounds";
    Open(Load(kTourPicture));
    Click(kOnSound);
    EXPECT_TRUE(window->IsSoundPlaying());
    // The pointer still rests on the sound's hot spot, and the cursor shows the playing state.
    EXPECT_TRUE(CursorIs(170));
    // Hovering does nothing while it plays; a click stops it and follows nothing.
    Move(kOnArticle);
    // No text at all was recorded, so neither the sound's own hot spot nor the article link under
    // the pointer set one.
    EXPECT_TRUE(frame.statusTexts.empty());
    Click(kOnArticle);
    EXPECT_FALSE(window->IsSoundPlaying());
    // The stopping click landed on the article link, yet nothing was opened; following it would
    // take another click.
    EXPECT_TRUE(frame.shown.empty());
}

TEST_F(PictureWindowTest, SoundsSwitchedOffSayItAndPlayNothing)
{
    // Set before the window opens, so that it already holds when the sound is clicked.
    SetPreference("DSC", "Y");
    Open(Load(kTourPicture));
    // In place before the click, so that the message box is recorded and its text can be compared.
    uitest::MessageBoxScript boxes;
    Click(kOnSound);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text.str(), "Sounds have been disabled.");
    EXPECT_FALSE(window->IsSoundPlaying());
}

TEST_F(PictureWindowTest, SearchHitsFrameTheirHotSpotsInRed)
{
    // The hit travels in the reference, which is why the document is loaded by hand here and not
    // by its number alone.
    CReference reference(kTourPicture, CHit(kSearchHitHotSpots, 1, 2));
    auto loaded = std::make_unique<CGrfDocument>();
    ASSERT_TRUE(loaded->Load(reference, FALSE));
    Open(std::move(loaded));
    const HWND handle = window->GetSafeHwnd();
    // Client points in the window's image (inside its one-pixel frame).
    const auto pixel = [&](int x, int y) {
        // Window pixels are counted from the outer corner. With a one-pixel border, client point
        // (20, 100) is read at (21, 101).
        return uitest::WindowPixel(handle, x + GetSystemMetrics(SM_CXBORDER), y + GetSystemMetrics(SM_CYBORDER));
    };
    // Hot spots 1 (the map link) and 2 (the label) are framed; 0 is not.
    EXPECT_EQ(pixel(20, 100), RGB(255, 0, 0));
    // The label's top edge is at 130, so this point lies on its frame and not inside it.
    EXPECT_EQ(pixel(200, 130), RGB(255, 0, 0));
    EXPECT_NE(pixel(200, 60), RGB(255, 0, 0));
}

TEST_F(PictureWindowTest, PrintingPutsTitlePictureAndCreditOnOnePage)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Asks for a map with both a credit text and a caption, so that each printed part has
    // something to look for.
    const DWORD map = FindItem(MEDIA_MAP, [](const CGrfDocument& candidate) {
        return !candidate.GetSecondPrintText().IsEmpty() && candidate.GetCaptionLength() > 0;
    });
    ASSERT_NE(map, 0u);
    Open(Load(map));
    const CString pdf = folder.File("map.pdf").c_str();
    {
        // The script covers only the printing and ends with this block, before the file is read
        // back.
        uitest::PrintToFileScript script(pdf);
        EXPECT_EQ(window->Print(), 1);
    }
    ASSERT_EQ(uitest::PdfPageCount(pdf), 1);
    // The text is UTF-8. A byte 80 hex taken as a Windows-1252 character would appear in it as the
    // euro sign, E2 82 AC, which is what the last check looks for.
    const std::string text = uitest::PdfPageText(pdf, 1).str();
    EXPECT_NE(text.find(document->GetTitle().str()), std::string::npos) << text;
    EXPECT_NE(text.find(document->GetSecondPrintText().str()), std::string::npos) << text;
    EXPECT_NE(text.find("neighbours"), std::string::npos) << text;
    // The caption's style bytes are not printed.
    EXPECT_EQ(text.find("\xE2\x82\xAC"), std::string::npos) << text;
}

TEST_F(PictureWindowTest, CopyingPutsThePictureAboveItsCreditLine)
{
    Open(Load(kTourPicture));
    window->CopyToClipboard();
    const SIZE size = uitest::ClipboardImageSize();
    const int w = window->GetPicture()->GetWidth();
    const int h = window->GetPicture()->GetHeight();
    EXPECT_EQ(size.cx, w);
    // The image keeps the picture's width but is higher: the credit line has its own band below
    // the picture.
    EXPECT_GT(size.cy, h + 4);
    // Three pixels in from the right and bottom lies the band's white inside; the next check reads
    // the black frame in the bottom left corner.
    EXPECT_EQ(uitest::ClipboardPixel(w - 3, size.cy - 3), RGB(255, 255, 255));
    EXPECT_EQ(uitest::ClipboardPixel(0, size.cy - 1), RGB(0, 0, 0));
    // The credit line is written inside the band's frame.
    int inked = 0;
    // Counts the pixels that are not white, keeping three pixels away from each side of the band
    // so that the frame is not taken for text.
    for (int y = h + 3; y < size.cy - 3; ++y) {
        for (int x = 3; x < w - 3; ++x)
            inked += uitest::ClipboardPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
    }
    // More than 20 such pixels are asked for, so that a few stray dots do not pass for a line of
    // text.
    EXPECT_GT(inked, 20);
}

TEST_F(PictureWindowTest, ALabelShowsItsCaptionUntilTheNextClick)
{
    Open(Load(kTourPicture));
    Click(kOnLabel);
    const CHotSpotCaption* caption = window->GetCaptionWindow();
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->IsWindowVisible());
    // Just below the label (top 130, left 160, bottom 170), left edges
    // aligned unless that would leave the window on the right.
    CRect rect;
    caption->GetWindowRect(&rect);
    // The caption's rectangle comes in screen coordinates; it has to be in the window's own before
    // it can be compared with the label's edges.
    window->ScreenToClient(&rect);
    CRect client;
    window->GetClientRect(&client);
    EXPECT_EQ(rect.top, 170);
    // If the caption is too wide to start at 160, its right edge lies on the client's right edge
    // instead.
    EXPECT_EQ(rect.left, std::min<int>(160, client.right - rect.Width()));
    // The caption window takes its height from its text and does not spread over the picture.
    EXPECT_LT(rect.Height(), 100);
    // The 3 is the label's number counted from 1; its index would be 2.
    EXPECT_NE(caption->BuildCaptionMarkup(document->GetHotSpotStringId(3)).str().find("label shows its caption"),
              std::string::npos);
    Click(kOnNothing);
    EXPECT_EQ(window->GetCaptionWindow(), nullptr);
    // The click that closed the caption did nothing else.
    EXPECT_TRUE(frame.shown.empty());
}

TEST_F(PictureWindowTest, ACaptionHitShowsItsLabelsCaptionAtOnce)
{
    // This document is loaded only to learn which text number the label's caption has, as the hit
    // has to name that number.
    auto probe = Load(kTourPicture);
    ASSERT_NE(probe, nullptr);
    const int captionNumber = probe->GetHotSpotStringId(3);
    // Label captions are numbered from kFirstLabelCaption upwards; a smaller number would mean
    // another of the container's texts.
    ASSERT_GE(captionNumber, kFirstLabelCaption);
    CReference reference(kTourPicture, CHit(static_cast<UINT>(captionNumber), 0, 1));
    auto loaded = std::make_unique<CGrfDocument>();
    ASSERT_TRUE(loaded->Load(reference, FALSE));
    Open(std::move(loaded));
    // Nothing was clicked: opening the window is enough to show the caption.
    ASSERT_NE(window->GetCaptionWindow(), nullptr);
    CRect rect;
    window->GetCaptionWindow()->GetWindowRect(&rect);
    window->ScreenToClient(&rect);
    // The same place as after a click, directly under the label's bottom edge at 170.
    EXPECT_EQ(rect.top, 170);
}

// A container whose main picture is not a picture: the window shows and
// prints its texts alone.
class UnreadablePictureTest : public DiscFixture {
protected:
    void SetUp() override
    {
        DiscFixture::SetUp();
        // No picture is put into the spec, and that is what makes the main picture unreadable
        // while the texts remain.
        GrfSpec spec;
        spec.title = "A lost picture";
        spec.caption = "Its caption\rin two lines.";
        spec.secondPrint = "Its credit";
        spec.hotSpots = {{10, 10, 20, 20, 20, GrfHotSpot::kindLink}};
        WriteContainer(spec);
        OpenLinks("20|0|0|0|1|0|1\r\n1000001|0|3|0|1|1|1\r\n");
        profile = dir.File("vt.ini").c_str();
        // The application keeps only a pointer to the characters, so the string is a member and
        // must not change while a test runs.
        app.m_pszProfileName = profile.GetString();
        ASSERT_TRUE(frame.CreateFrame());
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        // Messages posted during the test are thrown away after the frame is gone, so that they
        // cannot reach the next test's windows.
        uitest::DiscardPendingMessages();
        DiscFixture::TearDown();
    }
    // The container on disc 1, where the link table finds the item.
    void WriteContainer(const GrfSpec& spec)
    {
        ByteWriter disc;
        // The container starts at byte 2048, and the file is filled up to 6144 bytes. The link
        // table is written once in SetUp, so a container rewritten by a test has to start at the
        // same place.
        disc.PadTo(2048).Raw(WriteGrf(spec).bytes).PadTo(3 * 2048);
        dir.Write("disc1/VT.DAT", disc.Bytes());
    }
    // The item loaded and its picture window made in the frame.
    void LoadAndShow(CGrfDocument& document, CGrfPictureWin& window)
    {
        CReference reference(1'000'001, CString());
        ASSERT_TRUE(document.Load(reference, FALSE));
        ASSERT_TRUE(window.Create(&frame, 400, 300, &document));
    }

    TestAppPalette palette;
    CWinApp app{"vt97"};
    CString profile;
    RecordingFrame frame;
};

TEST_F(UnreadablePictureTest, TheTextsArePrintedAlone)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    CGrfDocument document;
    uitest::MessageBoxScript boxes;
    CGrfPictureWin window(kBackground, kThumb);
    ASSERT_NO_FATAL_FAILURE(LoadAndShow(document, window));
    EXPECT_FALSE(window.HasPicture());
    // Without a picture, the size comes down to the borders alone, whatever limits are given.
    EXPECT_EQ(window.CalcWindowSize(400, 300), CSize(2 * GetSystemMetrics(SM_CXBORDER), 2 * GetSystemMetrics(SM_CYBORDER)));
    window.CopyToClipboard(); // nothing to copy

    const CString pdf = dir.File("texts.pdf").c_str();
    {
        uitest::PrintToFileScript script(pdf);
        window.Print();
    }
    ASSERT_EQ(uitest::PdfPageCount(pdf), 1);
    const std::string text = uitest::PdfPageText(pdf, 1).str();
    // The carriage return splits the caption into two printed lines, so its halves are looked for
    // separately.
    for (const char* part : {"A lost picture", "Its caption", "in two lines.", "Its credit"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

TEST_F(UnreadablePictureTest, ALabelWithoutItsCaptionShowsNothing)
{
    GrfSpec spec;
    spec.hotSpots = {{0, 0, 50, 50, 0, GrfHotSpot::kindLabel}};
    WriteContainer(spec);
    // A data file still open from earlier could give the container as it was before; closing it
    // makes the next load open the rewritten file.
    CGrfDocument::CloseSharedDataFile();
    CGrfDocument document;
    uitest::MessageBoxScript boxes;
    CGrfPictureWin window(kBackground, kThumb);
    ASSERT_NO_FATAL_FAILURE(LoadAndShow(document, window));
    // The label points at the first caption number, but the spec holds no text for it.
    ASSERT_EQ(document.GetHotSpotStringId(1), kFirstLabelCaption);
    // Asked for directly, without a click: a missing caption leaves no window, not an empty one.
    window.ShowHotSpotCaption(kFirstLabelCaption);
    EXPECT_EQ(window.GetCaptionWindow(), nullptr);
}

// The window reads its picture from the container's file by name: when the
// disc went away after the container was read, the disc's absence is said
// once, as every disc reader says it, and the window shows no picture; a
// picture file opened once the disc is back counts as the disc seen again,
// so that its next absence is said again.
TEST_F(UnreadablePictureTest, APictureWhoseDiscWentAwaySaysTheDiscMessageOnce)
{
    GrfSpec spec;
    spec.picture = kOnePixelGif;
    WriteContainer(spec);
    CGrfDocument::CloseSharedDataFile();
    CGrfDocument document;
    uitest::MessageBoxScript boxes;
    CReference reference(1'000'001, CString());
    // Loaded once, while the disc is there; the four windows made below share this document and
    // differ only in whether the picture file can be found.
    ASSERT_TRUE(document.Load(reference, FALSE));
    // Makes a fresh window on each call, so that the picture is opened anew. The folder is renamed
    // back before the call ends, which lets the next call start from the same state.
    const auto showWithTheDisc = [&](bool there) {
        const std::string disc = dir.File("disc1");
        if (!there)
            std::filesystem::rename(disc, disc + ".away");
        CGrfPictureWin window(kBackground, kThumb);
        EXPECT_TRUE(window.Create(&frame, 400, 300, &document));
        EXPECT_EQ(window.HasPicture(), there ? TRUE : FALSE);
        if (!there)
            std::filesystem::rename(disc + ".away", disc);
    };
    showWithTheDisc(false);
    showWithTheDisc(false);
    // Two windows failed, yet one message was given.
    EXPECT_EQ(services.messages, std::vector<std::string>{MissingDiscMessage(1).str()});
    showWithTheDisc(true);
    showWithTheDisc(false);
    EXPECT_EQ(services.messages, (std::vector<std::string>{MissingDiscMessage(1).str(), MissingDiscMessage(1).str()}));
    // The absence is reported through the services; a message box of any kind would be a second
    // report and fails the test.
    for (const uitest::MessageBoxCall& box : boxes.Calls())
        ADD_FAILURE() << "a box: " << box.text.str();
}

TEST(HotSpotCaptionPlace, StaysInsideTheWindow)
{
    const CRect client(0, 0, 400, 300);
    const CSize size(120, 40);
    GrfHotSpot label;
    label.left = 50;
    label.top = 100;
    label.right = 70;
    label.bottom = 120;
    // The caption starts at the label's left and bottom, 50 and 120, and ends at 50 + 120 = 170
    // and 120 + 40 = 160.
    EXPECT_EQ(PlaceHotSpotCaption(size, client, label, CPoint(0, 0)), CRect(50, 120, 170, 160));
    // Scrolled: the picture point moves with the picture.
    EXPECT_EQ(PlaceHotSpotCaption(size, client, label, CPoint(20, 30)), CRect(30, 90, 150, 130));
    // Near the bottom: lifted to the bottom edge and moved left by its width,
    // which pushes it out on the left: moved right by its width + 90.
    label.bottom = 290;
    // Here 290 + 40 = 330 passes 300, so the top becomes 260. The left becomes 50 - 120 = -70,
    // which is outside, and then -70 + 120 + 90 = 140.
    EXPECT_EQ(PlaceHotSpotCaption(size, client, label, CPoint(0, 0)), CRect(140, 260, 260, 300));
    // Near the right edge: moved left into the window.
    label.left = 350;
    label.bottom = 120;
    // Here 350 + 120 = 470 passes 400, so the left becomes 400 - 120 = 280; the label's bottom is
    // back at 120, and no lifting is needed.
    EXPECT_EQ(PlaceHotSpotCaption(size, client, label, CPoint(0, 0)), CRect(280, 120, 400, 160));
}

} // namespace
