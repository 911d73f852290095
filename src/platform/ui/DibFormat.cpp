/*
 * Checks and measures uncompressed bitmaps held in memory. The header check bounds sides and
 * colour count, and the size arithmetic of the validity test relies on those bounds, so it runs
 * first.
 */
#include "platform/ui/DibFormat.h"

namespace {

constexpr int kMaxDibSide = 32767;

} // namespace

bool IsReadableDibHeader(const BITMAPINFOHEADER& h)
{
    // Negated in 64 bits, since the lowest LONG has no positive counterpart in 32.
    const long long height = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
    if (h.biSize < 40 || h.biWidth <= 0 || height <= 0 || h.biWidth > kMaxDibSide || height > kMaxDibSide)
        return false;
    if (h.biPlanes != 1 || h.biCompression != BI_RGB)
        return false;
    switch (h.biBitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32:
        break;
    default:
        return false;
    }
    // Deeper pictures may carry a table of up to 256 colours as a hint.
    return h.biClrUsed <= (h.biBitCount <= 8 ? (1u << h.biBitCount) : 256u);
}

int DibColourCount(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed != 0)
        return static_cast<int>(header.biClrUsed);
    // A stored count of 0 means the full table of the depth: 16 entries at 4 bits, none above 8.
    return header.biBitCount <= 8 ? 1 << header.biBitCount : 0;
}

std::size_t DibRowBytes(int width, int bitCount)
{
    // Rounds up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, so 16 bytes.
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32) * 4;
}

const void* PackedDibBits(const BITMAPINFO* info)
{
    const auto* base = reinterpret_cast<const BYTE*>(info);
    return base + info->bmiHeader.biSize + 4 * static_cast<std::size_t>(DibColourCount(info->bmiHeader));
}

bool IsValidPackedDib(const BYTE* data, std::size_t size)
{
    if (!data || size < 40)
        return false;
    BITMAPINFOHEADER h;
    h.biSize = ReadLE32(data);
    h.biWidth = static_cast<LONG>(ReadLE32(data + 4));
    h.biHeight = static_cast<LONG>(ReadLE32(data + 8));
    h.biPlanes = ReadLE16(data + 12);
    h.biBitCount = ReadLE16(data + 14);
    h.biCompression = ReadLE32(data + 16);
    h.biClrUsed = ReadLE32(data + 32);
    if (!IsReadableDibHeader(h) || h.biSize > size)
        return false;
    const std::size_t table = 4 * static_cast<std::size_t>(DibColourCount(h));
    const std::size_t rows = DibRowBytes(h.biWidth, h.biBitCount) *
                             static_cast<std::size_t>(h.biHeight < 0 ? -h.biHeight : h.biHeight);
    // Header and table are compared with the size first, so that the subtraction can't wrap below
    // zero.
    return h.biSize + table <= size && rows <= size - h.biSize - table;
}

