/*
 * Turns the face name, weight, style and pitch bits of a LOGFONT into a FaceChoice that names an
 * installed family. MapFace looks the name up in kRules, first whole and then without its style
 * words, and falls back on the pitch and family bits when neither is listed. Style words found on
 * the way raise the weight or set italic. Both the family and its fallback finally pass through
 * Installed, so the rest of the choice describes the requested face even when another family draws
 * it.
 */
#include "platform/ui/FaceMapping.h"

#include "platform/core/QtText.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

// The original bitmap sans face at 96 dpi: 8, 10, 12, 14, 18 and 24 points.
constexpr std::array<RasterSize, 6> kSansSerifSizes{{
    {13, 11, 2, 2, 5, 11},
    {16, 13, 3, 3, 7, 13},
    {20, 16, 4, 4, 8, 16},
    {24, 19, 5, 5, 10, 20},
    {29, 23, 6, 6, 12, 24},
    {37, 29, 8, 8, 16, 32},
}};
// The system face: one size.
constexpr std::array<RasterSize, 1> kSystemSizes{{{16, 13, 3, 3, 7, 14}}};

// One requested name and what stands in for it. The raster pointer and rasterCount go together:
// null and 0 mark a scalable face, otherwise the count must equal the length of the array pointed
// to, since NearestRasterSize walks that many entries.
struct FaceRule {
    const char* name; // compared without regard to case
    const char* family;
    const char* fallback; // for codes the family lacks
    FaceEncoding encoding;
    BYTE familyBits;
    bool fixedPitch;
    const RasterSize* raster;
    int rasterCount;
    int minimumWeight; // the system face is bold
};

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";
constexpr const char* kGreekAndMaths = "DejaVu Sans";
constexpr const char* kMathsExtra = "DejaVu Math TeX Gyre";

// Names match whole, so "Arial Narrow" does not take the Arial rule and is chosen by its family
// bits. The array length is spelled out and must grow with each new row: a row left empty would
// hand FindRule a null name.
const std::array<FaceRule, 20> kRules{{
    {"Arial", kSans, kGreekAndMaths, FaceEncoding::Text, FF_SWISS, false, nullptr, 0, 0},
    {"Helvetica", kSans, kGreekAndMaths, FaceEncoding::Text, FF_SWISS, false, nullptr, 0, 0},
    {"Helv", kSans, kGreekAndMaths, FaceEncoding::Text, FF_SWISS, false, kSansSerifSizes.data(), 6, 0},
    {"MS Sans Serif", kSans, kGreekAndMaths, FaceEncoding::Text, FF_SWISS, false, kSansSerifSizes.data(), 6, 0},
    {"MS Shell Dlg", kSans, kGreekAndMaths, FaceEncoding::Text, FF_SWISS, false, kSansSerifSizes.data(), 6, 0},
    {"System", kSans, kGreekAndMaths, FaceEncoding::Text, FF_SWISS, false, kSystemSizes.data(), 1, FW_BOLD},
    {"Times New Roman", kSerif, kGreekAndMaths, FaceEncoding::Text, FF_ROMAN, false, nullptr, 0, 0},
    {"Times Roman", kSerif, kGreekAndMaths, FaceEncoding::Text, FF_ROMAN, false, nullptr, 0, 0},
    {"Times", kSerif, kGreekAndMaths, FaceEncoding::Text, FF_ROMAN, false, nullptr, 0, 0},
    {"Tms Rmn", kSerif, kGreekAndMaths, FaceEncoding::Text, FF_ROMAN, false, nullptr, 0, 0},
    {"MS Serif", kSerif, kGreekAndMaths, FaceEncoding::Text, FF_ROMAN, false, nullptr, 0, 0},
    {"Courier New", kMono, kGreekAndMaths, FaceEncoding::Text, FF_MODERN, true, nullptr, 0, 0},
    {"Courier", kMono, kGreekAndMaths, FaceEncoding::Text, FF_MODERN, true, nullptr, 0, 0},
    {"Fixedsys", kMono, kGreekAndMaths, FaceEncoding::Text, FF_MODERN, true, nullptr, 0, 0},
    {"Terminal", kMono, kGreekAndMaths, FaceEncoding::Text, FF_MODERN, true, nullptr, 0, 0},
    {"Symbol", kGreekAndMaths, kGreekAndMaths, FaceEncoding::Symbol, FF_DECORATIVE, false, nullptr, 0, 0},
    {"KelvaMath", kGreekAndMaths, kMathsExtra, FaceEncoding::Math, FF_DECORATIVE, false, nullptr, 0, 0},
    {"Liberation Sans", kSans, kGreekAndMaths, FaceEncoding::Text, FF_SWISS, false, nullptr, 0, 0},
    {"Liberation Serif", kSerif, kGreekAndMaths, FaceEncoding::Text, FF_ROMAN, false, nullptr, 0, 0},
    {"Liberation Mono", kMono, kGreekAndMaths, FaceEncoding::Text, FF_MODERN, true, nullptr, 0, 0},
}};

// Splits "Arial Bold Italic" into "Arial" and its style words.
QString StripStyleWords(QString face, bool& bold, bool& italic)
{
    static const QStringList kBold{"Bold", "Black", "Heavy"};
    static const QStringList kItalic{"Italic", "Oblique"};
    static const QStringList kPlain{"Regular", "Normal", "Roman"};
    // Takes one word off the end per turn, so several styles add up: "Arial Bold Italic" loses
    // Italic, then Bold, and returns "Arial" with both flags set. The flags are only ever set
    // here, so the caller must start them at false.
    for (;;) {
        const qsizetype space = face.lastIndexOf(' ');
        // No space, or only a leading one, means a single word is left; it is kept even if it is a
        // style word, so the result does not become empty.
        if (space <= 0)
            return face;
        const QString word = face.mid(space + 1);
        auto in = [&word](const QStringList& list) { return list.contains(word, Qt::CaseInsensitive); };
        if (in(kBold))
            bold = true;
        else if (in(kItalic))
            italic = true;
        else if (!in(kPlain) || face.compare("Times New Roman", Qt::CaseInsensitive) == 0 ||
                 face.compare("Times Roman", Qt::CaseInsensitive) == 0)
            return face;
        face.truncate(space);
    }
}

const FaceRule* FindRule(const QString& name)
{
    for (const FaceRule& rule : kRules)
        if (name.compare(QLatin1String(rule.name), Qt::CaseInsensitive) == 0)
            return &rule;
    return nullptr;
}

// The family when it is installed, else the first installed of the others.
QString Installed(const QString& family)
{
    // The list is read at the first call and kept for the run; fonts added later are not seen.
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    // Tried in this order, whatever the style of the missing family, so a missing serif face
    // becomes the sans one when that is installed. With none of them present the name goes back
    // unchanged.
    for (const char* other : {kSans, kGreekAndMaths, "DejaVu Serif", kSerif})
        if (installed.contains(QLatin1String(other), Qt::CaseInsensitive))
            return QLatin1String(other);
    return family;
}

} // namespace

QString FaceNameOf(const LOGFONT& log)
{
    // A name that fills the whole field has no NUL, so the length is bounded by LF_FACESIZE.
    return ToQString(std::string_view(log.lfFaceName, strnlen(log.lfFaceName, LF_FACESIZE)));
}

FaceChoice MapFace(const LOGFONT& log)
{
    FaceChoice choice;
    bool bold = false, italic = false;
    const QString requested = FaceNameOf(log).trimmed();
    const QString base = StripStyleWords(requested, bold, italic);
    // The full name goes first so that a listed name keeps its own words; "Arial Bold" is not
    // listed and is found as "Arial" with bold set.
    const FaceRule* rule = FindRule(requested);
    if (!rule) {
        rule = FindRule(base);
    } else {
        bold = italic = false;
    }
    if (rule) {
        choice.family = QLatin1String(rule->family);
        choice.fallbackFamily = QLatin1String(rule->fallback);
        choice.encoding = rule->encoding;
        choice.familyBits = rule->familyBits;
        choice.fixedPitch = rule->fixedPitch;
        choice.rasterSizes = rule->raster;
        choice.rasterSizeCount = rule->rasterCount;
        // A System font asked for at 400 comes out at 700; the other rules have a minimum of 0 and
        // keep the requested weight.
        choice.weight = std::max<int>(log.lfWeight, rule->minimumWeight);
    } else {
        // An unknown face: the family bits decide, as the font mapper does.
        const BYTE family = log.lfPitchAndFamily & 0xF0;
        // The low two bits hold the pitch and the high four the family: 0x31 is FIXED_PITCH with
        // FF_MODERN. Either one alone is enough to choose the monospaced family. Encoding and
        // raster sizes keep their defaults, Text and scalable.
        const bool fixed = (log.lfPitchAndFamily & 0x03) == FIXED_PITCH;
        choice.family = QLatin1String(fixed || family == FF_MODERN ? kMono : family == FF_ROMAN ? kSerif : kSans);
        choice.familyBits = fixed ? FF_MODERN : (family ? family : FF_SWISS);
        choice.fixedPitch = fixed || family == FF_MODERN;
        choice.weight = log.lfWeight;
    }
    if (choice.weight == FW_DONTCARE)
        choice.weight = FW_NORMAL;
    // Bold only raises the weight: 400 becomes 700, while a requested 900 stays.
    if (bold)
        choice.weight = std::max(choice.weight, FW_BOLD);
    choice.italic = italic || log.lfItalic != 0;
    choice.family = Installed(choice.family);
    // Only an unknown face arrives here with an empty fallback, since every rule names one.
    choice.fallbackFamily = Installed(choice.fallbackFamily.isEmpty() ? QLatin1String(kGreekAndMaths)
                                                                      : choice.fallbackFamily);
    return choice;
}
