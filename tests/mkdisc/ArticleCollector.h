// A sink that keeps what the builder makes of an edition: every article in
// the order made, with its subject category, and every picture container.
#pragma once

#include "mkdisc/Sample.h"

#include <cstdint>
#include <vector>

namespace disctest {

struct BuiltArticle {
    mkdisc::Article article;
    std::uint8_t category = 0;
};

class ArticleCollector : public mkdisc::SampleSink {
public:
    void AddArticle(const mkdisc::Article& article, std::uint8_t category) override
    {
        articles.push_back({article, category});
    }
    void AddContainer(const mkdisc::ContainerItem& item) override { containers.push_back(item.container); }

    std::vector<BuiltArticle> articles;
    std::vector<mkdisc::PictureContainer> containers;
};

}  // namespace disctest
