// The GIF reader of CDib, over streams made by a small encoder: sizes and
// rows, colour tables, interlacing, extensions, a second image, data long
// enough to need several buffer loads, and damaged streams.

#include "GifBuilder.h"
#include "ToolkitTestSupport.h"
#include "toolkit/GifDecoder.h"
#include "toolkit/cdib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// Encodes small pictures described by a GifPlan, lets a CDib constructor decode them, and compares
// the result with the plan pixel by pixel. Since decoding happens inside the constructor, a
// MessageRecorder has to exist before the bitmap is made. The tests pin down three ways of
// failing: an empty bitmap with this one message, an empty bitmap without a message, and an
// exception. Cases the encoder would not produce are made from hand-packed codes, cut streams or
// changed bytes.
const char* const kDecoderError = "GIF Decoder ERROR thumbnail will show detailed information";

// The bitmap comes back in a unique_ptr, so a test can keep it or use it within one expression: in
// ExpectPixels(*FromMemory(...), plan) the temporary lives until the call has returned.
std::unique_ptr<CDib> FromMemory(const Bytes& gif)
{
    return std::make_unique<CDib>(gif.data(), static_cast<UINT>(gif.size()));
}

// The pixel at (x, y) counted from the top, as the GIF has it.
int PixelAt(const CDib& dib, int x, int y)
{
    // Rows are rounded up to whole groups of four bytes: width 13 gives 16 / 4 * 4 = 16, and width
    // 5 gives 8 / 4 * 4 = 8.
    const int rowBytes = (dib.GetWidth() + 3) / 4 * 4;
    // The bitmap stores its bottom row first. With height 5, picture row 0 is stored row 4 and
    // picture row 4 is stored row 0.
    return dib.GetBits()[(dib.GetHeight() - 1 - y) * rowBytes + x];
}

// A failed ASSERT leaves only this helper, so the calling test goes on. The size checks come first
// because the loop indexes both pixel arrays by the plan's size.
void ExpectPixels(const CDib& dib, const GifPlan& plan)
{
    ASSERT_FALSE(dib.IsEmpty());
    ASSERT_EQ(dib.GetWidth(), plan.width);
    ASSERT_EQ(dib.GetHeight(), plan.height);
    for (int y = 0; y < plan.height; ++y)
        for (int x = 0; x < plan.width; ++x)
            ASSERT_EQ(PixelAt(dib, x, y), plan.pixels[y * plan.width + x]) << "at " << x << "," << y;
}

GifPlan RandomPicture(int width, int height, unsigned seed)
{
    GifPlan plan;
    plan.width = width;
    plan.height = height;
    plan.colours = TestColours(256);
    // A fixed seed gives the same picture on every run and platform, as the standard defines the
    // output of mt19937.
    std::mt19937 random(seed);
    for (int i = 0; i < width * height; ++i)
        plan.pixels.push_back(static_cast<std::uint8_t>(random() & 0xFF));
    return plan;
}

TEST(CDibGif, SixteenColourPictureBecomesBottomUpEightBitBitmap)
{
    GifPlan plan;
    plan.width = 13;
    plan.height = 5;
    plan.colours = TestColours(16);
    // Sixteen colours need indexes of 4 bits. The step of 5 below shares no factor with 16, so any
    // 16 pixels in a row use every index once.
    plan.minimumCodeSize = 4;
    for (int i = 0; i < plan.width * plan.height; ++i)
        plan.pixels.push_back(static_cast<std::uint8_t>((i * 5) % 16));
    MessageRecorder messages;
    const auto dib = FromMemory(BuildGif(plan));

    ExpectPixels(*dib, plan);
    const BITMAPINFOHEADER& h = dib->GetInfo()->bmiHeader;
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biBitCount, 8);
    // The table is always filled up to 256 entries. GetColorCount keeps the number the GIF
    // declared, 16, while GetNumColors gives the size of the table; entries 16 to 255 must be
    // black.
    EXPECT_EQ(h.biClrUsed, 256u);
    EXPECT_EQ(h.biSizeImage, 16u * 5); // rows of 13 pixels take 16 bytes
    EXPECT_EQ(dib->GetColorCount(), 16);
    EXPECT_EQ(dib->GetNumColors(), 256);
    const RGBQUAD* table = dib->GetColorTable();
    for (int i = 0; i < 256; ++i) {
        const Rgb expected = i < 16 ? plan.colours[i] : Rgb{0, 0, 0};
        EXPECT_EQ(table[i].rgbRed, expected[0]) << i;
        EXPECT_EQ(table[i].rgbGreen, expected[1]) << i;
        EXPECT_EQ(table[i].rgbBlue, expected[2]) << i;
    }
    EXPECT_TRUE(messages.texts.empty());
}

TEST(CDibGif, RowLengthsArePaddedToFourBytes)
{
    // Width 16 is the case without padding; 13, 1 and 5 each need three more bytes.
    for (const auto& [width, rowBytes] : {std::pair{13, 16u}, {16, 16u}, {1, 4u}, {5, 8u}}) {
        GifPlan plan;
        plan.width = width;
        plan.height = 2;
        plan.colours = TestColours(4);
        plan.minimumCodeSize = 2;
        plan.pixels.assign(static_cast<std::size_t>(width * 2), 3);
        const auto dib = FromMemory(BuildGif(plan));
        EXPECT_EQ(dib->GetImageSize(), rowBytes * 2) << width;
        ExpectPixels(*dib, plan);
    }
}

TEST(CDibGif, InterlacedRowsLandWhereTheyBelong)
{
    // 10 rows fill 0 and 8, then 4, then 2 and 6, then the odd rows; 3 rows
    // fill 0, then 2, then 1; a single row has only the first pass.
    for (int height : {10, 3, 1, 2, 9, 17}) {
        GifPlan plan;
        plan.width = 6;
        plan.height = height;
        plan.colours = TestColours(32);
        plan.pixels = RowNumberPixels(plan.width, height);
        // The plan's pixels stay in top-to-bottom order and only the stream is reordered, so
        // ExpectPixels needs no special case. Height 2 leaves the second and third passes empty,
        // and height 17 puts three rows, 0, 8 and 16, in the first.
        plan.interlaced = true;
        ExpectPixels(*FromMemory(BuildGif(plan)), plan);
    }
}

TEST(CDibGif, ExtensionsAndStrayBytesBeforeTheImageHaveNoEffect)
{
    GifPlan plan;
    plan.width = 8;
    plan.height = 4;
    plan.colours = TestColours(8);
    plan.pixels = RowNumberPixels(8, 4);
    plan.extensionsFirst = true;
    ExpectPixels(*FromMemory(BuildGif(plan)), plan);
}

TEST(CDibGif, OnlyTheFirstImageIsRead)
{
    GifPlan plan;
    plan.width = 7;
    plan.height = 3;
    plan.colours = TestColours(8);
    plan.pixels = RowNumberPixels(7, 3);
    plan.secondImage = true; // its data would be a decoding error
    MessageRecorder messages;
    ExpectPixels(*FromMemory(BuildGif(plan)), plan);
    // No message shows that decoding ended with the first image, since the second would have
    // raised the decoder error.
    EXPECT_TRUE(messages.texts.empty());
}

TEST(CDibGif, ALocalColourTableIsUsed)
{
    GifPlan plan;
    plan.width = 4;
    plan.height = 4;
    plan.colours = TestColours(4);
    plan.minimumCodeSize = 2;
    plan.pixels = RowNumberPixels(4, 4);
    plan.globalTable = false;
    // The local table is the only one here. With neither table the constructor throws, as the
    // colour map case further down shows.
    plan.localTable = true;
    const auto dib = FromMemory(BuildGif(plan));
    ExpectPixels(*dib, plan);
    EXPECT_EQ(dib->GetColorCount(), 4);
    EXPECT_EQ(dib->GetColorTable()[3].rgbRed, plan.colours[3][0]);
}

TEST(CDibGif, LargeDataDecodesFromMemoryAndFromAFileOffset)
{
    // Random pixels compress badly: well over 70,000 bytes of image data,
    // several loads of the reader's buffer, and many table resets.
    const GifPlan plan = RandomPicture(320, 300, 7);
    const Bytes gif = BuildGif(plan);
    // Guards the premise of the test: a smaller stream would no longer need several buffer loads.
    ASSERT_GT(gif.size(), 70000u);
    ExpectPixels(*FromMemory(gif), plan);

    TempFolder folder;
    // The filler before the GIF has no signature, so the file decodes only if reading starts at
    // the given offset.
    Bytes file(12345 + gif.size(), 0xAB);
    std::copy(gif.begin(), gif.end(), file.begin() + 12345);
    const std::string path = folder.Write("vt.dat", file);
    ExpectPixels(CDib(path.c_str(), 12345), plan);
}

TEST(CDibGif, AFullTableWithoutClearCodeKeepsTwelveBitCodes)
{
    GifPlan plan = RandomPicture(200, 120, 11);
    // Nearly every one of the 24,000 random pixels costs a code and each code adds an entry, so
    // the 4,096 entries run out early. From then on the reader must add none and keep reading 12
    // bits.
    plan.deferredClear = true;
    ExpectPixels(*FromMemory(BuildGif(plan)), plan);
}

TEST(CDibGif, RunsUseCodesDefinedByTheCodeItself)
{
    // Long runs of one colour give codes equal to the next free code.
    GifPlan plan;
    plan.width = 300;
    plan.height = 40;
    plan.colours = TestColours(2);
    // Two is the smallest code size GIF allows, even for two colours. Clear is then 4, end 5 and
    // the first free code 6. For a run 1 1 1 the encoder sends 1 and then 6, which the reader has
    // not defined yet and must build from the previous code.
    plan.minimumCodeSize = 2;
    for (int i = 0; i < plan.width * plan.height; ++i)
        plan.pixels.push_back(static_cast<std::uint8_t>((i / 997) % 2));
    ExpectPixels(*FromMemory(BuildGif(plan)), plan);
}

TEST(CDibGif, DecodingStopsAfterTheLastRowWithoutEndCode)
{
    GifPlan plan;
    plan.width = 5;
    plan.height = 5;
    plan.colours = TestColours(8);
    plan.pixels = RowNumberPixels(5, 5);
    plan.endCode = false;
    MessageRecorder messages;
    ExpectPixels(*FromMemory(BuildGif(plan)), plan);
    EXPECT_TRUE(messages.texts.empty());
}

TEST(CDibGif, AnEarlyEndCodeLeavesTheRemainingRowsAtColourZero)
{
    GifPlan plan;
    plan.width = 4;
    plan.height = 4;
    plan.colours = TestColours(4);
    // With code size 2, clear is 4, end is 5 and the first free code is 6. The first pixel code
    // after a clear defines nothing, the second defines 6 and the third 7. The next free code, 8,
    // needs four bits, so the last two codes are packed that wide.
    plan.minimumCodeSize = 2;
    // clear, one row of colour 3, end; the code size grows to 4 bits after
    // the fourth code.
    plan.rawData = PackCodes({{4, 3}, {3, 3}, {3, 3}, {3, 3}, {3, 4}, {5, 4}});
    MessageRecorder messages;
    const auto dib = FromMemory(BuildGif(plan));
    ASSERT_FALSE(dib->IsEmpty());
    EXPECT_EQ(PixelAt(*dib, 3, 0), 3);
    EXPECT_EQ(PixelAt(*dib, 0, 1), 0);
    EXPECT_EQ(PixelAt(*dib, 3, 3), 0);
    EXPECT_TRUE(messages.texts.empty());
}

struct DamagedCase {
    const char* name;
    GifPlan plan;
};

GifPlan Small(int width, int height)
{
    GifPlan plan;
    plan.width = width;
    plan.height = height;
    plan.colours = TestColours(4);
    plan.minimumCodeSize = 2;
    // A zero side gives an empty pixel list. The damaged cases start from this plan and change
    // only what they are about.
    plan.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 1);
    return plan;
}

TEST(CDibGif, DamagedImagesGiveAnEmptyBitmapAndTheDecoderMessage)
{
    std::vector<DamagedCase> cases;
    cases.push_back({"zero width", Small(0, 4)});
    cases.push_back({"zero height", Small(4, 0)});
    cases.push_back({"too wide", Small(kGifMaxDimension + 1, 1)});
    cases.push_back({"too tall", Small(1, 65535)});
    // Code 6 would still be valid here, as the code being defined at that moment; 7 is the first
    // one that cannot be.
    GifPlan badCode = Small(4, 4);
    // clear, pixel 1, then code 7 while the next free code is 6.
    badCode.rawData = PackCodes({{4, 3}, {1, 3}, {7, 3}, {5, 3}});
    cases.push_back({"code above the next free code", badCode});
    // Right after a clear there is no previous code from which entry 6 could be built.
    GifPlan freeCodeFirst = Small(4, 4);
    freeCodeFirst.rawData = PackCodes({{4, 3}, {6, 3}, {5, 3}});
    cases.push_back({"table code right after a clear code", freeCodeFirst});
    GifPlan noData = Small(4, 4);
    noData.rawData = Bytes{};
    cases.push_back({"no image data", noData});
    GifPlan hugeCodeSize = Small(4, 4);
    // The first code is one bit wider than this size, so 12 would need 13 bits, more than the 12 a
    // GIF code may have.
    hugeCodeSize.minimumCodeSize = 12;
    hugeCodeSize.rawData = Bytes{0, 0};
    cases.push_back({"minimum code size above 8", hugeCodeSize});

    for (const DamagedCase& c : cases) {
        MessageRecorder messages;
        const auto dib = FromMemory(BuildGif(c.plan));
        EXPECT_TRUE(dib->IsEmpty()) << c.name;
        EXPECT_EQ(dib->GetWidth(), 0) << c.name;
        EXPECT_EQ(dib->GetHeight(), 0) << c.name;
        EXPECT_EQ(dib->GetColorCount(), 0) << c.name;
        // Comparing whole lists also checks that the message appears exactly once.
        EXPECT_EQ(messages.texts, std::vector<std::string>{kDecoderError}) << c.name;
    }
}

TEST(CDibGif, ATruncatedStreamNeverReadsPastItsEnd)
{
    const GifPlan plan = RandomPicture(40, 30, 3);
    const Bytes gif = BuildGif(plan);
    // The header takes 6 + 7 bytes and the table 256 * 3, so the image starts at 781. The lengths
    // below stop after the signature, one byte short of the header, inside the table, inside the
    // image descriptor, just before the image data, and within that data.
    const std::size_t imageStart = 13 + 768; // after the header and colour table
    for (std::size_t length : {std::size_t{6}, std::size_t{12}, std::size_t{400}, imageStart + 4, imageStart + 11,
                               gif.size() / 2, gif.size() - 40}) {
        MessageRecorder messages;
        // A block of exactly the truncated size, so that a read past it
        // shows under the address sanitizer.
        auto cut = std::make_unique<BYTE[]>(length);
        std::copy(gif.begin(), gif.begin() + static_cast<long>(length), cut.get());
        const CDib dib(cut.get(), static_cast<UINT>(length));
        EXPECT_TRUE(dib.IsEmpty()) << length;
        EXPECT_EQ(messages.texts, std::vector<std::string>{kDecoderError}) << length;
    }
}

TEST(CDibGif, AStreamEndingBeforeAnyImageGivesAnEmptyBitmapSilently)
{
    Bytes trailerOnly = {'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 9, 9, 9, 0x3B};
    Bytes endsInExtension = trailerOnly;
    // Replaces the trailer with an extension whose block announces ten bytes that never come.
    // Running out there is silent, unlike a cut in the header, the colour table or the image.
    endsInExtension.back() = 0x21;
    endsInExtension.push_back(0xFE);
    endsInExtension.push_back(10);
    for (const Bytes& gif : {trailerOnly, endsInExtension}) {
        MessageRecorder messages;
        EXPECT_TRUE(FromMemory(gif)->IsEmpty());
        EXPECT_TRUE(messages.texts.empty());
    }
}

TEST(CDibGif, NoSignatureOrNoColourTableRaisesTheUserException)
{
    GifPlan noTable = Small(4, 4);
    noTable.globalTable = false;
    Bytes notGif = BuildGif(Small(4, 4));
    notGif[1] = 'X';
    struct Case {
        Bytes gif;
        const char* message;
    };
    const Case cases[] = {
        {notGif, "GIF Signature not found"},
        {Bytes{'G', 'I'}, "GIF Signature not found"},
        {BuildGif(noTable), "I could not find a color map."},
    };
    for (const Case& c : cases) {
        MessageRecorder messages;
        // Both must happen: the exception reaches the caller and its text is shown once. Two bytes
        // are too short for a signature and count as a missing one.
        EXPECT_TRUE(Throws<CUserException>([&] { FromMemory(c.gif); }));
        EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
    }
}

TEST(CDibGif, FileThatCannotBeOpenedRaisesTheFileExceptionWithItsPath)
{
    TempFolder folder;
    const std::string path = folder.File("missing.gif");
    std::string named;
    // The offset argument selects the GIF reader; CDibTest passes a path alone to read BMP files.
    EXPECT_EQ(FileExceptionCause([&] { CDib dib(path.c_str(), 0L); }, &named), CFileException::fileNotFound);
    EXPECT_NE(named.find("missing.gif"), std::string::npos);
}

TEST(CDibGif, AnOffsetBeforeTheFileStartGivesAnEmptyBitmapSilently)
{
    TempFolder folder;
    const std::string path = folder.Write("pic.gif", BuildGif(Small(2, 2)));
    MessageRecorder messages;
    // The file itself is a valid GIF, so only the negative offset can leave the bitmap empty. It
    // raises neither a message nor a file exception.
    const CDib dib(path.c_str(), -5L);
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_TRUE(messages.texts.empty());
}

} // namespace
