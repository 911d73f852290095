/*
 * Checks the text form of a simulation description in three ways: a hand-written text is read, a
 * description of each kind is written and read back, and damaged texts are refused. A read gives
 * either a description or an error text, so the tests assert the description before looking into
 * it and print the error if it is absent. The bytes pass as strings, without a file on disk.
 */
#include "platform/sim/SimulationFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SimulationFileTest, ReadsADescriptionWithDefaultsFilledIn)
{
    // The first line ends in CRLF and the others in LF, one equals sign has blanks around it, and
    // a comment and an empty line stand between; none of this may matter. The text gives no angle,
    // so the 45 below has to come from the reader.
    const SimulationFileResult read = ReadSimulationFile(
        "VTSIM 1\r\n# a comment\n\nsimulation = projectile\ntitle=Cannon\nsize=400x300\nspeed=30\n");
    ASSERT_TRUE(read.description) << read.error;
    EXPECT_EQ(read.description->kind, SimulationKind::Projectile);
    EXPECT_EQ(read.description->title, "Cannon");
    EXPECT_EQ(read.description->width, 400);
    EXPECT_EQ(read.description->height, 300);
    EXPECT_EQ(read.description->Parameter("speed"), 30);
    EXPECT_EQ(read.description->Parameter("angle"), 45) << "a default";
}

TEST(SimulationFileTest, WritingAndReadingAgainKeepsEveryKind)
{
    for (SimulationKind kind :
         {SimulationKind::Pendulum, SimulationKind::Projectile, SimulationKind::Orbits, SimulationKind::Predators}) {
        SimulationDescription description;
        description.kind = kind;
        // A lone E9 byte is not valid UTF-8, so the title has to come back byte for byte.
        description.title = "T\xE9st";
        description.width = 256;
        description.height = 192;
        // A text with only the header and the kind makes the reader supply that kind's parameters,
        // so the test keeps no parameter list of its own.
        const SimulationFileResult defaults =
            ReadSimulationFile(std::string("VTSIM 1\nsimulation=") + SimulationKindName(kind) + "\n");
        ASSERT_TRUE(defaults.description) << defaults.error;
        description.parameters = defaults.description->parameters;
        const SimulationFileResult again = ReadSimulationFile(WriteSimulationFile(description));
        ASSERT_TRUE(again.description) << again.error;
        EXPECT_EQ(again.description->kind, kind);
        EXPECT_EQ(again.description->title, description.title);
        EXPECT_EQ(again.description->parameters, description.parameters);
    }
}

TEST(SimulationFileTest, RefusesDamagedFilesWithAMessage)
{
    // One byte over the limit. As a line of '#' it would pass for a comment, so the size is what
    // is left to refuse.
    const std::string big(kMaxSimulationFileSize + 1, '#');
    for (const std::string& bytes : {
             std::string(),
             std::string("MZ\x90"),
             std::string("VTSIM 2\nsimulation=pendulum\n"),
             std::string("VTSIM 1\n"),
             std::string("VTSIM 1\nsimulation=weather\n"),
             std::string("VTSIM 1\nsimulation=pendulum\nlength=abc\n"),
             std::string("VTSIM 1\nsimulation=pendulum\nlength=1e999\n"),
             std::string("VTSIM 1\nsimulation=pendulum\nlength=0\n"),
             std::string("VTSIM 1\nsimulation=pendulum\ncolour=2\n"),
             std::string("VTSIM 1\nsimulation=pendulum\nlength=1\nlength=2\n"),
             std::string("VTSIM 1\nsimulation=pendulum\nsize=10x10\n"),
             std::string("VTSIM 1\nsimulation=pendulum\nno equals sign\n"),
             "VTSIM 1\nsimulation=pendulum\n" + big,
         }) {
        const SimulationFileResult read = ReadSimulationFile(bytes);
        // Printing is cut to 60 bytes because the oversized case would flood the log.
        EXPECT_FALSE(read.description) << bytes.substr(0, 60);
        EXPECT_FALSE(read.error.empty()) << bytes.substr(0, 60);
    }
}

}  // namespace
