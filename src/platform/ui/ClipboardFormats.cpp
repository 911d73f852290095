/*
 * Converts clipboard text and pictures between the program's byte blocks and Qt's QString and
 * QImage, one pair of functions for each kind. The functions keep no state and return new values,
 * so the caller's input is left unchanged. Pictures are written by hand as a 40-byte header
 * followed by 24-bit rows, while reading relies on the shared DIB helpers after a validity check.
 */
#include "platform/ui/ClipboardFormats.h"

#include "platform/core/QtText.h"
#include "platform/ui/DibFormat.h"
#include "platform/ui/DibImage.h"

#include <algorithm>
#include <string_view>

QString ClipboardTextFromBytes(const BYTE* bytes, std::size_t size)
{
    const auto* chars = reinterpret_cast<const char*>(bytes);
    // The search is bounded by size, so a block without a zero byte is taken whole.
    const std::size_t length = std::find(chars, chars + size, '\0') - chars;
    QString text = ToQString(std::string_view(chars, length));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::vector<BYTE> ClipboardTextToBytes(const QString& text)
{
    QString windowsText = text;
    // CR LF is reduced to LF first; otherwise text that already has CR LF would come out as CR CR
    // LF.
    windowsText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    windowsText.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const CString converted = FromQString(windowsText);
    std::vector<BYTE> bytes(converted.str().begin(), converted.str().end());
    bytes.push_back(0);
    return bytes;
}

QImage ClipboardImageFromDib(const BYTE* bytes, std::size_t size)
{
    // The check comes before the cast, because the header fields decide where the pixels are
    // looked for.
    if (!bytes || !IsValidPackedDib(bytes, size))
        return {};
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes);
    return DibToImage(info, PackedDibBits(info), nullptr, DIB_RGB_COLORS);
}

std::vector<BYTE> ClipboardImageToDib(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const std::size_t rowBytes = DibRowBytes(width, 24);
    const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(height);
    // Zero-filled, so unused header fields and the padding at row ends need no writing. DIB rows
    // are padded to four bytes: a width of 3 has 9 pixel bytes in a 12-byte row.
    std::vector<BYTE> block(40 + imageBytes, 0);
    BYTE* header = block.data();
    WriteLE32(header, 40);
    WriteLE32(header + 4, static_cast<DWORD>(width));
    // A positive height marks the rows as bottom-up, which the copy loop must match.
    WriteLE32(header + 8, static_cast<DWORD>(height));
    WriteLE16(header + 12, 1);
    WriteLE16(header + 14, 24);
    WriteLE32(header + 16, BI_RGB);
    WriteLE32(header + 20, static_cast<DWORD>(imageBytes));
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Flips the rows: with height 2, image row 0 goes to block row 1 and row 1 to block row 0.
        BYTE* out = block.data() + 40 + rowBytes * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // DIB pixels are stored blue, green, red.
            out[3 * x] = static_cast<BYTE>(qBlue(in[x]));
            out[3 * x + 1] = static_cast<BYTE>(qGreen(in[x]));
            out[3 * x + 2] = static_cast<BYTE>(qRed(in[x]));
        }
    }
    return block;
}
