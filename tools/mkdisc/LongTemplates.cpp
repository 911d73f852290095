// The long articles of the large edition: one with a section for
// every country, one whose single section runs to over a thousand
// paragraphs with a style change at nearly every word, and one with a
// section for every element. They give the reader articles of the length
// and texture that show how its layout scales. They are there for the
// layout benchmark, so the editions a reader meets (small and default) leave
// them out.

#include "mkdisc/ArticleComposer.h"
#include "mkdisc/CountryFigures.h"
#include "mkdisc/CountryText.h"
#include "mkdisc/SampleTemplates.h"
#include "mkdisc/SampleText.h"

#include <algorithm>
#include <sstream>

namespace mkdisc {
namespace {

// The article format holds at most 200 sections, one of them the opening.
constexpr std::size_t kMaxCountrySections = 199;
// Must equal the number of paragraphs CountryParagraphs returns: the gazetteer multiplies by it to
// state its own length, so adding a paragraph there without changing this makes that sentence
// wrong.
constexpr std::size_t kParagraphsPerCountry = 5;

// "Its calling code is +33 and its internet addresses end in .fr.", from the
// codes the record has.
std::string CodesSentence(const Country& country)
{
    // A non-empty result starts with a space because it is appended straight after the currency
    // sentence; with neither a calling code nor a domain it is empty and the paragraph simply ends
    // earlier.
    if (country.callingCode.empty())
        return country.domains.empty() ? std::string()
                                       : " Its internet addresses end in " + JoinList(country.domains, ", ") + ".";
    return " Its calling code is " + country.callingCode
        + (country.domains.empty() ? std::string(".")
                                   : " and its internet addresses end in " + JoinList(country.domains, ", ") + ".");
}

// Writes the text word by word, cycling through plain, bold, italic and
// plain again, so that nearly every word is a format run of its own.
void ManyRuns(ArticleComposer& a, const std::string& text)
{
    // Plain stands between the two marked styles, so neighbouring words never share one: words 0
    // to 4 come out plain, bold, plain, italic, plain.
    static const int kStyles[] = {kUnstyled, kBold, kUnstyled, kItalic};
    std::istringstream words(text);
    std::string word;
    // The space belongs to the run of the word after it, so the first word brings none and a
    // caller that needs a gap before it writes one itself.
    for (std::size_t i = 0; words >> word; ++i)
        a.Text((i > 0 ? " " : "") + word, kStyles[i % 4]);
}

// Five paragraphs of about two hundred characters on one country.
std::vector<std::string> CountryParagraphs(const SampleIndex& index, const Country& country)
{
    const std::string name = country.name;
    // The number of entries is the same for every country: missing data changes or shortens a
    // sentence but never drops a paragraph.
    std::vector<std::string> out;
    out.push_back(name + ", officially " + country.officialName + ", is "
                  + (country.independent ? "a country" : "a territory") + Whereabouts(country) + "."
                  + (country.capitals.empty() ? std::string() : " Its capital is " + JoinList(country.capitals) + ".")
                  + " It covers " + AreaFigure(country.area) + " square kilometres of land and inland water.");
    out.push_back("The centre of " + name + " lies near latitude " + FormatNumber(country.latitude, 1)
                  + " and longitude " + FormatNumber(country.longitude, 1) + ". "
                  + (country.landlocked ? "It has no coast of its own and reaches the sea only through its neighbours."
                                        : "It has a coast, and its ports open onto the sea beyond."));
    // Border codes the index does not know are passed over. A country whose listed neighbours are
    // all unknown to it gets the sentence about having no land border, which holds because it
    // speaks only of the countries of this edition.
    std::vector<std::string> neighbours;
    for (const std::string& code : country.borders)
        if (const Country* other = index.FindCountry(code))
            neighbours.push_back(other->name);
    out.push_back(neighbours.empty()
                      ? name + " shares no land border with another country of this edition, so every journey "
                               "there crosses water or the air."
                      : name + " shares land borders with " + JoinList(neighbours)
                            + "; roads, rails and rivers cross those borders.");
    // Verb, noun and pronoun all follow the same test for more than one language; change both
    // places together.
    out.push_back(country.languages.empty()
                      ? "No language in official use is listed for " + name + " in the sources of this edition."
                      : (country.languages.size() > 1 ? "The languages in official use in " + name + " are "
                                                      : "The language in official use in " + name + " is ")
                            + JoinList(country.languages) + ". Schools, courts and newspapers use "
                            + (country.languages.size() > 1 ? "them" : "it") + " every day.");
    out.push_back((country.currencies.empty() ? "No currency of its own is listed for " + name + "."
                                              : "Money in " + name + ": " + JoinList(country.currencies) + ".")
                  + CodesSentence(country));
    return out;
}

void WriteCountriesAtLength(const SampleIndex& index, SampleSink& sink)
{
    ArticleComposer a(rin::kCountriesAtLength, "The Countries at Length");
    a.BeginSection("The Countries at Length");
    a.BeginElement();
    // The number is capped exactly as the loop below is, so the article announces the sections it
    // really has: 250 countries give 199, 30 give 30.
    a.Text("This article gives a section to each of the first "
           + std::to_string(std::min(kMaxCountrySections, index.Countries().size()))
           + " countries and territories of the edition, in the order of their codes. Each section links to the "
             "country's own article.");
    std::size_t written = 0;
    for (const Country& country : index.Countries()) {
        // The old value is compared, so the loop goes on for 0 to 198 and stops before a 200th
        // country section, which with the opening section would make 201.
        if (written++ == kMaxCountrySections)
            break;
        a.BeginSection(country.name, 1);
        const std::vector<std::string> paragraphs = CountryParagraphs(index, country);
        for (std::size_t p = 0; p < paragraphs.size(); ++p) {
            a.BeginElement();
            // The paragraph itself begins with the country's name, so the link and colon stand
            // before it as a lead-in and the name appears twice.
            if (p == 0) {
                a.Link(country.name, ArticleUrl(index.CountryRin(country)), kBold);
                a.Text(": ");
            }
            ManyRuns(a, paragraphs[p]);
        }
    }
    a.AddRelatedHeading("Using this encyclopedia");
    a.AddRelated("Welcome", ArticleUrl(rin::kWelcome));
    sink.AddArticle(a.Finish(), category::kGeography);
}

// Uses the same paragraphs as the article above, but as elements of a single section, so no
// country is cut off by the section limit: 240 countries give 1,200 paragraphs after the opening
// one.
void WriteGazetteer(const SampleIndex& index, SampleSink& sink)
{
    ArticleComposer a(rin::kGazetteer, "A Gazetteer in One Section");
    a.BeginSection("A Gazetteer in One Section");
    a.BeginElement();
    a.Text("Every country and territory of the edition in one long section of "
           + std::to_string(index.Countries().size() * kParagraphsPerCountry)
           + " paragraphs, with a change of type at nearly every word.");
    for (const Country& country : index.Countries())
        for (const std::string& paragraph : CountryParagraphs(index, country)) {
            a.BeginElement();
            ManyRuns(a, paragraph);
        }
    a.AddRelatedHeading("Using this encyclopedia");
    a.AddRelated("The Countries at Length", ArticleUrl(rin::kCountriesAtLength));
    a.AddRelated("Welcome", ArticleUrl(rin::kWelcome));
    sink.AddArticle(a.Finish(), category::kGeography);
}

// Three paragraphs make up each element's section. No cap is applied as for the countries: the 118
// known chemical elements and the opening section stay under the 200 sections.
void WriteElementsAtLength(const SampleIndex& index, SampleSink& sink)
{
    ArticleComposer a(rin::kElementsAtLength, "The Elements at Length");
    a.BeginSection("The Elements at Length");
    a.BeginElement();
    a.Text("A section for each of the " + std::to_string(index.Elements().size())
           + " elements of the edition, in the order of their atomic numbers.");
    for (const ChemicalElement& e : index.Elements()) {
        a.BeginSection(e.name, 1);
        a.BeginElement();
        // The atomic number is added as it is, so element 1 is found at kFirstElement + 1 and not
        // at kFirstElement.
        a.Link(e.name, ArticleUrl(rin::kFirstElement + static_cast<std::uint32_t>(e.number)), kBold);
        a.Text(" ");
        ManyRuns(a, "(" + e.symbol + ") is element " + std::to_string(e.number) + " of the periodic table"
                        + (e.mass.empty() ? std::string() : ", with an atomic mass of " + e.mass) + "."
                        + (e.configuration.empty() ? std::string()
                                                   : " Its electrons are arranged as " + e.configuration + "."));
        a.BeginElement();
        // A missing state or block is replaced by words that keep the sentence whole, while
        // missing bonding drops its clause.
        ManyRuns(a, "At room temperature it is " + (e.state.empty() ? std::string("of a state not recorded") : e.state)
                        + "; chemists count it among the " + (e.block.empty() ? std::string("unsorted") : e.block)
                        + " elements" + (e.bonding.empty() ? std::string() : ", with " + e.bonding + " bonding")
                        + ".");
        a.BeginElement();
        // Zero or a negative year counts as undated.
        ManyRuns(a, e.yearDiscovered > 0 ? "It was first described in " + std::to_string(e.yearDiscovered) + "."
                                         : "It has been known since antiquity, or its discovery is not dated.");
    }
    a.AddRelatedHeading("Using this encyclopedia");
    a.AddRelated("Welcome", ArticleUrl(rin::kWelcome));
    sink.AddArticle(a.Finish(), category::kPhysicalScience);
}

}  // namespace

void WriteLongArticles(const SampleIndex& index, SampleSink& sink)
{
    // The three are written together or not at all, so the gazetteer's related link to the
    // countries article has its target whenever the gazetteer is there.
    if (index.GetEdition() != Edition::Large)
        return;
    WriteCountriesAtLength(index, sink);
    WriteGazetteer(index, sink);
    WriteElementsAtLength(index, sink);
}

}  // namespace mkdisc
