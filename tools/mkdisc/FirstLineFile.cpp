#include "mkdisc/FirstLineFile.h"

#include "mkdisc/Article.h"

namespace mkdisc {

namespace {

constexpr std::size_t kLongestLine = 240;

std::string FirstElementText(const Article& article)
{
    for (const Section& section : article.sections)
        for (const Element& element : section.elements) {
            if ((element.flags & (kInlinePicture | kOpeningPicture | kMediaElement)) != 0 ||
                (element.flags & kHidden) == kHidden || element.runs.empty())
                continue;
            std::string text;
            for (const TextRun& run : element.runs)
                text += run.text;
            if (text.find_first_not_of(" \t\r\n") != std::string::npos)
                return text;
        }
    return {};
}

}  // namespace

std::string FirstLineOf(const Article& article)
{
    std::string text = FirstElementText(article);
    for (char& c : text)
        if (c == '|' || c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    const std::size_t start = text.find_first_not_of(' ');
    text = start == std::string::npos ? std::string() : text.substr(start);
    const std::size_t stop = text.find(". ");
    if (stop != std::string::npos)
        text.resize(stop + 1);
    if (text.compare(0, article.title.size(), article.title) != 0)
        text = article.title + (text.empty() ? "" : " " + text);
    if (text.size() > kLongestLine) {
        const std::size_t space = text.rfind(' ', kLongestLine - 3);
        text = text.substr(0, space == std::string::npos ? kLongestLine - 3 : space) + "...";
    }
    return text;
}

std::string FormatFirstLines(const std::map<std::uint32_t, std::string>& lines)
{
    std::string out;
    for (const auto& [rin, text] : lines)
        out += std::to_string(rin) + "|" + text + "\r\n";
    return out;
}

void FirstLineSink::AddArticle(const Article& article, std::uint8_t category)
{
    m_next.AddArticle(article, category);
    m_lines[article.rin] = FirstLineOf(article);
}

}  // namespace mkdisc
