// The sample's media files: the movies and animations, panoramas and
// simulations of the second disc and the hot-spot sounds of the first,
// made for the containers that name them. MediaSink passes every item on
// to the disc writer and notes the media the containers need; WriteMedia
// then draws and encodes them. Movies and sounds are encoded by ffmpeg and
// spoken by espeak-ng, started as programs; when one is not installed the
// builder says so and leaves those files out. Simulation files are text of
// the simulation service's own format.
#pragma once

#include "mkdisc/MediaFrames.h"
#include "mkdisc/Sample.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace mkdisc {

struct MediaPlan {
    struct Item {
        std::uint32_t number = 0;  // the container's content number
        ItemType type = ItemType::Animation;
        std::string title;         // Windows-1252
    };
    std::vector<Item> discTwo;                 // animations, videos, panoramas, simulations
    std::map<std::uint32_t, std::string> sounds;  // sound number: the words it says (Windows-1252)
};

class MediaSink : public SampleSink {
public:
    explicit MediaSink(SampleSink& next) : m_next(next) {}
    void AddArticle(const Article& article, std::uint8_t category) override { m_next.AddArticle(article, category); }
    void AddContainer(const ContainerItem& item) override;
    const MediaPlan& Plan() const { return m_plan; }

private:
    SampleSink& m_next;
    MediaPlan m_plan;
};

// The media file's name for an item, relative to its disc's data folder.
std::filesystem::path MediaFileName(const MediaPlan::Item& item);
std::filesystem::path SoundFileName(std::uint32_t number);
// The simulation file for an item.
std::string SimulationFileText(const MediaPlan::Item& item);

// Writes every file of the plan; says on `log` what it made and what it
// left out.
void WriteMedia(const MediaPlan& plan, Edition edition, const DataPaths& data, const std::filesystem::path& discOne,
                const std::filesystem::path& discTwo, std::ostream& log);

}  // namespace mkdisc
