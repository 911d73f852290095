/*
 * Keeps a bitmap as one packed block of header, colour table and pixel rows, loaded from a
 * resource, a GIF, a BMP file or a repeated tile. The block lies either in the locked resource or
 * in the object's own vector, and m_block points to whichever is in use. Each way in passes
 * through ReadLayout, which checks the sizes and records the offsets that the getters and drawing
 * methods then rely on. A load that fails without throwing leaves m_block null, which the getters
 * and drawing methods treat as an empty picture. Changing colours first requires a private copy.
 */
#include "toolkit/cdib.h"

#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/MessageBox.h"
#include "toolkit/GifDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CDib, CObject)

namespace {

constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kBmpFileHeaderSize = 14;

// Reads each field from its fixed little-endian offset, so the block need not be aligned. The
// caller must supply at least 40 bytes.
BITMAPINFOHEADER DecodeInfoHeader(const BYTE* p)
{
    BITMAPINFOHEADER h;
    h.biSize = ReadLE32(p + 0);
    h.biWidth = static_cast<LONG>(ReadLE32(p + 4));
    h.biHeight = static_cast<LONG>(ReadLE32(p + 8));
    h.biPlanes = ReadLE16(p + 12);
    h.biBitCount = ReadLE16(p + 14);
    h.biCompression = ReadLE32(p + 16);
    h.biSizeImage = ReadLE32(p + 20);
    h.biXPelsPerMeter = static_cast<LONG>(ReadLE32(p + 24));
    h.biYPelsPerMeter = static_cast<LONG>(ReadLE32(p + 28));
    h.biClrUsed = ReadLE32(p + 32);
    h.biClrImportant = ReadLE32(p + 36);
    return h;
}

// A count of 0 means a full table at 8 bits or fewer: 4 bits give 16 colours. At 24 or 32 bits it
// means no table.
int ColourCount(const BITMAPINFOHEADER& h)
{
    if (h.biClrUsed == 0 && h.biBitCount <= 8)
        return 1 << h.biBitCount;
    return static_cast<int>(h.biClrUsed);
}

std::size_t RowBytes(const BITMAPINFOHEADER& h)
{
    // Rows are padded to whole 32-bit units: 10 pixels at 24 bits are 240 bits, and (240 + 31) /
    // 32 * 4 gives 32 bytes. The width must be positive, since a negative one would turn into a
    // huge unsigned value.
    return (static_cast<std::size_t>(h.biBitCount) * static_cast<std::size_t>(h.biWidth) + 31) / 32 * 4;
}

std::size_t Rows(const BITMAPINFOHEADER& h)
{
    // A negative height marks rows stored from the top down. It is widened before the sign changes
    // because the lowest LONG has no positive counterpart.
    return static_cast<std::size_t>(h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight);
}

// The bitmap kinds the drawing layer reads: uncompressed, with a colour
// table of at most 256 entries.
bool IsDrawableHeader(const BITMAPINFOHEADER& h)
{
    const bool knownDepth = h.biBitCount == 1 || h.biBitCount == 4 || h.biBitCount == 8 || h.biBitCount == 24 ||
                            h.biBitCount == 32;
    // The limits on width and rows hold before ReadLayout multiplies them, and the limit on
    // colours keeps ColourCount's conversion to int in range.
    return knownDepth && h.biCompression == BI_RGB && h.biPlanes == 1 && h.biWidth > 0 && h.biHeight != 0 &&
           h.biWidth <= kGifMaxDimension && Rows(h) <= static_cast<std::size_t>(kGifMaxDimension) &&
           h.biClrUsed <= 256;
}

// Writes the same offsets that DecodeInfoHeader reads; the two must change together.
void EncodeInfoHeader(BYTE* p, const BITMAPINFOHEADER& h)
{
    WriteLE32(p + 0, h.biSize);
    WriteLE32(p + 4, static_cast<DWORD>(h.biWidth));
    WriteLE32(p + 8, static_cast<DWORD>(h.biHeight));
    WriteLE16(p + 12, h.biPlanes);
    WriteLE16(p + 14, h.biBitCount);
    WriteLE32(p + 16, h.biCompression);
    WriteLE32(p + 20, h.biSizeImage);
    WriteLE32(p + 24, static_cast<DWORD>(h.biXPelsPerMeter));
    WriteLE32(p + 28, static_cast<DWORD>(h.biYPelsPerMeter));
    WriteLE32(p + 32, h.biClrUsed);
    WriteLE32(p + 36, h.biClrImportant);
}

// Copies pixel `fromX` of a row to pixel `toX` of a row that is zero
// there, at `bits` bits a pixel (pixels of fewer than 8 bits packed from
// the high bits of each byte down).
void CopyPixel(const BYTE* from, int fromX, BYTE* to, int toX, int bits)
{
    if (bits >= 8) {
        const std::size_t bytes = static_cast<std::size_t>(bits / 8);
        std::memcpy(to + static_cast<std::size_t>(toX) * bytes, from + static_cast<std::size_t>(fromX) * bytes, bytes);
        return;
    }
    // At 4 bits there are 2 pixels a byte and the mask is 15. Pixel 2 is in byte 1 with a shift of
    // 4, and pixel 3 in the same byte with a shift of 0. The value is combined by OR so that
    // neighbours already written to the byte survive.
    const int perByte = 8 / bits;
    const int mask = (1 << bits) - 1;
    const int value = (from[fromX / perByte] >> (8 - bits * (fromX % perByte + 1))) & mask;
    to[toX / perByte] = static_cast<BYTE>(to[toX / perByte] | value << (8 - bits * (toX % perByte + 1)));
}

// A BMP file larger than this is not one of the program's pictures.
constexpr ULONGLONG kMaxBmpBytes = 256u * 1024 * 1024;

const char* const kDecoderError = "GIF Decoder ERROR thumbnail will show detailed information";

} // namespace

CDib::CDib(UINT resourceId)
{
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC found = FindResource(module, MAKEINTRESOURCE(resourceId), RT_BITMAP);
    if (!found)
        AfxThrowResourceException();
    const HGLOBAL loaded = LoadResource(module, found);
    if (!loaded)
        AfxThrowResourceException();
    const auto* block = static_cast<const BYTE*>(LockResource(loaded));
    const std::size_t size = SizeofResource(module, found);
    const bool aligned = reinterpret_cast<std::uintptr_t>(block) % alignof(BITMAPINFOHEADER) == 0;
    if (!block || !ReadLayout(block, size)) {
        // Freed here because the destructor does not run for an object whose constructor throws.
        FreeResource(loaded);
        AfxThrowResourceException();
    }
    // An aligned resource is used in place without a copy; m_resource keeps it for the destructor
    // or MakeWritable to free.
    if (aligned) {
        m_block = block;
        m_resource = loaded;
        return;
    }
    // The drawing layer reads the header in place, so an unaligned
    // resource is copied at once.
    std::vector<BYTE> copy(block, block + size);
    FreeResource(loaded);
    // The result needs no check, as ReadLayout has already accepted the same bytes.
    AttachOwnBlock(std::move(copy));
}

CDib::CDib(const char* path, long offset)
{
    LoadGifFile(path, offset);
}

CDib::CDib(const BYTE* data, UINT size)
{
    LoadGifMemory(data, size);
}

CDib::CDib(const char* bmpPath)
{
    LoadBmpFile(bmpPath);
}

// Fills a new bitmap by repeating the tile across and down, keeping its depth and colours. An
// empty tile, a size of zero or less, or a header that is not drawable leaves the bitmap empty.
CDib::CDib(const CDib& tile, int width, int height, int right)
{
    if (tile.IsEmpty() || width <= 0 || height <= 0)
        return;
    BITMAPINFOHEADER header = tile.m_header;
    // The new block gets a plain 40-byte header even if the tile's is longer, so the colour table
    // is copied to offset 40.
    header.biSize = kInfoHeaderSize;
    header.biWidth = width;
    // Keeps the tile's row order, which rowAt relies on for both bitmaps.
    header.biHeight = tile.m_header.biHeight < 0 ? -height : height;
    const std::size_t rowBytes = RowBytes(header);
    header.biSizeImage = static_cast<DWORD>(rowBytes * static_cast<std::size_t>(height));
    if (!IsDrawableHeader(header))
        return;
    const std::size_t tableBytes = tile.m_bitsOffset - tile.m_colourTableOffset;
    std::vector<BYTE> block(kInfoHeaderSize + tableBytes + header.biSizeImage, 0);
    EncodeInfoHeader(block.data(), header);
    std::memcpy(block.data() + kInfoHeaderSize, tile.GetColorTable(), tableBytes);

    const int tileWidth = tile.GetWidth();
    const int tileRows = static_cast<int>(Rows(tile.m_header));
    const std::size_t tileRowBytes = RowBytes(tile.m_header);
    const bool bottomUp = header.biHeight > 0;
    // Row y counts from the top; the bits hold bottom-up rows from the end.
    const auto rowAt = [bottomUp](auto* bits, std::size_t bytes, int y, int rows) {
        return bits + bytes * static_cast<std::size_t>(bottomUp ? rows - 1 - y : y);
    };
    BYTE* bits = block.data() + kInfoHeaderSize + tableBytes;
    // Chooses the starting column so that a tile begins at x = `right`. With right 10 and a tile
    // 32 wide, column 0 shows tile column 22 and column 10 shows tile column 0. Adding tileWidth
    // corrects the negative remainder of C++.
    const int firstColumn = ((-right) % tileWidth + tileWidth) % tileWidth;
    for (int y = 0; y < height; ++y) {
        BYTE* row = rowAt(bits, rowBytes, y, height);
        // Only the first tile's height is built pixel by pixel. Further rows copy the finished row
        // one tile higher: with 16 tile rows, row 20 copies row 4 and row 36 copies row 20.
        if (y >= tileRows) {
            std::memcpy(row, rowAt(bits, rowBytes, y - tileRows, height), rowBytes);
            continue;
        }
        const BYTE* from = rowAt(tile.GetBits(), tileRowBytes, y, tileRows);
        for (int x = 0, column = firstColumn; x < width; ++x, column = column + 1 == tileWidth ? 0 : column + 1)
            CopyPixel(from, column, row, x, header.biBitCount);
    }
    AttachOwnBlock(std::move(block));
}

CDib::~CDib()
{
    if (m_resource)
        FreeResource(m_resource);
}

// Stores the header and offsets only after every check has passed, so a refused block leaves the
// members unchanged.
BOOL CDib::ReadLayout(const BYTE* block, std::size_t size)
{
    if (!block || size < kInfoHeaderSize)
        return FALSE;
    const BITMAPINFOHEADER header = DecodeInfoHeader(block);
    if (header.biSize < kInfoHeaderSize || header.biSize > size || !IsDrawableHeader(header))
        return FALSE;
    const std::size_t colourOffset = header.biSize;
    // Each colour takes 4 bytes, so an 8-bit bitmap with a 40-byte header and a full table has its
    // bits at 40 + 4 * 256 = 1064.
    const std::size_t bitsOffset = colourOffset + 4 * static_cast<std::size_t>(ColourCount(header));
    // The offset is compared first; otherwise size - bitsOffset could wrap round to a huge value.
    if (bitsOffset > size || RowBytes(header) * Rows(header) > size - bitsOffset)
        return FALSE;
    m_header = header;
    m_colourTableOffset = colourOffset;
    m_bitsOffset = bitsOffset;
    return TRUE;
}

BOOL CDib::AttachOwnBlock(std::vector<BYTE> block)
{
    if (!ReadLayout(block.data(), block.size()))
        return FALSE;
    m_ownBlock = std::move(block);
    // Taken from the member after the move, so that m_block points into storage the object owns.
    m_block = m_ownBlock.data();
    return TRUE;
}

// Does nothing unless the block lies in a resource. Otherwise it copies header, table and bits,
// and from then on the object owns its pixels.
void CDib::MakeWritable()
{
    if (!m_resource)
        return;
    // The copy keeps the header as it is, so the colour table stays right
    // after the header's own size.
    const std::size_t size = m_bitsOffset + GetImageSize();
    // The copy has to come before FreeResource, because m_block still points into the resource.
    m_ownBlock.assign(m_block, m_block + size);
    FreeResource(m_resource);
    m_resource = nullptr;
    m_block = m_ownBlock.data();
}

// A missing signature or colour map shows a message and throws. A decoding error shows a message
// and returns, while a file without an image or a lack of memory returns silently; in these cases
// no block is attached.
void CDib::LoadGif(const GifByteSource& source)
{
    GifResult result = DecodeGif(source);
    switch (result.status) {
    case GifStatus::Ok:
        AttachOwnBlock(std::move(result.block));
        return;
    case GifStatus::NoSignature:
        AfxMessageBox("GIF Signature not found", MB_OK);
        AfxThrowUserException();
    case GifStatus::NoColourMap:
        AfxMessageBox("I could not find a color map.", MB_OK);
        AfxThrowUserException();
    case GifStatus::DecodeError:
        AfxMessageBox(kDecoderError, MB_OK);
        return;
    case GifStatus::NoImage:
    case GifStatus::OutOfMemory:
        return;
    }
}

void CDib::LoadGifMemory(const BYTE* data, UINT size)
{
    std::size_t cursor = 0;
    LoadGif([&](BYTE* buffer, UINT count) -> UINT {
        if (!data)
            return 0;
        // Never hands out more than is left: with 10 bytes, the cursor at 8 and 4 requested, it
        // gives 2, then 0 to mark the end.
        const std::size_t n = std::min<std::size_t>(count, size - cursor);
        std::memcpy(buffer, data + cursor, n);
        cursor += n;
        return static_cast<UINT>(n);
    });
}

void CDib::LoadGifFile(const char* path, long offset)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, path);
    // A file that cannot be opened throws, but a failed seek just leaves the bitmap empty.
    try {
        file.Seek(offset, CFile::begin);
    } catch (CFileException* e) {
        e->Delete();
        return;
    }
    // A read error ends the stream where it happens.
    LoadGif([&](BYTE* buffer, UINT count) -> UINT {
        try {
            return file.Read(buffer, count);
        } catch (CFileException* e) {
            e->Delete();
            return 0;
        }
    });
}

// Drops the 14-byte file header and keeps the rest as the packed block. A file that is too short
// or too long throws, while a wrong signature or a refused layout only shows a message.
void CDib::LoadBmpFile(const char* path)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, path);
    BYTE fileHeader[kBmpFileHeaderSize];
    if (file.Read(fileHeader, sizeof fileHeader) != sizeof fileHeader)
        AfxThrowFileException(CFileException::endOfFile, -1, path);
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M') {
        AfxMessageBox("Not a bitmap file", MB_OK);
        return;
    }
    const ULONGLONG length = file.GetLength();
    // The lengths are unsigned, so a file no longer than its header must give 0 here and not wrap
    // round.
    const ULONGLONG rest = length > kBmpFileHeaderSize ? length - kBmpFileHeaderSize : 0;
    if (rest == 0 || rest > kMaxBmpBytes)
        AfxThrowFileException(rest == 0 ? CFileException::endOfFile : CFileException::genericException, -1, path);
    std::vector<BYTE> block(static_cast<std::size_t>(rest));
    const UINT got = file.Read(block.data(), static_cast<UINT>(block.size()));
    if (got == 0)
        AfxThrowFileException(CFileException::endOfFile, -1, path);
    // After a short read the block shrinks to the bytes received, so ReadLayout judges the real
    // size.
    block.resize(got);
    if (!AttachOwnBlock(std::move(block)))
        AfxMessageBox("Not a bitmap file", MB_OK);
}

const BITMAPINFO* CDib::GetInfo() const
{
    return m_block ? reinterpret_cast<const BITMAPINFO*>(m_block) : nullptr;
}

const RGBQUAD* CDib::GetColorTable() const
{
    return m_block ? reinterpret_cast<const RGBQUAD*>(m_block + m_colourTableOffset) : nullptr;
}

const BYTE* CDib::GetBits() const
{
    return m_block ? m_block + m_bitsOffset : nullptr;
}

int CDib::GetNumColors() const
{
    return m_block ? ColourCount(m_header) : 0;
}

DWORD CDib::GetImageSize() const
{
    if (!m_block)
        return 0;
    return static_cast<DWORD>(RowBytes(m_header) * Rows(m_header));
}

// Makes a palette of 256 entries whatever the bitmap's own count. The caller receives the GDI
// handle and has to delete it.
HPALETTE CDib::CreatePalette() const
{
    constexpr int kEntries = 256;
    // LOGPALETTE already contains one entry, so room for 255 more is added. The zeroed storage
    // leaves entries beyond the bitmap's colours black.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + (kEntries - 1) * sizeof(PALETTEENTRY), 0);
    auto* palette = new (storage.data()) LOGPALETTE;
    palette->palVersion = 0x300;
    palette->palNumEntries = kEntries;
    const RGBQUAD* colours = GetColorTable();
    const int count = std::min(GetNumColors(), kEntries);
    for (int i = 0; i < count; ++i) {
        palette->palPalEntry[i].peRed = colours[i].rgbRed;
        palette->palPalEntry[i].peGreen = colours[i].rgbGreen;
        palette->palPalEntry[i].peBlue = colours[i].rgbBlue;
        palette->palPalEntry[i].peFlags = 0;
    }
    return ::CreatePalette(palette);
}

// Changes the colour table, not the pixels, so every pixel using a matching entry changes colour
// at the next drawing. A bitmap without a table has nothing to replace. The return value is `from`
// in every case.
COLORREF CDib::ReplaceColor(COLORREF from, COLORREF to)
{
    if (!m_block)
        return from;
    // Must come before the table is touched, since m_ownBlock is empty while the bitmap still uses
    // its resource.
    MakeWritable();
    auto* colours = reinterpret_cast<RGBQUAD*>(m_ownBlock.data() + m_colourTableOffset);
    const int count = GetNumColors();
    // A palette index as the new colour is turned into the colour of that table entry; an index
    // beyond the table changes nothing.
    if (IsPaletteIndex(to)) {
        const int index = PaletteIndexOf(to);
        if (index >= count)
            return from;
        to = RGB(colours[index].rgbRed, colours[index].rgbGreen, colours[index].rgbBlue);
    }
    for (int i = 0; i < count; ++i) {
        RGBQUAD& c = colours[i];
        if (c.rgbRed == GetRValue(from) && c.rgbGreen == GetGValue(from) && c.rgbBlue == GetBValue(from)) {
            c.rgbRed = GetRValue(to);
            c.rgbGreen = GetGValue(to);
            c.rgbBlue = GetBValue(to);
        }
    }
    return from;
}

void CDib::DrawStretched(CDC* dc, int x, int y, int width, int height) const
{
    if (!m_block || !dc)
        return;
    // Rows gives the source height without its sign, as biHeight is negative for rows stored from
    // the top down.
    dc->StretchDIBits(x, y, width, height, 0, 0, GetWidth(), static_cast<int>(Rows(m_header)), GetBits(),
                      GetInfo(), DIB_RGB_COLORS, SRCCOPY);
}

void CDib::Draw(CDC* dc, int x, int y) const
{
    DrawStretched(dc, x, y, GetWidth(), static_cast<int>(Rows(m_header)));
}

void CDib::DrawInRect(CDC* dc, const CRect* destination) const
{
    if (destination)
        DrawStretched(dc, destination->left, destination->top, destination->Width(), destination->Height());
}

// Reads right and bottom as width and height, unlike DrawInRect: a box of 10, 20, 110, 60 draws
// 110 wide and 60 high from the point 10, 20.
void CDib::DrawInBox(CDC* dc, const RECT* box) const
{
    if (box)
        DrawStretched(dc, box->left, box->top, box->right, box->bottom);
}

// Draws only the source rectangle and scales it when the two rectangles differ in size. Any null
// argument or an empty bitmap draws nothing.
void CDib::DrawPart(CDC* dc, const CRect* destination, const CRect* source) const
{
    if (!m_block || !dc || !destination || !source)
        return;
    dc->StretchDIBits(destination->left, destination->top, destination->Width(), destination->Height(),
                      source->left, source->top, source->Width(), source->Height(), GetBits(), GetInfo(),
                      DIB_RGB_COLORS, SRCCOPY);
}
