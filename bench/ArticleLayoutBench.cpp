// How the time to lay out an article grows with its length. One section of
// N paragraphs of about 200 characters, with one format run per paragraph
// or with about forty, is written with the disc builder into a VT.DAT of its
// own, loaded and laid out in full; doubling N should double the time. The
// long articles of the large sample edition are laid out too (the discs come
// from VT_BENCH_SAMPLE, else from the build's sample-large).
// A fixed-width metric stands in for the screen fonts, so the figures are
// those of the layout itself.

#include "BenchDiscs.h"

#include "article/rules/ArticleLayout.h"
#include "article/rules/ArticleLayoutHost.h"
#include "article/rules/ArticleTextMetrics.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"

#include "mkdisc/Article.h"
#include "mkdisc/ArticleComposer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kTextWidth = 1200;

class FixedMetrics : public ArticleTextMetrics {
public:
    int GetLineHeight() override { return 15; }
    int GetDefaultSpaceWidth() override { return 4; }
    int GetCharWidth(int, char) override { return 6; }
    int GetTextExtent(int, const char*, int count) override { return 6 * count; }
};

class NoPictures : public ArticleLayoutHost {
public:
    CSize GetPictureSize(const BYTE*, DWORD) override { return {100, 40}; }
    CSize PlaceMediaThumbnail(int, DWORD, CPoint) override { return {0, 0}; }
    int GetOnlineExtraCount() override { return 0; }
    CSize PlaceOnlineExtra(int, CPoint, bool) override { return {0, 0}; }
};

// A paragraph of 200 characters in `runs` format runs (whole words each).
void Paragraph(mkdisc::ArticleComposer& a, int number, int runs)
{
    const std::string words = "Paragraph " + std::to_string(number) +
                              " of the long section tells of rivers, roads and towns along the coast, of the "
                              "hills behind them and of the people who live and work there in every season ";
    const std::string text = (words + words).substr(0, 200);
    const std::size_t piece = text.size() / static_cast<std::size_t>(runs);
    std::size_t at = 0;
    for (int r = 0; r < runs; ++r) {
        const std::size_t end = r + 1 == runs ? text.size() : at + piece;
        a.Text(text.substr(at, end - at), r % 2 == 0 ? mkdisc::kUnstyled : mkdisc::kBold);
        at = end;
    }
}

// The laid-out documents live in a folder of their own for the whole run.
class LongSectionDisc {
public:
    LongSectionDisc()
    {
        m_folder = std::filesystem::temp_directory_path() / ("vt-layout-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        RegisterContentServices(&m_services);
        m_services.SetCDPath(1, (m_folder.string() + "/").c_str());
        m_services.SetLinkManager(&m_links);
        m_services.SetReferenceFactory(&m_factory);
    }
    ~LongSectionDisc()
    {
        RegisterContentServices(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    // Writes the article as the folder's VT.DAT and loads it.
    std::unique_ptr<CArticleDocument> Load(int paragraphs, int runsPerParagraph)
    {
        mkdisc::ArticleComposer a(123, "Long section");
        a.BeginSection("Long section");
        for (int p = 0; p < paragraphs; ++p) {
            a.BeginElement();
            Paragraph(a, p, runsPerParagraph);
        }
        const mkdisc::Bytes bytes = mkdisc::WriteArticle(a.Finish());
        std::ofstream(m_folder / "VT.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        auto reference = std::make_unique<CReference>();
        reference->SetLocation(123, 0, static_cast<DWORD>((bytes.size() + 2047) / 2048));
        auto document = std::make_unique<CArticleDocument>();
        if (!document->LoadArticle(std::move(reference)))
            return nullptr;
        return document;
    }

private:
    std::filesystem::path m_folder;
    CContentServices m_services;
    CLinkManager m_links;
    CReferenceFactory m_factory;
};

void LayOut(benchmark::State& state, const CArticleDocument& document)
{
    FixedMetrics metrics;
    NoPictures host;
    int lines = 0;
    for (auto _ : state) {
        CArticleLayout layout;
        layout.LayoutSections(document, document.GetSectionCount(), kTextWidth, metrics, host);
        lines = layout.GetLineCount();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = lines;
}

// Arguments: paragraphs, format runs per paragraph.
void LayOutLongSection(benchmark::State& state)
{
    LongSectionDisc disc;
    const auto document = disc.Load(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!document) {
        state.SkipWithError("the article did not load");
        return;
    }
    LayOut(state, *document);
}
BENCHMARK(LayOutLongSection)
    ->ArgsProduct({{400, 800, 1600}, {1, 40}})
    ->ArgNames({"paragraphs", "runs"})
    ->Unit(benchmark::kMillisecond);

// Argument: the content number of a long article of the built sample.
void LayOutSampleArticle(benchmark::State& state)
{
    BenchDiscs discs;
    CArticleDocument document;
    if (discs.links.Open() && document.LoadArticle(discs.factory.CreateReference(static_cast<DWORD>(state.range(0)))) &&
        document.GetSectionCount() > 0)
        LayOut(state, document);
    else
        state.SkipWithError("no long article: build the target sample-large or set VT_BENCH_SAMPLE");
}
// The countries at length (200 sections), the gazetteer (one section of
// over a thousand paragraphs, a run at nearly every word), the elements.
BENCHMARK(LayOutSampleArticle)->Arg(30)->Arg(31)->Arg(32)->ArgName("rin")->Unit(benchmark::kMillisecond);

} // namespace
