// The thumbnails of the second disc's media show the items they open.

#include "DiscBytes.h"

#include "mkdisc/MediaFrames.h"
#include "mkdisc/Sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

using disctest::DecodedGif;

// The containers of the small edition's media on the second disc.
class MediaCollector : public mkdisc::SampleSink {
public:
    void AddArticle(const mkdisc::Article&, std::uint8_t) override {}
    void AddContainer(const mkdisc::ContainerItem& item) override
    {
        if (item.record.disc == 2 && !item.folder.empty())
            items[item.record.rin] = item;
    }
    std::map<std::uint32_t, mkdisc::ContainerItem> items;
};

const MediaCollector* SmallEdition()
{
    static MediaCollector collector;
    static bool built = false;
    const std::filesystem::path sample = VT_SAMPLE_SOURCE_DIR;
    if (!std::filesystem::exists(sample / "node_modules/world-countries/countries.json")
        || !std::filesystem::exists("/usr/share/wordnet/data.noun"))
        return nullptr;
    if (!built) {
        mkdisc::BuildSample(mkdisc::Edition::Small, {sample / "node_modules", "/usr/share/wordnet"}, collector);
        built = true;
    }
    return &collector;
}

std::uint32_t Rgb(const DecodedGif& gif, std::size_t pixel)
{
    return gif.colours.at(gif.pixels.at(pixel));
}

int Channel(std::uint32_t rgb, int shift)
{
    return static_cast<int>(rgb >> shift & 0xFF);
}

// The share of pixels (same sizes) that differ by more than a faint tint.
double ShareThatDiffers(const DecodedGif& a, const DecodedGif& b)
{
    if (a.width != b.width || a.height != b.height)
        return 1;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const std::uint32_t p = Rgb(a, i);
        const std::uint32_t q = Rgb(b, i);
        for (int shift : {0, 8, 16})
            if (std::abs(Channel(p, shift) - Channel(q, shift)) > 24) {
                ++differ;
                break;
            }
    }
    return static_cast<double>(differ) / a.pixels.size();
}

// The share of pixels within a small distance of a colour.
double ShareOf(const DecodedGif& gif, std::uint32_t rgb)
{
    std::size_t near = 0;
    for (std::size_t i = 0; i < gif.pixels.size(); ++i) {
        const std::uint32_t p = Rgb(gif, i);
        bool close = true;
        for (int shift : {0, 8, 16})
            close = close && std::abs(Channel(p, shift) - Channel(rgb, shift)) <= 24;
        near += close;
    }
    return static_cast<double>(near) / gif.pixels.size();
}

std::vector<std::pair<std::uint32_t, DecodedGif>> PreviewsOf(const MediaCollector& media,
                                                            std::initializer_list<mkdisc::ItemType> types)
{
    std::vector<std::pair<std::uint32_t, DecodedGif>> previews;
    for (const auto& [rin, item] : media.items)
        if (std::find(types.begin(), types.end(), item.record.type) != types.end())
            previews.emplace_back(rin, disctest::DecodeGif(item.container.preview));
    return previews;
}

// Every two of the previews differ in more than one pixel in twenty.
void ExpectEachLooksDifferent(const std::vector<std::pair<std::uint32_t, DecodedGif>>& previews)
{
    for (std::size_t i = 0; i < previews.size(); ++i)
        for (std::size_t j = i + 1; j < previews.size(); ++j)
            EXPECT_GT(ShareThatDiffers(previews[i].second, previews[j].second), 0.05)
                << previews[i].first << " and " << previews[j].first << " look alike";
}

TEST(MediaThumbnails, DifferentMoviesGetDifferentThumbnails)
{
    const MediaCollector* media = SmallEdition();
    if (!media)
        GTEST_SKIP() << "the sample's open data is not installed";
    const auto previews = PreviewsOf(*media, {mkdisc::ItemType::Animation, mkdisc::ItemType::Video});
    ASSERT_EQ(previews.size(), 10u);
    ExpectEachLooksDifferent(previews);
}

TEST(MediaThumbnails, DifferentSimulationsAndPanoramasGetDifferentThumbnails)
{
    const MediaCollector* media = SmallEdition();
    if (!media)
        GTEST_SKIP() << "the sample's open data is not installed";
    for (const mkdisc::ItemType type : {mkdisc::ItemType::Simulation, mkdisc::ItemType::Panorama}) {
        const auto previews = PreviewsOf(*media, {type});
        ASSERT_GE(previews.size(), 2u);
        ExpectEachLooksDifferent(previews);
    }
}

// What a simulation's thumbnail and picture must show of its window: the night sky
// round the planets, the cream ground of the others, the red bob, the green
// ground under the cannon, the green and red curves of the populations.
TEST(MediaThumbnails, ASimulationThumbnailShowsItsSimulation)
{
    const MediaCollector* media = SmallEdition();
    if (!media)
        GTEST_SKIP() << "the sample's open data is not installed";
    const struct {
        std::uint32_t rin;
        std::uint32_t ground;
        std::uint32_t mark;
    } cases[] = {
        {mkdisc::rin::kSimulation, 0x14143C, 0xE6BE28},      // planets in orbit: night, the yellow star
        {mkdisc::rin::kSimulation + 1, 0xFFF9E0, 0xC83C28},  // a pendulum: cream, the red bob
        {mkdisc::rin::kSimulation + 2, 0xFFF9E0, 0x3CA046},  // a cannon's shot: cream, green ground
        {mkdisc::rin::kSimulation + 3, 0xFFF9E0, 0xC83C28},  // foxes and rabbits: cream, the red curve
    };
    for (const auto& c : cases) {
        ASSERT_EQ(media->items.count(c.rin), 1u) << c.rin;
        const mkdisc::PictureContainer& container = media->items.at(c.rin).container;
        EXPECT_GT(ShareOf(disctest::DecodeGif(container.preview), c.ground), 0.5) << c.rin;
        EXPECT_GT(ShareOf(disctest::DecodeGif(container.picture), c.mark), 0.002) << c.rin;
    }
    const DecodedGif shot = disctest::DecodeGif(media->items.at(mkdisc::rin::kSimulation + 2).container.picture);
    EXPECT_GT(ShareOf(shot, 0x3CA046), 0.02) << "the cannon stands on green ground";
}

// A panorama's thumbnail is the view it opens on, not a picture of another
// panorama: its picture matches the left end of its own panorama.
TEST(MediaThumbnails, APanoramaThumbnailIsTheViewItOpensOn)
{
    const MediaCollector* media = SmallEdition();
    if (!media)
        GTEST_SKIP() << "the sample's open data is not installed";
    for (const std::uint32_t rin : {mkdisc::rin::kPanorama, mkdisc::rin::kPanorama + 56}) {
        ASSERT_EQ(media->items.count(rin), 1u) << rin;
        const DecodedGif picture = disctest::DecodeGif(media->items.at(rin).container.picture);
        const mkdisc::RgbPicture panorama = mkdisc::PanoramaOfItem(rin, picture.height);
        ASSERT_GE(panorama.width, picture.width);
        std::size_t far = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const mkdisc::Rgb want = panorama.pixels[static_cast<std::size_t>(y) * panorama.width + x];
                const std::uint32_t got = Rgb(picture, static_cast<std::size_t>(y) * picture.width + x);
                far += std::abs(Channel(got, 16) - want.red) > 24 || std::abs(Channel(got, 8) - want.green) > 24
                       || std::abs(Channel(got, 0) - want.blue) > 24;
            }
        EXPECT_LT(far, picture.pixels.size() / 100) << rin;
    }
}

}  // namespace
