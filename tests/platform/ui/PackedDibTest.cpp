#include "platform/ui/DibFormat.h"
#include "platform/ui/DibImage.h"

#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pixel rows as a pixel-at-a-time reading gives them: each pixel read
// with QImage::pixel, made opaque and given the first nearest table colour,
// rows bottom-up and padded to four bytes.
std::vector<BYTE> RowsPixelByPixel(const QImage& image, const std::vector<QRgb>& table)
{
    const std::size_t rowBytes = DibRowBytes(image.width(), 8);
    std::vector<BYTE> rows(rowBytes * static_cast<std::size_t>(image.height()), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            int best = 0, bestDistance = 1 << 30;
            for (std::size_t i = 0; i < table.size(); ++i) {
                const int dr = qRed(pixel) - qRed(table[i]), dg = qGreen(pixel) - qGreen(table[i]),
                          db = qBlue(pixel) - qBlue(table[i]);
                if (dr * dr + dg * dg + db * db < bestDistance) {
                    bestDistance = dr * dr + dg * dg + db * db;
                    best = static_cast<int>(i);
                }
            }
            rows[rowBytes * static_cast<std::size_t>(image.height() - 1 - y) + static_cast<std::size_t>(x)] =
                static_cast<BYTE>(best);
        }
    return rows;
}

// Sixteen greys and the primaries: drawn pictures fall between them.
std::vector<QRgb> Table()
{
    std::vector<QRgb> table;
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
    ASSERT_EQ(block.size(), 40 + 4 * table.size() + rows.size());
    EXPECT_EQ(std::vector<BYTE>(block.end() - static_cast<std::ptrdiff_t>(rows.size()), block.end()), rows)
        << "format " << image.format() << ", " << image.width() << " x " << image.height();
}

TEST(PackedDibTest, RowsOf32BitPicturesMatchReadingPixelByPixel)
{
    for (const int width : {1, 5, 6, 7, 33})
        for (const QImage::Format format :
             {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied})
            ExpectSameRowsAsPixelByPixel(Drawn(width, 9, format));
}

TEST(PackedDibTest, RowsOfIndexedPicturesTakeTheirColourTableAndBlackPastIt)
{
    QImage image(7, 3, QImage::Format_Indexed8);
    image.setColorTable({qRgb(250, 0, 0), qRgb(10, 10, 200), qRgba(130, 120, 110, 40)});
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

} // namespace
