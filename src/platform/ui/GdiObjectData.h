#pragma once
// Platform-only: the data behind GDI object handles, their lifetime rules
// and the stock objects. An object that is selected into a DC (or kept in
// a saved DC state) is deleted only when the last selection ends, as GDI
// refuses to delete selected objects.

#include "platform/ui/GdiTypes.h"
#include "platform/ui/Surface.h"

#include <QImage>
#include <QRegion>

#include <memory>
#include <vector>

class CGdiObject;
struct RealizedFont;

// What every object shares: who owns it and how many selections hold it.
struct GdiCommon {
    virtual ~GdiCommon() = default;
    bool stock = false;
    bool deletePending = false;
    int selections = 0;
    CGdiObject* owner = nullptr;
};

struct PenData final : HPEN__, GdiCommon {
    LOGPEN log;
};

struct BrushData final : HBRUSH__, GdiCommon {
    LOGBRUSH log;
    QImage pattern;          // BS_PATTERN: the pattern's pixels
    bool monoPattern = false; // 0 bits take the text colour, 1 bits the background colour
    int sysColorIndex = -1;   // brushes of GetSysColorBrush
};

// The realization of a font record, shared by every font made with the
// same record for as long as any of them lives.
std::shared_ptr<const RealizedFont> SharedRealization(const LOGFONT& log);

struct FontData final : HFONT__, GdiCommon {
    FontData();
    ~FontData() override;
    LOGFONT log;
    // Faces, metrics and widths, made on first use.
    const RealizedFont& Realized() const;

private:
    mutable std::shared_ptr<const RealizedFont> m_realized;
};

struct BitmapData final : HBITMAP__, GdiCommon {
    CSurface surface;
    bool monochrome = false;
};

struct RegionData final : HRGN__, GdiCommon {
    QRegion region;
};

struct PaletteData final : HPALETTE__, GdiCommon {
    std::vector<PALETTEENTRY> entries;
};

namespace gdi {

GdiCommon* Common(HGDIOBJ handle);
template <class T> T* As(HGDIOBJ handle) { return dynamic_cast<T*>(handle); }

// Deletes the object now, or when its last selection ends.
void Destroy(HGDIOBJ handle);
void AddSelection(HGDIOBJ handle);
void RemoveSelection(HGDIOBJ handle);

// A counted selection of a handle, as a DC state keeps it.
class Selection {
public:
    Selection() = default;
    explicit Selection(HGDIOBJ handle) : m_handle(handle) { AddSelection(m_handle); }
    Selection(const Selection& other) : Selection(other.m_handle) {}
    Selection& operator=(const Selection& other)
    {
        if (this != &other) {
            Selection copy(other);
            std::swap(m_handle, copy.m_handle);
        }
        return *this;
    }
    ~Selection() { RemoveSelection(m_handle); }
    HGDIOBJ Get() const { return m_handle; }
    template <class T> T* As() const { return gdi::As<T>(m_handle); }

private:
    HGDIOBJ m_handle = nullptr;
};

HGDIOBJ Stock(int index);
// The 1 x 1 monochrome bitmap of a new memory DC.
HBITMAP StockBitmap();
HBRUSH SysColorBrush(int index);
// The CGdiObject subclass object that stands for a handle without owner.
CGdiObject* Wrapper(HGDIOBJ handle);

} // namespace gdi
