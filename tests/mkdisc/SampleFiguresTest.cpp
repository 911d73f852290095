// The builder's figure helpers on their edges: calling codes from the
// numbers the country data lists, areas and populations as an editor gives
// them, the Blue Obelisk points it takes and the ones it leaves, the
// lettering colour of a tile, and an article's sections with nothing under
// their headings.
#include "mkdisc/ArticleComposer.h"
#include "mkdisc/CallingCodes.h"
#include "mkdisc/Colours.h"
#include "mkdisc/CountryFigures.h"
#include "mkdisc/FirstLineFile.h"
#include "mkdisc/PreciseTemperatures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CallingCodes, ACodeIsTheWholeCountryCodeItsNumbersBeginWith)
{
    // Codes differ in length, so counting digits is not enough: +3906698 gives +39, while +379 is
    // a code as it stands. A number that stops before its code is complete (+3, +21), one without
    // the plus, and one with a letter among its digits give an empty string instead of a partial
    // code.
    const struct {
        const char* number;
        const char* code;
    } cases[] = {{"+1201", "+1"},   {"+79", "+7"},          {"+3906698", "+39"}, {"+379", "+379"},
                 {"+2125288", "+212"}, {"+441481", "+44"}, {"+290", "+290"},    {"+3", ""},
                 {"+21", ""},       {"", ""},              {"379", ""},         {"+3a9", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(mkdisc::CountryCodeOf(c.number), c.code) << c.number;
}

TEST(CallingCodes, SeveralSuffixesGiveTheCodesThatAreTheCountrysOwn)
{
    const auto country = [](const char* code, std::vector<std::string> numbers) {
        mkdisc::Country c;
        c.code = code;
        c.dialledNumbers = std::move(numbers);
        return c;
    };
    // VAT's +3906698 comes down to +39, which ITA has too, so +379 alone is left. The three
    // numbers of USA share +1, which is written once, and the two codes of SHN are joined by
    // "and". JAM keeps its lone +1876 whole, but the two numbers of ESH come down to +212 even
    // though MAR has that code.
    std::vector<mkdisc::Country> countries = {
        country("ITA", {"+39"}),
        country("VAT", {"+3906698", "+379"}),
        country("USA", {"+1201", "+1202", "+1203"}),
        country("JAM", {"+1876"}),
        country("SHN", {"+290", "+247"}),
        country("MAR", {"+212"}),
        country("ESH", {"+2125288", "+2125289"}),
        country("ATA", {}),
    };
    // The whole list goes in at once, because whether a code is a country's own depends on the
    // other countries' numbers.
    mkdisc::SettleCallingCodes(countries);
    // Paired with the countries by position, so a record added or moved above needs the same
    // change here.
    const char* expected[] = {"+39", "+379", "+1", "+1876", "+290 and +247", "+212", "+212", ""};
    for (std::size_t i = 0; i < countries.size(); ++i)
        EXPECT_EQ(countries[i].callingCode, expected[i]) << countries[i].code;
}

TEST(CountryFigures, SmallAreasKeepTheirFirstFiguresAndLargeOnesAreWhole)
{
    // Below ten, two figures are kept, so 2.02 becomes 2.0, but a whole 6 gains no decimal. 9.96
    // rounds up across the limit and is then written 10, not 10.0.
    const struct {
        double area;
        const char* shown;
    } cases[] = {{0.44, "0.44"}, {2.02, "2.0"}, {6, "6"}, {9.96, "10"}, {34.2, "34"}, {9984670, "9,984,670"}};
    for (const auto& c : cases)
        EXPECT_EQ(mkdisc::AreaFigure(c.area), c.shown) << c.area;
}

TEST(CountryFigures, PopulationsAreRoundedToThreeFigures)
{
    // Rounding comes before the choice of unit: 999600 to three figures is 1,000,000, which must
    // read "1 million" and not "1,000 thousand" or "1,000,000". Trailing zeros are dropped (1.30
    // becomes 1.3), and numbers of up to three digits stay exact.
    const struct {
        double people;
        const char* shown;
    } cases[] = {{33679000, "33.7 million"}, {1330044000, "1.33 billion"}, {310232863, "310 million"},
                 {2000000, "2 million"},     {1300000000, "1.3 billion"},  {999600, "1 million"},
                 {567402, "567,000"},        {84000, "84,000"},            {921, "921"},
                 {48, "48"}};
    for (const auto& c : cases)
        EXPECT_EQ(mkdisc::PopulationFigure(c.people), c.shown) << c.people;
}

TEST(PreciseTemperatures, OnlyFiguresWithADecimalAndInKelvinAreTaken)
{
    // Each atom tries one reason to take or leave a figure. Pb has a Celsius value and "2022.",
    // whose point has no digits after it, so the atom yields no record at all. Hg is never closed
    // before Og begins, and Og itself ends inside the list, yet the good figure of Hg must still
    // be read.
    const std::vector<mkdisc::PrecisePoint> points = mkdisc::ParsePrecisePoints(R"(<list>
  <atom id="Xx"><scalar dictRef="bo:atomicNumber">0</scalar></atom>
  <atom id="Cs">
    <scalar dataType="xsd:Integer" dictRef="bo:atomicNumber">55</scalar>
    <scalar dataType="xsd:float" dictRef="bo:boilingpoint"  units="siUnits:kelvin">944</scalar>
    <scalar dataType="xsd:float" dictRef="bo:meltingpoint"  units="siUnits:kelvin">301.54</scalar>
  </atom>
  <atom id="Pb">
    <scalar dictRef="bo:atomicNumber">82</scalar>
    <scalar dictRef="bo:meltingpoint" units="siUnits:celsius">327.46</scalar>
    <scalar dictRef="bo:boilingpoint" units="siUnits:kelvin">2022.</scalar>
  </atom>
  <atom id="Hg">
    <scalar dictRef="bo:atomicNumber">80</scalar>
    <scalar dictRef="bo:meltingpoint" units="siUnits:kelvin">234.32x</scalar>
    <scalar dictRef="bo:boilingpoint" units="siUnits:kelvin">629.88</scalar>
  <atom id="Og">)");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].number, 55);
    EXPECT_DOUBLE_EQ(points[0].melting, 301.54);
    // Zero stands for a point without a finer figure, so code using these records has to test for
    // it before copying a value.
    EXPECT_EQ(points[0].boiling, 0) << "whole kelvins are no finer figure";
    EXPECT_EQ(points[1].number, 80) << "lead's points are in Celsius or without decimals";
    EXPECT_EQ(points[1].melting, 0) << "a figure that is no number";
    EXPECT_DOUBLE_EQ(points[1].boiling, 629.88) << "an atom cut off at the end of the text";
}

TEST(PreciseTemperatures, AFinerFigureReplacesOnlyThePointTheElementDataGives)
{
    const TempFolder bodr;
    bodr.Write("elements.xml", R"(
  <atom id="He"><scalar dictRef="bo:atomicNumber">2</scalar>
    <scalar dictRef="bo:boilingpoint" units="siUnits:kelvin">4.216</scalar>
    <scalar dictRef="bo:meltingpoint" units="siUnits:kelvin">0.95</scalar></atom>
  <atom id="S"><scalar dictRef="bo:atomicNumber">16</scalar>
    <scalar dictRef="bo:meltingpoint" units="siUnits:kelvin">392.2</scalar></atom>
  <atom id="Cs"><scalar dictRef="bo:atomicNumber">55</scalar>
    <scalar dictRef="bo:meltingpoint" units="siUnits:kelvin">301.54</scalar></atom>)");
    // These are the whole-kelvin figures the file is held against. 4.216 and 301.54 round to the 4
    // and 302 given here and replace them; 392.2 lies more than four kelvins from 388 and is
    // refused. Helium's melting point is left unset, so the file's 0.95 has nothing to refine.
    std::vector<mkdisc::ChemicalElement> elements(3);
    elements[0].number = 2;
    elements[0].boilingPoint = 4;
    elements[1].number = 16;
    elements[1].meltingPoint = 388;
    elements[2].number = 55;
    elements[2].meltingPoint = 302;
    elements[2].boilingPoint = 944;
    mkdisc::ReadPreciseTemperatures(bodr.Dir(), elements);
    EXPECT_EQ(elements[0].meltingPoint, 0) << "helium melts only under pressure; the element data leaves it out";
    EXPECT_DOUBLE_EQ(elements[0].boilingPoint, 4.216);
    EXPECT_TRUE(elements[0].boilingPointToTenth);
    EXPECT_EQ(elements[1].meltingPoint, 388) << "another crystal form's point is no finer figure of this one";
    EXPECT_FALSE(elements[1].meltingPointToTenth);
    EXPECT_DOUBLE_EQ(elements[2].meltingPoint, 301.54);
    EXPECT_TRUE(elements[2].meltingPointToTenth);
    EXPECT_FALSE(elements[2].boilingPointToTenth);
    EXPECT_THROW(mkdisc::ReadPreciseTemperatures(bodr.Dir() / "missing", elements), std::runtime_error);
    // This replaces the file written above. It can be opened and holds an atom, but no usable
    // point, and that must be as loud a failure as the missing folder.
    bodr.Write("elements.xml", "<list><atom id=\"H\"></atom></list>");
    EXPECT_THROW(mkdisc::ReadPreciseTemperatures(bodr.Dir(), elements), std::runtime_error) << "a file without points";
}

TEST(TileInk, LetteringIsBlackOrWhiteWhicheverStandsOutMore)
{
    const auto& palette = mkdisc::ProjectColours();
    // The counter is an int, so the loop could still end if the last entry were 255, where an
    // eight-bit counter would wrap to 0.
    for (int entry = mkdisc::colour::kHueFirst; entry <= mkdisc::colour::kHueLast; ++entry) {
        const auto fill = static_cast<std::uint8_t>(entry);
        const std::uint8_t ink = mkdisc::ReadableInk(fill);
        // Ink and fill are palette indices, while the ratio is taken between colours. Where pure
        // black on pure white gives 21, the ratios of a fill against each of them multiply to 21,
        // so the better one is at least the square root of 21, about 4.58, and 4.5 can be met for
        // any hue.
        EXPECT_GE(mkdisc::ContrastRatio(palette[ink], palette[fill]), 4.5) << entry;
    }
    EXPECT_EQ(mkdisc::ReadableInk(mkdisc::colour::kNavy), mkdisc::colour::kPureWhite);
    EXPECT_EQ(mkdisc::ReadableInk(mkdisc::colour::kCream), mkdisc::colour::kBlack);
    EXPECT_NEAR(mkdisc::ContrastRatio({0, 0, 0}, {255, 255, 255}), 21, 1e-9);
}

// A heading with nothing under it is left out; the table placed under it
// goes to the section before, and the parts after it, with the links into
// them, move up.
TEST(ArticleComposer, ASectionThatShowsNothingIsLeftOut)
{
    mkdisc::ArticleComposer a(2108, "Hassium");
    a.BeginSection("Hassium");
    a.BeginElement();
    a.Text("Hassium is element 108. See its ");
    // Parts count from 0 in the order the sections are begun, so 3 is History at this point. Once
    // Properties and Keywords are dropped it is part 1, and the target has to be rewritten to
    // match.
    a.Link("history", mkdisc::ArticlePartUrl(2108, 3));
    a.Text(".");
    a.BeginSection("Properties", 1);
    a.BeginElement();
    a.Text("  ");
    a.AddTable({});
    a.BeginSection("Keywords", 1);
    // Hidden text is not shown to the reader, so it does not keep its section, just as the blanks
    // under Properties do not.
    a.BeginElement(mkdisc::kHidden);
    a.Text("Keywords: Hs");
    a.BeginSection("History", 1);
    a.BeginElement();
    a.Text("Found in ");
    a.Link("1984", "tf://A1984D");
    a.Text(".");
    const mkdisc::Article article = a.Finish();
    ASSERT_EQ(article.sections.size(), 2u);
    EXPECT_EQ(article.sections[1].heading, "  History");
    ASSERT_EQ(article.links.size(), 2u);
    EXPECT_EQ(article.links[0].target, mkdisc::ArticlePartUrl(2108, 1)) << "the link follows its section";
    EXPECT_EQ(article.links[1].anchors[0].part, 1u);
    ASSERT_EQ(article.tables.size(), 1u);
    EXPECT_EQ(article.tables[0].outlinePosition, 1) << "the table comes right after the first heading";
}

// An element's opening sentence stands beside its tile, in the media
// element: the first line is that sentence, not the next paragraph's.
TEST(FirstLine, TheTextBesideAThumbnailIsTheOpeningSentence)
{
    mkdisc::ArticleComposer a(2110, "Darmstadtium");
    a.BeginSection("Darmstadtium");
    a.MediaElement({1000110, 'P', 0, "Darmstadtium tile"}, true);
    // The sentence is split over a bold and a plain run, so the line has to be put together across
    // runs and then cut after the first sentence, before "It is a transition metal."
    a.Text("Darmstadtium", mkdisc::kBold);
    a.Text(" (symbol Ds) is element 110. It is a transition metal.");
    a.BeginSection("Atomic structure", 1);
    a.BeginElement();
    a.Text("Its electron configuration is [Rn] 5f");
    a.Text("14", mkdisc::kRaised);
    a.Text(".");
    EXPECT_EQ(mkdisc::FirstLineOf(a.Finish()), "Darmstadtium (symbol Ds) is element 110.");
}

}  // namespace
