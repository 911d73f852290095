/*
 * Converts between packed bitmaps and Qt images. Reading turns the colour table into ready pixel
 * values and then decodes row by row into a top-down image. Writing goes the other way: it lays
 * out header, table and rows in one block and matches each pixel to a table entry. The matches are
 * remembered in a static cache per colour table, so later calls with the same table reuse them.
 */
#include "platform/ui/DibImage.h"

#include "platform/ui/GdiObjectData.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

QImage DibToImage(const BITMAPINFO* info, const void* bits, const PaletteData* palette, UINT usage)
{
    // Only the header is checked here: the caller must see to it that the colour table and
    // DibRowBytes times the height in bytes can be read.
    if (!info || !bits || !IsReadableDibHeader(info->bmiHeader))
        return {};
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int width = h.biWidth;
    const bool bottomUp = h.biHeight > 0;
    const int height = bottomUp ? h.biHeight : -h.biHeight;
    const int bitCount = h.biBitCount;

    // Up to 8 bits a pixel, each value is looked up in a full table of the
    // colour table's RGB values: a value past the colour table is black.
    std::array<QRgb, 256> lookup;
    lookup.fill(qRgb(0, 0, 0));
    const int count = bitCount <= 8 ? std::min<int>(DibColourCount(h), static_cast<int>(lookup.size())) : 0;
    const auto* table = reinterpret_cast<const BYTE*>(info) + h.biSize;
    for (int i = 0; i < count; ++i) {
        // Here the table entries are 16-bit palette indices, two bytes apart instead of four. An
        // index past the palette, or a missing palette, gives the default entry.
        if (usage == DIB_PAL_COLORS) {
            const WORD index = ReadLE16(table + 2 * i);
            const PALETTEENTRY e = palette && index < palette->entries.size() ? palette->entries[index]
                                                                              : PALETTEENTRY{};
            lookup[static_cast<std::size_t>(i)] = qRgb(e.peRed, e.peGreen, e.peBlue);
        } else {
            // Table entries are stored blue, green, red, with a fourth byte that is not used.
            const BYTE* q = table + 4 * i;
            lookup[static_cast<std::size_t>(i)] = qRgb(q[2], q[1], q[0]);
        }
    }

    // Row by row, each depth in a loop of its own.
    QImage image(width, height, QImage::Format_RGB32);
    const std::size_t rowBytes = DibRowBytes(width, bitCount);
    const auto* rows = static_cast<const BYTE*>(bits);
    for (int y = 0; y < height; ++y) {
        // For a bottom-up picture of 3 rows, image row 0 comes from stored row 2.
        const BYTE* row = rows + rowBytes * static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        switch (bitCount) {
        case 1:
            // The leftmost pixel is the highest bit: x = 0 shifts by 7, x = 7 by 0.
            for (int x = 0; x < width; ++x)
                out[x] = lookup[(row[x / 8] >> (7 - x % 8)) & 1];
            break;
        case 4:
            // The left pixel of each pair is in the high four bits.
            for (int x = 0; x < width; ++x)
                out[x] = lookup[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F];
            break;
        case 8:
            for (int x = 0; x < width; ++x)
                out[x] = lookup[row[x]];
            break;
        case 16:
            for (int x = 0; x < width; ++x) {
                // Five bits a colour, with the top bit ignored. Scaling by 255 / 31 takes 31 to
                // 255 and 16 to 131, so full intensity stays full.
                const WORD v = ReadLE16(row + 2 * x);
                out[x] = qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
            }
            break;
        case 24:
            for (int x = 0; x < width; ++x)
                out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            break;
        default:
            for (int x = 0; x < width; ++x)
                out[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
            break;
        }
    }
    return image;
}

namespace {

// The image with 32-bit rows holding what QImage::pixel reads from it:
// the 32-bit formats the program draws in as they are, any other format
// (Qt's rules for each differ) read through QImage::pixel once.
QImage RowsOf32BitPixels(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        break;
    }
    QImage rows(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(rows.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = image.pixel(x, y);
    }
    return rows;
}

// The table entry each colour met so far is nearest to, per colour table.
// Drawn pictures repeat few colours, and the program's drawn bitmaps share
// one table and most of their colours: each is matched once for the run.
std::unordered_map<QRgb, BYTE>& NearestEntries(const std::vector<QRgb>& colourTable)
{
    // The key is the whole table, so a changed colour starts a new set of matches. References to
    // the inner map stay valid as further tables are added.
    static std::map<std::vector<QRgb>, std::unordered_map<QRgb, BYTE>> tables;
    return tables[colourTable];
}

} // namespace

std::vector<BYTE> MakePackedDib(const QImage& image, const std::vector<QRgb>& colourTable)
{
    const int width = image.width(), height = image.height();
    // At least one entry is written even for an empty table, because a stored count of 0 would be
    // read back as 256. Entries past 256 have no 8-bit index and are left out.
    const std::size_t colours = std::min<std::size_t>(std::max<std::size_t>(colourTable.size(), 1), 256);
    const std::size_t rowBytes = DibRowBytes(width, 8);
    // Zero-filled, so the header fields not written below, the fourth byte of each table entry and
    // the row padding are all 0.
    std::vector<BYTE> block(40 + 4 * colours + rowBytes * static_cast<std::size_t>(height), 0);
    BYTE* p = block.data();
    WriteLE32(p, 40);
    WriteLE32(p + 4, static_cast<DWORD>(width));
    // The positive height marks the rows as bottom-up, which the row order in the last loop must
    // match.
    WriteLE32(p + 8, static_cast<DWORD>(height));
    WriteLE16(p + 12, 1);
    WriteLE16(p + 14, 8);
    WriteLE32(p + 16, BI_RGB);
    WriteLE32(p + 20, static_cast<DWORD>(rowBytes * static_cast<std::size_t>(height)));
    WriteLE32(p + 32, static_cast<DWORD>(colours));
    WriteLE32(p + 36, static_cast<DWORD>(colours));
    for (std::size_t i = 0; i < colours && i < colourTable.size(); ++i) {
        BYTE* q = p + 40 + 4 * i;
        q[0] = static_cast<BYTE>(qBlue(colourTable[i]));
        q[1] = static_cast<BYTE>(qGreen(colourTable[i]));
        q[2] = static_cast<BYTE>(qRed(colourTable[i]));
    }
    BYTE* bits = p + 40 + 4 * colours;
    const std::size_t entries = std::min(colours, colourTable.size());
    std::unordered_map<QRgb, BYTE>& nearest = NearestEntries(colourTable);
    const auto nearestEntry = [&](QRgb pixel) {
        // One call both looks up the pixel and reserves its place; the 0 put in for a new pixel is
        // replaced once the search is done.
        const auto [known, added] = nearest.try_emplace(pixel, 0);
        if (!added)
            return known->second;
        // The start distance is above the largest possible one, 3 * 255 * 255 = 195075, so the
        // first entry is always taken. On a tie the lower index stays, and with no entries the
        // result is 0.
        int best = 0, bestDistance = 1 << 30;
        for (std::size_t i = 0; i < entries; ++i) {
            const int dr = qRed(pixel) - qRed(colourTable[i]), dg = qGreen(pixel) - qGreen(colourTable[i]),
                      db = qBlue(pixel) - qBlue(colourTable[i]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = static_cast<int>(i);
            }
        }
        known->second = static_cast<BYTE>(best);
        return known->second;
    };
    const QImage rows = RowsOf32BitPixels(image);
    QRgb previous = 0;
    BYTE previousEntry = 0;
    for (int y = 0; y < height; ++y) {
        BYTE* row = bits + rowBytes * static_cast<std::size_t>(height - 1 - y);
        const auto* in = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Alpha is forced to opaque, so that pixels differing only in alpha share one cached
            // match.
            const QRgb pixel = in[x] | 0xFF000000u;
            // A run of equal pixels needs a single lookup; each row starts with a fresh one.
            if (x == 0 || pixel != previous) {
                previous = pixel;
                previousEntry = nearestEntry(pixel);
            }
            row[x] = previousEntry;
        }
    }
    return block;
}
