/*
 * Writes an article and a picture tile for each chemical element of the sample index. The article
 * is composed piece by piece, in reading order, from whatever figures the data holds, and a figure
 * that is zero or an empty text drops its sentence or table row. Article and tile refer to each
 * other by numbers worked out from the atomic number. All articles go to the sink before the first
 * tile.
 */
#include "mkdisc/ArticleComposer.h"
#include "mkdisc/CodePage.h"
#include "mkdisc/GifEncoder.h"
#include "mkdisc/SamplePictures.h"
#include "mkdisc/SampleTemplates.h"
#include "mkdisc/SampleText.h"
#include "mkdisc/WordPhrases.h"

#include <cctype>
#include <cmath>

namespace mkdisc {
namespace {

// Both numbers are a fixed base plus the atomic number, so element 26 gets the base plus 26. An
// article can thus link to its neighbours and its tile before these are written.
std::uint32_t ElementRin(const ChemicalElement& e) { return rin::kFirstElement + static_cast<std::uint32_t>(e.number); }
std::uint32_t TileRin(const ChemicalElement& e) { return rin::kFirstElementPicture + static_cast<std::uint32_t>(e.number); }

// "14.0 K (−259.1 °C)": both scales from the one figure, to a tenth of a
// degree where a data set gives the point so finely, else in whole degrees
// after "about"; the minus is the Symbol font's minus sign, which the code
// page lacks.
void Temperature(ArticleComposer& a, double kelvin, bool toTenth)
{
    const int decimals = toTenth ? 1 : 0;
    const double celsius = kelvin - 273.15;
    a.Text((toTenth ? "" : "about ") + FormatNumber(kelvin, decimals) + " K (");
    // The sign is decided on the rounded figure, so that no minus stands before a zero. 273.12 K
    // in whole degrees is -0.03, which rounds to zero and goes without a sign, while 14.0 K gives
    // -259.15 and gets one. The number itself is then printed from its absolute value.
    if (std::round(celsius * (toTenth ? 10 : 1)) < 0)
        a.Text("-", kSymbol);
    // The literal is split because a hex escape takes in all hex digits after it, and the C would
    // be read as one.
    a.Text(FormatNumber(std::abs(celsius), decimals) + " \xC2\xB0" "C)");
}

std::string KelvinCell(double kelvin, bool toTenth)
{
    return (toTenth ? "" : "about ") + FormatNumber(kelvin, toTenth ? 1 : 0) + " K";
}

// "transition metals", "noble gases".
std::string Plural(const std::string& kind)
{
    // The test for an empty string guards back(), which must not be called on one.
    return kind + (!kind.empty() && kind.back() == 's' ? "es" : "s");
}

// "1s2 2s2 2p1": the electron counts are raised.
void Configuration(ArticleComposer& a, const std::string& text)
{
    // Text gathers in pending until its style changes. In "3d10 4s2" the "3d" is held, then the 1
    // after the orbital letter flushes it unstyled and goes out raised. The continue leaves
    // inOrbital set, so the 0 is raised too. The space clears it, and the 4 is therefore plain
    // text again.
    std::string pending;
    auto flush = [&](int style) {
        if (!pending.empty())
            a.Text(pending, style);
        pending.clear();
    };
    bool inOrbital = false;
    for (char c : text) {
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (digit && inOrbital) {
            flush(kUnstyled);
            pending.push_back(c);
            flush(kRaised);
            continue;
        }
        inOrbital = c == 's' || c == 'p' || c == 'd' || c == 'f';
        pending.push_back(c);
    }
    // Writes what is left when the text does not end in an electron count.
    flush(kUnstyled);
}

Table Facts(const ChemicalElement& e)
{
    Table table;
    table.title = ToCp1252(e.name + ": Quick Facts");
    table.columnWidths = {22, 30};
    table.footnotes = {"Temperatures in kelvin, at normal pressure."};
    table.headings = {CellsRow({Cell("Property", CellFont::Bold), Cell("Value", CellFont::Bold)})};
    table.body = {CellsRow({Cell("Symbol", CellFont::Bold), Cell(e.symbol)}),
                  CellsRow({Cell("Atomic number", CellFont::Bold), Cell(std::to_string(e.number))})};
    if (!e.mass.empty())
        table.body.push_back(CellsRow({Cell("Atomic mass", CellFont::Bold), Cell(e.mass)}));
    if (!e.block.empty())
        table.body.push_back(CellsRow({Cell("Group block", CellFont::Bold), Cell(e.block)}));
    if (!e.state.empty())
        table.body.push_back(CellsRow({Cell("Standard state", CellFont::Bold), Cell(e.state)}));
    table.body.push_back(RuleRow());
    // A point of zero means that the data has none, so its row is left out; the same holds for
    // density and year below.
    if (e.meltingPoint > 0)
        table.body.push_back(CellsRow({Cell("Melting point", CellFont::Bold, 0), Cell(KelvinCell(e.meltingPoint, e.meltingPointToTenth))}));
    if (e.boilingPoint > 0)
        table.body.push_back(CellsRow({Cell("Boiling point", CellFont::Bold, 0), Cell(KelvinCell(e.boilingPoint, e.boilingPointToTenth))}));
    if (e.density > 0)
        table.body.push_back(CellsRow({Cell("Density", CellFont::Bold), Cell(FormatAsGiven(e.density) + " g/cm\xC2\xB3")}));
    if (e.yearDiscovered > 0)
        table.body.push_back(CellsRow({Cell("Discovered", CellFont::Bold), Cell(std::to_string(e.yearDiscovered))}));
    return table;
}

// The sentences are built from several Text calls because names, links and symbols need styles of
// their own. The spaces between words are part of the pieces, so a piece that is moved or dropped
// has to take its space along.
void WriteElementArticle(const SampleIndex& index, const ChemicalElement& e, SampleSink& sink)
{
    const std::uint32_t rin = ElementRin(e);
    ArticleComposer a(rin, e.name);
    a.BeginSection(e.name);
    a.MediaElement({TileRin(e), 'P', 0, e.name + " tile"}, true);
    a.Text(e.name, kBold);
    a.Text(" (symbol ");
    a.Text(e.symbol, kBold);
    // The other spelling is named, and so a word of the article, so that a
    // search typed that way is not taken for a misspelling before it
    // reaches the topic index's heading for it.
    for (std::string other : e.otherNames) {
        // The loop works on a copy, so the capital stays in e.otherNames, which the finished
        // article receives at the end. The cast is needed because tolower is undefined for
        // negative char values.
        other[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(other[0])));  // "cesium"
        a.Text("; American spelling " + other);
    }
    a.Text(") is the chemical element with atomic number " + std::to_string(e.number) + ".");
    if (!e.state.empty())
        a.Text(" In its standard state it is a " + e.state + ".");
    if (!e.block.empty())
        a.Text(" It is " + WithArticle(e.block) + ".");
    // Either pointer is null when the index has no such element, as before number 1. The sentence
    // then reads "it comes before" with one link; with both it reads "it follows" one "and comes
    // before" the other.
    const ChemicalElement* before = index.FindElement(e.number - 1);
    const ChemicalElement* after = index.FindElement(e.number + 1);
    if (before != nullptr || after != nullptr) {
        a.Text(" In the periodic table it ");
        if (before != nullptr) {
            a.Text("follows ");
            a.Link(before->name, ArticleUrl(ElementRin(*before)));
        }
        if (before != nullptr && after != nullptr)
            a.Text(" and ");
        if (after != nullptr) {
            a.Text("comes before ");
            a.Link(after->name, ArticleUrl(ElementRin(*after)));
        }
        a.Text(".");
    }
    if (e.bonding == "diatomic") {
        a.Text(" Its atoms pair up into molecules of ");
        a.Text(e.symbol);
        a.Text("2", kLowered);
        a.Text(".");
    }

    a.BeginSection("Properties", 1);
    a.BeginElement();
    // Only what the data knows is said: no sentence about a missing figure.
    // Each section names the element again, as an editor would after a
    // heading, so that the article on it holds its name more often than
    // the articles of its neighbours in the table do.
    const bool heat = e.meltingPoint > 0 || e.boilingPoint > 0;
    if (e.meltingPoint > 0) {
        a.Text(e.name + " melts at ");
        Temperature(a, e.meltingPoint, e.meltingPointToTenth);
    }
    if (e.boilingPoint > 0) {
        // With a melting point the sentence goes on with "and boils at"; without one it has to
        // begin with the name.
        a.Text(e.meltingPoint > 0 ? " and boils at " : e.name + " boils at ");
        Temperature(a, e.boilingPoint, e.boilingPointToTenth);
    }
    // Holds the space before the next sentence and stays empty until one is written, so that a
    // paragraph starting with the density has no leading space.
    std::string gap;
    if (heat) {
        a.Text(".");
        gap = " ";
    }
    if (e.density > 0) {
        a.Text(gap + (heat ? "Its density " : e.name + "'s density "));
        // In the Symbol font the letter r shows as the Greek rho, and the c below as chi.
        a.Text("r", kSymbol);
        a.Text(" is " + FormatAsGiven(e.density) + " g/cm");
        a.Text("3", kRaised);
        a.Text(".");
        gap = " ";
    }
    if (e.electronegativity > 0) {
        a.Text(gap + "Its electronegativity ");
        a.Text("c", kSymbol);
        a.Text(" is " + FormatNumber(e.electronegativity, 2) + " on the Pauling scale.");
    }
    a.AddTable(Facts(e));

    a.BeginSection("Atomic structure", 1);
    if (!e.configuration.empty()) {
        a.BeginElement();
        a.Text(e.name + "'s electron configuration is ");
        Configuration(a, e.configuration);
        a.Text(".");
    }
    a.BeginElement(kPreformatted);
    a.Text(e.symbol + "  Z=" + std::to_string(e.number) + (e.mass.empty() ? std::string() : "  A=" + e.mass));

    a.BeginSection("History", 2);
    a.BeginElement();
    // A year of zero is taken as known since antiquity, so a missing year in the data gives that
    // sentence too.
    if (e.yearDiscovered > 0) {
        const std::string year = std::to_string(e.yearDiscovered);
        a.Text(e.name + " was first described in ");
        a.Link(year, "tf://A" + year + "D");
        a.Text(".");
    } else {
        a.Text(e.name + " has been known since ");
        a.Text("antiquity", kItalic);
        a.Text(".");
    }

    if (before != nullptr || after != nullptr) {
        a.AddRelatedHeading("Neighbours in the periodic table");
        if (before != nullptr)
            a.AddRelated(before->name, ArticleUrl(ElementRin(*before)), true);
        if (after != nullptr)
            a.AddRelated(after->name, ArticleUrl(ElementRin(*after)), true);
    }
    // Others of its group, under their own heading and without the
    // neighbours already listed.
    std::vector<const ChemicalElement*> sameGroup;
    // Takes the first four matches in the index's order. An element without a group block gets
    // none, as otherwise all those lacking one would count as a group.
    for (const ChemicalElement& other : index.Elements())
        if (sameGroup.size() < 4 && other.number != e.number && other.block == e.block && !e.block.empty()
            && (before == nullptr || other.number != before->number) && (after == nullptr || other.number != after->number))
            sameGroup.push_back(&other);
    if (!sameGroup.empty())
        a.AddRelatedHeading("Other " + Plural(e.block));
    for (const ChemicalElement* other : sameGroup)
        a.AddRelated(other->name, ArticleUrl(ElementRin(*other)));
    Article article = a.Finish();
    article.otherNames = e.otherNames;
    sink.AddArticle(article, category::kPhysicalScience);
}

void WriteElementTile(const ChemicalElement& e, SampleSink& sink)
{
    ContainerItem item = DiscOneItem(TileRin(e), ItemType::Picture, category::kPhysicalScience);
    PictureContainer& c = item.container;
    const IndexedImage tile = ElementTile(e, 240);
    c.mediaNumber = item.record.rin;
    c.linkedArticle = ElementRin(e);
    c.title = ToCp1252(e.name);
    c.caption = ToCp1252(e.name);  // the name in italics
    // The two style codes go in while the caption holds nothing but the name, so the rest stays
    // upright. They are added after the conversion to the code page, as such single bytes are not
    // valid UTF-8.
    c.caption.insert(c.caption.begin(), '\x81');
    c.caption.push_back('\x80');
    c.caption += ToCp1252(", element " + std::to_string(e.number) + ", in the colour chemists give its atoms.");
    // The second spot leads to the element's article, which in turn shows this tile.
    c.hotSpots = {{80, 60, 170, 180, 0, HotSpotKind::Label}, {10, 10, 60, 70, ElementRin(e), HotSpotKind::Link}};
    c.labels = {ToCp1252(e.symbol + " stands for " + e.name)};
    c.firstPrintText = "Element data: periodic-table package, ISC licence";
    // Drawn at its own size, so that the letters of the preview stay whole.
    c.preview = EncodeGif(ElementTile(e, 60));
    c.picture = EncodeGif(tile);
    sink.AddContainer(item);
}

}  // namespace

void WriteElements(const SampleIndex& index, SampleSink& sink)
{
    for (const ChemicalElement& e : index.Elements())
        WriteElementArticle(index, e, sink);
    for (const ChemicalElement& e : index.Elements())
        WriteElementTile(e, sink);
}

}  // namespace mkdisc
