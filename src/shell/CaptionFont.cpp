/*
 * Creates the caption font and measures a text in it. FitCaptionFont hands FitCaption a callback
 * that builds a font of the height asked for, measures it in the caller's DC and drops it again.
 */
#include "shell/CaptionFont.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/GdiConstants.h"

namespace {

constexpr int kCaptionWeight = 400;
// Variable pitch, roman family, as the face asks.
constexpr BYTE kCaptionPitchAndFamily = 0x16;

} // namespace

BOOL CreateCaptionFont(CFont& font, int height)
{
    // A negative height asks for character height, without the internal leading; a positive one
    // would mean the cell height.
    return font.CreateFont(-height, 0, 0, 0, kCaptionWeight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                           CLIP_TT_ALWAYS, DEFAULT_QUALITY, kCaptionPitchAndFamily, "Times New Roman");
}

std::optional<CaptionFit> FitCaptionFont(CDC& dc, const CString& text)
{
    return FitCaption([&](int height) -> std::optional<CaptionFontMeasure> {
        CFont font;
        if (!CreateCaptionFont(font, height))
            return std::nullopt;
        CFont* previous = dc.SelectObject(&font);
        TEXTMETRIC metrics;
        const bool measured = dc.GetTextMetrics(&metrics) != FALSE;
        const CSize extent = dc.GetTextExtent(text);
        // Deselected before either return, because `font` is destroyed when the callback ends.
        dc.SelectObject(previous);
        if (!measured)
            return std::nullopt;
        // For a height of 27, internal leading 3 and descent 5 this gives 19.
        return CaptionFontMeasure{metrics.tmHeight - metrics.tmInternalLeading - metrics.tmDescent,
                                  static_cast<int>(extent.cx)};
    });
}
