#include "platform/ui/FontRealizer.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

namespace {

// Big-endian fields of the face's tables, read only inside the table.
int TableU16(const QByteArray& table, int offset)
{
    if (offset < 0 || offset + 2 > table.size())
        return 0;
    return (static_cast<unsigned char>(table[offset]) << 8) | static_cast<unsigned char>(table[offset + 1]);
}
int TableS16(const QByteArray& table, int offset) { return static_cast<std::int16_t>(TableU16(table, offset)); }

// The face's own metrics in font units.
struct FaceUnits {
    int unitsPerEm = 2048;
    int winAscent = 1854;
    int winDescent = 434;
    int hheaAscender = 1854;
    int hheaDescender = -434;
    int hheaLineGap = 67;
    int avgCharWidth = 904;
    int maxAdvance = 2048;
};

// The average character width as the older fonts define it: the widths
// of the lower-case letters and the space weighted by how often they occur
// in text, in font units. (Newer fonts average all their glyphs, which
// makes text look wider than the layouts assume.)
int WeightedAverageWidth(const QRawFont& probe, int unitsPerEm)
{
    static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                         56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2, 166};
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz ");
    const QList<quint32> glyphs = probe.glyphIndexesForString(letters);
    const QList<QPointF> advances = probe.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    if (advances.size() != letters.size() || probe.pixelSize() <= 0)
        return 0;
    double total = 0;
    for (qsizetype i = 0; i < advances.size(); ++i)
        total += advances[i].x() * kWeights[i];
    return static_cast<int>(std::lround(total / 1000.0 * unitsPerEm / probe.pixelSize()));
}

FaceUnits ReadFaceUnits(const QRawFont& font)
{
    FaceUnits units;
    const QByteArray head = font.fontTable("head");
    const QByteArray hhea = font.fontTable("hhea");
    const QByteArray os2 = font.fontTable("OS/2");
    if (head.size() >= 54 && TableU16(head, 18) > 0)
        units.unitsPerEm = TableU16(head, 18);
    if (hhea.size() >= 36) {
        units.hheaAscender = TableS16(hhea, 4);
        units.hheaDescender = TableS16(hhea, 6);
        units.hheaLineGap = TableS16(hhea, 8);
        units.maxAdvance = TableU16(hhea, 10);
    }
    if (const int weighted = WeightedAverageWidth(font, units.unitsPerEm); weighted > 0)
        units.avgCharWidth = weighted;
    if (os2.size() >= 78) {
        units.winAscent = TableU16(os2, 74);
        units.winDescent = TableU16(os2, 76);
    } else {
        units.winAscent = units.hheaAscender;
        units.winDescent = -units.hheaDescender;
    }
    if (units.winAscent + units.winDescent <= 0) {
        units.winAscent = units.unitsPerEm * 9 / 10;
        units.winDescent = units.unitsPerEm / 5;
    }
    return units;
}

int Scale(int value, int pixelSize, int unitsPerEm)
{
    return static_cast<int>(std::lround(static_cast<double>(value) * pixelSize / unitsPerEm));
}

const RasterSize& NearestRasterSize(const FaceChoice& face, const LOGFONT& log)
{
    // A character height is matched against the em (cell less internal
    // leading), a cell height against the cell; ties go to the smaller size.
    const int wanted = log.lfHeight < 0 ? -log.lfHeight : log.lfHeight;
    const RasterSize* best = &face.rasterSizes[0];
    int bestDistance = 1 << 30;
    for (int i = 0; i < face.rasterSizeCount; ++i) {
        const RasterSize& size = face.rasterSizes[i];
        const int measure = log.lfHeight < 0 ? size.height - size.internalLeading : size.height;
        const int distance = std::abs(measure - wanted);
        if (log.lfHeight != 0 && distance < bestDistance) {
            bestDistance = distance;
            best = &size;
        }
    }
    return *best;
}

constexpr int kProbePixelSize = 256;

// A face at a large size, asked of the font system once for the run.
const QRawFont& FaceRawFont(const QString& family, int weight, bool italic, bool antialiased)
{
    static std::map<std::tuple<QString, int, bool, bool>, QRawFont> known;
    const auto key = std::make_tuple(family, weight, italic, antialiased);
    auto found = known.find(key);
    if (found == known.end()) {
        QFont font(family);
        font.setPixelSize(kProbePixelSize);
        font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
        font.setItalic(italic);
        font.setKerning(false);
        font.setStyleStrategy(antialiased ? QFont::PreferDefault : QFont::NoAntialias);
        found = known.emplace(key, QRawFont::fromFont(font)).first;
    }
    return found->second;
}

// The font system matches a face and reads its settings (hinting,
// antialiasing) for each size it is asked for: a size is instead the
// face's raw font scaled, which draws the same and asks it nothing.
QRawFont MakeRawFont(const QString& family, int pixelSize, int weight, bool italic, bool antialiased)
{
    QRawFont raw = FaceRawFont(family, weight, italic, antialiased);
    raw.setPixelSize(std::max(pixelSize, 1));
    return raw;
}

// A face's units are the same at every size: read once for the run from a
// large probe of the face.
const FaceUnits& FaceUnitsOf(const FaceChoice& face, bool antialiased)
{
    static std::map<std::tuple<QString, int, bool, bool>, FaceUnits> known;
    const auto key = std::make_tuple(face.family, face.weight, face.italic, antialiased);
    auto found = known.find(key);
    if (found == known.end())
        found = known.emplace(key, ReadFaceUnits(FaceRawFont(face.family, face.weight, face.italic, antialiased)))
                    .first;
    return found->second;
}

// The glyph of each code point (0 where the font has none), looked up at once.
QList<quint32> GlyphsOf(const QRawFont& font, const std::array<char32_t, 256>& codes)
{
    QList<quint32> glyphs(static_cast<qsizetype>(codes.size()), 0);
    if (!font.isValid())
        return glyphs;
    QString text;
    std::vector<std::size_t> asked;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] != 0 && font.supportsCharacter(static_cast<uint>(codes[i]))) {
            text += QString::fromUcs4(&codes[i], 1);
            asked.push_back(i);
        }
    const QList<quint32> found = font.glyphIndexesForString(text);
    for (std::size_t n = 0; n < asked.size() && n < static_cast<std::size_t>(found.size()); ++n)
        glyphs[static_cast<qsizetype>(asked[n])] = found[static_cast<qsizetype>(n)];
    return glyphs;
}

int AdvanceOf(const QRawFont& font, quint32 glyph)
{
    const QList<QPointF> advances = font.advancesForGlyphIndexes(QList<quint32>{glyph});
    return advances.isEmpty() ? 0 : static_cast<int>(std::lround(advances.first().x()));
}

} // namespace

CodeWidths::CodeWidths(const QRawFont& primary, const QRawFont& fallback, const std::array<quint32, 256>& glyphs,
                       const std::array<BYTE, 256>& faces)
    : m_primary(primary), m_fallback(fallback), m_glyphs(glyphs), m_faces(faces)
{
}

int CodeWidths::operator[](std::size_t code) const
{
    if (code >= m_widths.size())
        return 0;
    if (!m_known[code]) {
        m_widths[code] = Measure(code);
        m_known[code] = true;
    }
    return m_widths[code];
}

int CodeWidths::Measure(std::size_t code) const
{
    if (m_glyphs[code] != 0)
        return AdvanceOf(m_faces[code] ? m_fallback : m_primary, m_glyphs[code]);
    if (m_missingWidth == 0)
        m_missingWidth = std::max(1, AdvanceOf(m_primary, 0));
    return m_missingWidth;
}

void CodeWidths::SetAll(int width)
{
    m_widths.fill(width);
    m_known.set();
}

namespace {

// A bitmap face takes the metrics of its original size nearest the
// LOGFONT height; the pixel size is that size's em.
int TakeRasterMetrics(const FaceChoice& face, const LOGFONT& log, TEXTMETRIC& tm)
{
    const RasterSize& size = NearestRasterSize(face, log);
    tm.tmHeight = size.height;
    tm.tmAscent = size.ascent;
    tm.tmDescent = size.descent;
    tm.tmInternalLeading = size.internalLeading;
    tm.tmAveCharWidth = size.aveCharWidth;
    tm.tmMaxCharWidth = size.maxCharWidth;
    return size.height - size.internalLeading;
}

// A scalable face: the pixel size from the LOGFONT height (a negative one
// is the em, a positive one the cell) and the face's own proportions.
int ScaleFaceMetrics(const FaceUnits& units, const LOGFONT& log, TEXTMETRIC& tm)
{
    const int cellUnits = units.winAscent + units.winDescent;
    int pixelSize;
    if (log.lfHeight < 0)
        pixelSize = -log.lfHeight;
    else if (log.lfHeight > 0)
        pixelSize = std::max(
            1, static_cast<int>(std::lround(static_cast<double>(log.lfHeight) * units.unitsPerEm / cellUnits)));
    else
        pixelSize = 12;
    tm.tmAscent = Scale(units.winAscent, pixelSize, units.unitsPerEm);
    tm.tmDescent = Scale(units.winDescent, pixelSize, units.unitsPerEm);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - pixelSize);
    // The line gap less what the Windows ascent and descent already hold.
    const int gapUnits = units.hheaLineGap - (cellUnits - (units.hheaAscender - units.hheaDescender));
    tm.tmExternalLeading = std::max(0, Scale(gapUnits, pixelSize, units.unitsPerEm));
    tm.tmAveCharWidth = std::max(1, Scale(units.avgCharWidth, pixelSize, units.unitsPerEm));
    tm.tmMaxCharWidth = std::max(1, Scale(units.maxAdvance, pixelSize, units.unitsPerEm));
    return pixelSize;
}

// The fields that follow from the face and the LOGFONT's styles alone.
void DescribeFace(const FaceChoice& face, const RealizedFont& font, TEXTMETRIC& tm)
{
    tm.tmWeight = face.weight;
    tm.tmItalic = face.italic ? 255 : 0;
    tm.tmUnderlined = font.underline ? 255 : 0;
    tm.tmStruckOut = font.strikeOut ? 255 : 0;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmCharSet = face.encoding == FaceEncoding::Text ? ANSI_CHARSET : SYMBOL_CHARSET;
    tm.tmPitchAndFamily = static_cast<BYTE>(face.familyBits | (face.fixedPitch ? 0 : TMPF_FIXED_PITCH) |
                                            (face.rasterSizes ? 0 : TMPF_TRUETYPE | TMPF_VECTOR));
}

// The glyph of each of the 256 codes: the primary face's, else the fallback
// face's, which is made only when the primary lacks a character.
void MapGlyphs(const FaceChoice& face, int pixelSize, RealizedFont& result)
{
    result.primary = MakeRawFont(face.family, pixelSize, face.weight, face.italic, result.antialiased);
    std::array<char32_t, 256> codes{};
    for (int code = 0; code < 256; ++code)
        codes[static_cast<std::size_t>(code)] = FaceCodeToUnicode(face.encoding, static_cast<unsigned char>(code));
    const QList<quint32> primaryGlyphs = GlyphsOf(result.primary, codes);
    bool fallbackWanted = false;
    for (int code = 0; code < 256; ++code)
        fallbackWanted = fallbackWanted || (primaryGlyphs[code] == 0 && codes[static_cast<std::size_t>(code)] != 0);
    if (fallbackWanted)
        result.fallback = MakeRawFont(face.fallbackFamily, pixelSize, face.weight, face.italic, result.antialiased);
    const QList<quint32> fallbackGlyphs = fallbackWanted ? GlyphsOf(result.fallback, codes) : QList<quint32>(256, 0);
    for (int code = 0; code < 256; ++code) {
        quint32 glyph = primaryGlyphs[code];
        BYTE from = 0;
        if (glyph == 0 && codes[static_cast<std::size_t>(code)] != 0 && fallbackGlyphs[code] != 0) {
            glyph = fallbackGlyphs[code];
            from = 1;
        }
        result.glyphs[code] = glyph;
        result.glyphFace[code] = from;
    }
}

} // namespace

RealizedFont RealizeFont(const LOGFONT& log)
{
    const FaceChoice face = MapFace(log);
    RealizedFont result;
    result.faceName = FaceNameOf(log);
    result.antialiased = log.lfQuality != NONANTIALIASED_QUALITY;
    result.underline = log.lfUnderline != 0;
    result.strikeOut = log.lfStrikeOut != 0;

    const FaceUnits units = FaceUnitsOf(face, result.antialiased);
    TEXTMETRIC& tm = result.metrics;
    const int pixelSize = face.rasterSizes ? TakeRasterMetrics(face, log, tm) : ScaleFaceMetrics(units, log, tm);
    result.pixelSize = pixelSize;
    DescribeFace(face, result, tm);
    MapGlyphs(face, pixelSize, result);
    result.widths = CodeWidths(result.primary, result.fallback, result.glyphs, result.glyphFace);
    if (face.fixedPitch) {
        // One advance for every code, as a fixed-pitch face has.
        const int cell = result.widths['M'];
        result.widths.SetAll(cell);
        tm.tmAveCharWidth = tm.tmMaxCharWidth = cell;
    }
    result.lineThickness = std::max(1, static_cast<int>(std::lround(result.primary.lineThickness())));
    result.underlineOffset = std::max(1, static_cast<int>(std::lround(result.primary.underlinePosition())));
    result.strikeOutOffset = std::max(1, tm.tmAscent - tm.tmInternalLeading) / 3;
    return result;
}
