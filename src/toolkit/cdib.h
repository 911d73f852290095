#pragma once
// CDib: one device-independent bitmap held as a packed block (header,
// colour table, pixel rows), drawn with StretchDIBits. It is made from a
// bitmap resource of the program, from GIF data in a file at a byte offset
// or in memory, or from a BMP file.
//
// A bitmap whose data could not be read is empty: 0 by 0 pixels, no
// colours, and drawing it does nothing. Callers test for it with IsEmpty.

#include "platform/core/CObject.h"
#include "platform/core/Geometry.h"
#include "platform/ui/GdiTypes.h"
#include "platform/ui/Resources.h"

#include <cstddef>
#include <functional>
#include <vector>

class CDC;

class CDib : public CObject {
    DECLARE_DYNAMIC(CDib)
public:
    // A bitmap resource, used in place until it is changed. A missing or
    // unreadable resource raises the framework's resource exception.
    explicit CDib(UINT resourceId);
    // GIF data starting at `offset` in a file. A file that cannot be opened
    // raises the framework's file exception (with the path); a stream
    // without the "GIF" signature or without any colour table shows a
    // message and raises the framework's user exception; damaged data shows
    // a message and leaves the bitmap empty.
    CDib(const char* path, long offset);
    // GIF data in the caller's block, which stays the caller's; failures as
    // for a file.
    CDib(const BYTE* data, UINT size);
    // A BMP file. A file that cannot be opened or read raises the
    // framework's file exception; one that is not a bitmap shows "Not a
    // bitmap file" and leaves the bitmap empty.
    explicit CDib(const char* bmpPath);
    // A bitmap of `width` x `height` pixels covered with copies of `tile`
    // laid as drawing the tile at every x = `right` less a multiple of its
    // width and every y = a multiple of its height lays them: one draw of
    // it paints what those draws paint. An empty tile or size gives an
    // empty bitmap.
    CDib(const CDib& tile, int width, int height, int right);
    ~CDib() override;
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    BOOL IsEmpty() const { return m_block == nullptr; }
    int GetWidth() const { return m_header.biWidth; }
    int GetHeight() const { return m_header.biHeight; }
    // The colours the picture uses (a GIF's own table size); 0 when empty.
    int GetColorCount() const { return static_cast<int>(m_header.biClrImportant); }

    // A new 256-entry palette (owned by the caller) whose first entries are
    // the bitmap's colours, the rest black.
    HPALETTE CreatePalette() const;
    // Gives every colour-table entry with the red, green and blue of `from`
    // those of `to`; a PALETTEINDEX `to` names an entry of the bitmap's own
    // table (one beyond the table changes nothing). Returns `from`.
    COLORREF ReplaceColor(COLORREF from, COLORREF to);

    void Draw(CDC* dc, int x, int y) const;
    void DrawStretched(CDC* dc, int x, int y, int width, int height) const;
    void DrawInRect(CDC* dc, const CRect* destination) const;
    // The box's fields are read as left, top, width and height.
    void DrawInBox(CDC* dc, const RECT* box) const;
    // The source rectangle counts from the bitmap's lower left corner, as
    // StretchDIBits takes it.
    void DrawPart(CDC* dc, const CRect* destination, const CRect* source) const;

    // The parts of the packed bitmap; null when it is empty.
    const BITMAPINFO* GetInfo() const;
    const RGBQUAD* GetColorTable() const;
    const BYTE* GetBits() const;
    // Entries of the colour table.
    int GetNumColors() const;
    DWORD GetImageSize() const;
    // TRUE while the block is the resource's own (read-only) memory.
    BOOL IsResourceMemory() const { return m_resource != nullptr; }

private:
    // Takes a packed bitmap block of the object's own; an incomplete one
    // leaves the bitmap empty and answers FALSE.
    BOOL AttachOwnBlock(std::vector<BYTE> block);
    BOOL ReadLayout(const BYTE* block, std::size_t size);
    void MakeWritable();
    // Decodes a GIF stream and shows the reader's messages.
    void LoadGif(const std::function<UINT(BYTE*, UINT)>& source);
    void LoadGifMemory(const BYTE* data, UINT size);
    void LoadGifFile(const char* path, long offset);
    void LoadBmpFile(const char* path);

    const BYTE* m_block = nullptr; // the packed bitmap, null when empty
    std::vector<BYTE> m_ownBlock;  // the block when it is not resource memory
    HGLOBAL m_resource = nullptr;  // the loaded resource while it is used in place
    BITMAPINFOHEADER m_header{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::size_t m_colourTableOffset = 0;
    std::size_t m_bitsOffset = 0;
};
