// Writes the sample onto the two disc folders: VT.DAT and ROM_LINK.DAT on
// disc 1, picture containers of disc 2 under their folders, and records
// where every item went.
#pragma once

#include "mkdisc/BlockFile.h"
#include "mkdisc/Sample.h"

#include <filesystem>
#include <vector>

namespace mkdisc {

class DiscWriter : public SampleSink {
public:
    // Both folders are the discs' data directories ("info_dat").
    DiscWriter(std::filesystem::path discOne, std::filesystem::path discTwo);

    void AddArticle(const Article& article, std::uint8_t category) override;
    void AddContainer(const ContainerItem& item) override;
    // Closes VT.DAT and writes ROM_LINK.DAT; throws when a content number the
    // link manager looks up at start-up is missing.
    void Finish();

    std::size_t ArticleCount() const { return m_articles; }
    std::size_t ContainerCount() const { return m_containers; }

private:
    std::filesystem::path m_discOne;
    std::filesystem::path m_discTwo;
    BlockFile m_data;
    std::vector<LinkRecord> m_records;
    std::size_t m_articles = 0;
    std::size_t m_containers = 0;
};

}  // namespace mkdisc
