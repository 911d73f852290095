// Every kind of thumbnail the factory makes for the small sample marks the
// keyboard focus with a dotted frame just inside its border, and opens its
// item on Space or Enter as a click does.

#include "SampleThumbnails.h"
#include "ThumbnailHost.h"

#include "content/cref.h"
#include "content/mediakind.h"
#include "media/cqtwin.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/Cthmbn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The thumbnail is created at this spot in the host, and Pixels adds the same offset when it reads
// the host's picture. The two uses have to agree, or the wrong part of the window is compared.
constexpr int kLeft = 10;
constexpr int kTop = 10;
// Both ends belong to the range: 1,000,001 and 1,000,200 count as element tiles, 1,000,000 and
// 1,000,201 do not.
constexpr DWORD kFirstElementTile = 1'000'001;
constexpr DWORD kLastElementTile = 1'000'200;

bool IsElementTile(const LinkRecord& record)
{
    return record.rin >= kFirstElementTile && record.rin <= kLastElementTile;
}

struct KindRow {
    const char* name;
    std::function<bool(const LinkRecord&)> wanted;
};

// Pictures and element tiles share MEDIA_PICTURE, so the number range keeps the two rows apart;
// without it the picture row could pick a tile.
const KindRow kKinds[] = {
    {"text", [](const LinkRecord& r) { return r.GetMediaType() == MEDIA_ARTICLE; }},
    {"picture", [](const LinkRecord& r) { return r.GetMediaType() == MEDIA_PICTURE && !IsElementTile(r); }},
    {"map", [](const LinkRecord& r) { return r.GetMediaType() == MEDIA_MAP; }},
    {"element tile", [](const LinkRecord& r) { return r.GetMediaType() == MEDIA_PICTURE && IsElementTile(r); }},
    {"movie", [](const LinkRecord& r) { return r.GetMediaType() == MEDIA_PICTUREANDSOUND && r.HasLinkedItem(); }},
};

// The thumbnail's pixels as the host shows them, row by row.
std::vector<COLORREF> Pixels(const ThumbnailHost& host, CThumbnail& thumbnail)
{
    // Paints what is still pending first, as the picture would otherwise show the state before the
    // focus change.
    thumbnail.UpdateWindow();
    const uitest::WindowPicture shot = uitest::ComposedPicture(host.m_hWnd);
    std::vector<COLORREF> pixels;
    // The order matters: pixel (x, y) lands at index y * width + x, which Changed turns back into
    // a point.
    for (int y = 0; y < thumbnail.GetHeight(); ++y)
        for (int x = 0; x < thumbnail.GetWidth(); ++x)
            pixels.push_back(shot.Pixel(kLeft + x, kTop + y));
    return pixels;
}

// Gives the points whose colour differs, in thumbnail coordinates. At width 100, index 205 becomes
// x = 205 % 100 = 5 and y = 205 / 100 = 2. If one list is shorter, its surplus counterpart is
// ignored.
std::vector<CPoint> Changed(const std::vector<COLORREF>& before, const std::vector<COLORREF>& after, int width)
{
    std::vector<CPoint> changed;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i])
            changed.emplace_back(static_cast<int>(i) % width, static_cast<int>(i) / width);
    return changed;
}

class ThumbnailFocusTest : public SampleThumbnailTest {
protected:
    void SetUp() override
    {
        if (sample.root.empty())
            GTEST_SKIP() << "VT_SAMPLE_DIR names the small sample";
    }

    // The result points into the sample's own link table, so it is not the caller's to delete. It
    // is null when there is no table or no record matches.
    const LinkRecord* FirstWhere(const std::function<bool(const LinkRecord&)>& wanted) const
    {
        const LinkRecordTable* table = sample.links.GetTableHandle();
        for (std::size_t i = 0; table && i < table->size(); ++i)
            if (wanted((*table)[i]))
                return &(*table)[i];
        return nullptr;
    }

};

TEST_F(ThumbnailFocusTest, EveryKindMarksTheFocusInsideItsBorderAndOpensOnSpaceOrEnter)
{
    CThumbnailFactory factory(sample.Files());
    // One host serves the whole loop and outlives the thumbnails, which are destroyed at the end
    // of their own round.
    ThumbnailHost host;
    for (const KindRow& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const LinkRecord* record = FirstWhere(kind.wanted);
        ASSERT_NE(record, nullptr) << "the sample has no such item";
        const std::unique_ptr<CReference> reference = sample.references.CreateReference(record->rin);
        const std::unique_ptr<CThumbnail> thumbnail(factory.CreateThumbnail(*reference));
        ASSERT_NE(thumbnail, nullptr);
        ASSERT_TRUE(thumbnail->Create(&host, kLeft, kTop));
        const int width = thumbnail->GetWidth();
        const int height = thumbnail->GetHeight();
        // Puts the focus on the host so that the picture to compare with has no mark in it.
        host.SetFocus();
        uitest::ProcessMessages();
        const std::vector<COLORREF> plain = Pixels(host, *thumbnail);

        thumbnail->SetFocus();
        uitest::ProcessMessages();
        const std::vector<CPoint> mark = Changed(plain, Pixels(host, *thumbnail), width);
        ASSERT_FALSE(mark.empty()) << "the focus is not marked";
        // Grows from the first changed pixel to the smallest box round them all. Its right and
        // bottom lie one past the last pixel, hence the "- 1" in the checks. At width 100, left
        // may be 1 to 3 and right 97 to 99.
        CRect box(mark.front(), CSize(1, 1));
        for (const CPoint& p : mark)
            box.UnionRect(&box, CRect(p, CSize(1, 1)));
        // A frame round the whole thumbnail, the border itself left alone.
        EXPECT_GE(box.left, 1);
        EXPECT_GE(box.top, 1);
        EXPECT_LE(box.right, width - 1);
        EXPECT_LE(box.bottom, height - 1);
        EXPECT_LE(box.left, 3);
        EXPECT_LE(box.top, 3);
        EXPECT_GE(box.right, width - 3);
        EXPECT_GE(box.bottom, height - 3);
        const bool onTheFrame = std::all_of(mark.begin(), mark.end(), [&](const CPoint& p) {
            return p.x == box.left || p.x == box.right - 1 || p.y == box.top || p.y == box.bottom - 1;
        });
        EXPECT_TRUE(onTheFrame) << "the mark is more than a frame";
        // Dotted: every other pixel of the frame.
        const int frame = 2 * (box.Width() + box.Height()) - 4;
        // The four corners are counted once. A box of 96 by 76 has 2 * 172 - 4 = 340 frame pixels,
        // so 102 to 204 may be marked; the slack round one half allows for corners and uneven
        // dots.
        EXPECT_LE(static_cast<int>(mark.size()), frame * 6 / 10);
        EXPECT_GE(static_cast<int>(mark.size()), frame * 3 / 10);

        for (const UINT key : {VK_SPACE, VK_RETURN})
            uitest::PressKey(key);
        uitest::ProcessMessages();
        EXPECT_EQ(host.clicks, std::vector<DWORD>(2, record->rin)) << "Space and Enter each open the item";
        thumbnail->SendMessage(WM_KEYDOWN, VK_SPACE, KF_REPEAT_BIT | 1);
        uitest::ProcessMessages();
        EXPECT_EQ(host.clicks.size(), 2u) << "a key held down opens the item once";
        // The host is shared, so clicks left here would spoil the next kind's comparison.
        host.clicks.clear();

        host.SetFocus();
        uitest::ProcessMessages();
        EXPECT_TRUE(Changed(plain, Pixels(host, *thumbnail), width).empty()) << "the mark stays after the focus left";
    }
}

} // namespace
