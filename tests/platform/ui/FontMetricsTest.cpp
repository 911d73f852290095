/*
 * Checks that fonts made through the GDI-style calls report the sizes, widths and names a layout
 * computes with, and that the realised Qt fonts behind them agree. Two routes are used: a CFont
 * selected into a DC and asked through GetTextMetrics or GetTextExtent, and a LOGFONT passed
 * straight to RealizeFont, whose glyph and width tables are then read. The fixture starts the Qt
 * application before each test, since font work needs it, and gives each test its own small
 * surface and DC. Tests that leave a local font selected put a stock font back before that font
 * goes out of scope.
 */
#include "DrawingTestSupport.h"

#include "platform/ui/CFont.h"
#include "platform/ui/FontRealizer.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

using drawing_test::EnsureApplication;
using drawing_test::PrinterLikeDC;
using drawing_test::SurfaceDC;

namespace {

class FontMetricsTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }

    // Selects the font just long enough to read its metrics and then puts the previous one back,
    // so a caller may destroy its font afterwards without the DC still holding it. The result is a
    // plain copy and does not depend on the selection.
    TEXTMETRIC MetricsOf(CDC& on, CFont& font)
    {
        CFont* old = on.SelectObject(&font);
        TEXTMETRIC tm;
        on.GetTextMetrics(&tm);
        on.SelectObject(old);
        return tm;
    }

    CSurface surface{50, 50};
    // Declared after the surface because it is built on it; members are destroyed in reverse
    // order, so the DC goes first.
    SurfaceDC dc{surface};
};

// The fonts the article layout computes with: the em height is the point
// size at 96 dpi, the cell a little taller, and the line height (height
// plus external leading) what the layout steps by.
TEST_F(FontMetricsTest, MappedFacesHaveTheirScreenSizes)
{
    // The size is in tenths of a point and em is the pixel height expected at 96 dpi, tenths * 96
    // / 720 rounded: 90 gives 12, 70 gives 9.33 and so 9, 100 gives 13.33 and so 13. The cell
    // height is a range, because it depends on the face that the name is mapped to.
    struct Case {
        const char* face;
        int tenths;
        int em;
        int minHeight, maxHeight;
        bool fixedPitch;
    };
    const Case cases[] = {
        {"Arial", 90, 12, 14, 15, false},           {"Arial Bold", 90, 12, 14, 15, false},
        {"Arial Italic", 90, 12, 14, 15, false},    {"Arial", 70, 9, 10, 11, false},
        {"Courier New", 90, 12, 14, 15, true},      {"Times New Roman", 120, 16, 17, 19, false},
        {"Times Roman", 100, 13, 14, 16, false},    {"Symbol", 90, 12, 13, 15, false},
        {"KelvaMath", 90, 12, 13, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, c.face, &dc));
        LOGFONT log;
        font.GetLogFont(&log);
        // A negative lfHeight asks for a character (em) height, a positive one for a cell height
        // that includes the internal leading. CreatePointFont has to store the negative form.
        EXPECT_EQ(log.lfHeight, -c.em);
        const TEXTMETRIC tm = MetricsOf(dc, font);
        // The cell less its internal leading is the em again, so the realised font must have
        // exactly the size asked for, even where the cell height may vary.
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.em);
        EXPECT_GE(tm.tmHeight, c.minHeight);
        EXPECT_LE(tm.tmHeight, c.maxHeight);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        EXPECT_GE(tm.tmExternalLeading, 0);
        EXPECT_GT(tm.tmAveCharWidth, 0);
        // The TMPF_FIXED_PITCH bit works the opposite way to its name: it is set for
        // variable-pitch fonts and clear for fixed-pitch ones, hence the comparison with 0.
        EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, c.fixedPitch);
    }
}

// Pins exact numbers where the table of faces allows a range: a cell of 14 is made up of 11 above
// the baseline and 3 below, with no extra gap between lines. A change in rounding that moves one
// pixel from ascent to descent fails here though the sum stays 14.
TEST_F(FontMetricsTest, Arial9PointMatchesTheDesignPlatform)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial", &dc));
    const TEXTMETRIC tm = MetricsOf(dc, font);
    EXPECT_EQ(tm.tmHeight, 14);
    EXPECT_EQ(tm.tmAscent, 11);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmExternalLeading, 0);
    EXPECT_EQ(tm.tmAveCharWidth, 5);
}

TEST_F(FontMetricsTest, BitmapSansFaceKeepsItsOriginalPixelSizes)
{
    struct Case {
        int height;
        int cell;
    };
    // Character heights snap to the nearest original size; cell heights too.
    for (const Case c : {Case{-11, 13}, Case{-10, 13}, Case{-13, 16}, Case{-16, 20}, Case{13, 13}, Case{15, 16},
                         Case{-29, 37}}) {
        // Negative heights are matched by character height and positive ones by cell height, so
        // -13 yields the 16 pixel cell while 13 yields the 13 pixel one. Both -10 and -11 land on
        // the same size.
        SCOPED_TRACE(c.height);
        CFont font;
        ASSERT_TRUE(font.CreateFont(c.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0,
                                    "MS Sans Serif"));
        EXPECT_EQ(MetricsOf(dc, font).tmHeight, c.cell);
    }
}

TEST_F(FontMetricsTest, PositiveHeightIsTheCellHeight)
{
    CFont font;
    ASSERT_TRUE(font.CreateFont(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
    const TEXTMETRIC tm = MetricsOf(dc, font);
    // One pixel of slack is allowed because a scalable face may not have an em size whose rounded
    // cell is exactly 20. The internal leading must be positive, which shows that 20 was not taken
    // as the em height.
    EXPECT_NEAR(tm.tmHeight, 20, 1);
    EXPECT_GT(tm.tmInternalLeading, 0);
}

// Measures the string one character at a time and expects the whole to be the plain sum. This
// holds only while widths are whole pixels and no kerning is applied; text measured in pieces,
// here split after 10 characters, would otherwise not line up with text measured at once.
TEST_F(FontMetricsTest, ExtentsAddUpAndFollowTheCharacterWidths)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial", &dc));
    dc.SelectObject(&font);
    const char* text = "Encyclopedia of the world, 1997";
    const int length = static_cast<int>(std::strlen(text));
    int sum = 0;
    for (int i = 0; i < length; ++i)
        sum += dc.GetTextExtent(text + i, 1).cx;
    EXPECT_EQ(dc.GetTextExtent(text, length).cx, sum);
    EXPECT_EQ(dc.GetTextExtent(text, 10).cx + dc.GetTextExtent(text + 10, length - 10).cx, sum);
    EXPECT_EQ(dc.GetTextExtent(text, length).cy, 14);
    int widths[3];
    // The range includes both ends, so 'a' to 'c' fills three entries.
    ASSERT_TRUE(dc.GetCharWidth('a', 'c', widths));
    EXPECT_EQ(widths[0] + widths[1] + widths[2], dc.GetTextExtent("abc", 3).cx);
    // Bold text is wider; a fixed-pitch face gives every code one width.
    CFont bold, mono;
    bold.CreatePointFont(90, "Arial Bold", &dc);
    mono.CreatePointFont(90, "Courier New", &dc);
    dc.SelectObject(&bold);
    EXPECT_GT(dc.GetTextExtent(text, length).cx, sum);
    dc.SelectObject(&mono);
    // The narrowest and widest letters are compared, as a proportional face would show the largest
    // difference between them.
    EXPECT_EQ(dc.GetTextExtent("iiii", 4).cx, dc.GetTextExtent("MMMM", 4).cx);
    // The DC belongs to the fixture and outlives the three local fonts, so it is given a stock
    // font before they are destroyed.
    dc.SelectStockObject(SYSTEM_FONT);
}

TEST_F(FontMetricsTest, PointSizesFollowTheDeviceResolution)
{
    PrinterLikeDC printer(800, 600, 600);
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 600);
    EXPECT_EQ(printer.GetDeviceCaps(HORZRES), 800);
    EXPECT_TRUE(printer.IsPrinting());
    CFont font;
    // The DC passed in supplies the resolution: 90 tenths at 600 dpi is 90 * 600 / 720 = 75
    // pixels, against 12 on the 96 dpi screen.
    ASSERT_TRUE(font.CreatePointFont(90, "Arial", &printer));
    LOGFONT log;
    font.GetLogFont(&log);
    EXPECT_EQ(log.lfHeight, -75);
    EXPECT_EQ(MetricsOf(printer, font).tmHeight - MetricsOf(printer, font).tmInternalLeading, 75);
    // Without a DC the screen's 96 dpi apply.
    CFont screen;
    // 70 * 96 / 720 is 9.33, which rounds to 9.
    screen.CreatePointFont(70, "Arial");
    screen.GetLogFont(&log);
    EXPECT_EQ(log.lfHeight, -9);
}

// The toolbar fits its caption by cap height (height less internal leading
// less descent) for character heights from 40 down.
TEST_F(FontMetricsTest, CapHeightShrinksWithTheCharacterHeight)
{
    // Larger than any cap height, so the first comparison passes and merely sets the starting
    // value.
    int previous = 1 << 30;
    bool someFit = false;
    // Runs from the largest character height to the smallest, one pixel at a time. Neighbouring
    // sizes may round to the same cap height, so the check is for not growing rather than for
    // strictly shrinking. A search that steps down until the caption fits relies on this order.
    for (int height = -40; height <= -1; ++height) {
        CFont font;
        ASSERT_TRUE(font.CreateFont(height, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_TT_ALWAYS,
                                    DEFAULT_QUALITY, 0x16, "Times New Roman"));
        const TEXTMETRIC tm = MetricsOf(dc, font);
        const int cap = tm.tmHeight - tm.tmInternalLeading - tm.tmDescent;
        EXPECT_LE(cap, previous);
        previous = cap;
        someFit = someFit || cap <= 26;
    }
    // Without this a face whose cap height stayed above 26 at all forty sizes would still pass the
    // ordering check.
    EXPECT_TRUE(someFit);
}

TEST_F(FontMetricsTest, SymbolCodesDrawGreekAndMathematics)
{
    LOGFONT log;
    std::strcpy(log.lfFaceName, "Symbol");
    log.lfHeight = -12;
    const RealizedFont symbol = RealizeFont(log);
    EXPECT_EQ(symbol.metrics.tmCharSet, SYMBOL_CHARSET);
    // In the Symbol encoding these are alpha, pi, capital omega, infinity, plus-minus, radical and
    // integral. The letters are cast so that the list has one element type, int, and the high
    // codes are not turned negative by a signed char.
    for (int code : {int('a'), int('p'), int('W'), 0xA5, 0xB1, 0xD6, 0xF2}) {
        SCOPED_TRACE(code);
        // Glyph index 0 is the font's missing glyph, so a nonzero index means the code really has
        // a shape.
        EXPECT_NE(symbol.glyphs[code], 0u);
        EXPECT_GT(symbol.widths[code], 0);
    }
    // 'a' is alpha, not the Latin letter of a text face.
    std::strcpy(log.lfFaceName, "Arial");
    const RealizedFont text = RealizeFont(log);
    // A glyph index means something only within its own face. A nonzero glyphFace entry says the
    // code's glyph came from the fallback face, zero that it came from the primary one, so alpha
    // is looked up in whichever of the two supplied it.
    const QRawFont& face = symbol.glyphFace['a'] ? symbol.fallback : symbol.primary;
    EXPECT_EQ(face.glyphIndexesForString(QString(QChar(0x03B1))).value(0), symbol.glyphs['a']);
    EXPECT_EQ(text.metrics.tmCharSet, ANSI_CHARSET);
    std::strcpy(log.lfFaceName, "KelvaMath");
    const RealizedFont maths = RealizeFont(log);
    EXPECT_NE(maths.glyphs[0xF2], 0u); // integral sign
    // The height is still the -12 set for Symbol; only the face name was changed. Both faces must
    // therefore give lines of the same height.
    EXPECT_EQ(maths.metrics.tmHeight, symbol.metrics.tmHeight);
}

// Face names are Windows-1252 text: 0x80 is the euro sign, 0x9C the oe
// ligature (not the C1 controls of Latin-1), and a name that fills the
// field without a NUL ends at the field's end.
TEST_F(FontMetricsTest, FaceNamesAreReadAsWindows1252WithinTheirField)
{
    LOGFONT log;
    std::strcpy(log.lfFaceName, "Caf\x80 \x9C");
    EXPECT_EQ(FaceNameOf(log), QString::fromUtf8("Caf\u20AC \u0153"));
    // The realised font carries the name as it was asked for, not that of the family chosen to
    // draw it.
    EXPECT_EQ(RealizeFont(log).faceName, FaceNameOf(log));
    // Fills the array to its last byte, so no terminator is left; a reader that looked for one
    // would run on into whatever follows the field.
    std::memset(log.lfFaceName, 'A', sizeof log.lfFaceName);
    EXPECT_EQ(FaceNameOf(log), QString(LF_FACESIZE, QChar('A')));
}

TEST_F(FontMetricsTest, StyleWordsInFaceNamesChooseTheStyle)
{
    // Weight and slant are expected to come from the words in the name, as CreatePointFont is
    // given nothing but a size and a face. A name that is not known must still give a usable font,
    // upright and of normal weight.
    struct Case {
        const char* face;
        int weight;
        bool italic;
        bool fixedPitch;
    };
    for (const Case c : {Case{"Arial Bold", FW_BOLD, false, false}, Case{"Arial Italic", FW_NORMAL, true, false},
                         Case{"Arial Bold Italic", FW_BOLD, true, false}, Case{"Courier New Bold", FW_BOLD, false, true},
                         Case{"Courier New Italic", FW_NORMAL, true, true},
                         Case{"Times New Roman", FW_NORMAL, false, false}, Case{"Unknown Face", FW_NORMAL, false, false}}) {
        SCOPED_TRACE(c.face);
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(90, c.face, &dc));
        const TEXTMETRIC tm = MetricsOf(dc, font);
        EXPECT_EQ(tm.tmWeight, c.weight);
        EXPECT_EQ(tm.tmItalic != 0, c.italic);
        EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, c.fixedPitch);
    }
    // An unknown face with the modern family bits is drawn fixed-pitch.
    CFont modern;
    modern.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH | FF_MODERN, "Nowhere");
    // Zero means fixed pitch here, because the bit marks variable pitch.
    EXPECT_EQ(MetricsOf(dc, modern).tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
}

TEST_F(FontMetricsTest, TextFaceReportsTheRequestedName)
{
    CFont font;
    font.CreatePointFont(90, "Times New Roman", &dc);
    dc.SelectObject(&font);
    CString face;
    dc.GetTextFace(face);
    EXPECT_EQ(face, "Times New Roman");
    char small[6];
    // The count includes the terminator: a buffer of 6 takes five characters and a NUL, so the
    // name is cut to "Times" and 5 is returned.
    EXPECT_EQ(dc.GetTextFace(sizeof small, small), 5);
    EXPECT_STREQ(small, "Times");
    dc.SelectStockObject(SYSTEM_FONT);
}

// A code's width is measured when it is first asked for: it must be the
// advance of the code's glyph in the face it comes from, a code without a
// glyph the width of the missing glyph, and a fixed-pitch face one width.
TEST_F(FontMetricsTest, EachCodeIsAsWideAsItsGlyphAndAFixedFaceHasOneWidth)
{
    // Starts from a zeroed LOGFONT, so that only height and face name decide the result.
    const auto realize = [](const char* face, LONG height) {
        LOGFONT log{};
        log.lfHeight = height;
        std::strcpy(log.lfFaceName, face);
        return RealizeFont(log);
    };
    // Rounds the face's fractional advance to the nearest whole pixel, the form in which the width
    // table holds it. An empty answer from the face counts as 0.
    const auto advance = [](const QRawFont& font, quint32 glyph) {
        const QList<QPointF> advances = font.advancesForGlyphIndexes(QList<quint32>{glyph});
        return advances.isEmpty() ? 0 : static_cast<int>(std::lround(advances.first().x()));
    };
    for (const auto& [face, height] : {std::pair{"Arial", -12L}, {"Times New Roman", -33L}, {"Symbol", -16L}}) {
        const RealizedFont realized = realize(face, height);
        // Taken before any width has been read, so it cannot simply inherit measured values from
        // the original.
        const RealizedFont copy = realized; // a copy measures for itself
        for (int code = 0; code < 256; ++code) {
            // Works out the expected width independently of the table. A code with a glyph uses
            // the face that supplied it; a code without one uses glyph 0 of the primary face, and
            // at least 1 pixel.
            const quint32 glyph = realized.glyphs[code];
            const int expected = glyph ? advance(realized.glyphFace[code] ? realized.fallback : realized.primary, glyph)
                                       : std::max(1, advance(realized.primary, 0));
            EXPECT_EQ(realized.widths[code], expected) << face << " code " << code;
            EXPECT_EQ(copy.widths[code], expected) << face << " code " << code;
        }
        // The table answers for codes 0 to 255; the first index after them yields 0 instead of a
        // measurement.
        EXPECT_EQ(realized.widths[256], 0) << "past the code page";
    }
    const RealizedFont courier = realize("Courier New", -13);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(courier.widths[code], courier.widths['M']) << code;
}

// The text drawn with the font, black on white.
QImage Drawn(const QRawFont& font, const QString& text)
{
    QImage image(400, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(font.glyphIndexesForString(text));
    QList<QPointF> positions;
    // The pen starts 2 pixels in, on a baseline at y 50, and moves by each unrounded advance. A
    // fractional difference between two fonts can therefore add up along the text and show in the
    // image.
    qreal x = 2;
    for (const QPointF& advance : font.advancesForGlyphIndexes(run.glyphIndexes())) {
        positions.push_back(QPointF(x, 50));
        x += advance.x();
    }
    run.setPositions(positions);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawGlyphRun(QPointF(0, 0), run);
    return image;
}

// Each size of a face is drawn as the font system would draw that size
// asked for on its own: the same glyphs, advances, metrics and drawn
// text, smoothed or not, in every style.
TEST_F(FontMetricsTest, EverySizeOfAFaceMatchesTheFontSystemsOwnFontOfThatSize)
{
    const QString sample = QStringLiteral("Hamburgefonstiv 0123 WAVE");
    for (const char* face : {"Arial", "Times New Roman Bold", "Courier New", "Arial Italic", "Symbol"})
        for (const BYTE quality : {BYTE(DEFAULT_QUALITY), BYTE(NONANTIALIASED_QUALITY)})
            for (const LONG height : {-9L, -12L, -16L, -33L}) {
                LOGFONT log{};
                log.lfHeight = height;
                log.lfQuality = quality;
                std::strcpy(log.lfFaceName, face);
                const RealizedFont realized = RealizeFont(log);
                // MapFace gives the family and style the realiser would choose, so the reference
                // font below is asked for in those terms and not by the Windows face name.
                const FaceChoice choice = MapFace(log);
                QFont asked(choice.family);
                // Takes the size from the realised font, since lfHeight is only the request;
                // otherwise the two fonts could differ in size before anything is compared.
                asked.setPixelSize(realized.pixelSize);
                asked.setWeight(static_cast<QFont::Weight>(choice.weight));
                asked.setItalic(choice.italic);
                asked.setKerning(false);
                // Must match the requested quality, or the drawn images would differ in edge
                // smoothing alone.
                asked.setStyleStrategy(quality == NONANTIALIASED_QUALITY ? QFont::NoAntialias : QFont::PreferDefault);
                const QRawFont own = QRawFont::fromFont(asked);
                const QRawFont& made = realized.primary;
                const std::string name = std::string(face) + " " + std::to_string(height) + " quality " +
                                         std::to_string(quality);
                ASSERT_TRUE(made.isValid()) << name;
                EXPECT_EQ(made.familyName(), own.familyName()) << name;
                EXPECT_EQ(made.styleName(), own.styleName()) << name;
                EXPECT_EQ(made.pixelSize(), own.pixelSize()) << name;
                EXPECT_EQ(made.ascent(), own.ascent()) << name;
                EXPECT_EQ(made.descent(), own.descent()) << name;
                const QList<quint32> glyphs = made.glyphIndexesForString(sample);
                // Stops the test on a mismatch, because the advances compared next are looked up
                // with one list of indexes in both fonts.
                ASSERT_EQ(glyphs, own.glyphIndexesForString(sample)) << name;
                EXPECT_EQ(made.advancesForGlyphIndexes(glyphs), own.advancesForGlyphIndexes(glyphs)) << name;
                EXPECT_EQ(Drawn(made, sample), Drawn(own, sample)) << name;
            }
}

} // namespace
