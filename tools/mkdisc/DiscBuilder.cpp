/*
 * Turns the command line into build options and then runs the whole build from one function. The
 * sample is generated once and streamed through a chain of sinks, the innermost writing the discs'
 * data and the others collecting what the index and list files need. Those files are written from
 * the sinks' contents after the sample has gone through, so the order of the steps matters. The
 * profile and the disc images come last, when the folders they refer to are filled.
 */
#include "mkdisc/DiscBuilder.h"
#include "mkdisc/OnlineFiles.h"
#include "mkdisc/CategoryListFile.h"

#include "mkdisc/DictionaryWriter.h"
#include "mkdisc/EraSortFile.h"
#include "mkdisc/DiscWriter.h"
#include "mkdisc/GifEncoder.h"
#include "mkdisc/IsoImage.h"
#include "mkdisc/KeywordIndex.h"
#include "mkdisc/MediaWriter.h"
#include "mkdisc/PlaceFile.h"
#include "mkdisc/FirstLineFile.h"
#include "mkdisc/ProgramFiles.h"
#include "mkdisc/SamplePictures.h"

#include <chrono>
#include <ostream>
#include <stdexcept>

namespace mkdisc {
namespace {

constexpr const char* kUsage =
    "usage: mkdisc --sample DIR --out DIR --program-dir DIR [options]\n"
    "  --edition small|default|large  size of the sample (default: default)\n"
    "  --node-modules DIR             npm data packages (default: SAMPLE/node_modules)\n"
    "  --wordnet DIR                  WordNet database (default: /usr/share/wordnet)\n"
    "  --bodr DIR                     Blue Obelisk Data Repository (default: /usr/share/bodr)\n"
    "  --no-iso                       do not make ISO images of the discs\n"
    "  --no-profile                   do not touch the program's profile\n";

// Each label serves twice: as the disc's folder name under the output folder and as the label
// handed to the ISO tool.
constexpr const char* kDiscOneLabel = "VTDS400";
constexpr const char* kDiscTwoLabel = "VTD2400";
constexpr const char* kProfileName = "vt97.ini";

// Gives an absolute path with forward slashes and one slash at its end, without any scheme in
// front. Run in /work, "out/VTDS400/info_dat" becomes "/work/out/VTDS400/info_dat/". Normalizing
// keeps a slash that is already there, hence the test before adding one.
std::string FolderUrl(const std::filesystem::path& folder)
{
    std::string text = std::filesystem::absolute(folder).lexically_normal().generic_string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

// Deletes the folder with all it holds, so that no file of an earlier build stays on the disc. A
// folder that does not exist yet is no error, and missing parents are made too.
void Recreate(const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

}  // namespace

// Options may come in any order, and a repeated one overrides the earlier. Parsing stops at the
// first error or at --help, which therefore works without the required folders.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    BuildOptions options;
    options.data.wordnet = "/usr/share/wordnet";
    bool nodeModulesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, so that the loop's own step goes past it and does not read it as
        // an option. For {"--out", "d"} it returns "d" with i at 1. The reference arg still names
        // the option afterwards, which the tests and messages below rely on.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        std::optional<std::string> v;
        if (arg == "--help" || arg == "-h")
            return {std::nullopt, kUsage};
        if (arg == "--no-iso") {
            options.makeIsoImages = false;
        } else if (arg == "--no-profile") {
            options.writeProfile = false;
        } else if (arg == "--sample" || arg == "--out" || arg == "--program-dir" || arg == "--edition"
                   || arg == "--node-modules" || arg == "--wordnet" || arg == "--bodr") {
            v = value();
            if (!v)
                return {std::nullopt, "mkdisc: " + arg + " needs a value\n" + kUsage};
            // Once the six folder options are ruled out, the option can only be --edition, so the
            // last branches compare the value alone.
            if (arg == "--sample") options.sampleDir = *v;
            else if (arg == "--out") options.outDir = *v;
            else if (arg == "--program-dir") options.programDir = *v;
            else if (arg == "--node-modules") { options.data.nodeModules = *v; nodeModulesGiven = true; }
            else if (arg == "--wordnet") options.data.wordnet = *v;
            else if (arg == "--bodr") options.data.blueObelisk = *v;
            else if (*v == "small") options.edition = Edition::Small;
            else if (*v == "default") options.edition = Edition::Default;
            else if (*v == "large") options.edition = Edition::Large;
            else return {std::nullopt, "mkdisc: unknown edition " + *v + "\n" + kUsage};
        } else {
            return {std::nullopt, "mkdisc: unknown option " + arg + "\n" + kUsage};
        }
    }
    // An empty value, as in --out "", counts as missing here.
    if (options.sampleDir.empty() || options.outDir.empty() || options.programDir.empty())
        return {std::nullopt, std::string("mkdisc: --sample, --out and --program-dir are needed\n") + kUsage};
    // This default hangs on --sample, which may follow any other option, so it can be set only
    // after the loop.
    if (!nodeModulesGiven)
        options.data.nodeModules = options.sampleDir / "node_modules";
    return {options, {}};
}

void BuildDiscs(const BuildOptions& options, std::ostream& log)
{
    const auto started = std::chrono::steady_clock::now();
    const std::filesystem::path discOneRoot = options.outDir / kDiscOneLabel;
    const std::filesystem::path discTwoRoot = options.outDir / kDiscTwoLabel;
    const std::filesystem::path discOne = discOneRoot / "info_dat";
    const std::filesystem::path discTwo = discTwoRoot / "info_dat";
    // The disc folders must exist and be empty before the writer gets paths inside them. The
    // program folder is created if needed but not emptied, since a profile in it may name the
    // user's own discs.
    Recreate(discOne);
    Recreate(discTwo);
    std::filesystem::create_directories(options.programDir);

    DiscWriter writer(discOne, discTwo);
    KeywordIndexBuilder keywords;
    SubjectIndexBuilder subjects;
    // Each sink is built on the one declared before it, and the sample goes in at the outermost,
    // places. The eras sink, for example, passes an article on to firstLines before noting its
    // years. This order of declaration also means that a sink is destroyed before the one it
    // refers to.
    IndexingSink sink(writer, keywords, subjects);
    FirstLineSink firstLines(sink);
    EraSink eras(firstLines);
    MediaSink media(eras);
    CategoryListSink categories(media);
    PlaceSink places(categories);
    const std::vector<StartEntry> start = BuildSample(options.edition, options.data, places);
    // Has to wait for the last item, as it closes VT.DAT and writes the link table from all
    // records. If a default item is lacking it throws, and the build ends here.
    writer.Finish();
    WriteMedia(media.Plan(), options.edition, options.data, discOne, discTwo, log);
    keywords.Write(discOne, options.programDir, log);
    subjects.Write(discOne, log);
    WriteDictionary(options.data.wordnet, discOne, log);
    WriteFileAtomically(discOne / "jlcatmrg.dat", FormatCategoryList(categories.Items()));

    WriteFileAtomically(options.programDir / "TOP50.DAT", FormatStartList(start));
    WriteFileAtomically(options.programDir / "firstln.dat", FormatFirstLines(firstLines.Lines()));
    WriteFileAtomically(discOne / "ERASORT.dat", FormatEraSort(eras.Topics()));
    const Bytes screen = EncodeGif(StartScreen());
    WriteFileAtomically(discOne / "mainscrn.gif", std::string(screen.begin(), screen.end()));
    // Sorted once, so that the data file and its index are formatted from the same order.
    const std::vector<PlaceEntry> sortedPlaces = SortPlaces(places.Places());
    WriteFileAtomically(discOne / "map_loc.dat", FormatPlaceFile(sortedPlaces));
    WriteFileAtomically(discOne / "map_loc.ndx", FormatPlaceIndex(sortedPlaces));
    for (const char* page : {"ve97crd.htm", "ve97ack.htm"})
        CopyPage(options.sampleDir / "pages" / page, discOne / page);
    WriteOnlineFiles(options.outDir / "online", start, OnlineFilesTime());

    if (options.writeProfile) {
        const std::filesystem::path profile = options.programDir / kProfileName;
        if (UpdateProfile(profile, FolderUrl(discOne), FolderUrl(discTwo)) == ProfileOutcome::KeptUserDiscs)
            log << "mkdisc: " << profile.string() << " already names discs; left as it is\n";
    }

    // The time is cut, not rounded, to a tenth: 12.37 s gives 123 and prints as 12.3. Making the
    // ISO images is not included.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    log << "mkdisc: " << writer.ArticleCount() << " articles and " << writer.ContainerCount()
        << " picture containers in " << options.outDir.string() << " (" << static_cast<int>(seconds * 10) / 10.0
        << " s)\n";

    // The images are made from the disc roots, so this step follows all writing into them. A
    // missing tool is only logged; the folders are complete and the build still succeeds.
    if (options.makeIsoImages) {
        const std::filesystem::path tool = FindIsoTool();
        if (tool.empty()) {
            log << "mkdisc: neither xorriso nor genisoimage is installed; no ISO images made\n";
            return;
        }
        MakeIsoImage(tool, discOneRoot, kDiscOneLabel, options.outDir / "VTDS400.iso");
        MakeIsoImage(tool, discTwoRoot, kDiscTwoLabel, options.outDir / "VTD2400.iso");
        log << "mkdisc: disc images " << (options.outDir / "VTDS400.iso").string() << " and "
            << (options.outDir / "VTD2400.iso").string() << "\n";
    }
}

}  // namespace mkdisc
