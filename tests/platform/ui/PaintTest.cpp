// Backing images, device contexts, update regions and scrolling.

#include "WindowTestSupport.h"

#include "platform/ui/CBrush.h"
#include "platform/testseam/TestSeamQt.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"

#include <QPointer>
#include <QWidget>

using namespace window_test;

namespace {

using PaintTest = WindowTest;

constexpr COLORREF Red = RGB(255, 0, 0);
// The checks on composed images spell this same colour as QColor(0, 160, 0).
constexpr COLORREF Green = RGB(0, 160, 0);

// Records each paint's rectangle and erase flag and fills the client area
// through the paint DC.
class PainterWnd : public RecorderWnd {
public:
    struct Paint {
        CRect rect;
        BOOL erase;
    };
    std::vector<Paint> paints;
    // Tests change this between paints, so a pixel's colour tells which paint last reached it.
    COLORREF fill = Green;

protected:
    void OnPaint() override
    {
        // Constructing the paint DC begins the paint and fills m_ps, so the rectangle and the
        // erase flag can be read only after this.
        CPaintDC dc(this);
        paints.push_back({CRect(dc.m_ps.rcPaint), dc.m_ps.fErase});
        CRect client;
        GetClientRect(client);
        // This fills the whole client area whatever the update region is. Pixels outside the
        // region keep their colour only because the DC is clipped.
        dc.FillSolidRect(client, fill);
    }
};

TEST_F(PaintTest, ClientDcOutsidePaintDrawsIntoTheWindowImage)
{
    RecorderWnd top, child;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 200, 200)));
    ASSERT_TRUE(child.CreateChild(&top, CRect(10, 10, 110, 110), 1, WS_VISIBLE | WS_BORDER));
    // The paints due after creation are handled first, so they cannot come later and cover what
    // the test draws.
    uitest::ProcessMessages();
    {
        CClientDC dc(&child);
        dc.FillSolidRect(10, 10, 20, 20, Red);
    }
    EXPECT_EQ(uitest::ClientPixel(child, 15, 15), Red);
    // The border is one pixel wide, so client point (10, 10), the first filled one, is window
    // point (11, 11).
    EXPECT_EQ(uitest::WindowPixel(child, 11, 11), Red) << "the client area starts inside the border";
    EXPECT_NE(uitest::ClientPixel(child, 5, 5), Red);
    const QImage composed = uitest::ComposedImage(top);
    ASSERT_FALSE(composed.isNull());
    // The child's position, its border and the client point add up to 26 in the parent.
    EXPECT_EQ(composed.pixel(10 + 1 + 15, 10 + 1 + 15), qRgb(255, 0, 0)) << "the user sees it over the parent";
}

TEST_F(PaintTest, InvalidationsMergeIntoOnePaintClippedToTheUpdateRegion)
{
    PainterWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    uitest::ProcessMessages();
    ASSERT_EQ(wnd.paints.size(), 1u) << "a new window is painted once";
    wnd.fill = Red;
    // The log is emptied so that the erase count below covers this round only. The list of paints
    // is kept, so the new one is at index 1.
    wnd.log.clear();
    // Only one of the two calls asks for an erase. That is enough for the merged paint to erase,
    // and it does so once.
    wnd.InvalidateRect(CRect(10, 10, 30, 30), TRUE);
    wnd.InvalidateRect(CRect(40, 40, 50, 50), FALSE);
    CRect update;
    EXPECT_TRUE(wnd.GetUpdateRect(update));
    // The update rectangle is the bounding box of both areas, although the region itself is just
    // the two squares.
    EXPECT_EQ(update, CRect(10, 10, 50, 50));
    uitest::ProcessMessages();
    ASSERT_EQ(wnd.paints.size(), 2u);
    EXPECT_EQ(wnd.paints[1].rect, CRect(10, 10, 50, 50));
    EXPECT_EQ(wnd.Of(WM_ERASEBKGND).size(), 1u);
    EXPECT_EQ(uitest::ClientPixel(wnd, 15, 15), Red);
    EXPECT_EQ(uitest::ClientPixel(wnd, 45, 45), Red);
    // (35, 35) is inside the bounding box but in neither square, so the clipped fill leaves it as
    // the first paint made it.
    EXPECT_EQ(uitest::ClientPixel(wnd, 35, 35), Green) << "between the two rectangles nothing was painted";
    EXPECT_FALSE(wnd.GetUpdateRect(nullptr));
}

TEST_F(PaintTest, ValidatedWindowsGetNoPaintAndUpdateWindowPaintsAtOnce)
{
    PainterWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    uitest::ProcessMessages();
    wnd.Invalidate();
    // Validating with no rectangle clears the whole update region, so the only paint counted is
    // the one after creation.
    wnd.ValidateRect(nullptr);
    uitest::ProcessMessages();
    EXPECT_EQ(wnd.paints.size(), 1u);
    wnd.InvalidateRect(CRect(0, 0, 5, 5), FALSE);
    // No messages are processed between this call and the check, so the paint has to happen inside
    // it.
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints.size(), 2u) << "UpdateWindow does not wait for the loop";
    EXPECT_FALSE(wnd.paints[1].erase);
}

TEST_F(PaintTest, EraseFillsWithTheClassBrush)
{
    // Declared before the window and so destroyed after it: the class brush exists for as long as
    // the window may erase with it.
    CBrush brush(Green);
    const LPCTSTR greenClass = AfxRegisterWndClass(0, nullptr, brush);
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, greenClass, "green", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 60), nullptr, 0));
    uitest::ProcessMessages();
    EXPECT_EQ(uitest::ClientPixel(wnd, 30, 30), Green);
}

TEST_F(PaintTest, ResizingInvalidatesTheNewAreaOrAllForRedrawClasses)
{
    struct Case {
        LPCTSTR className;
        CRect expected;
    };
    // Growing from 100 to 150 wide uncovers a strip of 50. The plain class repaints only that
    // strip, the one with the redraw styles everything.
    const Case cases[] = {
        {AfxRegisterWndClass(0), CRect(100, 0, 150, 100)},
        {AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), CRect(0, 0, 150, 100)},
    };
    for (const Case& c : cases) {
        PainterWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, c.className, "w", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
        uitest::ProcessMessages();
        wnd.MoveWindow(0, 0, 150, 100);
        uitest::ProcessMessages();
        ASSERT_EQ(wnd.paints.size(), 2u);
        EXPECT_EQ(wnd.paints[1].rect, c.expected);
        ASSERT_FALSE(wnd.Of(WM_SIZE).empty());
        // WM_SIZE carries the client size, with the width in the low word. This popup has no
        // border, so it equals the window size.
        EXPECT_EQ(wnd.Of(WM_SIZE).back().lParam, MAKELPARAM(150, 100));
    }
}

TEST_F(PaintTest, ScrollWindowMovesPixelsAndChildrenAndInvalidatesWhatItUncovers)
{
    PainterWnd parent;
    RecorderWnd child;
    ASSERT_TRUE(parent.CreateTop(CRect(0, 0, 200, 200)));
    ASSERT_TRUE(child.CreateChild(&parent, CRect(50, 50, 60, 60)));
    uitest::ProcessMessages();
    {
        CClientDC dc(&parent);
        // Drawn after the first paint and outside OnPaint, the square is a mark that a full
        // repaint in green would wipe out.
        dc.FillSolidRect(10, 10, 10, 10, Red);
    }
    // Without a rectangle the whole client area moves: the mark goes from y 10 to y 40 and the
    // child from y 50 to y 80.
    parent.ScrollWindow(0, 30);
    EXPECT_EQ(uitest::ClientPixel(parent, 15, 45), Red);
    CRect moved;
    child.GetWindowRect(moved);
    // GetWindowRect answers in screen coordinates, so the child's position is converted before it
    // is compared with the parent's.
    parent.ScreenToClient(moved);
    EXPECT_EQ(moved, CRect(50, 80, 60, 90));
    CRect update;
    parent.GetUpdateRect(update);
    // Moving down by 30 leaves the top 30 rows without valid contents, and only those are
    // invalidated.
    EXPECT_EQ(update, CRect(0, 0, 200, 30));
    uitest::ProcessMessages();
    EXPECT_EQ(uitest::ClientPixel(parent, 15, 15), Green) << "the uncovered band was repainted";
    EXPECT_EQ(uitest::ClientPixel(parent, 15, 45), Red) << "the rest was not";

    // A rectangle scrolls alone; the children stay.
    parent.ScrollWindow(-5, 0, CRect(0, 40, 100, 60), nullptr);
    EXPECT_EQ(uitest::ClientPixel(parent, 10, 45), Red);
    EXPECT_NE(uitest::ClientPixel(parent, 18, 45), Red);
    child.GetWindowRect(moved);
    parent.ScreenToClient(moved);
    EXPECT_EQ(moved.TopLeft(), CPoint(50, 80));
    parent.GetUpdateRect(update);
    EXPECT_EQ(update, CRect(95, 40, 100, 60));
}

TEST_F(PaintTest, RedrawWindowPaintsAtOnceWithOrWithoutChildren)
{
    PainterWnd parent, child;
    ASSERT_TRUE(parent.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(child.CreateEx(0, nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(10, 10, 30, 30), &parent, 1));
    uitest::ProcessMessages();
    struct Case {
        UINT flags;
        size_t childPaints;
    };
    const Case cases[] = {
        {RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN, 1},
        {RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN, 0},
    };
    for (const Case& c : cases) {
        // The counts are taken just before the call and checked without running the loop, so only
        // paints made inside RedrawWindow can raise them.
        const size_t parentBefore = parent.paints.size();
        const size_t childBefore = child.paints.size();
        parent.RedrawWindow(nullptr, nullptr, c.flags);
        EXPECT_EQ(parent.paints.size(), parentBefore + 1);
        EXPECT_EQ(child.paints.size(), childBefore + c.childPaints);
    }
    // Without RDW_UPDATENOW the area only becomes pending, and validating the same area removes it
    // before any paint.
    parent.RedrawWindow(CRect(0, 0, 5, 5), nullptr, RDW_INVALIDATE);
    parent.RedrawWindow(CRect(0, 0, 5, 5), nullptr, RDW_VALIDATE);
    EXPECT_FALSE(parent.GetUpdateRect(nullptr));
}

TEST_F(PaintTest, LockedWindowsDrawNothingUntilUnlocked)
{
    PainterWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    uitest::ProcessMessages();
    // While the lock holds, neither drawing through a client DC nor a pending paint may change the
    // window's pixels.
    ASSERT_TRUE(wnd.LockWindowUpdate());
    {
        CClientDC dc(&wnd);
        dc.FillSolidRect(0, 0, 10, 10, Red);
    }
    EXPECT_NE(uitest::ClientPixel(wnd, 5, 5), Red);
    // The new colour shows that the pixel read at the end comes from the delayed paint.
    wnd.fill = Red;
    wnd.Invalidate();
    uitest::ProcessMessages();
    EXPECT_EQ(wnd.paints.size(), 1u);
    // No further Invalidate is needed: the one made under the lock is still pending and is painted
    // now.
    wnd.UnlockWindowUpdate();
    uitest::ProcessMessages();
    EXPECT_EQ(wnd.paints.size(), 2u);
    EXPECT_EQ(uitest::ClientPixel(wnd, 5, 5), Red);
}

TEST_F(PaintTest, MovingAChildRepaintsWhatItUncoveredInTheParent)
{
    PainterWnd parent;
    RecorderWnd child;
    ASSERT_TRUE(parent.CreateTop(CRect(0, 0, 200, 200)));
    ASSERT_TRUE(child.CreateChild(&parent, CRect(10, 10, 40, 40)));
    uitest::ProcessMessages();
    // The child moves from x 10 to 40 to x 20 to 50 and uncovers a strip 10 wide in the parent.
    child.MoveWindow(20, 10, 30, 30);
    CRect update;
    parent.GetUpdateRect(update);
    EXPECT_EQ(update, CRect(10, 10, 20, 40));
    child.ShowWindow(SW_HIDE);
    parent.GetUpdateRect(update);
    // No paint ran in between, so the area of the hidden child, x 20 to 50, joins the strip that
    // was already pending.
    EXPECT_EQ(update, CRect(10, 10, 50, 40));
}

} // namespace

// A frame that lays its one child over its whole client area at WM_SIZE.
class FillingFrame : public RecorderWnd {
public:
    PainterWnd view;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = RecorderWnd::WindowProc(message, wParam, lParam);
        // WM_SIZE can come while the frame itself is being created, before the view has a window
        // to move. The base class runs first, so the message is in the log either way.
        if (message == WM_SIZE && view.m_hWnd)
            view.MoveWindow(0, 0, LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
        return result;
    }
};

TEST_F(PaintTest, EverySizeTheWindowSystemGivesIsLaidOutAndShown)
{
    // The view paints green over this red background, so any part of the frame it fails to cover
    // stands out.
    CBrush brush(Red);
    FillingFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0, nullptr, brush), "frame", WS_POPUP | WS_VISIBLE,
                               CRect(0, 0, 1280, 1024), nullptr, 0));
    ASSERT_TRUE(frame.view.CreateChild(&frame, CRect(0, 0, 1280, 1024)));
    uitest::ProcessMessages();
    const CSize smaller[] = {{640, 480}, {1000, 800}, {1100, 900}, {200, 150}};
    for (const CSize& from : smaller) {
        SCOPED_TRACE(testing::Message() << from.cx << " by " << from.cy);
        // Shrinking and then growing back makes the view follow in both directions, from several
        // starting sizes.
        uitest::SystemResize(frame, from.cx, from.cy);
        uitest::SystemResize(frame, 1280, 1024);
        ASSERT_FALSE(frame.Of(WM_SIZE).empty());
        EXPECT_EQ(frame.Of(WM_SIZE).back().lParam, MAKELPARAM(1280, 1024));
        CRect viewRect;
        frame.view.GetWindowRect(viewRect);
        EXPECT_EQ(viewRect.Size(), CSize(1280, 1024));
        const QImage shown = uitest::ComposedImage(frame);
        ASSERT_EQ(shown.size(), QSize(1280, 1024));
        // The first two points are near opposite corners. The third is just past the smaller size,
        // for example (650, 490) after 640 by 480, in the area that the growth has to lay out and
        // paint again.
        for (const QPoint p : {QPoint(5, 5), QPoint(1270, 1010), QPoint(from.cx + 10, from.cy + 10)})
            EXPECT_EQ(shown.pixelColor(p), QColor(0, 160, 0)) << p.x() << "," << p.y();
    }
}

TEST_F(PaintTest, AWindowShowsItsBackgroundUntilItHasPainted)
{
    CBrush brush(Green);
    // A plain CWnd has no painting code of the test's own, so the green can only come from the
    // class brush.
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0, nullptr, brush), "unpainted", WS_POPUP | WS_VISIBLE,
                             CRect(0, 0, 120, 80), nullptr, 0));
    // No message has been handled: the window has not painted.
    const QImage shown = uitest::ComposedImage(wnd);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(60, 40), QColor(0, 160, 0));
    EXPECT_EQ(shown.pixelColor(119, 79), QColor(0, 160, 0));
    wnd.DestroyWindow();
}

TEST_F(PaintTest, AWindowDestroyedBeforeItWasShownStillShowsItsImageOnce)
{
    CBrush brush(Green);
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0, nullptr, brush), "brief", WS_POPUP | WS_VISIBLE,
                             CRect(0, 0, 120, 80), nullptr, 0));
    // The QPointer turns null when Qt deletes the widget, so the test can follow the host after
    // the window is gone.
    QPointer<QWidget> host = uitest::HostWidget(wnd);
    ASSERT_TRUE(host);
    // No event has been handled: Qt has not shown it on a screen yet when
    // it goes, as a splash that ends at the first idle moment.
    wnd.DestroyWindow();
    ASSERT_TRUE(host) << "it stays until it has been shown";
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->grab().toImage().pixelColor(60, 40), QColor(0, 160, 0)) << "with the window's last image";
    // The host may go only while events are being handled, so the loop is run until the pointer is
    // null or the time is up.
    EXPECT_TRUE(uitest::RunFor(1000, [&] { return host.isNull(); })) << "and then goes";
}
