#pragma once
// A simulation file: 8-bit text naming one of the simulations built into
// the simulation service and its parameters. The first line is "VTSIM 1";
// each further line is "key=value" (blank lines and lines starting with '#'
// are skipped). "simulation" names the kind (pendulum, projectile, orbits,
// predators), "title" and "size" (WIDTHxHEIGHT) are optional, and every
// other key is a number parameter the kind knows, within its range. The
// reader takes the bytes as they were read and answers either the
// description or a message saying what is wrong; it never runs anything a
// file names.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

enum class SimulationKind { Pendulum, Projectile, Orbits, Predators };

struct SimulationDescription {
    SimulationKind kind = SimulationKind::Pendulum;
    std::string title;
    int width = 320;
    int height = 240;
    std::map<std::string, double> parameters;  // every parameter of the kind, defaults filled in

    double Parameter(const std::string& name) const;
};

struct SimulationFileResult {
    std::optional<SimulationDescription> description;
    std::string error;  // empty on success
};

inline constexpr std::size_t kMaxSimulationFileSize = 16 * 1024;

SimulationFileResult ReadSimulationFile(std::string_view bytes);
// The file's text for a description (the disc builder's format, and a
// round trip in the tests).
std::string WriteSimulationFile(const SimulationDescription& description);
// The kind's name in files.
const char* SimulationKindName(SimulationKind kind);
