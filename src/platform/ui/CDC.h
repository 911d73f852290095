#pragma once
// CDC: a device context. It draws on a target (a window's surface, a
// bitmap selected into a memory DC, or a printer's painter) through a device
// origin and a clip region, with the objects selected into it: pen, brush,
// font, bitmap and palette. Colours given as PALETTEINDEX(i) resolve through
// the selected palette; PALETTERGB and plain RGB values draw as they are.
// Coordinates are logical (MM_TEXT: one unit is one pixel); state is kept
// per DC and saved and restored with SaveDC and RestoreDC.

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CRgn.h"
#include "platform/ui/GdiTypes.h"

#include <memory>
#include <vector>

class CWnd;
class CSurface;
class QPainter;
class QRegion;
struct DcState;
struct DOCINFO;
class DcTarget;

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC();
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // The handle of a DC that has a target, else null.
    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    static CDC* FromHandle(HDC handle);

    // The window whose surface this DC draws on (null for memory and
    // printer DCs).
    CWnd* GetWindow() const { return m_window; }
    BOOL IsPrinting() const { return m_printing; }

    // A memory DC: it draws into the bitmap selected into it, at first a
    // 1 x 1 monochrome one. The other DC only lends its resolution.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    // Printing (CDCPrint.cpp). A printer DC comes from the print dialog
    // (CPrintDialog::GetPrinterDC, then Attach) or from CreateDC, and prints
    // one document at a time, page by page; drawing counts only between
    // StartPage and EndPage, and a document without pages writes nothing.
    // The job calls answer a positive number, or SP_ERROR when they fail.
    // Deleting an attached DC (DeleteDC, or destroying it) deletes the
    // printer handle too; Detach gives the handle back for ::DeleteDC.
    // CreateDC makes printer DCs only (the driver name is not read): a
    // null or empty device is the application's current printer, and an
    // output file makes the DC print to that PDF file.
    BOOL CreateDC(LPCTSTR driverName, LPCTSTR deviceName, LPCTSTR output, const void* initData);
    // FALSE for a handle that is not a printer's, or when the DC has one.
    BOOL Attach(HDC handle);
    HDC Detach();
    int StartDoc(LPCTSTR docName);
    int StartDoc(DOCINFO* docInfo);
    int StartPage();
    int EndPage();
    int EndDoc();
    // Ends the document unprinted (a PDF file begun is removed).
    int AbortDoc();

    // State.
    int SaveDC();
    // A positive level restores that SaveDC; -1 the latest one.
    BOOL RestoreDC(int savedDC);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    // On a memory DC only; null (and nothing selected) elsewhere.
    CBitmap* SelectObject(CBitmap* bitmap);
    // Selects a copy of the region as the clip region; returns its kind.
    int SelectObject(CRgn* region);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;
    CPalette* GetCurrentPalette() const;
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    // Reports the number of entries of the selected palette.
    UINT RealizePalette();

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT flags);
    int SetROP2(int mode);
    int SetMapMode(int mode);
    int GetDeviceCaps(int index) const;
    // A palette index resolved through the selected palette; other values
    // as plain RGB.
    COLORREF GetNearestColor(COLORREF colour) const;

    // Clipping. Clip regions are in device units relative to the DC's
    // origin (client coordinates for a client DC).
    int SelectClipRgn(CRgn* region);
    int SelectClipRgn(CRgn* region, int mode);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(LPCRECT rect);
    int GetClipBox(LPRECT rect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
    BOOL RectVisible(LPCRECT rect) const;

    // Lines and shapes, with the selected pen and brush.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect);
    COLORREF SetPixel(int x, int y, COLORREF colour);
    COLORREF GetPixel(int x, int y) const;

    // Fills and frames.
    void FillRect(LPCRECT rect, CBrush* brush);
    void FillSolidRect(LPCRECT rect, COLORREF colour);
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight);
    // A dotted frame drawn by inverting; drawing it again removes it.
    void DrawFocusRect(LPCRECT rect);
    void InvertRect(LPCRECT rect);

    // Block transfers with ternary raster operations (SRCCOPY, PATCOPY, ...).
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop);
    // Device-independent bitmaps of 1, 4, 8 (with colour tables), 24 or 32
    // bits per pixel, uncompressed, bottom-up (positive height) or top-down.
    // Source coordinates count from the bitmap's lower left corner for
    // bottom-up bitmaps, as the platform defines. Returns the scan lines drawn.
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSource, int ySource,
                      int sourceWidth, int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                      DWORD rop);
    int SetDIBitsToDevice(int xDest, int yDest, DWORD width, DWORD height, int xSource, int ySource,
                          UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage);
    BOOL DrawIcon(int x, int y, HICON icon);
    BOOL DrawIcon(POINT point, HICON icon) { return DrawIcon(point.x, point.y, icon); }

    // Text in the selected font; characters are Windows-1252 (in the Symbol
    // and mathematics faces, the face's own codes).
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    BOOL TextOut(int x, int y, const CString& text);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int* dx);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* dx);
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
    BOOL GetCharWidth(UINT first, UINT last, int* widths) const;
    int GetTextFace(int count, LPTSTR faceName) const;
    int GetTextFace(CString& faceName) const;
    // Formats text in a rectangle (DT_* flags); returns the text height.
    // With DT_CALCRECT it only measures: the rectangle's right and bottom
    // become those of the text.
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
    int DrawText(const CString& text, LPRECT rect, UINT format);

protected:
    // Platform code: aims the DC at a surface. Logical (0, 0) lands on
    // `origin` (surface pixels) and drawing is clipped to `clip` (surface
    // pixels). The surface must outlive the binding; the DC's objects and
    // state are kept.
    void BindSurface(CSurface* surface, POINT origin, const QRegion& clip);
    // Platform code: aims the DC at a painter that someone else holds open
    // (a printer's), with the device's size in pixels and its resolution.
    void BindPainter(QPainter* painter, SIZE deviceSize, int dpiX, int dpiY, bool printing);
    void SetWindow(CWnd* window) { m_window = window; }
    // Leaves the target; drawing afterwards does nothing.
    void Unbind();

private:
    friend class DcAccess;

    HDC__ m_handle;
    CWnd* m_window = nullptr;
    bool m_printing = false;
    std::unique_ptr<DcTarget> m_target;
    std::unique_ptr<DcState> m_state;
    std::vector<DcState> m_saved;
};

// DrawText for a DC handle (owner-draw code passes handles).
int DrawText(HDC dc, LPCTSTR text, int count, LPRECT rect, UINT format);
