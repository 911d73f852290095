/*
 * Turns the text of a simulation file into a checked description, and a description back into
 * text. Reading first collects the lines in a map of settings; each later step then takes the keys
 * it knows out of that map: the kind, the title and size, and last the kind's parameters. The kind
 * has to come before the parameters because it selects their rules. Whatever is left in the map at
 * the end is an unknown key and fails the read. The first problem found ends the read with its
 * message and no description.
 */
#include "platform/sim/SimulationFile.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kMagic = "VTSIM 1";
constexpr std::size_t kMaxLine = 256;
constexpr std::size_t kMaxTitle = 80;
constexpr int kMinSide = 64;
constexpr int kMaxSide = 1024;

// Both bounds are inclusive. The fallback is used without a range check, so a new row needs one
// that lies within its own bounds.
struct ParameterRule {
    const char* name;
    double low;
    double high;
    double fallback;
};

struct KindRules {
    SimulationKind kind;
    const char* name;
    std::initializer_list<ParameterRule> parameters;
};

// Lengths in metres, speeds in metres a second, angles in degrees.
const KindRules kKinds[] = {
    {SimulationKind::Pendulum, "pendulum",
     {{"length", 0.1, 20, 2}, {"gravity", 0.1, 50, 9.81}, {"damping", 0, 5, 0.05}, {"angle", -170, 170, 30}}},
    {SimulationKind::Projectile, "projectile",
     {{"speed", 1, 200, 25}, {"angle", 1, 89, 45}, {"gravity", 0.1, 50, 9.81}, {"drag", 0, 1, 0}}},
    {SimulationKind::Orbits, "orbits", {{"planets", 1, 8, 4}, {"star", 0.1, 10, 1}, {"speed", 0.1, 10, 1}}},
    {SimulationKind::Predators, "predators",
     {{"prey", 1, 1000, 40},
      {"predators", 1, 1000, 9},
      {"birth", 0.01, 5, 1.1},
      {"catch", 0.001, 1, 0.04},
      {"growth", 0.001, 1, 0.01},
      {"death", 0.01, 5, 0.4}}},
};

const KindRules* FindKind(std::string_view name)
{
    for (const KindRules& rules : kKinds)
        if (name == rules.name)
            return &rules;
    return nullptr;
}

// A kind without a row gets the first row, so the reference is always valid; a new kind therefore
// needs its row in kKinds.
const KindRules& RulesOf(SimulationKind kind)
{
    for (const KindRules& rules : kKinds)
        if (rules.kind == kind)
            return rules;
    return kKinds[0];
}

// The result is a view into the same bytes, so it lives only as long as they do. A carriage return
// is dropped at the end only, which lets files with CRLF line ends read like the others.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<double> ParseNumber(std::string_view text)
{
    // The shortest text of a double that WriteSimulationFile produces takes at most 24 characters,
    // so the limit never refuses a written number.
    if (text.empty() || text.size() > 32)
        return std::nullopt;
    // Independent of the locale: a file reads the same everywhere.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12m" is refused, and so is "inf", which from_chars
    // itself accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> ParseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = ParseNumber(text.substr(0, cross));
    const auto height = ParseNumber(text.substr(cross + 1));
    // Whole numbers only: "320x240" gives 320 and 240, while "320.5x240" fails. A second 'x' stays
    // in the height's text and makes ParseNumber fail. The range is checked before the casts to
    // int below, which would be undefined for a value too large for an int.
    if (!width || !height || *width != std::floor(*width) || *height != std::floor(*height) || *width < kMinSide
        || *width > kMaxSide || *height < kMinSide || *height > kMaxSide)
        return std::nullopt;
    return std::make_pair(static_cast<int>(*width), static_cast<int>(*height));
}

SimulationFileResult Failure(std::string message) { return {std::nullopt, std::move(message)}; }

using Settings = std::map<std::string, std::string>;
// What is wrong with a simulation file; nothing when the step found it sound.
using Problem = std::optional<std::string>;

// The magic line, then `key=value` lines (blank lines and '#' comments
// skipped), each key given once.
Problem ReadSettings(std::string_view bytes, Settings& values)
{
    std::size_t start = 0;
    bool first = true;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = Trim(bytes.substr(start, end - start));
        start = end + 1;
        if (line.size() > kMaxLine)
            return "a line of the simulation file is too long";
        if (first) {
            // This comes before the skipping of blank lines and comments, so nothing may stand
            // above the magic line.
            if (line != kMagic)
                return "this is not a simulation file";
            first = false;
            continue;
        }
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t equals = line.find('=');
        // Only the first '=' divides the line, so a value may contain more of them. The line is
        // already trimmed, so a key that passes here is never empty; a value may be.
        if (equals == std::string_view::npos || equals == 0)
            return "a line of the simulation file is not key=value";
        std::string key(Trim(line.substr(0, equals)));
        if (values.count(key))
            return "the simulation file gives " + key + " twice";
        values[key] = std::string(Trim(line.substr(equals + 1)));
    }
    // Empty input never enters the loop and is caught here.
    if (first)
        return "this is not a simulation file";
    return std::nullopt;
}

// The simulation the file names, taken out of the settings.
Problem TakeKind(Settings& values, const KindRules*& rules)
{
    const auto kindValue = values.find("simulation");
    if (kindValue == values.end())
        return "the simulation file names no simulation";
    rules = FindKind(kindValue->second);
    if (!rules)
        return "the simulation file names an unknown simulation";
    // The erased entry is no longer needed: rules points into the static table, not into the
    // settings.
    values.erase(kindValue);
    return std::nullopt;
}

// The title and the size, where the file gives them, taken out of the settings.
Problem TakeTitleAndSize(Settings& values, SimulationDescription& description)
{
    if (const auto title = values.find("title"); title != values.end()) {
        // Counts bytes, not characters, so a title in a multi-byte encoding reaches the limit
        // sooner.
        if (title->second.size() > kMaxTitle)
            return "the simulation's title is too long";
        description.title = title->second;
        values.erase(title);
    }
    if (const auto size = values.find("size"); size != values.end()) {
        const auto parsed = ParseSize(size->second);
        if (!parsed)
            return "the simulation's size is not WIDTHxHEIGHT within 64 to 1024";
        description.width = parsed->first;
        description.height = parsed->second;
        values.erase(size);
    }
    return std::nullopt;
}

// Every parameter of the simulation: the file's value within its range, or
// the parameter's fallback.
Problem TakeParameters(Settings& values, const KindRules& rules, SimulationDescription& description)
{
    for (const ParameterRule& rule : rules.parameters) {
        double value = rule.fallback;
        if (const auto given = values.find(rule.name); given != values.end()) {
            const auto number = ParseNumber(given->second);
            // A value outside the range is refused, not clamped: a pendulum with length=0.05 fails
            // because its lower bound is 0.1.
            if (!number || *number < rule.low || *number > rule.high)
                return std::string("the simulation's ") + rule.name + " is out of range";
            value = *number;
            values.erase(given);
        }
        // Stored whether the file gave the key or not, so a description that was read holds every
        // parameter of its kind.
        description.parameters[rule.name] = value;
    }
    return std::nullopt;
}

}  // namespace

// A name that is not there gives 0 with no sign of an error, so the simulations must spell the
// names exactly as in kKinds.
double SimulationDescription::Parameter(const std::string& name) const
{
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

const char* SimulationKindName(SimulationKind kind) { return RulesOf(kind).name; }

SimulationFileResult ReadSimulationFile(std::string_view bytes)
{
    if (bytes.size() > kMaxSimulationFileSize)
        return Failure("the simulation file is too large");
    Settings values;
    if (Problem problem = ReadSettings(bytes, values))
        return Failure(std::move(*problem));
    const KindRules* rules = nullptr;
    if (Problem problem = TakeKind(values, rules))
        return Failure(std::move(*problem));
    SimulationDescription description;
    description.kind = rules->kind;
    if (Problem problem = TakeTitleAndSize(values, description))
        return Failure(std::move(*problem));
    if (Problem problem = TakeParameters(values, *rules, description))
        return Failure(std::move(*problem));
    // A parameter of another kind ends up here too, such as drag in a pendulum file. The map is
    // sorted, so the message names the alphabetically first leftover.
    if (!values.empty())
        return Failure("the simulation file has an unknown setting " + values.begin()->first);
    return {description, {}};
}

// Nothing is checked against the rules here; only ReadSimulationFile does that. Parameters come
// out in the map's alphabetical order.
std::string WriteSimulationFile(const SimulationDescription& description)
{
    std::string text(kMagic);
    text += "\nsimulation=";
    text += SimulationKindName(description.kind);
    text += '\n';
    if (!description.title.empty())
        text += "title=" + description.title + '\n';
    text += "size=" + std::to_string(description.width) + 'x' + std::to_string(description.height) + '\n';
    for (const auto& [name, value] : description.parameters) {
        char number[40];
        // Without a precision to_chars writes the shortest text that reads back as the same
        // double, which always fits the buffer.
        const auto written = std::to_chars(number, number + sizeof number, value);
        text += name + '=' + std::string(number, written.ptr) + '\n';
    }
    return text;
}
