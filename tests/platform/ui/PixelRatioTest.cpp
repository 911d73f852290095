// Windows drawn at a device pixel ratio of 2: the process's Qt application
// is made with a screen at that ratio (and one at ratio 1 beside it), so
// this file is an executable of its own. The
// drawing calls keep their logical coordinates; text and lines are drawn
// at full resolution; reading a logical pixel keeps its meaning.

#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamQt.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WindowDC.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Two offscreen screens side by side, the left one at ratio 2, the right
// one at ratio 1; set before the Qt application is made (at the first test).
bool UseTwoScreens()
{
    const QString config = QDir::temp().filePath(QStringLiteral("vt_ratio_screens_%1.json").arg(::getpid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"({"screens": [
        {"name": "dense", "x": 0, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
        {"name": "plain", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
}
const bool g_ratioSet = UseTwoScreens();

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);

// A window that paints itself in one colour and counts its paints.
class PaintedWnd : public CWnd {
public:
    void OnPaint() override
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, colour);
        ++paints;
    }
    COLORREF colour = White;
    int paints = 0;
};

class PixelRatioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_ratioSet);
        uitest::EnsureApplication("vt_platform_ui_ratio_tests");
        ASSERT_TRUE(window.CreateEx(0, nullptr, "ratio", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
        uitest::ProcessMessages();
        CClientDC dc(&window);
        dc.FillSolidRect(0, 0, 200, 100, White);
    }
    void TearDown() override
    {
        window.DestroyWindow();
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }
    const QImage& Image() const { return uitest::WindowImage(window.m_hWnd); }
    // Whether the device pixels of one logical pixel differ among themselves.
    bool HasDetail(int x, int y) const
    {
        const QRgb first = Image().pixel(2 * x, 2 * y);
        return Image().pixel(2 * x + 1, 2 * y) != first || Image().pixel(2 * x, 2 * y + 1) != first ||
               Image().pixel(2 * x + 1, 2 * y + 1) != first;
    }

    PaintedWnd window;
};

TEST_F(PixelRatioTest, AWindowsImageHoldsFourDevicePixelsForEachLogicalOne)
{
    EXPECT_EQ(Image().devicePixelRatio(), 2.0);
    EXPECT_EQ(Image().size(), QSize(400, 200));
    CClientDC dc(&window);
    dc.FillSolidRect(10, 10, 20, 10, Red);
    // A logical pixel reads as before.
    EXPECT_EQ(uitest::ClientPixel(window.m_hWnd, 10, 10), Red);
    EXPECT_EQ(uitest::ClientPixel(window.m_hWnd, 29, 19), Red);
    EXPECT_EQ(uitest::ClientPixel(window.m_hWnd, 30, 19), White);
    EXPECT_EQ(dc.GetPixel(9, 10), White);
    // The rectangle covers exactly its device pixels.
    EXPECT_EQ(Image().pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(Image().pixel(59, 39), qRgb(255, 0, 0));
    EXPECT_EQ(Image().pixel(19, 20), qRgb(255, 255, 255));
    EXPECT_EQ(Image().pixel(60, 39), qRgb(255, 255, 255));
}

TEST_F(PixelRatioTest, AWindowMadeWithoutSizeTakesTheRatioWhenSized)
{
    CWnd empty;
    ASSERT_TRUE(empty.CreateEx(0, nullptr, "empty", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0));
    empty.SetWindowPos(nullptr, 0, 0, 50, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    const QImage& image = uitest::WindowImage(empty.m_hWnd);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.size(), QSize(100, 40));
    empty.DestroyWindow();
}

TEST_F(PixelRatioTest, TextIsDrawnAtFullResolution)
{
    CClientDC dc(&window);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(140, "Arial"));
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(5, 5, "Hgw&@");
    dc.SelectObject(old);
    // An image drawn at one pixel per logical pixel and enlarged has no
    // detail inside a logical pixel; glyphs drawn at the ratio have it.
    int detailed = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 120; ++x)
            detailed += HasDetail(x, y);
    EXPECT_GT(detailed, 20);
}

TEST_F(PixelRatioTest, TextDrawnThroughACompatibleBitmapKeepsItsResolution)
{
    CClientDC dc(&window);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&dc));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 120, 50));
    BITMAP info{};
    bitmap.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 120) << "a bitmap's size stays logical";
    CBitmap* previousBitmap = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, 120, 50, White);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(140, "Arial"));
    CFont* previousFont = memory.SelectObject(&font);
    memory.SetBkMode(TRANSPARENT);
    memory.TextOut(5, 5, "Hgw&@");
    memory.SelectObject(previousFont);
    dc.BitBlt(0, 0, 120, 50, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(previousBitmap);
    int detailed = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 120; ++x)
            detailed += HasDetail(x, y);
    EXPECT_GT(detailed, 20);
}

TEST_F(PixelRatioTest, OnePixelLinesCoverWholeLogicalPixels)
{
    CClientDC dc(&window);
    CPen pen(PS_SOLID, 1, Red);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(10, 50);
    dc.LineTo(60, 50);
    dc.SelectObject(old);
    for (int x = 20; x < 120; ++x) {
        EXPECT_EQ(Image().pixel(x, 100), qRgb(255, 0, 0)) << x;
        EXPECT_EQ(Image().pixel(x, 101), qRgb(255, 0, 0)) << x;
        EXPECT_EQ(Image().pixel(x, 99), qRgb(255, 255, 255)) << x;
        EXPECT_EQ(Image().pixel(x, 102), qRgb(255, 255, 255)) << x;
    }
}

TEST_F(PixelRatioTest, ScrollingMovesTheDevicePixels)
{
    CClientDC dc(&window);
    dc.FillSolidRect(10, 40, 20, 1, Red);
    window.ScrollWindow(0, -30);
    EXPECT_EQ(uitest::ClientPixel(window.m_hWnd, 15, 10), Red);
    EXPECT_EQ(Image().pixel(30, 20), qRgb(255, 0, 0));
    EXPECT_EQ(Image().pixel(30, 21), qRgb(255, 0, 0));
    EXPECT_EQ(Image().pixel(30, 22), qRgb(255, 255, 255));
}

TEST_F(PixelRatioTest, AWindowMovedToAScreenWithAnotherRatioIsDrawnAgainAtThatRatio)
{
    window.colour = Red;
    QWindow* native = uitest::HostWidget(window.m_hWnd)->windowHandle();
    ASSERT_NE(native, nullptr);
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    // To the right-hand screen (ratio 1), and back; the offscreen platform
    // leaves the screen to us, as a window system reports it.
    for (const auto& [x, ratio] : {std::pair{900, 1.0}, std::pair{0, 2.0}}) {
        window.paints = 0;
        window.SetWindowPos(nullptr, x, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        native->setScreen(QGuiApplication::screens()[x > 0 ? 1 : 0]);
        uitest::RunFor(500, [&] { return Image().devicePixelRatio() == ratio && window.paints > 0; });
        EXPECT_EQ(Image().devicePixelRatio(), ratio) << x;
        EXPECT_EQ(Image().size(), QSize(static_cast<int>(200 * ratio), static_cast<int>(100 * ratio))) << x;
        EXPECT_GT(window.paints, 0) << "the window drew itself again";
        EXPECT_EQ(uitest::ClientPixel(window.m_hWnd, 50, 50), Red) << x;
    }
}

} // namespace
