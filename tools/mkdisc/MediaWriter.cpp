/*
 * Collects a plan of media files while the containers pass through the sink, then makes the files
 * from it. AddContainer fills the plan, so WriteMedia must get it after the last container.
 * Pictures go as raw pixels through a scratch file to ffmpeg, and words go through a speech
 * program to a wave file and then to ffmpeg. Each encoded file appears under its final name only
 * once it is complete. A missing program only leaves files out, while a program that fails throws
 * and ends the run.
 */
#include "mkdisc/MediaWriter.h"

#include "mkdisc/ExternalTool.h"
#include "mkdisc/ProgramFiles.h"
#include "mkdisc/SampleSimulations.h"

#include <cstdio>
#include <fstream>
#include <future>
#include <ostream>
#include <stdexcept>
#include <stdlib.h>

namespace mkdisc {
namespace {

// Six digits of the number modulo 10000, so 1010023 gives "000023". Numbers that differ by a
// multiple of 10000 share a name within one kind of file.
std::string FileNumber(std::uint32_t number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06u", number % 10000);
    return text;
}

// Windows-1252 to UTF-8 for the speech program (the titles are Latin-1 text).
std::string ToUtf8(const std::string& cp1252)
{
    // Codes from 0xA0 up equal their Unicode code points and take two bytes: 0xE9 becomes 0xC3
    // 0xA9. Codes 0x80 to 0x9F, where Windows-1252 departs from Latin-1, become a space, so that
    // the result is still valid UTF-8.
    std::string text;
    for (unsigned char c : cp1252) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c >= 0xA0) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += ' ';
        }
    }
    return text;
}

// A temporary folder that lives as long as the object. It can't be copied, since the first copy
// destroyed would delete the folder under the other.
class ScratchFolder {
public:
    ScratchFolder()
    {
        // mkdtemp replaces the six X's in place, so it needs a writable string, and m_path is
        // taken from it only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "mkdisc-media-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch folder for the media files");
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        // The error code form doesn't throw on a failed removal, which matters in a destructor
        // that may run while another exception unwinds.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Writes three bytes a pixel in the order red, green, blue, with no header or row padding. That is
// the layout ffmpeg is told to read as rgb24.
void AppendFrame(std::ofstream& out, const RgbPicture& picture)
{
    for (const Rgb& pixel : picture.pixels) {
        const char bytes[3] = {static_cast<char>(pixel.red), static_cast<char>(pixel.green), static_cast<char>(pixel.blue)};
        out.write(bytes, 3);
    }
}

// Runs ffmpeg with the arguments for each kind of file. It keeps only a reference to the scratch
// folder, which must outlive it.
class Encoder {
public:
    Encoder(std::filesystem::path ffmpeg, const ScratchFolder& scratch) : m_ffmpeg(std::move(ffmpeg)), m_scratch(scratch) {}

    // Raw frames and a tone into a QuickTime movie, written under a
    // temporary name and renamed when done.
    bool Movie(const std::filesystem::path& target, const std::filesystem::path& frames, int width, int height,
               int framesPerSecond, double seconds, int tone) const
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        // Raw video carries no description of itself, so pixel format, size and rate must stand
        // before the -i they apply to. The second input is a generated sine tone.
        return Encode(target, {"-f", "rawvideo", "-pix_fmt", "rgb24", "-s", size, "-r", std::to_string(framesPerSecond),
                               "-i", frames.string(), "-f", "lavfi", "-i",
                               "sine=frequency=" + std::to_string(tone) + ":sample_rate=22050:duration="
                                   + std::to_string(seconds),
                               "-c:v", "mjpeg", "-q:v", "5", "-pix_fmt", "yuvj420p", "-c:a", "pcm_s16le", "-shortest"});
    }
    bool Still(const std::filesystem::path& target, const std::filesystem::path& frame, int width, int height) const
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        return Encode(target, {"-f", "rawvideo", "-pix_fmt", "rgb24", "-s", size, "-r", "1", "-i", frame.string(),
                               "-frames:v", "1", "-c:v", "mjpeg", "-q:v", "3", "-pix_fmt", "yuvj420p"});
    }
    // Takes its own log name because sounds are encoded in parallel, and runs sharing one log
    // would write over each other.
    bool Sound(const std::filesystem::path& target, const std::filesystem::path& wave, const std::string& logName) const
    {
        return Encode(target, {"-i", wave.string(), "-ac", "1", "-ar", "22050", "-c:a", "pcm_s16le"}, logName);
    }

private:
    bool Encode(const std::filesystem::path& target, std::vector<std::string> args,
                const std::string& logName = "ffmpeg.log") const
    {
        std::filesystem::create_directories(target.parent_path());
        const std::filesystem::path part = target.string() + ".part";
        // Lets ffmpeg overwrite a .part file left by an interrupted run, and keeps it from reading
        // the builder's standard input.
        args.insert(args.begin(), {"-y", "-nostdin", "-v", "error"});
        // The format is named outright because ffmpeg can't tell it from the .part ending.
        args.insert(args.end(), {"-f", "mov", part.string()});
        if (!RunProgram(m_ffmpeg, args, m_scratch / logName)) {
            std::filesystem::remove(part);
            return false;
        }
        // The part file lies beside its target, so the rename stays within one file system and
        // replaces an older file in one step.
        std::filesystem::rename(part, target);
        return true;
    }
    std::filesystem::path m_ffmpeg;
    const ScratchFolder& m_scratch;
};

void Need(bool made, const std::filesystem::path& file)
{
    if (!made)
        throw std::runtime_error("ffmpeg failed to make " + file.string());
}

void WriteMovie(const Encoder& encoder, const ScratchFolder& scratch, const MediaPlan::Item& item, const MovieSize& size,
                const std::vector<Country>& countries, const std::vector<ChemicalElement>& elements,
                const std::filesystem::path& target)
{
    const std::filesystem::path raw = scratch / "frames.rgb";
    {
        // The block closes the stream, so that all buffered bytes are in the file before ffmpeg
        // opens it. Each movie truncates and reuses the same scratch file, which works because
        // movies are made one after another.
        std::ofstream out(raw, std::ios::binary | std::ios::trunc);
        for (int frame = 0; frame < size.frames; ++frame)
            AppendFrame(out, ToRgb(DrawMovieFrame(SceneOfMovie(item.number), frame, size.frames, size.width, size.height,
                                                  countries, elements)));
        if (!out)
            throw std::runtime_error("cannot write " + raw.string());
    }
    // The cast keeps the fraction: 100 frames at 15 a second last 6.67 seconds, where whole-number
    // division would give a tone of only 6.
    const double seconds = static_cast<double>(size.frames) / size.framesPerSecond;
    const int tone = item.type == ItemType::Video ? 330 : 523;
    Need(encoder.Movie(target, raw, size.width, size.height, size.framesPerSecond, seconds, tone), target);
}

void WritePanorama(const Encoder& encoder, const ScratchFolder& scratch, const MediaPlan::Item& item,
                   const MovieSize& size, const std::filesystem::path& target)
{
    const RgbPicture panorama = PanoramaOfItem(item.number, size.panoramaHeight);
    const std::filesystem::path raw = scratch / "panorama.rgb";
    {
        std::ofstream out(raw, std::ios::binary | std::ios::trunc);
        AppendFrame(out, panorama);
    }
    Need(encoder.Still(target, raw, panorama.width, panorama.height), target);
}

// Speaks and encodes the sounds, a few programs at a time (each sound is
// two short runs, and the default edition has hundreds).
std::size_t WriteSounds(const std::map<std::uint32_t, std::string>& sounds, const std::filesystem::path& speaker,
                        const Encoder& encoder, const ScratchFolder& scratch, const std::filesystem::path& discOne)
{
    constexpr std::size_t kWorkers = 4;
    // A map has no access by position, which the workers need to share out the sounds.
    const std::vector<std::pair<std::uint32_t, std::string>> list(sounds.begin(), sounds.end());
    std::vector<std::future<void>> workers;
    for (std::size_t worker = 0; worker < kWorkers; ++worker) {
        // The worker number is captured by value because the loop changes it; the rest is by
        // reference and outlives the futures, whose destructors wait for their threads.
        workers.push_back(std::async(std::launch::async, [&, worker] {
            const std::string tag = std::to_string(worker);
            const std::filesystem::path wave = scratch / ("words" + tag + ".wav");
            // Each worker takes every fourth sound from its own number on: of ten sounds, worker 1
            // makes 1, 5 and 9. Its wave and log files carry its number, so no two workers touch
            // the same file.
            for (std::size_t i = worker; i < list.size(); i += kWorkers) {
                const std::string words = ToUtf8(list[i].second);
                // The "--" ends the options, so words that begin with a hyphen are still spoken.
                if (!RunProgram(speaker, {"-w", wave.string(), "--", words}, scratch / ("espeak" + tag + ".log")))
                    throw std::runtime_error("espeak-ng failed to say " + words);
                const std::filesystem::path target = discOne / SoundFileName(list[i].first);
                Need(encoder.Sound(target, wave, "ffmpeg" + tag + ".log"), target);
            }
        }));
    }
    // get() rethrows a worker's exception here, so the count below is returned only when every
    // sound was made.
    for (auto& worker : workers)
        worker.get();
    return list.size();
}

}  // namespace

void MediaSink::AddContainer(const ContainerItem& item)
{
    m_next.AddContainer(item);
    const ItemType type = item.record.type;
    if (item.record.disc == 2
        && (type == ItemType::Animation || type == ItemType::Video || type == ItemType::Panorama
            || type == ItemType::Simulation))
        m_plan.discTwo.push_back({item.container.mediaNumber, type, item.container.title});
    // Hot spots count on either disc. emplace keeps the first words met for a sound number, so
    // later containers with the same target don't change them.
    for (const HotSpot& spot : item.container.hotSpots)
        if (spot.kind == HotSpotKind::Sound)
            m_plan.sounds.emplace(spot.target, item.container.mapName.empty() ? item.container.title
                                                                              : item.container.mapName);
}

std::filesystem::path MediaFileName(const MediaPlan::Item& item)
{
    const std::string number = FileNumber(item.number);
    switch (item.type) {
    case ItemType::Animation: return std::filesystem::path("Movies") / ("AM" + number + ".mov");
    case ItemType::Video: return std::filesystem::path("Movies") / ("VD" + number + ".mov");
    case ItemType::Panorama: return std::filesystem::path("Qtvrs") / ("QR" + number + ".mov");
    case ItemType::Simulation: return std::filesystem::path("Sims") / ("si" + number + ".dll");
    // Other types have no media file and give an empty path.
    default: return {};
    }
}

std::filesystem::path SoundFileName(std::uint32_t number)
{
    // Uses the whole number, unlike the names above, so different sounds never share a file.
    char name[32];
    std::snprintf(name, sizeof name, "AU%06u.mov", number);
    return std::filesystem::path("Sound") / name;
}

std::string SimulationFileText(const MediaPlan::Item& item)
{
    return FormatSimulationFile(SimulationOfItem(item.number), item.title);
}

void WriteMedia(const MediaPlan& plan, Edition edition, const DataPaths& data, const std::filesystem::path& discOne,
                const std::filesystem::path& discTwo, std::ostream& log)
{
    // Simulations come first because they need no outside program and are written even when ffmpeg
    // is missing.
    int simulations = 0;
    for (const MediaPlan::Item& item : plan.discTwo) {
        if (item.type != ItemType::Simulation)
            continue;
        const std::filesystem::path target = discTwo / MediaFileName(item);
        std::filesystem::create_directories(target.parent_path());
        WriteFileAtomically(target, SimulationFileText(item));
        ++simulations;
    }

    const std::filesystem::path ffmpeg = FindProgram("ffmpeg");
    if (ffmpeg.empty()) {
        log << "mkdisc: ffmpeg is not installed; no movies, panoramas or sounds made (" << simulations
            << " simulations)\n";
        return;
    }
    // Declared before the encoder that refers to it, and removed on return or when an exception
    // passes through.
    const ScratchFolder scratch;
    const Encoder encoder(ffmpeg, scratch);
    const MovieSize size = MovieSizeFor(edition);
    const std::vector<Country> countries = ReadCountries(data.nodeModules / "world-countries");
    std::vector<ChemicalElement> elements = ReadElements(data.nodeModules / "periodic-table");
    int movies = 0;
    int panoramas = 0;
    for (const MediaPlan::Item& item : plan.discTwo) {
        const std::filesystem::path target = discTwo / MediaFileName(item);
        if (item.type == ItemType::Animation || item.type == ItemType::Video) {
            WriteMovie(encoder, scratch, item, size, countries, elements, target);
            ++movies;
        } else if (item.type == ItemType::Panorama) {
            WritePanorama(encoder, scratch, item, size, target);
            ++panoramas;
        }
    }

    const std::filesystem::path speaker = FindProgram("espeak-ng");
    std::size_t sounds = 0;
    if (speaker.empty()) {
        log << "mkdisc: espeak-ng is not installed; no hot-spot sounds made\n";
    } else {
        sounds = WriteSounds(plan.sounds, speaker, encoder, scratch, discOne);
    }
    log << "mkdisc: " << movies << " movies, " << panoramas << " panoramas, " << sounds << " sounds and "
        << simulations << " simulations\n";
}

}  // namespace mkdisc
