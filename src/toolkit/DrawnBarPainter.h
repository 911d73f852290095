#pragma once
// The look of the drawn scroll bars: the five bar bitmaps (resources 7391
// to 7395, their key colours replaced once, at loading) and the painting
// of arrows, track and thumb.

#include "platform/core/Geometry.h"
#include "toolkit/DrawnBarGeometry.h"
#include "toolkit/cdib.h"

#include <memory>

class CDC;

// Resource ids of the bar bitmaps.
inline constexpr UINT IDB_BAR_THUMB = 7391;
inline constexpr UINT IDB_BAR_DOWN = 7392;
inline constexpr UINT IDB_BAR_LEFT = 7393;
inline constexpr UINT IDB_BAR_RIGHT = 7394;
inline constexpr UINT IDB_BAR_UP = 7395;
// The key colours: the arrows' background and the thumb's face.
inline constexpr COLORREF kArrowKeyColour = PALETTERGB(255, 249, 224);
inline constexpr COLORREF kThumbKeyColour = PALETTERGB(195, 176, 108);

class DrawnBarBitmaps {
public:
    // Loads the bitmaps that are missing, giving the arrows the bar
    // background and the thumb its colour. A missing resource raises the
    // framework's resource exception.
    void EnsureVertical(COLORREF background, COLORREF thumb);
    void EnsureHorizontal(COLORREF background, COLORREF thumb);
    void EnsureAll(COLORREF background, COLORREF thumb);
    void Free();

    // Sizes of the loaded bitmaps (those of the resources before loading).
    BarSizes Sizes() const;

    const CDib* Up() const { return m_up.get(); }
    const CDib* Down() const { return m_down.get(); }
    const CDib* Left() const { return m_left.get(); }
    const CDib* Right() const { return m_right.get(); }
    const CDib* Thumb() const { return m_thumb.get(); }

private:
    static std::unique_ptr<CDib> Load(UINT id, COLORREF key, COLORREF colour);
    void EnsureThumb(COLORREF thumb);

    std::unique_ptr<CDib> m_up, m_down, m_thumb, m_left, m_right;
};

// How the bar's ends are painted: a margin beside each arrow, or the whole
// bar filled first.
enum class BarFill { ArrowMargins, WholeBar };

// Fills the 26 x 26 corner when the window has both bars.
void PaintBarCorner(CDC& dc, const BarFrame& frame, COLORREF background);
// The arrows of one bar.
void PaintBarEnds(CDC& dc, bool vertical, const BarFrame& frame, const DrawnBarBitmaps& bitmaps,
                  COLORREF background, BarFill fill);
// The track (background strips and the black centre line) and, when it is
// shown and inside the travel, the thumb at `offset`.
void PaintBarTrack(CDC& dc, bool vertical, const BarFrame& frame, const DrawnBarBitmaps& bitmaps,
                   COLORREF background, int offset, bool thumbShown);
// The one-pixel black frame and, without a plain frame, the border bands
// of the bar background inside it. `client` is the client rectangle's
// size.
void PaintBarFrame(CDC& dc, const BarFrame& frame, CSize client, COLORREF background);
