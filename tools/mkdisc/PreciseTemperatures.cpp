#include "mkdisc/PreciseTemperatures.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace mkdisc {
namespace {

// The text of the first element after `<... dictRef="NAME"` inside the
// block, or nothing; a value in units other than kelvin is not taken.
std::string_view ScalarText(std::string_view block, std::string_view name, bool kelvin)
{
    const std::string key = "dictRef=\"" + std::string(name) + "\"";
    const std::size_t at = block.find(key);
    if (at == std::string_view::npos)
        return {};
    const std::size_t open = block.find('>', at);
    const std::size_t close = open == std::string_view::npos ? open : block.find('<', open);
    if (close == std::string_view::npos)
        return {};
    if (kelvin && block.substr(at, open - at).find("units=\"siUnits:kelvin\"") == std::string_view::npos)
        return {};
    return block.substr(open + 1, close - open - 1);
}

// A number written with at least one decimal; 0 for any other text.
double TenthOrFiner(std::string_view text)
{
    const std::string value(text);
    const std::size_t point = value.find('.');
    if (point == std::string::npos || point + 1 >= value.size())
        return 0;
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (end != value.c_str() + value.size() || !std::isfinite(number) || number <= 0)
        return 0;
    return number;
}

}  // namespace

std::vector<PrecisePoint> ParsePrecisePoints(std::string_view xml)
{
    std::vector<PrecisePoint> points;
    for (std::size_t start = xml.find("<atom "); start != std::string_view::npos; start = xml.find("<atom ", start)) {
        const std::size_t end = xml.find("</atom>", start);
        const std::string_view block = xml.substr(start, end == std::string_view::npos ? end : end - start);
        start += block.size();
        const std::string number(ScalarText(block, "bo:atomicNumber", false));
        PrecisePoint point;
        point.number = std::atoi(number.c_str());
        point.melting = TenthOrFiner(ScalarText(block, "bo:meltingpoint", true));
        point.boiling = TenthOrFiner(ScalarText(block, "bo:boilingpoint", true));
        if (point.number > 0 && (point.melting > 0 || point.boiling > 0))
            points.push_back(point);
    }
    return points;
}

namespace {

// A finer figure of the point the periodic-table data gives: within a
// kelvin of it. A point that data leaves out (helium melts only under
// pressure) or gives for another form of the element (sulfur's rhombic
// crystals melt at 388 K, its monoclinic ones at 392 K) keeps its own.
void Refine(double& point, bool& toTenth, double finer)
{
    if (finer > 0 && point > 0 && std::abs(finer - point) <= 1) {
        point = finer;
        toTenth = true;
    }
}

}  // namespace

void ReadPreciseTemperatures(const std::filesystem::path& bodrDir, std::vector<ChemicalElement>& elements)
{
    const std::filesystem::path file = bodrDir / "elements.xml";
    const std::vector<PrecisePoint> points = ParsePrecisePoints(ReadOpenDataFile(file));
    // A file of another layout would leave every point "about" unnoticed.
    if (points.empty())
        throw std::runtime_error("no melting or boiling points in " + file.string());
    for (ChemicalElement& element : elements)
        for (const PrecisePoint& point : points)
            if (point.number == element.number) {
                Refine(element.meltingPoint, element.meltingPointToTenth, point.melting);
                Refine(element.boilingPoint, element.boilingPointToTenth, point.boiling);
            }
}

}  // namespace mkdisc
