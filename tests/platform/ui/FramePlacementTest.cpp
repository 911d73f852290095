// Where a top-level window framed by the window system goes and what its
// placement says: the frame (title bar and borders, two pixels each side on
// Qt's offscreen platform) lies outside the window rectangle, and the
// normal placement a program saves and restores is the frame's.

#include "WindowTestSupport.h"

#include "platform/testseam/TestSeamQt.h"

#include <QWidget>

using namespace window_test;

namespace {

constexpr int kOffscreenFrame = 2;

class FramePlacementTest : public WindowTest {
protected:
    BOOL CreateFramed(const RECT& rect, DWORD style = WS_OVERLAPPEDWINDOW)
    {
        return wnd.CreateEx(0, nullptr, "framed", style, rect, nullptr, 0);
    }
    QWidget* Host() const { return uitest::HostWidget(wnd.m_hWnd); }
    // Runs the event loop until the window rectangle is `rect` (the window
    // system answers moves and sizes on its own time).
    bool SettlesAt(const CRect& rect)
    {
        return uitest::RunFor(2000, [&] {
            CRect now;
            wnd.GetWindowRect(now);
            return now == rect;
        });
    }
    static CRect Framed(CRect rect)
    {
        rect.InflateRect(kOffscreenFrame, kOffscreenFrame);
        return rect;
    }
    static CRect Unframed(CRect rect)
    {
        rect.DeflateRect(kOffscreenFrame, kOffscreenFrame);
        return rect;
    }

    RecorderWnd wnd;
};

TEST_F(FramePlacementTest, NormalFrameRectTakesInTheWindowSystemsFrame)
{
    const CRect rect(100, 80, 500, 380);
    ASSERT_TRUE(CreateFramed(rect));
    wnd.ShowWindow(SW_SHOWNORMAL);
    uitest::RunFor(200);
    CRect window;
    wnd.GetWindowRect(window);
    EXPECT_EQ(window, rect) << "the window rectangle leaves the frame out";
    EXPECT_EQ(wnd.GetNormalFrameRect(), Framed(rect));

    RecorderWnd popup;
    ASSERT_TRUE(popup.CreateTop(rect));
    uitest::RunFor(200);
    EXPECT_EQ(popup.GetNormalFrameRect(), rect) << "a window without the system's frame is its own frame";
}

TEST_F(FramePlacementTest, FramePlacedBeforeShowingIsWhereTheFrameGoes)
{
    const CRect frame(100, 50, 500, 350);
    ASSERT_TRUE(CreateFramed(CRect(0, 0, 200, 100)));
    wnd.SetNormalFrameRect(frame);
    wnd.ShowWindow(SW_SHOWNORMAL);
    EXPECT_TRUE(SettlesAt(Unframed(frame)));
    EXPECT_EQ(wnd.GetNormalFrameRect(), frame);
    EXPECT_EQ(Host()->frameGeometry(), QRect(100, 50, 400, 300));

    // Once the frame is known a new placement is fitted at once.
    const CRect later(300, 200, 600, 400);
    wnd.SetNormalFrameRect(later);
    CRect window;
    wnd.GetWindowRect(window);
    EXPECT_EQ(window, Unframed(later));
    EXPECT_EQ(wnd.GetNormalFrameRect(), later);
}

TEST_F(FramePlacementTest, MaximisedFirstKeepsTheFramePlacementForTheRestore)
{
    const CRect frame(100, 50, 500, 350);
    ASSERT_TRUE(CreateFramed(CRect(0, 0, 200, 100)));
    wnd.SetNormalFrameRect(frame);
    wnd.ShowWindow(SW_SHOWMAXIMIZED);
    uitest::RunFor(200);
    EXPECT_TRUE(wnd.IsZoomed());
    EXPECT_EQ(wnd.GetNormalFrameRect(), frame) << "the frame of the maximised window is not the normal one";
    wnd.ShowWindow(SW_RESTORE);
    EXPECT_TRUE(SettlesAt(Unframed(frame)));
    EXPECT_EQ(wnd.GetNormalFrameRect(), frame);
}

TEST_F(FramePlacementTest, MaximisingKeepsTheWidgetsNormalGeometryForTheSystemsRestore)
{
    // A window system restores a window to the geometry it had before it
    // was maximised; a screen-sized one at the screen's corner would put
    // the title bar off the screen.
    const CRect rect(120, 90, 520, 390);
    ASSERT_TRUE(CreateFramed(rect));
    wnd.ShowWindow(SW_SHOWMAXIMIZED);
    uitest::RunFor(200);
    ASSERT_TRUE(wnd.IsZoomed());
    EXPECT_EQ(Host()->normalGeometry(), QRect(120, 90, 400, 300));
}

TEST_F(FramePlacementTest, MaximisedByTheWindowSystemKeepsWhereTheWindowWas)
{
    ASSERT_TRUE(CreateFramed(CRect(10, 20, 310, 220)));
    wnd.ShowWindow(SW_SHOWNORMAL);
    uitest::RunFor(200);
    const CRect moved(150, 100, 550, 400);
    wnd.MoveWindow(moved);
    uitest::RunFor(200);
    Host()->setWindowState(Qt::WindowMaximized); // the user's maximise button
    uitest::RunFor(200);
    ASSERT_TRUE(wnd.IsZoomed());
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(wnd.GetWindowPlacement(&placement));
    EXPECT_EQ(CRect(placement.rcNormalPosition), moved);
    EXPECT_EQ(wnd.GetNormalFrameRect(), Framed(moved));
}

// A window system without a window manager leaves a window asked to be
// maximised at the size it had; the window and its children are laid out
// for what it really has, and that is where it is restored to.
TEST_F(FramePlacementTest, AMaximiseTheWindowSystemDoesNotCarryOutLeavesTheWindowAtItsRealGeometry)
{
    const CRect normal(120, 90, 520, 390);
    const struct {
        const char* name;
        QRect real;       // what the window system gives the widget
        CRect restoredTo; // the normal rectangle afterwards
    } cases[] = {
        {"left where it was", QRect(120, 90, 400, 300), normal},
        {"moved at its size", QRect(200, 150, 400, 300), CRect(200, 150, 600, 450)},
        {"another size", QRect(120, 90, 350, 250), normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecorderWnd frame;
        RecorderWnd child;
        frame.onMessage = [&](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
            if (message == WM_SIZE && child.m_hWnd)
                child.MoveWindow(0, 0, LOWORD(lParam), HIWORD(lParam));
            return false;
        };
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, normal, nullptr, 0));
        ASSERT_TRUE(child.CreateChild(&frame, CRect(0, 0, 10, 10)));
        frame.ShowWindow(SW_SHOWMAXIMIZED);
        uitest::RunFor(200);
        ASSERT_TRUE(frame.IsZoomed());
        QWidget* host = uitest::HostWidget(frame.m_hWnd);
        host->setGeometry(c.real);
        const CRect real(c.real.x(), c.real.y(), c.real.x() + c.real.width(), c.real.y() + c.real.height());
        EXPECT_TRUE(uitest::RunFor(2000, [&] {
            CRect now;
            frame.GetWindowRect(now);
            return now == real;
        }));
        CRect client;
        frame.GetClientRect(client);
        EXPECT_EQ(client.Size(), real.Size()) << "an overlapped window's client area fills its host";
        ASSERT_FALSE(frame.Of(WM_SIZE).empty());
        EXPECT_EQ(frame.Of(WM_SIZE).back().lParam, MAKELPARAM(client.Width(), client.Height()));
        CRect laidOut;
        child.GetWindowRect(laidOut);
        frame.ScreenToClient(laidOut);
        EXPECT_EQ(laidOut, client);
        WINDOWPLACEMENT placement;
        ASSERT_TRUE(frame.GetWindowPlacement(&placement));
        EXPECT_EQ(CRect(placement.rcNormalPosition), c.restoredTo);
        child.DestroyWindow();
        frame.DestroyWindow();
    }
}

TEST_F(FramePlacementTest, MaximisingAMaximisedWindowKeepsTheGeometryTheWindowSystemGave)
{
    // The window system has nothing to change, so it reports nothing: the
    // window keeps the rectangle it really has, not the screen it asked for.
    ASSERT_TRUE(CreateFramed(CRect(120, 90, 520, 390)));
    wnd.ShowWindow(SW_SHOWMAXIMIZED);
    uitest::RunFor(200);
    ASSERT_TRUE(wnd.IsZoomed());
    const QRect real = Host()->geometry();
    wnd.ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(SettlesAt(CRect(real.x(), real.y(), real.x() + real.width(), real.y() + real.height())));
    ASSERT_FALSE(wnd.Of(WM_SIZE).empty());
    EXPECT_EQ(wnd.Of(WM_SIZE).back().lParam, MAKELPARAM(real.width(), real.height()));
}

} // namespace
