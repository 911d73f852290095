// The era file of disc 1 (ERASORT.dat): the eras the time line offers, each
// a header line "[title: span]" followed by "content number|title" lines,
// every line ended by CR LF. An article belongs to the era of every year its
// time-frame links name ("tf://A1766D", "tf://B500C"), together with the
// pictures that only it shows; an era that no article names is left out.
#pragma once

#include "mkdisc/Sample.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mkdisc {

// The year a time-frame link names: positive A.D., negative B.C.; none for
// a link to a span ("tf://A199#D") or another kind of link.
std::optional<int> LinkedYear(const std::string& target);

struct EraTopic {
    int year = 0;
    std::uint32_t rin = 0;
    std::string title;
};

// The file's bytes: each era whose span holds a topic, the topics in year
// then title order, each content number once per era.
std::string FormatEraSort(const std::vector<EraTopic>& topics);

// Passes every item on and keeps the years each article names.
class EraSink : public SampleSink {
public:
    explicit EraSink(SampleSink& next) : m_next(next) {}
    void AddArticle(const Article& article, std::uint8_t category) override;
    void AddContainer(const ContainerItem& item) override { m_next.AddContainer(item); }
    // The topics of every article that names a year, and of its own pictures.
    std::vector<EraTopic> Topics() const;

private:
    struct Named {
        std::set<int> years;
        std::uint32_t rin;
        std::string title;
        std::vector<MediaItem> pictures;
    };
    SampleSink& m_next;
    std::vector<Named> m_articles;
    std::map<std::uint32_t, int> m_pictureUses;
};

} // namespace mkdisc
