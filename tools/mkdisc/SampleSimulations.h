// The sample's simulations: the model each item runs and its settings, the
// simulation file that says so, and a picture of the model's first state
// for the item's container (and so its thumbnail).
#pragma once

#include "mkdisc/IndexedImage.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mkdisc {

struct SampleSimulation {
    std::string model;  // orbits, pendulum, projectile or predators
    std::vector<std::pair<std::string, double>> settings;
    double Setting(const std::string& name) const;
};

// The simulation of an item, by its content number.
SampleSimulation SimulationOfItem(std::uint32_t number);

// The simulation file: the format line, the model, its settings, the title
// (Windows-1252) and the size of its window.
std::string FormatSimulationFile(const SampleSimulation& simulation, const std::string& title);

// The simulation's window as it opens: the planets at their starting
// places, the pendulum held out at its angle, the cannon with the track its
// shot will fly, the two populations over the time the model runs on.
IndexedImage DrawSimulationStart(const SampleSimulation& simulation, int width, int height);

}  // namespace mkdisc
