// The first-line text data base beside the program (firstln.dat): one
// "number|text" line per article, ended by CR LF, in ascending order of
// number. The text is the article's opening sentence, led by its title,
// which the text thumbnails show under the item.
#pragma once

#include "mkdisc/Sample.h"

#include <cstdint>
#include <map>
#include <string>

namespace mkdisc {

// The opening sentence of an article's first text element, led by the title
// when it does not begin with it; no '|' or line ends, at most 240 bytes.
std::string FirstLineOf(const Article& article);

std::string FormatFirstLines(const std::map<std::uint32_t, std::string>& lines);

// Passes every item on and keeps each article's first line.
class FirstLineSink : public SampleSink {
public:
    explicit FirstLineSink(SampleSink& next) : m_next(next) {}
    void AddArticle(const Article& article, std::uint8_t category) override;
    void AddContainer(const ContainerItem& item) override { m_next.AddContainer(item); }
    const std::map<std::uint32_t, std::string>& Lines() const { return m_lines; }

private:
    SampleSink& m_next;
    std::map<std::uint32_t, std::string> m_lines;
};

}  // namespace mkdisc
