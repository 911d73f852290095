// The clipboard over Qt's (in-process on the offscreen platform), and the
// global memory blocks it takes and gives.

#include "WindowTestSupport.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DibImage.h"
#include "platform/testseam/TestSeamPrinting.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstring>
#include <string_view>
#include <vector>

namespace {

// These handle values are made up and no window stands behind them; they only give the clipboard
// two different holders to tell apart.
const HWND kFrame = reinterpret_cast<HWND>(std::intptr_t{0x1000});
const HWND kOtherWindow = reinterpret_cast<HWND>(std::intptr_t{0x2000});

// The block comes back unlocked and belongs to the caller until SetClipboardData accepts it. After
// a refusal the caller still has to free it.
HGLOBAL BlockWith(const void* bytes, std::size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

HGLOBAL TextBlock(std::string_view text)
{
    std::vector<char> bytes(text.begin(), text.end());
    // CF_TEXT ends at a null character, which a string_view does not count, so it is added here
    // and becomes part of the block's size: "not taken" makes a block of 10 bytes.
    bytes.push_back('\0');
    return BlockWith(bytes.data(), bytes.size());
}

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_test::EnsureApplication();
        // The Qt clipboard is one object for the whole process, so content left by an earlier test
        // would otherwise show up in the format checks of the next.
        QGuiApplication::clipboard()->clear();
    }
    // A failed ASSERT leaves the test body at once, and the busy clipboard test ends with the
    // clipboard held by kFrame. Closing here keeps that hold from reaching the next test.
    void TearDown() override { CloseClipboard(); }
};

TEST_F(ClipboardTest, TextGoesToTheDesktopAndComesBack)
{
    ASSERT_TRUE(OpenClipboard(kFrame));
    ASSERT_TRUE(EmptyClipboard());
    // The byte E9 is an accented e in the Windows Latin code page. The space after it matters: a
    // hex escape runs on over any hex digits that follow.
    HGLOBAL block = TextBlock("Caf\xe9 au lait\r\nsecond line");
    EXPECT_NE(SetClipboardData(CF_TEXT, block), nullptr);
    // A size of 0 means that the handle names no block of the caller's any more, so the test must
    // not free it.
    EXPECT_EQ(GlobalSize(block), 0u) << "the clipboard took the block";
    ASSERT_TRUE(CloseClipboard());

    // On the way out the byte E9 becomes U+00E9 and CR LF becomes a bare LF, as Qt text has it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Caf\u00e9 au lait\nsecond line"));
    EXPECT_EQ(uitest::ClipboardText(), "Caf\xe9 au lait\nsecond line");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));

    // Text put there by another program reads as the code page with CR LF.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("na\u00efve\nline \u20ac \u4e2d"));
    ASSERT_TRUE(OpenClipboard(kFrame));
    HGLOBAL read = GetClipboardData(CF_TEXT);
    ASSERT_NE(read, nullptr);
    // Traced through: U+00EF becomes the byte EF, LF becomes CR LF, the euro sign becomes the byte
    // 80, and the Chinese character, which the code page lacks, becomes a question mark.
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(read)), "na\xefve\r\nline \x80 ?");
    GlobalUnlock(read);
    ASSERT_TRUE(CloseClipboard());
    // The handle is good only between opening and closing. The test does not free it, because
    // closing has already done so.
    EXPECT_EQ(GlobalSize(read), 0u) << "blocks read are the clipboard's until it closes";
}

TEST_F(ClipboardTest, BitmapWithItsPaletteBecomesAnImage)
{
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 40, 30));
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, 40, 30, RGB(255, 255, 255));
    // The coloured band covers rows 20 to 29, so the samples at y 5 and y 25 below also show that
    // the picture was not turned upside down.
    memory.FillSolidRect(0, 20, 40, 10, RGB(196, 177, 107));
    // The bitmap has to leave the device context before its handle is given away, since a selected
    // bitmap is still in use by that context.
    memory.SelectObject(old);

    LOGPALETTE log{};
    // LOGPALETTE has room for one entry in itself, so a palette of one colour needs no larger
    // buffer.
    log.palNumEntries = 1;
    log.palPalEntry[0] = {196, 177, 107, 0};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&log));

    ASSERT_TRUE(OpenClipboard(kFrame));
    ASSERT_TRUE(EmptyClipboard());
    // Detach makes the C++ object let go of the handle. Without it the destructor would delete a
    // bitmap that the clipboard now owns; the palette on the next line is handled the same way.
    EXPECT_NE(SetClipboardData(CF_BITMAP, bitmap.Detach()), nullptr);
    EXPECT_NE(SetClipboardData(CF_PALETTE, palette.Detach()), nullptr);
    ASSERT_TRUE(CloseClipboard());

    const SIZE size = uitest::ClipboardImageSize();
    EXPECT_EQ(size.cx, 40);
    EXPECT_EQ(size.cy, 30);
    EXPECT_EQ(uitest::ClipboardPixel(5, 5), RGB(255, 255, 255));
    EXPECT_EQ(uitest::ClipboardPixel(5, 25), RGB(196, 177, 107));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT)) << "emptying dropped the earlier content";
}

TEST_F(ClipboardTest, DibWithColourTableRoundTrips)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(2, 1, qRgb(0, 128, 0));
    // The table lists exactly the three colours the picture uses, so going through it loses none
    // of them.
    const std::vector<BYTE> dib = MakePackedDib(picture, {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)});

    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_NE(SetClipboardData(CF_DIB, BlockWith(dib.data(), dib.size())), nullptr);
    // The image can be read here although the clipboard is still open; it does not wait for
    // CloseClipboard.
    EXPECT_EQ(uitest::ClipboardPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(uitest::ClipboardPixel(2, 1), RGB(0, 128, 0));
    EXPECT_EQ(uitest::ClipboardPixel(1, 0), RGB(0, 0, 255));

    HGLOBAL read = GetClipboardData(CF_DIB);
    ASSERT_NE(read, nullptr);
    const auto* info = static_cast<const BITMAPINFO*>(GlobalLock(read));
    ASSERT_TRUE(IsValidPackedDib(reinterpret_cast<const BYTE*>(info), GlobalSize(read)));
    // What comes back has 24 bits per pixel and so holds its colours in the pixels. The round trip
    // is therefore checked by pixel values and not by comparing bytes.
    EXPECT_EQ(info->bmiHeader.biBitCount, 24);
    const QImage back = DibToImage(info, PackedDibBits(info), nullptr);
    GlobalUnlock(read);
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(back.pixel(2, 1), qRgb(0, 128, 0));
}

TEST_F(ClipboardTest, BusyClipboardAndBadDataLeaveTheCallerItsData)
{
    // This one block is offered twice and refused both times, first with the clipboard closed and
    // then under an unknown format. It stays the test's own until it is freed at the end.
    HGLOBAL text = TextBlock("not taken");
    EXPECT_EQ(SetClipboardData(CF_TEXT, text), nullptr) << "the clipboard is not open";
    EXPECT_FALSE(CloseClipboard());
    EXPECT_FALSE(EmptyClipboard());

    ASSERT_TRUE(OpenClipboard(kOtherWindow));
    EXPECT_FALSE(OpenClipboard(kFrame)) << "another window holds it";
    // The window that already holds the clipboard may open it again; only a different window is
    // turned away.
    EXPECT_TRUE(OpenClipboard(kOtherWindow));
    const BYTE garbage[12] = {40, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0};
    // Twelve bytes cannot hold even a BITMAPINFOHEADER, which takes 40, so this is no packed DIB.
    HGLOBAL damaged = BlockWith(garbage, sizeof garbage);
    EXPECT_EQ(SetClipboardData(CF_DIB, damaged), nullptr);
    EXPECT_EQ(SetClipboardData(CF_DIB + 100, text), nullptr) << "an unknown format";
    // The unchanged size shows that the refused block was neither taken nor freed.
    EXPECT_EQ(GlobalSize(damaged), sizeof garbage);
    EXPECT_EQ(GetClipboardData(CF_DIB), nullptr) << "nothing there";
    ASSERT_TRUE(CloseClipboard());
    EXPECT_TRUE(OpenClipboard(kFrame));

    // GlobalFree returns null when it succeeds, so these two lines prove that both handles still
    // named live blocks of the caller.
    EXPECT_EQ(GlobalFree(damaged), nullptr);
    EXPECT_EQ(GlobalFree(text), nullptr);
}

TEST(GlobalMemoryTest, BlocksAreZeroedCountedAndChecked)
{
    // GHND joins GMEM_ZEROINIT to GMEM_MOVEABLE. The check of the last byte rests on that, as
    // GMEM_MOVEABLE alone promises nothing about the content.
    HGLOBAL block = GlobalAlloc(GHND, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 16u);
    auto* bytes = static_cast<BYTE*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[15], 0);
    // A second lock gives the same address and raises the count to 2. The unlocks then take it to
    // 1, which returns TRUE, and to 0, which returns FALSE; a further unlock also returns FALSE.
    EXPECT_EQ(GlobalLock(block), bytes);
    EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalUnlock(block)) << "not locked at all";
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalLock(block), nullptr) << "a freed handle names no block";
    // GlobalFree reports failure by returning the handle it was given, so a second free of the
    // same handle yields that handle and not null.
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalSize(block), 0u);

    // A block of no bytes is still a block: locking it gives a pointer that is not null, though
    // there is no byte behind it to read.
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    EXPECT_NE(GlobalLock(empty), nullptr);
    EXPECT_EQ(GlobalSize(empty), 0u);
    GlobalFree(empty);
}

} // namespace
