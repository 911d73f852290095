#pragma once
// Shared pieces of the article tests: a fixed-width text metric, a layout
// host with fake pictures and thumbnails, and a fixture that writes an
// article to a temporary disc and loads it as a document.

#include "../../content/ArticleWriter.h"
#include "../../content/DiscFixture.h"

#include "article/rules/ArticleFonts.h"
#include "article/rules/ArticleLayout.h"
#include "article/rules/ArticleLayoutHost.h"
#include "article/rules/ArticleTextMetrics.h"
#include "content/CHITLST.h"
#include "content/cartdoc.h"
#include "content/mediakind.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Every character 6 pixels wide in every font (unless a font or a
// character is given its own width); lines 15 pixels high.
class FixedMetrics : public ArticleTextMetrics {
public:
    int GetLineHeight() override { return lineHeight; }
    int GetDefaultSpaceWidth() override { return defaultSpace; }
    int GetCharWidth(int font, char ch) override
    {
        if (const auto found = charWidths.find(ch); found != charWidths.end())
            return found->second;
        if (const auto found = fontWidths.find(font); found != fontWidths.end())
            return found->second;
        return width;
    }
    int GetTextExtent(int font, const char* text, int count) override
    {
        ++extentCalls;
        int total = 0;
        for (int i = 0; i < count; ++i)
            total += GetCharWidth(font, text[i]);
        return total;
    }

    int lineHeight = 15;
    int defaultSpace = 4;
    int width = 6;
    std::map<int, int> fontWidths;
    std::map<char, int> charWidths;
    int extentCalls = 0;
};

class FakeLayoutHost : public ArticleLayoutHost {
public:
    CSize GetPictureSize(const BYTE* data, DWORD length) override
    {
        pictures.emplace_back(reinterpret_cast<const char*>(data), length);
        return pictureSize;
    }
    CSize PlaceMediaThumbnail(int slot, DWORD rin, CPoint topLeft) override
    {
        mediaPlaced.push_back({slot, rin, topLeft});
        return mediaSize;
    }
    int GetOnlineExtraCount() override { return extras; }
    CSize PlaceOnlineExtra(int slot, CPoint topLeft, bool narrow) override
    {
        extrasPlaced.push_back({slot, 0, topLeft});
        return narrow ? CSize(161, extraSize.cy) : extraSize;
    }

    struct Placement {
        int slot;
        DWORD rin;
        CPoint at;
    };
    CSize pictureSize{100, 40};
    CSize mediaSize{140, 30};
    CSize extraSize{140, 30};
    int extras = 0;
    std::vector<std::string> pictures;
    std::vector<Placement> mediaPlaced;
    std::vector<Placement> extrasPlaced;
};

// An unstyled run covering `length` characters.
inline WORD PlainRun(unsigned length) { return static_cast<WORD>(length << 1); }
// A run of style `style` covering `length` characters.
inline WORD StyledRun(unsigned style, unsigned length) { return static_cast<WORD>(1 | (style << 1) | (length << 5)); }

// A section of text elements with the given flags.
inline ArticleSpec::Section TextSection(std::vector<ArticleSpec::Element> elements)
{
    ArticleSpec::Section section;
    section.heading = "Section";
    section.elements = std::move(elements);
    return section;
}

class ArticleFixture : public DiscFixture {
protected:
    // Writes the article as VT.DAT and loads it; the hits become the
    // reference's hit list.
    std::unique_ptr<CArticleDocument> Load(const ArticleSpec& spec, std::vector<CHit> hits = {})
    {
        const WrittenArticle article = WriteArticle(spec);
        dir.Write("disc1/VT.DAT", article.bytes);
        auto reference = std::make_unique<CReference>();
        reference->SetLocation(123, 0, BlocksOf(article.bytes));
        reference->SetType(MEDIA_ARTICLE);
        if (!hits.empty()) {
            auto list = std::make_unique<CHitList>();
            for (const CHit& hit : hits)
                list->Add(hit);
            reference->SetHitList(std::move(list));
        }
        auto document = std::make_unique<CArticleDocument>();
        EXPECT_TRUE(document->LoadArticle(std::move(reference)));
        return document;
    }

    // Lays the whole article out `width` pixels wide.
    void LayOut(const CArticleDocument& document, int width = 400, int target = 10000)
    {
        layout.LayoutSections(document, layout.GetEndSection(target, document.GetSectionCount()), width, metrics,
                              host);
    }

    // The text of each line of the layout.
    std::vector<std::string> LineTexts(const CArticleDocument& document) const
    {
        std::vector<std::string> texts;
        for (const ArticleLine& line : layout.GetLines()) {
            const auto section = document.GetSection(line.section);
            texts.push_back(line.IsPicture() ? "<picture>"
                                             : std::string(section->GetText() + line.offset, line.characters));
        }
        return texts;
    }

    FixedMetrics metrics;
    FakeLayoutHost host;
    CArticleLayout layout;
};
