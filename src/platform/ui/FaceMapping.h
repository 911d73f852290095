#pragma once
// Platform-only: which installed face stands in for a face name the
// program asks for, and how its character codes become Unicode.

#include "platform/ui/GdiTypes.h"

#include <QString>

enum class FaceEncoding {
    Text,   // Windows-1252
    Symbol, // the Symbol face's own layout
    Math,   // the product's mathematics face
};

// Metrics of one size of a bitmap face, in pixels at 96 dpi.
struct RasterSize {
    int height;
    int ascent;
    int descent;
    int internalLeading;
    int aveCharWidth;
    int maxCharWidth;
};

struct FaceChoice {
    QString family;           // installed family that draws the text
    QString fallbackFamily;   // for codes the family has no glyph for
    int weight = FW_NORMAL;   // the LOGFONT weight, raised by a "Bold" suffix
    bool italic = false;
    FaceEncoding encoding = FaceEncoding::Text;
    BYTE familyBits = FF_SWISS; // FF_* of the face
    bool fixedPitch = false;
    // Bitmap faces come only in their original pixel sizes; null for
    // scalable faces.
    const RasterSize* rasterSizes = nullptr;
    int rasterSizeCount = 0;
};

FaceChoice MapFace(const LOGFONT& log);

// The font's face name as Qt text: the Windows-1252 name, up to its NUL
// and at most LF_FACESIZE bytes, through QtText.h.
QString FaceNameOf(const LOGFONT& log);

// The Unicode code point of a character code in an encoding; 0 when the
// face has no character there.
char32_t FaceCodeToUnicode(FaceEncoding encoding, unsigned char code);
