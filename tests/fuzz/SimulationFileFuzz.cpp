// Simulation files: an input is the bytes of a simulation file. A file that
// reads must name a known kind, a size within bounds and finite parameters,
// and writing it out and reading that again must give the same description.

#include "FuzzSupport.h"

#include "platform/sim/SimulationFile.h"

#include <cmath>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SimulationFileResult read = ReadSimulationFile(bytes);
    if (!read.description) {
        if (read.error.empty())
            fuzz::Fail("a refused simulation file has no message");
        return 0;
    }
    const SimulationDescription& description = *read.description;
    if (description.width < 64 || description.width > 1024 || description.height < 64 || description.height > 1024)
        fuzz::Fail("a simulation's size is out of bounds");
    for (const auto& [name, value] : description.parameters)
        if (!std::isfinite(value))
            fuzz::Fail("a simulation parameter is not finite");
    const SimulationFileResult again = ReadSimulationFile(WriteSimulationFile(description));
    if (!again.description || again.description->kind != description.kind
        || again.description->title != description.title || again.description->width != description.width
        || again.description->height != description.height)
        fuzz::Fail("a simulation file does not read back as written");
    return 0;
}
