// Word search over the large edition: the keyword engine against Xapian on
// the same article texts. A plain benchmark program (not a test):
//   build/release/bin/vt_search_bench [queries-per-kind] [kind]
// (a kind, such as "AND (article)", asks only the queries of that kind, for
// a profile of one kind)
// The discs come from VT_BENCH_SAMPLE (a folder holding VTDS400/), else from
// the large edition the build makes in build/release/sample-large/discs.
//
// Queries of every kind are made from words read out of the articles
// through the content readers (fixed random seed, so every run asks the
// same), evaluated once each by the engine (kw_evaluate_query, every
// wildcard match) and right after by Xapian (the top 100 articles of an
// Enquire, the usual use), so that a shared machine's load weighs on both
// alike. It prints the median and 99th percentile of each kind, the
// first query after start on its own, and the ratios. Beside the ratios it
// prints, for the kinds whose meaning Xapian shares (one word, OR, NOT and
// AND by article, the phrase), the agreement: the share of every article
// Xapian matches (its whole match set, taken outside the timing) that the
// engine's result holds, which must be 1.0. The sentence-scope "and" and
// the NEAR kinds measure distance in their own units and are left out, but
// for one NEAR within words of a pair whose second word occurs more often
// than one keyword record counts ("NEAR words (frequent)"), asked with the
// phrase of the same pair.

#include "LargeEditionBench.h"

#include "content/cartdoc.h"
#include "content/cartsect.h"
#include "content/mediakind.h"
#include "platform/core/CodePage.h"
#include "search/rules/TitleLinkFile.h"
#include "search/rules/keyword.h"
#include "search/rules/vmem.h"

#include <xapian.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Figures;
using bench::Milliseconds;
using bench::Summarise;

// A word of an article with its place, as the benchmark reads it.
struct Word {
    std::string term;  // upper case, normalised
    unsigned section;
    unsigned paragraph;
    unsigned sentence;
    unsigned number;   // in its sentence
};

bool IsLetter(unsigned char c) { return codepage::IsAlpha(c); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(codepage::ToUpper(static_cast<unsigned char>(c)));
    return text;
}

// The words of one element text: letters and digits with inner dots and
// apostrophes, sentences ending at ". ", "! " and "? ".
void Tokenise(const char* text, std::size_t length, unsigned section, unsigned paragraph, std::vector<Word>& out)
{
    unsigned sentence = 0;
    unsigned number = 0;
    std::size_t k = 0;
    while (k < length) {
        const auto c = static_cast<unsigned char>(text[k]);
        if ((c == '.' || c == '!' || c == '?') && (k + 1 == length || text[k + 1] == ' ')) {
            ++sentence;
            number = 0;
            ++k;
            continue;
        }
        if (!IsLetter(c) && !IsDigit(c)) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < length) {
            const auto d = static_cast<unsigned char>(text[end]);
            if (IsLetter(d) || IsDigit(d) || d == '\'' || (d == '.' && end + 1 < length && text[end + 1] != ' '))
                ++end;
            else
                break;
        }
        const std::string term = kw_normalize_word(Upper(std::string(text + k, end - k)));
        if (!term.empty())
            out.push_back({term, section, paragraph, sentence, number++});
        k = end;
    }
}

struct Article {
    DWORD rin = 0;
    std::vector<Word> words;
};

struct Query {
    std::string kind;
    std::string text;      // for the engine
    Xapian::Query xapian;  // the equivalent
};

Xapian::termpos PositionOf(const Word& w)
{
    // Wide gaps between sentences, paragraphs and sections, so that the
    // NEAR windows below keep to the same unit.
    return 1 + w.number + 300 * w.sentence + 20000 * w.paragraph + 20000000u * w.section;
}

bool Usable(const Word& w)
{
    if (w.term.size() < 3 || dropword_find(w.term.c_str()))
        return false;
    // Operator words cannot be asked for as words.
    static const char* kOperators[] = {"AND", "OR", "NOT", "NEAR", "WITHOUT"};
    for (const char* op : kOperators) {
        if (w.term.rfind(op, 0) == 0)
            return false;
    }
    return std::all_of(w.term.begin(), w.term.end(), [](char c) { return IsLetter(static_cast<unsigned char>(c)); });
}

// Every term of the database that the pattern ("?" one character, "*" any
// run, "#" a digit) matches, the way a Xapian application expands wildcards
// inside a word.
Xapian::Query Expand(const Xapian::Database& db, const std::string& pattern)
{
    const std::size_t fixed = pattern.find_first_of("*?#");
    const std::string prefix = pattern.substr(0, fixed);
    std::vector<Xapian::Query> terms;
    std::function<bool(const char*, const char*)> match = [&](const char* p, const char* w) -> bool {
        if (*p == '*') {
            for (;; ++w) {
                if (match(p + 1, w))
                    return true;
                if (!*w)
                    return false;
            }
        }
        if (!*p)
            return !*w;
        if (!*w)
            return false;
        if (*p == '?' || (*p == '#' && IsDigit(static_cast<unsigned char>(*w))) || *p == *w)
            return match(p + 1, w + 1);
        return false;
    };
    for (auto it = db.allterms_begin(prefix); it != db.allterms_end(prefix); ++it) {
        const std::string term = *it;
        if (match(pattern.c_str(), term.c_str()))
            terms.emplace_back(term);
    }
    return Xapian::Query(Xapian::Query::OP_OR, terms.begin(), terms.end());
}

// The kinds whose agreement with Xapian is measured.
bool Agrees(const std::string& kind)
{
    return kind == "one word" || kind == "OR" || kind == "NOT (article)" || kind == "phrase" || kind == "AND (article)"
           || kind == "NEAR words (frequent)";
}

// The content number of every item of the keyword index, a table's being
// that of its article.
std::vector<DWORD> ItemArticles(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<DWORD> rins{0};  // item 0 is never used
    const auto* data = reinterpret_cast<const BYTE*>(bytes.data());
    TitleLinkRecord record;
    for (DWORD item = 1; DecodeTitleLink(data, bytes.size(), item, record); ++item) {
        TitleLinkRecord parent;
        rins.push_back(record.link != 0 && DecodeTitleLink(data, bytes.size(), record.link, parent) ? parent.GetRin()
                                                                                                  : record.GetRin());
    }
    return rins;
}

Xapian::Query Pair(Xapian::Query::op op, const std::string& a, const std::string& b, Xapian::termcount window = 0)
{
    const std::vector<Xapian::Query> both{Xapian::Query(a), Xapian::Query(b)};
    return Xapian::Query(op, both.begin(), both.end(), window);
}

} // namespace

int main(int argc, char** argv)
{
    const int perKind = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    bench::LargeEditionDiscs edition;
    if (!edition.Open())
        return 1;
    CLinkManager& links = edition.links;
    CReferenceFactory& factory = edition.factory;

    // The article texts through the content readers, numbered as the index
    // numbers them.
    const auto readStart = Clock::now();
    std::vector<Article> articles;
    for (const LinkRecord& record : *links.GetTableHandle()) {
        if (record.GetMediaType() != MEDIA_ARTICLE)
            continue;
        Article article;
        article.rin = record.rin;
        CArticleDocument document;
        if (document.LoadArticle(factory.CreateReference(record.rin))) {
            for (int s = 0; s < document.GetSectionCount() && s < 220; ++s) {
                const auto section = document.GetSection(s);
                unsigned paragraph = 0;
                for (int e = 0; section && e < section->GetElementCount(); ++e) {
                    const auto element = section->CreateElementCursor(e);
                    if (!element || element->IsHidden() || element->GetTextLength() == 0)
                        continue;
                    Tokenise(element->GetText(), element->GetTextLength(), static_cast<unsigned>(s), paragraph++,
                             article.words);
                }
            }
        }
        articles.push_back(std::move(article));
    }
    std::printf("read %zu articles through the content readers in %.0f ms\n", articles.size(),
                Milliseconds(Clock::now() - readStart));

    const auto initStart = Clock::now();
    if (!kw_init()) {
        std::fprintf(stderr, "the keyword engine did not start\n");
        return 1;
    }
    const double initMs = Milliseconds(Clock::now() - initStart);

    // The Xapian database of the same texts.
    const std::filesystem::path dbPath = std::filesystem::temp_directory_path() / "vt-search-bench-xapian";
    std::filesystem::remove_all(dbPath);
    const auto buildStart = Clock::now();
    {
        Xapian::WritableDatabase db(dbPath.string(), Xapian::DB_CREATE_OR_OVERWRITE);
        for (std::size_t n = 0; n < articles.size(); ++n) {
            Xapian::Document doc;
            for (const Word& w : articles[n].words) {
                if (dropword_find(w.term.c_str()))
                    continue;
                doc.add_posting(w.term, PositionOf(w));
                const bool year = w.term.size() >= 3 && w.term.size() <= 4
                                  && std::all_of(w.term.begin(), w.term.end(), [](char c) { return IsDigit(c); });
                if (year && w.term[0] != '0' && std::stoi(w.term) >= 100)
                    doc.add_posting("A" + w.term + "D", PositionOf(w));
            }
            db.replace_document(static_cast<Xapian::docid>(n + 1), doc);
        }
        db.commit();
    }
    std::printf("built the Xapian database in %.0f ms\n", Milliseconds(Clock::now() - buildStart));
    Xapian::Database db(dbPath.string());

    // The queries.
    std::mt19937 random(1997);
    auto pickArticle = [&]() -> const Article& {
        for (;;) {
            const Article& a = articles[random() % articles.size()];
            if (a.words.size() >= 6)
                return a;
        }
    };
    auto pickWord = [&]() -> const Word& {
        for (;;) {
            const Article& a = pickArticle();
            const Word& w = a.words[random() % a.words.size()];
            if (Usable(w))
                return w;
        }
    };
    // Two usable words of one sentence; consecutive ones when asked.
    auto pickPair = [&](bool consecutive, const Word*& left, const Word*& right) {
        for (;;) {
            const Article& a = pickArticle();
            const std::size_t k = random() % (a.words.size() - 1);
            const Word& x = a.words[k];
            const Word& y = a.words[k + 1 + (consecutive ? 0 : random() % std::min<std::size_t>(4, a.words.size() - k - 1))];
            if (Usable(x) && Usable(y) && x.term != y.term && x.section == y.section && x.paragraph == y.paragraph
                && x.sentence == y.sentence && (!consecutive || y.number == x.number + 1)) {
                left = &x;
                right = &y;
                return;
            }
        }
    };
    using Q = Xapian::Query;
    std::vector<Query> queries;
    for (int k = 0; k < perKind; ++k) {
        const Word& one = pickWord();
        queries.push_back({"one word", one.term, Q(one.term)});
        const Word* a = nullptr;
        const Word* b = nullptr;
        pickPair(false, a, b);
        queries.push_back({"AND (sentence)", a->term + " and " + b->term, Pair(Q::OP_NEAR, a->term, b->term, 300)});
        const Word& c = pickWord();
        const Word& d = pickWord();
        queries.push_back({"OR", c.term + " or " + d.term, Pair(Q::OP_OR, c.term, d.term)});
        pickPair(false, a, b);
        const Word& f = pickWord();
        queries.push_back({"AND (article)", a->term + " anda " + f.term, Pair(Q::OP_AND, a->term, f.term)});
        pickPair(false, a, b);
        const Word& e = pickWord();
        queries.push_back({"NOT (article)", a->term + " nota " + e.term, Pair(Q::OP_AND_NOT, a->term, e.term)});
        pickPair(true, a, b);
        queries.push_back({"phrase", "\"" + a->term + " " + b->term + "\"", Pair(Q::OP_PHRASE, a->term, b->term, 2)});
        pickPair(false, a, b);
        queries.push_back({"NEAR words", a->term + " nearw5 " + b->term, Pair(Q::OP_NEAR, a->term, b->term, 6)});
        pickPair(false, a, b);
        queries.push_back({"NEAR sentences", a->term + " nears2 " + b->term, Pair(Q::OP_NEAR, a->term, b->term, 600)});
        pickPair(false, a, b);
        queries.push_back({"NEAR paragraph", a->term + " nearp " + b->term, Pair(Q::OP_NEAR, a->term, b->term, 20000)});
        pickPair(false, a, b);
        queries.push_back({"NEAR section", a->term + " nearh " + b->term, Pair(Q::OP_NEAR, a->term, b->term, 20000000)});
        for (;;) {
            const Word& w = pickWord();
            if (w.term.size() < 6)
                continue;
            const std::string pattern = w.term.substr(0, 3) + "*" + w.term.substr(w.term.size() - 2);
            queries.push_back({"wildcard inside", pattern, Expand(db, pattern)});
            break;
        }
        const int decade = 150 + static_cast<int>(random() % 50);
        std::string date = std::to_string(decade);
        date.insert(date.begin(), 'A');
        date += "#D";
        queries.push_back({"date term", date, Expand(db, date)});
    }
    // Two words of the edition, one of which occurs more often than one
    // keyword record counts: a phrase and a NEAR of them must still find
    // every place Xapian finds.
    queries.push_back({"phrase", "\"ONE KIND\"", Pair(Q::OP_PHRASE, "ONE", "KIND", 2)});
    queries.push_back({"NEAR words (frequent)", "ONE nearw5 KIND", Pair(Q::OP_NEAR, "ONE", "KIND", 6)});
    if (argc > 2) {
        const std::string only = argv[2];
        std::erase_if(queries, [&](const Query& q) { return q.kind != only; });
    }
    std::shuffle(queries.begin(), queries.end(), random);

    const std::vector<DWORD> itemArticles = ItemArticles(edition.discs + "/../program/TITLELNK.DAT");
    if (itemArticles.size() < 2) {
        std::fprintf(stderr, "no TITLELNK.DAT beside the discs\n");
        return 1;
    }
    // What each query of an agreeing kind found: the engine's articles.
    std::vector<std::set<DWORD>> engineArticles(queries.size());

    // Each query by the engine and then by Xapian, so that the load of a
    // shared machine weighs on both alike.
    std::map<std::string, std::vector<double>> engineTimes;
    std::map<std::string, std::vector<double>> xapianTimes;
    double firstEngine = 0;
    double firstXapian = 0;
    std::string firstKind;
    std::size_t engineHits = 0;
    std::size_t xapianMatches = 0;
    Xapian::Enquire enquire(db);
    for (std::size_t n = 0; n < queries.size(); ++n) {
        const auto start = Clock::now();
        KwList* list = kw_evaluate_query(queries[n].text.c_str());
        const double ms = Milliseconds(Clock::now() - start);
        engineHits += list ? list->count : 0;
        for (DWORD k = 0; list && Agrees(queries[n].kind) && k < list->count; ++k) {
            const WORD item = kw_get_entry(list, k).article;
            engineArticles[n].insert(item < itemArticles.size() ? itemArticles[item] : 0);
        }
        kw_release_entry();
        const auto xapianStart = Clock::now();
        enquire.set_query(queries[n].xapian);
        const Xapian::MSet set = enquire.get_mset(0, 100);
        xapianMatches += set.size();
        const double xapianMs = Milliseconds(Clock::now() - xapianStart);
        if (n == 0) {
            firstEngine = ms;
            firstXapian = xapianMs;
            firstKind = queries[n].kind;
        } else {
            engineTimes[queries[n].kind].push_back(ms);
            engineTimes["all"].push_back(ms);
            xapianTimes[queries[n].kind].push_back(xapianMs);
            xapianTimes["all"].push_back(xapianMs);
        }
    }
    const VmStats stats = VM_stats();

    // Agreement: Xapian's whole match set of each query, untimed.
    std::map<std::string, std::pair<std::size_t, std::size_t>> agreement;  // found, Xapian's
    std::string missed;
    for (std::size_t n = 0; n < queries.size(); ++n) {
        if (!Agrees(queries[n].kind))
            continue;
        enquire.set_query(queries[n].xapian);
        const Xapian::MSet all = enquire.get_mset(0, db.get_doccount());
        auto& [found, total] = agreement[queries[n].kind];
        for (auto it = all.begin(); it != all.end(); ++it) {
            const DWORD rin = articles[*it - 1].rin;
            ++total;
            if (engineArticles[n].count(rin))
                ++found;
            else if (missed.empty())
                missed = queries[n].text + " misses content number " + std::to_string(rin);
        }
    }

    std::printf("\n%zu queries (%d of each kind), %zu articles; engine start %.1f ms\n", queries.size(), perKind,
                articles.size(), initMs);
    std::printf("%-18s %12s %12s %12s %12s %9s %9s %9s\n", "kind", "engine med", "engine p99", "xapian med",
                "xapian p99", "ratio med", "ratio p99", "agreement");
    for (const auto& [kind, times] : engineTimes) {
        const Figures e = Summarise(times);
        const Figures x = Summarise(xapianTimes[kind]);
        const auto agreed = agreement.find(kind);
        const std::string share =
            agreed == agreement.end() || agreed->second.second == 0
                ? std::string("-")
                : std::to_string(static_cast<double>(agreed->second.first) / agreed->second.second).substr(0, 6);
        std::printf("%-18s %9.3f ms %9.3f ms %9.3f ms %9.3f ms %9.2f %9.2f %9s\n", kind.c_str(), e.median, e.p99,
                    x.median, x.p99, x.median > 0 ? e.median / x.median : 0, x.p99 > 0 ? e.p99 / x.p99 : 0,
                    share.c_str());
    }
    if (!missed.empty())
        std::printf("agreement: %s\n", missed.c_str());
    std::printf("first query after start (%s): engine %.3f ms, xapian %.3f ms\n", firstKind.c_str(), firstEngine,
                firstXapian);
    std::printf("engine: %zu occurrences in all results; swap file end %u bytes, %u blocks on disk at the end\n",
                engineHits, stats.swapEnd, stats.onDisk);
    std::printf("xapian: %zu articles in all top-100 sets\n", xapianMatches);
    kw_close();
    std::filesystem::remove_all(dbPath);
    return 0;
}
