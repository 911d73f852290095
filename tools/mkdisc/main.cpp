// mkdisc: builds the sample encyclopedia's two discs and the files beside
// the program.
#include "mkdisc/DiscBuilder.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const mkdisc::ParsedCommandLine parsed = mkdisc::ParseCommandLine(args);
    if (!parsed.options) {
        const bool help = parsed.message.rfind("usage:", 0) == 0;
        (help ? std::cout : std::cerr) << parsed.message;
        return help ? 0 : 2;
    }
    try {
        mkdisc::BuildDiscs(*parsed.options, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "mkdisc: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
