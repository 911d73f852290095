// Statics (text, icon, notification) with the control colour message, and
// progress bars.

#include "ControlTestSupport.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/IconData.h"
#include "platform/ui/SysColors.h"

using namespace control_test;

namespace {

using StaticTest = ControlTest;

// A parent that colours its statics.
class ColouringParent : public ParentWnd {
public:
    // Text colour goes into the device context, the background is the returned brush. Kinds other
    // than statics keep the base class's answer.
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override
    {
        if (kind != CTLCOLOR_STATIC)
            return ParentWnd::OnCtlColor(dc, window, kind);
        dc->SetTextColor(RGB(200, 0, 0));
        return static_cast<HBRUSH>(m_brush.GetSafeHandle());
    }
    // A member, because the handle returned from OnCtlColor is used after the call and must stay
    // valid.
    CBrush m_brush{RGB(0, 128, 0)};
};

TEST_F(StaticTest, TextIsDrawnInTheColoursTheParentGives)
{
    ColouringParent parent;
    CStatic label;
    ASSERT_TRUE(label.Create("MMMM", WS_VISIBLE | SS_LEFT, CRect(10, 10, 110, 40), &parent, 60));
    // Painting happens through messages, so they have to run before pixels are read.
    uitest::ProcessMessages();
    // The point is near the bottom right of the 100 by 30 label, clear of the text that starts at
    // the left.
    EXPECT_EQ(uitest::ClientPixel(label, 95, 25), RGB(0, 128, 0)) << "the brush fills the background";
    // Glyph positions depend on the font, so the area at the top left is searched until one pixel
    // has exactly the text colour.
    bool sawText = false;
    for (int x = 0; x < 40 && !sawText; ++x)
        for (int y = 0; y < 16 && !sawText; ++y)
            sawText = uitest::ClientPixel(label, x, y) == RGB(200, 0, 0);
    EXPECT_TRUE(sawText) << "the text has the parent's colour";
    EXPECT_EQ(label.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(20, 20)), HTTRANSPARENT)
        << "a static without SS_NOTIFY lets the mouse through";
}

TEST_F(StaticTest, IconsSizeTheControlAndNotifyingStaticsReportClicks)
{
    ParentWnd parent;
    CStatic icon;
    // The rectangle is empty and WS_VISIBLE is absent: the size can come only from the icon, and
    // the control has to be shown later.
    ASSERT_TRUE(icon.Create("Sticky Icon", WS_CHILD | SS_ICON | SS_NOTIFY, CRect(0, 0, 0, 0), &parent, 11036));
    HICON__ picture;
    picture.image = QImage(20, 24, QImage::Format_ARGB32);
    picture.image.fill(qRgb(0, 0, 255));
    // SetIcon returns the icon it replaces, and there was none.
    EXPECT_EQ(icon.SetIcon(&picture), nullptr);
    EXPECT_EQ(icon.GetIcon(), &picture);
    CRect rect;
    icon.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(20, 24));
    icon.ShowWindow(SW_SHOW);
    uitest::ProcessMessages();
    EXPECT_EQ(uitest::ClientPixel(icon, 10, 10), RGB(0, 0, 255));
    uitest::Click(At(icon, 5, 5));
    EXPECT_EQ(parent.CountOf(STN_CLICKED), 1);
    // The control holds a pointer to picture, which is declared later and so destroyed first; it
    // must let go of it before the scope ends.
    icon.SetIcon(nullptr);
}

using ProgressTest = ControlTest;

TEST_F(ProgressTest, ThePositionStaysInTheRangeAndFillsItsShare)
{
    ParentWnd parent;
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE, CRect(10, 10, 210, 30), &parent, 70));
    // SetPos returns the position before the call. No range was set, so the default of 0 to 100
    // applies and 150 is cut to 100.
    EXPECT_EQ(bar.SetPos(150), 0);
    EXPECT_EQ(bar.GetPos(), 100);
    // The old position is reported as the bounded 100, not the 150 that was asked for.
    EXPECT_EQ(bar.SetPos(-5), 100);
    EXPECT_EQ(bar.GetPos(), 0);
    bar.SetPos(12);
    uitest::ProcessMessages();
    // 12 of 0..100 is an eighth: the filled part ends at about 2 + 196 / 8.
    EXPECT_EQ(uitest::ClientPixel(bar, 4, 10), GetSysColor(COLOR_HIGHLIGHT));
    // Well to the right of the filled part, so the background must still show.
    EXPECT_EQ(uitest::ClientPixel(bar, 150, 10), GetSysColor(COLOR_3DFACE));
}

} // namespace
