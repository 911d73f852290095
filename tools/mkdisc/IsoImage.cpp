/*
 * Looks for an image-making program and runs it on a disc folder, keeping its output in a log that
 * the error message names.
 */
#include "mkdisc/IsoImage.h"

#include "mkdisc/ExternalTool.h"

#include <stdexcept>
#include <vector>

namespace mkdisc {

std::filesystem::path FindIsoTool()
{
    // The order is a preference: genisoimage is looked for only when xorriso is not found.
    for (const char* name : {"xorriso", "genisoimage"}) {
        const std::filesystem::path found = FindProgram(name);
        if (!found.empty())
            return found;
    }
    return {};
}

void MakeIsoImage(const std::filesystem::path& tool, const std::filesystem::path& root,
                  const std::string& label, const std::filesystem::path& image)
{
    std::vector<std::string> args;
    // xorriso has a command language of its own; this prefix makes it accept the mkisofs options
    // that genisoimage takes directly, and so must come first.
    if (tool.filename() == "xorriso")
        args.insert(args.end(), {"-as", "mkisofs"});
    args.insert(args.end(), {"-quiet", "-V", label, "-J", "-r", "-o", image.string(), root.string()});
    // The tool's chatter goes to a log beside the image.
    const std::filesystem::path log = image.string() + ".log";
    if (!RunProgram(tool, args, log))
        throw std::runtime_error(tool.filename().string() + " failed to make " + image.string() + "; see " +
                                 log.string());
}

}  // namespace mkdisc
