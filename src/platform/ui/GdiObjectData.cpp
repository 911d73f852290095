/*
 * Keeps the records behind GDI handles alive while something uses them, and builds stock objects,
 * system colour brushes, font realizations and wrapper objects on first demand. A handle is the
 * address of its record, so the functions here cast it to the shared bookkeeping part to count
 * selections and to choose between deleting at once and deleting later. Every deletion ends in the
 * handle's destructor, which also drops the wrapper registered under that address. Stock records
 * carry a mark that makes Destroy pass them by.
 */
#include "platform/ui/GdiObjectData.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CRgn.h"
#include "platform/ui/FontRealizer.h"
#include "platform/ui/SysColors.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

namespace {

// Wrappers made by FromHandle for handles that no CGdiObject owns; each
// lives as long as its handle.
std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>& Wrappers()
{
    // Never freed: handles may die during static destruction.
    static auto* map = new std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>;
    return *map;
}

// T must derive from GdiCommon. The mark makes gdi::Destroy return early, so deletePending is
// never set there and the last RemoveSelection leaves the record alone too.
template <class T> T* MakeStock()
{
    auto* data = new T;
    data->stock = true;
    return data;
}

HGDIOBJ StockPen(UINT style, COLORREF colour)
{
    auto* pen = MakeStock<PenData>();
    pen->log.lopnStyle = style;
    // The width is a POINT of which GDI uses only x.
    pen->log.lopnWidth = {1, 0};
    pen->log.lopnColor = colour;
    return pen;
}

HGDIOBJ StockBrush(UINT style, COLORREF colour)
{
    auto* brush = MakeStock<BrushData>();
    brush->log.lbStyle = style;
    brush->log.lbColor = colour;
    return brush;
}

HGDIOBJ StockFont(const char* face, int height, int weight, BYTE pitchAndFamily)
{
    auto* font = MakeStock<FontData>();
    font->log.lfHeight = height;
    font->log.lfWeight = weight;
    font->log.lfPitchAndFamily = pitchAndFamily;
    // Copies at most LF_FACESIZE - 1 characters into a zeroed array, so the last byte stays 0 and
    // even a cut name is terminated.
    std::strncpy(font->log.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

HGDIOBJ StockPalette()
{
    auto* palette = MakeStock<PaletteData>();
    std::array<PALETTEENTRY, 256> system{};
    GetSystemPaletteEntries(nullptr, 0, 256, system.data());
    // Ten entries come from each end of the system palette, 0 to 9 and 246 to 255, which makes 20
    // in all; system entry 246 lands at index 10.
    for (int i = 0; i < 10; ++i)
        palette->entries.push_back(system[i]);
    for (int i = 246; i < 256; ++i)
        palette->entries.push_back(system[i]);
    return palette;
}

std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> MakeStockObjects()
{
    // An index that gets no object below stays null, and gdi::Stock returns that null.
    std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> stock{};
    stock[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
    stock[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
    stock[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
    stock[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
    stock[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
    stock[NULL_BRUSH] = StockBrush(BS_NULL, 0);
    stock[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
    stock[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
    stock[NULL_PEN] = StockPen(PS_NULL, 0);
    stock[OEM_FIXED_FONT] = StockFont("Terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    stock[ANSI_FIXED_FONT] = StockFont("Courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    stock[ANSI_VAR_FONT] = StockFont("MS Sans Serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    stock[SYSTEM_FONT] = StockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    stock[DEVICE_DEFAULT_FONT] = StockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    stock[DEFAULT_PALETTE] = StockPalette();
    stock[SYSTEM_FIXED_FONT] = StockFont("Fixedsys", 15, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    // The negative height asks for a character height of 11, while the positive heights above are
    // cell heights.
    stock[DEFAULT_GUI_FONT] = StockFont("MS Sans Serif", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    return stock;
}

} // namespace

HGDIOBJ__::~HGDIOBJ__()
{
    auto& wrappers = Wrappers();
    // The record's derived parts and its GdiCommon base are already destroyed here, so only the
    // address may be used, as the key.
    if (auto it = wrappers.find(this); it != wrappers.end()) {
        std::unique_ptr<CGdiObject> wrapper = std::move(it->second);
        wrappers.erase(it);
        // The wrapper must forget the handle before it is destroyed at the end of this block, or
        // it would still name the dying object.
        wrapper->m_hObject = nullptr;
    }
}

FontData::FontData() = default;
FontData::~FontData() = default;

std::shared_ptr<const RealizedFont> SharedRealization(const LOGFONT& log)
{
    // Fonts made again with the same record (captions fitted size by size,
    // print runs, the edit controls' fonts) share one realization.
    static auto* cache = new std::map<std::string, std::shared_ptr<const RealizedFont>>;
    // The numeric fields, five LONGs and then eight BYTEs, have no padding between them and can be
    // compared as raw bytes. The name is added only up to its terminator, so leftover bytes behind
    // it cannot make equal records differ.
    std::string key(reinterpret_cast<const char*>(&log), offsetof(LOGFONT, lfFaceName));
    key.append(log.lfFaceName, strnlen(log.lfFaceName, LF_FACESIZE));
    if (auto known = cache->find(key); known != cache->end())
        return known->second;
    // A miss that finds 257 entries empties the cache before adding its own. Fonts that already
    // hold a realization keep it through their shared pointer; only later lookups have to build it
    // again.
    if (cache->size() > 256)
        cache->clear();
    auto realized = std::make_shared<const RealizedFont>(RealizeFont(log));
    cache->emplace(std::move(key), realized);
    return realized;
}

// The first call fixes the result, so a later change to log has no effect on it. The reference is
// good as long as this object lives.
const RealizedFont& FontData::Realized() const
{
    if (!m_realized)
        m_realized = SharedRealization(log);
    return *m_realized;
}

namespace gdi {

// HGDIOBJ__ and GdiCommon are separate bases of a record, so this is a cross-cast that needs the
// run-time type. A null handle gives null, which the callers test for.
GdiCommon* Common(HGDIOBJ handle) { return dynamic_cast<GdiCommon*>(handle); }

void Destroy(HGDIOBJ handle)
{
    GdiCommon* common = Common(handle);
    if (!common || common->stock)
        return;
    // The owner is cut off at once, even when selections keep the record alive for longer.
    common->owner = nullptr;
    if (common->selections > 0)
        common->deletePending = true;
    else
        delete handle;
}

void AddSelection(HGDIOBJ handle)
{
    if (GdiCommon* common = Common(handle))
        ++common->selections;
}

void RemoveSelection(HGDIOBJ handle)
{
    GdiCommon* common = Common(handle);
    if (!common)
        return;
    // With two selections at the time of Destroy, the first removal leaves 1 and the second
    // deletes. Without a pending delete, a count of 0 just leaves the object unselected.
    if (--common->selections == 0 && common->deletePending)
        delete handle;
}

HGDIOBJ Stock(int index)
{
    // The whole table is built on the first call, whatever the index, and the same handles are
    // given out from then on.
    static const std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> stock = MakeStockObjects();
    if (index < 0 || index >= static_cast<int>(stock.size()))
        return nullptr;
    return stock[index];
}

HBITMAP StockBitmap()
{
    static BitmapData* const bitmap = [] {
        auto* data = MakeStock<BitmapData>();
        data->surface = CSurface(1, 1, RGB(0, 0, 0));
        data->monochrome = true;
        return data;
    }();
    return bitmap;
}

HBRUSH SysColorBrush(int index)
{
    static const std::array<BrushData*, COLOR_COUNT> brushes = [] {
        std::array<BrushData*, COLOR_COUNT> made{};
        for (int i = 0; i < COLOR_COUNT; ++i) {
            made[i] = MakeStock<BrushData>();
            // The colour is read once, when the table is built; the style stays at the record's
            // default, BS_SOLID.
            made[i]->log.lbColor = GetSysColor(i);
            made[i]->sysColorIndex = i;
        }
        return made;
    }();
    if (index < 0 || index >= COLOR_COUNT)
        return nullptr;
    return brushes[index];
}

CGdiObject* Wrapper(HGDIOBJ handle)
{
    auto& wrappers = Wrappers();
    if (auto it = wrappers.find(handle); it != wrappers.end())
        return it->second.get();
    std::unique_ptr<CGdiObject> wrapper;
    // The record types are final and distinct, so at most one of these casts succeeds and their
    // order does not matter. A null handle fails them all and gets no wrapper.
    if (As<PenData>(handle))
        wrapper = std::make_unique<CPen>();
    else if (As<BrushData>(handle))
        wrapper = std::make_unique<CBrush>();
    else if (As<FontData>(handle))
        wrapper = std::make_unique<CFont>();
    else if (As<BitmapData>(handle))
        wrapper = std::make_unique<CBitmap>();
    else if (As<RegionData>(handle))
        wrapper = std::make_unique<CRgn>();
    else if (As<PaletteData>(handle))
        wrapper = std::make_unique<CPalette>();
    else
        return nullptr;
    wrapper->m_hObject = handle;
    CGdiObject* result = wrapper.get();
    // The table owns the wrapper, so callers must not delete it. The pointer stays good until the
    // handle's destructor removes the entry.
    wrappers.emplace(handle, std::move(wrapper));
    return result;
}

} // namespace gdi
