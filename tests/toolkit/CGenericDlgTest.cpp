// The own-look dialog base on the offscreen platform: geometry, window
// region, what it paints, and cancelling by the close box.

#include "support/TestAppPalette.h"
#include "WindowTestSupport.h"
#include "toolkit/CGENDLG.h"

#include "platform/ui/CRgn.h"
#include "platform/ui/DialogTemplate.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kTemplateId = 6101;
constexpr COLORREF kPlum = RGB(80, 40, 68);
constexpr COLORREF kCream = RGB(255, 249, 224);

// The template's caption differs from each caption the tests pass to a constructor, so a window
// text read back later shows which of the two it came from. WS_VISIBLE shows the dialog as soon as
// it is created. The size is in dialog units, so the tests read the client area instead of
// assuming 160 x 80 pixels.
void RegisterTemplate()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    t.cx = 160;
    t.cy = 80;
    t.caption = "template caption";
    RegisterDialogTemplate(kTemplateId, t);
}

// Counts before handing on to the base, so the number holds even though the base handler then
// closes the dialog.
class CancelCounter : public CGenericDlg {
public:
    explicit CancelCounter(LPCTSTR caption, CWnd* parent) : CGenericDlg(kTemplateId, caption, parent) {}
    void OnCancel() override
    {
        ++cancels;
        CGenericDlg::OnCancel();
    }
    int cancels = 0;
};

class GenericDlgTest : public ::testing::Test {
protected:
    // The template has to be registered before Create, which finds it by its id. The client
    // rectangle is read once here: a test that resizes the dialog must not go on using it.
    void SetUp() override
    {
        RegisterTemplate();
        ASSERT_TRUE(dialog.Create(kTemplateId, &parent));
        dialog.GetClientRect(&client);
        uitest::ProcessMessages();
    }
    void TearDown() override { uitest::DiscardPendingMessages(); }

    // Declaration order matters: the palette and the parent are built before the dialog, which
    // receives the parent's address, and are destroyed after it.
    TestAppPalette palette;
    RecordingParent parent;
    CancelCounter dialog{"History", &parent};
    CRect client;
};

TEST_F(GenericDlgTest, GeometryFollowsTheClientArea)
{
    const int r = client.right;
    const int b = client.bottom;
    EXPECT_EQ(dialog.GetCloseBox(), CRect(8, 6, 19, 17));
    // Each strip is 5 pixels thick and starts 5 pixels in from its corner. The bottom one ends at
    // r - 5, where the right one begins, so they meet without overlapping.
    EXPECT_EQ(dialog.GetRightShadow(), CRect(r - 5, 5, r, b));
    EXPECT_EQ(dialog.GetBottomShadow(), CRect(5, b - 5, r - 5, b));

    dialog.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(dialog.GetRightShadow(), CRect(295, 5, 300, 200));
    EXPECT_EQ(dialog.GetBottomShadow(), CRect(5, 195, 295, 200));
    CRgn region;
    // GetWindowRgn copies into a region that already exists, so an empty one is created first.
    region.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(dialog.GetWindowRgn(region), ERROR);
    // At 300 x 200 the 5 x 5 squares at top right and bottom left are cut out: (297, 2) and (2,
    // 197) fall in them, while (297, 5) is in the first row of the right strip.
    EXPECT_FALSE(region.PtInRegion(297, 2));
    EXPECT_FALSE(region.PtInRegion(2, 197));
    EXPECT_TRUE(region.PtInRegion(297, 5));
    EXPECT_TRUE(region.PtInRegion(299, 199));
}

TEST_F(GenericDlgTest, PaintsCaptionBarCloseBoxBackgroundAndShadow)
{
    // RDW_UPDATENOW paints before the call returns, so the pixels can be read straight away.
    dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const HWND h = dialog.GetSafeHwnd();
    const int r = client.right;
    const int b = client.bottom;
    EXPECT_EQ(uitest::ClientPixel(h, r - 30, 12), kPlum);           // caption bar
    EXPECT_EQ(uitest::ClientPixel(h, 8, 6), RGB(0, 0, 0));          // close box frame
    EXPECT_EQ(uitest::ClientPixel(h, 13, 11), RGB(255, 255, 255));  // inside it
    EXPECT_EQ(uitest::ClientPixel(h, 40, 40), kCream);              // background
    EXPECT_EQ(uitest::ClientPixel(h, r - 6, b - 6), kCream);        // up to the strips
    EXPECT_EQ(uitest::ClientPixel(h, r - 3, 40), kPlum);            // right strip
    EXPECT_EQ(uitest::ClientPixel(h, 40, b - 3), kPlum);            // bottom strip
}

TEST_F(GenericDlgTest, CaptionIsTheConstructorsTextWhateverTheWindowText)
{
    CancelCounter other("History", &parent);
    ASSERT_TRUE(other.Create(kTemplateId, &parent));
    other.SetWindowText("Something else");
    for (CGenericDlg* d : {static_cast<CGenericDlg*>(&dialog), static_cast<CGenericDlg*>(&other)})
        d->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    int textPixels = 0;
    // The scan starts at x = 28, to the right of the close box, which ends at 19.
    for (int y = 0; y < 23; ++y) {
        for (int x = 28; x < 120; ++x) {
            const COLORREF pixel = uitest::ClientPixel(dialog.GetSafeHwnd(), x, y);
            ASSERT_EQ(pixel, uitest::ClientPixel(other.GetSafeHwnd(), x, y)) << x << "," << y;
            textPixels += pixel != kPlum;
        }
    }
    // Two blank captions would match as well; this makes sure that text was really drawn.
    EXPECT_GT(textPixels, 20);
    EXPECT_EQ(dialog.GetCaption(), "History");
}

TEST(GenericDlgTitleTest, WindowTextIsThePaintedCaptionSoTheDesktopListsIt)
{
    RegisterTemplate();
    TestAppPalette palette;
    RecordingParent owner;
    struct Case {
        LPCTSTR caption;
        const char* windowText;
    };
    const Case cases[] = {
        {"History", "History"},
        {"Sticky Notes", "Sticky Notes"},
        {"", "template caption"},      // nothing painted: the template's text stays
        {nullptr, "template caption"},
    };
    for (const Case& c : cases) {
        CGenericDlg dialog(kTemplateId, c.caption, &owner);
        ASSERT_TRUE(dialog.Create(kTemplateId, &owner));
        CString text;
        dialog.GetWindowText(text);
        EXPECT_EQ(text, c.windowText) << (c.caption ? c.caption : "(null)");
    }
}

TEST_F(GenericDlgTest, OnlyAPressInsideTheCloseBoxCancels)
{
    // The box is half-open, (8, 6) to (19, 17): x = 19 and y = 17 are the first positions outside,
    // and (18, 16) below is the last one inside. The outside presses come first because the inside
    // one cancels the dialog.
    for (const CPoint outside : {CPoint(19, 10), CPoint(12, 17), CPoint(60, 10)}) {
        uitest::Click(uitest::ToScreen(dialog.GetSafeHwnd(), outside));
        EXPECT_EQ(dialog.cancels, 0) << outside.x << "," << outside.y;
    }
    uitest::Click(uitest::ToScreen(dialog.GetSafeHwnd(), POINT{18, 16}));
    EXPECT_EQ(dialog.cancels, 1);
}

TEST(GenericDlgModalTest, CloseBoxEndsAModalDialogWithCancel)
{
    RegisterTemplate();
    TestAppPalette palette;
    RecordingParent owner;
    CGenericDlg dialog(kTemplateId, "Preferences", &owner);
    // DoModal does not return until the dialog ends, so the click has to come from a handler set
    // beforehand. The empty handler at the end keeps this one from acting on later tests.
    uitest::SetModalDialogHandler(
        [](CDialog& d) { uitest::Click(uitest::ToScreen(d.GetSafeHwnd(), POINT{12, 10})); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    uitest::SetModalDialogHandler({});
}

} // namespace
