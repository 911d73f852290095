#include "mkdisc/FirstLineFile.h"

#include "mkdisc/Article.h"

#include <vector>

namespace mkdisc {

namespace {

constexpr std::size_t kLongestLine = 240;

std::string FirstElementText(const Article& article)
{
    for (const Section& section : article.sections)
        for (const Element& element : section.elements) {
            // A media element's text stands beside its thumbnail: it is read.
            if ((element.flags & (kInlinePicture | kOpeningPicture)) != 0 ||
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

// The full stop that ends the first sentence: one followed by a blank,
// outside brackets, so that "Dr." in "(also doc, MD, Dr.) means" is not
// taken for it.
std::size_t SentenceEnd(const std::string& text)
{
    int depth = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && depth > 0)
            --depth;
        else if (text[i] == '.' && text[i + 1] == ' ' && depth == 0)
            return i;
    }
    return std::string::npos;
}

// Where the outermost bracket still open at the end of the text begins.
std::size_t OpenBracket(const std::string& text)
{
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(')
            open.push_back(i);
        else if (text[i] == ')' && !open.empty())
            open.pop_back();
    }
    return open.empty() ? std::string::npos : open.front();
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
    const std::size_t stop = SentenceEnd(text);
    if (stop != std::string::npos)
        text.resize(stop + 1);
    if (text.compare(0, article.title.size(), article.title) != 0)
        text = article.title + (text.empty() ? "" : " " + text);
    if (text.size() > kLongestLine) {
        const std::size_t space = text.rfind(' ', kLongestLine - 3);
        text = text.substr(0, space == std::string::npos ? kLongestLine - 3 : space);
        // A bracket the cut leaves open goes with what it opened.
        const std::size_t open = OpenBracket(text);
        if (open != std::string::npos)
            text.resize(text.find_last_not_of(' ', open == 0 ? 0 : open - 1) + 1);
        text += "...";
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
