/*
 * Checks the conversion between QImage and packed DIBs in both directions against slower or
 * independent readings of the same picture. On the way out, the pixel rows MakePackedDib writes
 * must equal those of a plain nearest-colour search over drawn and indexed images. On the way in,
 * DibToImage must agree with Qt's BMP reader on pseudo-random blocks of several depths.
 * Sixteen-bit pixels and short colour tables are checked against values worked out by hand. Each
 * test builds its own pictures, so the order of the tests does not matter.
 */
#include "platform/ui/DibFormat.h"
#include "platform/ui/DibImage.h"

#include <QByteArray>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The pixel rows as a pixel-at-a-time reading gives them: each pixel read
// with QImage::pixel, made opaque and given the first nearest table colour,
// rows bottom-up and padded to four bytes.
std::vector<BYTE> RowsPixelByPixel(const QImage& image, const std::vector<QRgb>& table)
{
    const std::size_t rowBytes = DibRowBytes(image.width(), 8);
    // Padding bytes stay zero and are compared with the rest, so the converter has to write zeros
    // there too.
    std::vector<BYTE> rows(rowBytes * static_cast<std::size_t>(image.height()), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            // The largest possible distance is 3 * 255 * 255 = 195075, well below 1 << 30, so the
            // first table entry is always taken before any other is weighed against it.
            int best = 0, bestDistance = 1 << 30;
            for (std::size_t i = 0; i < table.size(); ++i) {
                const int dr = qRed(pixel) - qRed(table[i]), dg = qGreen(pixel) - qGreen(table[i]),
                          db = qBlue(pixel) - qBlue(table[i]);
                // The strict comparison keeps the earlier entry on a tie. The converter must break
                // ties the same way for the rows to match.
                if (dr * dr + dg * dg + db * db < bestDistance) {
                    bestDistance = dr * dr + dg * dg + db * db;
                    best = static_cast<int>(i);
                }
            }
            // The top line of the image goes into the last row of the block: with a height of 9, y
            // = 0 lands in row 8.
            rows[rowBytes * static_cast<std::size_t>(image.height() - 1 - y) + static_cast<std::size_t>(x)] =
                static_cast<BYTE>(best);
        }
    return rows;
}

// Sixteen greys and the primaries: drawn pictures fall between them.
std::vector<QRgb> Table()
{
    std::vector<QRgb> table;
    // Steps of 17 run from 0 to exactly 255. Black is therefore index 0 and white index 15.
    for (int i = 0; i < 16; ++i)
        table.push_back(qRgb(17 * i, 17 * i, 17 * i));
    for (QRgb c : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)})
        table.push_back(c);
    return table;
}

// A picture of many colours: a gradient under an antialiased ellipse,
// with some pixels left transparent or half transparent where the format
// has alpha.
QImage Drawn(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QLinearGradient ramp(0, 0, width, height);
    ramp.setColorAt(0, QColor(250, 10, 30));
    ramp.setColorAt(1, QColor(20, 40, 240, 128));
    // The fill stops one line short, so the bottom line stays transparent except where the ellipse
    // touches it.
    p.fillRect(QRect(0, 0, width, height - 1), ramp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 220, 40, 200));
    p.drawEllipse(QRectF(1.5, 0.5, width - 3, height - 1));
    return image;
}

void ExpectSameRowsAsPixelByPixel(const QImage& image)
{
    const std::vector<QRgb> table = Table();
    const std::vector<BYTE> block = MakePackedDib(image, table);
    const std::vector<BYTE> rows = RowsPixelByPixel(image, table);
    // 40 bytes of header and four for each table colour come before the rows. With the 20 colours
    // of Table() that is 120 bytes.
    ASSERT_EQ(block.size(), 40 + 4 * table.size() + rows.size());
    // Only the tail of the block is compared; the contents of the header and the colour table are
    // not checked here.
    EXPECT_EQ(std::vector<BYTE>(block.end() - static_cast<std::ptrdiff_t>(rows.size()), block.end()), rows)
        << "format " << image.format() << ", " << image.width() << " x " << image.height();
}

TEST(PackedDibTest, RowsOf32BitPicturesMatchReadingPixelByPixel)
{
    // These widths need 3, 3, 2, 1 and 3 bytes of padding per row.
    for (const int width : {1, 5, 6, 7, 33})
        for (const QImage::Format format :
             {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied})
            ExpectSameRowsAsPixelByPixel(Drawn(width, 9, format));
}

TEST(PackedDibTest, RowsOfIndexedPicturesTakeTheirColourTableAndBlackPastIt)
{
    QImage image(7, 3, QImage::Format_Indexed8);
    image.setColorTable({qRgb(250, 0, 0), qRgb(10, 10, 200), qRgba(130, 120, 110, 40)});
    // The values run from 0 to 3 but the table has three colours, so 3 is past its end. The
    // reference turns such a pixel into opaque black, which is index 0 of Table().
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = static_cast<uchar>((x + y) % 4);
    ExpectSameRowsAsPixelByPixel(image);
}

TEST(PackedDibTest, RowsOfOtherFormatsMatchReadingPixelByPixel)
{
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGBA8888, QImage::Format_RGB16})
        ExpectSameRowsAsPixelByPixel(Drawn(11, 6, format));
}

// A packed DIB of the given depth whose pixel bytes and colour table are a
// fixed pseudo-random pattern; a negative height is top-down.
std::vector<BYTE> PatternDib(int bitCount, int width, int height, int colours)
{
    const int rows = std::abs(height);
    const std::size_t rowBytes = DibRowBytes(width, bitCount);
    std::vector<BYTE> block(40 + 4 * static_cast<std::size_t>(colours) + rowBytes * static_cast<std::size_t>(rows));
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    header.biCompression = BI_RGB;
    header.biClrUsed = static_cast<DWORD>(colours);
    std::memcpy(block.data(), &header, sizeof header);
    // The height is not part of the seed, so the blocks for heights 4 and -4 carry the same bytes
    // after the header and differ only in row order.
    unsigned seed = 12345u + static_cast<unsigned>(bitCount * 7 + width);
    // Starting at 40 keeps the header. The pattern also fills the row padding and the fourth byte
    // of the table entries, which must not affect the picture.
    for (std::size_t i = 40; i < block.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        // The middle bits are taken because the low bits of such a generator repeat after a short
        // period. The unsigned multiplication wraps by definition.
        block[i] = static_cast<BYTE>(seed >> 16);
    }
    return block;
}

QImage ImageOfDib(const std::vector<BYTE>& block)
{
    const auto* info = reinterpret_cast<const BITMAPINFO*>(block.data());
    return DibToImage(info, block.data() + 40 + 4 * info->bmiHeader.biClrUsed, nullptr);
}

// The same picture read by Qt's own BMP reader: a BMP file is a 14-byte
// file header and the packed DIB.
QImage ImageOfBmpFile(const std::vector<BYTE>& block)
{
    const auto* info = reinterpret_cast<const BITMAPINFO*>(block.data());
    const std::uint32_t size = static_cast<std::uint32_t>(14 + block.size());
    // The pixels start after both headers and the table: 62 for a 1-bit picture with two colours.
    const std::uint32_t offset = 14 + 40 + 4 * info->bmiHeader.biClrUsed;
    QByteArray file("BM", 2);
    // Size, a reserved zero and the pixel offset, each written low byte first, bring the two
    // letters up to 14 bytes.
    for (const std::uint32_t v : {size, std::uint32_t(0), offset})
        for (int b = 0; b < 4; ++b)
            file.append(static_cast<char>((v >> (8 * b)) & 0xFF));
    file.append(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size()));
    // QImage comparison also looks at the format, so both sides are brought to RGB32.
    return QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32);
}

TEST(PackedDibTest, PicturesOfEveryDepthReadAsTheBmpReaderReadsThem)
{
    for (const int bitCount : {1, 4, 8, 24, 32})
        for (const int width : {1, 5, 7, 33})
            for (const int height : {4, -4}) {
                // The table is full for depths up to 8, so no index in this sweep can miss it.
                // Tables that are too short have their own case below.
                const int colours = bitCount <= 8 ? 1 << bitCount : 0;
                const std::vector<BYTE> block = PatternDib(bitCount, width, height, colours);
                const QImage read = ImageOfDib(block);
                ASSERT_EQ(read.format(), QImage::Format_RGB32);
                EXPECT_EQ(read, ImageOfBmpFile(block)) << bitCount << " bits, " << width << " x " << height;
            }
}

TEST(PackedDibTest, SixteenBitPixelsSpreadEachFiveBitsOverTheByteAndIndicesPastTheTableAreBlack)
{
    // 16 bits: x.rrrrr.ggggg.bbbbb, little-endian.
    std::vector<BYTE> wide = PatternDib(16, 3, 1, 0);
    // 0x7FFF has all fifteen bits set. 0x0421 has a 1 in each field, which becomes 8, while 31
    // must reach 255 and not 248. The last two bytes are padding.
    const BYTE pixels[] = {0xFF, 0x7F, 0x00, 0x00, 0x21, 0x04, 0, 0};
    std::memcpy(wide.data() + 40, pixels, sizeof pixels);
    const QImage read = ImageOfDib(wide);
    EXPECT_EQ(read.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(read.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(read.pixel(2, 0), qRgb(8, 8, 8));

    // A 4-bit picture with a table of two colours: indices 2 to 15 are black.
    std::vector<BYTE> indexed = PatternDib(4, 4, 1, 2);
    // Table entries are stored blue, green, red, reserved, so 10, 20, 30 reads as qRgb(30, 20,
    // 10).
    const BYTE table[] = {10, 20, 30, 0, 40, 50, 60, 0};
    std::memcpy(indexed.data() + 40, table, sizeof table);
    // The high half of a byte is the left pixel, so the row holds the indices 0, 1, 2 and 15.
    const BYTE row[] = {0x01, 0x2F, 0, 0};
    // The row starts after the header and two table entries: 40 + 2 * 4 = 48.
    std::memcpy(indexed.data() + 48, row, sizeof row);
    const QImage four = ImageOfDib(indexed);
    EXPECT_EQ(four.pixel(0, 0), qRgb(30, 20, 10));
    EXPECT_EQ(four.pixel(1, 0), qRgb(60, 50, 40));
    EXPECT_EQ(four.pixel(2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(four.pixel(3, 0), qRgb(0, 0, 0));
}

} // namespace
