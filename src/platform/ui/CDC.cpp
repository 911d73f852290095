// CDC: creation, binding to targets, selected objects and state.

#include "platform/ui/CDC.h"

#include "platform/ui/DcPainter.h"
#include "platform/ui/DcState.h"
#include "platform/ui/DcTarget.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// Takes the place of "no clip" where a set operation needs a real region to start from; covers
// -32768 to 32767 on both axes.
const QRect kEverywhere(-32768, -32768, 65536, 65536);

int RegionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

QSize ScreenSize()
{
    // Without an application object or a primary screen, a fixed size is reported, so callers
    // never get an empty one.
    if (QGuiApplication::instance())
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->geometry().size();
    return {1024, 768};
}

} // namespace

COLORREF DcState::Resolve(COLORREF colour) const
{
    // The mask drops the type byte: PALETTERGB 0x02FF8000 becomes 0x00FF8000.
    if (!IsPaletteIndex(colour))
        return colour & 0x00FFFFFF;
    const auto& entries = Palette().entries;
    if (entries.empty())
        return 0;
    // An index past the end takes entry 0, and an empty palette gives black, so the lookup never
    // reads outside the table.
    const WORD index = PaletteIndexOf(colour);
    const PALETTEENTRY& e = entries[index < entries.size() ? index : 0];
    return RGB(e.peRed, e.peGreen, e.peBlue);
}

// The handle is a member that points back to its DC, which is how FromHandle finds the object. It
// becomes visible through m_hDC only while a target is bound.
CDC::CDC() : m_state(std::make_unique<DcState>()) { m_handle.dc = this; }

// Defined here because the header only forward-declares DcState and DcTarget, and unique_ptr needs
// the complete types to delete them.
CDC::~CDC() = default;

CDC* CDC::FromHandle(HDC handle) { return handle ? handle->dc : nullptr; }

void CDC::BindSurface(CSurface* surface, POINT origin, const QRegion& clip)
{
    m_target = std::make_unique<SurfaceTarget>(surface, QPoint(origin.x, origin.y), clip);
    m_printing = false;
    m_hDC = &m_handle;
}

void CDC::BindPainter(QPainter* painter, SIZE deviceSize, int dpiX, int dpiY, bool printing)
{
    m_target = std::make_unique<PainterTarget>(painter, QSize(deviceSize.cx, deviceSize.cy), dpiX, dpiY, printing);
    m_printing = printing;
    m_hDC = &m_handle;
}

void CDC::Unbind()
{
    // Only the target goes. Selected objects, colours, clip and saved levels stay for the next
    // binding; DeleteDC is what resets them.
    m_target.reset();
    m_hDC = nullptr;
    m_printing = false;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    // A DC that already has a target must be unbound or deleted first; its state is untouched on
    // failure.
    if (m_target)
        return FALSE;
    const int dpiX = dc && dc->m_target ? dc->m_target->DpiX() : 96;
    const int dpiY = dc && dc->m_target ? dc->m_target->DpiY() : 96;
    // The state and the target must name the same bitmap: the state answers GetCurrentBitmap, the
    // target receives the drawing.
    m_state->bitmap = gdi::Selection(gdi::StockBitmap());
    m_target = std::make_unique<BitmapTarget>(gdi::StockBitmap(), dpiX, dpiY);
    m_printing = false;
    m_hDC = &m_handle;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_target)
        return FALSE;
    Unbind();
    m_saved.clear();
    *m_state = DcState();
    return TRUE;
}

int CDC::SaveDC()
{
    // Copies the whole state. The level returned is the new depth, so the first save answers 1.
    m_saved.push_back(*m_state);
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    const int depth = static_cast<int>(m_saved.size());
    // Negative levels count back from the newest: with three saves, -1 gives 3 and -3 gives 1.
    // Zero stays 0 and is refused below.
    const int level = savedDC < 0 ? depth + 1 + savedDC : savedDC;
    if (level < 1 || level > depth)
        return FALSE;
    *m_state = m_saved[static_cast<std::size_t>(level - 1)];
    // Drops the restored level and those above it: restoring 2 of 3 leaves one. It must follow the
    // copy, which reads the entry removed here.
    m_saved.resize(static_cast<std::size_t>(level - 1));
    // A memory target keeps its own bitmap, so it has to be pointed at the restored one; otherwise
    // drawing would continue in the bitmap selected before.
    if (auto* memory = dynamic_cast<BitmapTarget*>(m_target.get()))
        memory->SetBitmap(static_cast<HBITMAP>(m_state->bitmap.Get()));
    return TRUE;
}

// A null object or a handle of another type changes nothing and returns null. The previous pen is
// read before the assignment replaces it, so the caller can select it back. The brush and font
// versions work alike.
CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen || !gdi::As<PenData>(pen->m_hObject))
        return nullptr;
    CPen* previous = CPen::FromHandle(static_cast<HPEN>(m_state->pen.Get()));
    m_state->pen = gdi::Selection(pen->m_hObject);
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !gdi::As<BrushData>(brush->m_hObject))
        return nullptr;
    CBrush* previous = CBrush::FromHandle(static_cast<HBRUSH>(m_state->brush.Get()));
    m_state->brush = gdi::Selection(brush->m_hObject);
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font || !gdi::As<FontData>(font->m_hObject))
        return nullptr;
    CFont* previous = CFont::FromHandle(static_cast<HFONT>(m_state->font.Get()));
    m_state->font = gdi::Selection(font->m_hObject);
    return previous;
}

// The cast yields null for window, printer and unbound DCs, which refuses the call. Two cases pass
// the one-DC rule below: selecting again the bitmap this DC already holds, and stock bitmaps,
// which several DCs may share.
CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    auto* memory = dynamic_cast<BitmapTarget*>(m_target.get());
    BitmapData* data = bitmap ? gdi::As<BitmapData>(bitmap->m_hObject) : nullptr;
    if (!memory || !data)
        return nullptr;
    // A bitmap can be selected into one DC at a time.
    if (data->selections > 0 && m_state->bitmap.Get() != bitmap->m_hObject && !data->stock)
        return nullptr;
    CBitmap* previous = CBitmap::FromHandle(static_cast<HBITMAP>(m_state->bitmap.Get()));
    // State and target change together, as in CreateCompatibleDC and RestoreDC.
    m_state->bitmap = gdi::Selection(bitmap->m_hObject);
    memory->SetBitmap(static_cast<HBITMAP>(bitmap->m_hObject));
    return previous;
}

int CDC::SelectObject(CRgn* region) { return region ? SelectClipRgn(region) : ERROR; }

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    // The reported type decides the cast, and the typed overload then checks the handle. Regions
    // and palettes get null here; they go through SelectObject(CRgn*) and SelectPalette.
    switch (object->GetObjectType()) {
    case OBJ_PEN:
        return SelectObject(static_cast<CPen*>(object));
    case OBJ_BRUSH:
        return SelectObject(static_cast<CBrush*>(object));
    case OBJ_FONT:
        return SelectObject(static_cast<CFont*>(object));
    case OBJ_BITMAP:
        return SelectObject(static_cast<CBitmap*>(object));
    default:
        return nullptr;
    }
}

CGdiObject* CDC::SelectStockObject(int index)
{
    HGDIOBJ stock = gdi::Stock(index);
    // The default palette is refused because palettes are selected by SelectPalette only.
    if (!stock || index == DEFAULT_PALETTE)
        return nullptr;
    return SelectObject(CGdiObject::FromHandle(stock));
}

CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(static_cast<HPEN>(m_state->pen.Get())); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(static_cast<HBRUSH>(m_state->brush.Get())); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(static_cast<HFONT>(m_state->font.Get())); }
CBitmap* CDC::GetCurrentBitmap() const
{
    return m_state->bitmap.Get() ? CBitmap::FromHandle(static_cast<HBITMAP>(m_state->bitmap.Get())) : nullptr;
}
CPalette* CDC::GetCurrentPalette() const
{
    return CPalette::FromHandle(static_cast<HPALETTE>(m_state->palette.Get()));
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground)
{
    if (!palette || !gdi::As<PaletteData>(palette->m_hObject))
        return nullptr;
    CPalette* previous = GetCurrentPalette();
    m_state->palette = gdi::Selection(palette->m_hObject);
    // The flag is only recorded here; the selection itself does not depend on it.
    m_state->paletteBackground = forceBackground != FALSE;
    return previous;
}

UINT CDC::RealizePalette() { return static_cast<UINT>(m_state->Palette().entries.size()); }

// Colours are stored unresolved, so a PALETTEINDEX value follows the palette selected when it is
// finally resolved.
COLORREF CDC::SetTextColor(COLORREF colour) { return std::exchange(m_state->textColour, colour); }
COLORREF CDC::GetTextColor() const { return m_state->textColour; }
COLORREF CDC::SetBkColor(COLORREF colour) { return std::exchange(m_state->bkColour, colour); }
COLORREF CDC::GetBkColor() const { return m_state->bkColour; }

int CDC::SetBkMode(int mode)
{
    // Zero is neither mode, so it can signal refusal; the current mode is kept.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(m_state->bkMode, mode);
}
int CDC::GetBkMode() const { return m_state->bkMode; }
UINT CDC::SetTextAlign(UINT flags) { return std::exchange(m_state->textAlign, flags); }

int CDC::SetROP2(int mode)
{
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return std::exchange(m_state->rop2, mode);
}

int CDC::SetMapMode(int mode)
{
    // Only the text mapping mode exists: one logical unit is one pixel.
    if (mode != MM_TEXT)
        return 0;
    return std::exchange(m_state->mapMode, mode);
}

int CDC::GetDeviceCaps(int index) const
{
    const bool printer = m_target && m_target->IsPrinter();
    // Only printers report their own size. Window and memory DCs answer with the screen's,
    // whatever the size of their surface or bitmap.
    const QSize size = printer ? m_target->DeviceSize() : ScreenSize();
    const int dpiX = m_target ? m_target->DpiX() : 96;
    const int dpiY = m_target ? m_target->DpiY() : 96;
    switch (index) {
    case DRIVERVERSION:
        return 0x400;
    case TECHNOLOGY:
        return printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZSIZE:
        // Pixels to millimetres at 25.4 per inch, both factors times ten to stay in integers: 1920
        // pixels at 96 dpi give 1920 * 254 / 960 = 508.
        return MulDiv(size.width(), 254, dpiX * 10);
    case VERTSIZE:
        return MulDiv(size.height(), 254, dpiY * 10);
    case HORZRES:
    case PHYSICALWIDTH:
        return size.width();
    case VERTRES:
    case PHYSICALHEIGHT:
        return size.height();
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT | RC_DIBTODEV | RC_STRETCHDIB;
    case ASPECTX:
    case ASPECTY:
        return 36;
    // The diagonal of the 36 by 36 aspect, about 50.9, rounded.
    case ASPECTXY:
        return 51;
    case LOGPIXELSX:
        return dpiX;
    case LOGPIXELSY:
        return dpiY;
    case COLORRES:
        return 24;
    default:
        return 0;
    }
}

COLORREF CDC::GetNearestColor(COLORREF colour) const { return m_state->Resolve(colour); }

// Clipping.

int CDC::SelectClipRgn(CRgn* region) { return SelectClipRgn(region, RGN_COPY); }

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    const RegionData* data = region ? gdi::As<RegionData>(region->m_hObject) : nullptr;
    // Only RGN_COPY accepts a missing region, and then it removes the clip. The combining modes
    // answer ERROR and leave the clip alone.
    if (mode == RGN_COPY || !data) {
        if (mode != RGN_COPY)
            return ERROR;
        if (data)
            m_state->clip = data->region;
        else
            m_state->clip.reset();
    } else {
        // With no clip set, combining starts from everything: RGN_DIFF then leaves all but the
        // given region.
        const QRegion current = m_state->clip.value_or(QRegion(kEverywhere));
        switch (mode) {
        case RGN_AND:
            m_state->clip = current.intersected(data->region);
            break;
        case RGN_OR:
            m_state->clip = current.united(data->region);
            break;
        case RGN_XOR:
            m_state->clip = current.xored(data->region);
            break;
        case RGN_DIFF:
            m_state->clip = current.subtracted(data->region);
            break;
        default:
            return ERROR;
        }
    }
    // The kind returned is that of the visible area, not of the clip region alone. Without a
    // target the new clip is kept but the answer is ERROR.
    return GetClipBox(nullptr);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive here but inclusive in QRect's corner form, hence the -1: (0,
    // 0, 10, 10) becomes corners 0 and 9, ten pixels wide.
    const QRect rect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // An empty or reversed rectangle counts as an empty region, so the clip becomes empty and
    // nothing shows. That differs from a reset clip, which sets no limit.
    m_state->clip = m_state->clip.value_or(QRegion(kEverywhere)).intersected(rect.isValid() ? QRegion(rect) : QRegion());
    return GetClipBox(nullptr);
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    const QRect rect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // Here an empty rectangle takes nothing away.
    m_state->clip = m_state->clip.value_or(QRegion(kEverywhere)).subtracted(rect.isValid() ? QRegion(rect) : QRegion());
    return GetClipBox(nullptr);
}

int CDC::ExcludeClipRect(LPCRECT rect)
{
    return rect ? ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::GetClipBox(LPRECT rect) const
{
    // The visible part in logical coordinates.
    const QRegion visible = DcAccess::DeviceClip(*this).translated(-DcAccess::DeviceOffset(*this));
    // The box is optional; the clip methods pass null because they want only the kind.
    if (rect) {
        // QRect's right and bottom are the last pixels inside, so one is added to return to
        // exclusive edges.
        const QRect box = visible.boundingRect();
        *rect = box.isEmpty() ? CRect() : CRect(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    }
    return m_target ? RegionKind(visible) : ERROR;
}

BOOL CDC::PtVisible(int x, int y) const
{
    // Moves the point to device units, the reverse of GetClipBox, which brings the clip back to
    // logical ones.
    return DcAccess::DeviceClip(*this).contains(QPoint(x, y) + DcAccess::DeviceOffset(*this));
}

BOOL CDC::RectVisible(LPCRECT rect) const
{
    // An empty rectangle covers no pixel and is never visible.
    if (!rect || CRect(rect).IsRectEmpty())
        return FALSE;
    const QRect r = QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1))
                        .translated(DcAccess::DeviceOffset(*this));
    // One shared pixel is enough; the rectangle need not lie wholly inside the clip.
    return DcAccess::DeviceClip(*this).intersects(r);
}
