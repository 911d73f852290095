// Topic Search over the large edition: the subject index against an SQLite
// FTS5 prefix query over the same headings. A plain benchmark program (not
// a test):
//   build/release/bin/vt_topic_bench [titles] [-v]   (-v lists the titles not found)
// The discs come from VT_BENCH_SAMPLE (a folder holding VTDS400/), else from
// the large edition the build makes in build/release/sample-large/discs.
//
// Article titles are taken from the subject index's own headings (fixed
// random seed) and typed in the forgiving forms a reader uses: lower case,
// a leading article, a plural or possessive ending, punctuation, hyphens,
// a name typed given name first, upper case. Each is looked up once by CSubjectIndexSearch::FindTopics
// (headings and their sub-entry references) and once by FTS5 (every word a
// prefix, the first 100 rows). It prints the median and 99th percentile of
// both and their ratio, and how many typed titles found their heading.

#include "LargeEditionBench.h"

#include "content/creflst.h"
#include "platform/core/CodePage.h"
#include "search/rules/CSubjectIndexSearch.h"
#include "search/rules/subject.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Figures;
using bench::Milliseconds;
using bench::Summarise;

// Every record of SSUBJECT.NDX, walked as the blocks are laid out: a filler
// record ending in the marker before the first record of each block.
std::vector<SubjRecord> ReadHeadings(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<SubjRecord> records;
    const std::size_t marker = bytes.find("%FIRST-REC%");
    if (marker == std::string::npos)
        return records;
    const auto* data = reinterpret_cast<const BYTE*>(bytes.data());
    for (std::size_t at = marker + 11; at + 2 <= bytes.size();) {
        const int size = static_cast<short>(data[at] | (data[at + 1] << 8));
        if (size <= 0 || at + static_cast<std::size_t>(size) > bytes.size())
            break;
        SubjRecord record;
        if (subj_parse_record(data + at, static_cast<std::size_t>(size), record) && !record.key.empty())
            records.push_back(std::move(record));
        at += static_cast<std::size_t>(size);
    }
    return records;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The typed title as an FTS5 query: every word a prefix.
std::string FtsQuery(const std::string& typed)
{
    std::string query;
    std::string word;
    auto flush = [&] {
        if (!word.empty())
            query += (query.empty() ? "\"" : " \"") + word + "\"*";
        word.clear();
    };
    for (char c : codepage::ToUtf8(typed)) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80)
            word += c;
        else
            flush();
    }
    flush();
    return query;
}

// The heading without its qualifier, in one of the forgiving forms.
std::string Typed(const std::string& heading, int form)
{
    std::string title = heading.substr(0, heading.find(" ["));
    const std::size_t comma = title.find(", ");
    switch (form % 7) {
    case 0: return Lower(title);
    case 1: return "The " + title;
    case 2: return title + "s";
    case 3: return title + "'s";
    case 4: {
        if (comma != std::string::npos)  // a name typed given name first
            return title.substr(comma + 2) + " " + title.substr(0, comma);
        std::string hyphened = title;
        std::replace(hyphened.begin(), hyphened.end(), ' ', '-');
        return hyphened;
    }
    case 5: return "  " + title + "!";
    default: {
        std::string upper = title;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return "AN " + upper + ".";
    }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    const bool listMisses = argc > 2 && std::string(argv[2]) == "-v";
    bench::LargeEditionDiscs edition;
    if (!edition.Open())
        return 1;
    const std::string& discOne = edition.discOne;
    const std::vector<SubjRecord> headings = ReadHeadings(discOne + "SSUBJECT.NDX");
    std::vector<const SubjRecord*> titles;
    for (const SubjRecord& r : headings)
        if (r.flags & kSubjMayLead)
            titles.push_back(&r);
    if (titles.empty()) {
        std::fprintf(stderr, "no subject index in %s\n", discOne.c_str());
        return 1;
    }
    std::mt19937 random(1997);
    std::vector<std::string> typed;
    std::vector<std::string> expected;
    for (int k = 0; k < count; ++k) {
        const SubjRecord& r = *titles[random() % titles.size()];
        typed.push_back(Typed(r.heading, k));
        expected.push_back(r.heading);
    }

    // The subject index.
    CSubjectIndexSearch search;
    auto start = Clock::now();
    if (!search.Open())
        return 1;
    const double openMs = Milliseconds(Clock::now() - start);
    std::vector<double> indexTimes;
    std::size_t found = 0;
    std::size_t references = 0;
    for (std::size_t n = 0; n < typed.size(); ++n) {
        CReferenceList list;
        start = Clock::now();
        search.FindTopics(typed[n].c_str(), list);
        indexTimes.push_back(Milliseconds(Clock::now() - start));
        bool hit = false;
        for (int k = 0; k < list.GetCount() && !hit; ++k)
            hit = list.ReferenceAt(k)->GetTitle().str() == expected[n];
        found += hit;
        if (!hit && listMisses)
            std::fprintf(stderr, "not found: \"%s\" for %s\n", typed[n].c_str(), expected[n].c_str());
        for (int k = 0; k < list.GetCount(); ++k)
            references += 1 + static_cast<std::size_t>(list.ReferenceAt(k)->GetSubReferences()
                                                            ? list.ReferenceAt(k)->GetSubReferences()->GetCount()
                                                            : 0);
    }

    // SQLite FTS5 over the same headings, in memory.
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK)
        return 1;
    start = Clock::now();
    sqlite3_exec(db, "CREATE VIRTUAL TABLE topics USING fts5(heading); BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO topics(heading) VALUES (?)", -1, &insert, nullptr);
    for (const SubjRecord& r : headings) {
        const std::string text = codepage::ToUtf8(r.heading);
        sqlite3_bind_text(insert, 1, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    const double buildMs = Milliseconds(Clock::now() - start);
    sqlite3_stmt* match = nullptr;
    sqlite3_prepare_v2(db, "SELECT heading FROM topics WHERE topics MATCH ? LIMIT 100", -1, &match, nullptr);
    std::vector<double> ftsTimes;
    std::size_t ftsFound = 0;
    std::size_t ftsRows = 0;
    for (std::size_t n = 0; n < typed.size(); ++n) {
        const std::string query = FtsQuery(typed[n]);
        const std::string want = codepage::ToUtf8(expected[n]);
        bool hit = false;
        start = Clock::now();
        sqlite3_bind_text(match, 1, query.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(match) == SQLITE_ROW) {
            ++ftsRows;
            hit = hit || want == reinterpret_cast<const char*>(sqlite3_column_text(match, 0));
        }
        sqlite3_reset(match);
        ftsTimes.push_back(Milliseconds(Clock::now() - start));
        ftsFound += hit;
    }
    sqlite3_finalize(match);
    sqlite3_close(db);

    const Figures index = Summarise(indexTimes);
    const Figures fts = Summarise(ftsTimes);
    std::printf("\n%zu typed titles over %zu headings; subject index open %.1f ms, FTS5 table built in %.0f ms\n",
                typed.size(), headings.size(), openMs, buildMs);
    std::printf("%-14s %12s %12s %14s\n", "", "median", "p99", "heading found");
    std::printf("%-14s %9.3f ms %9.3f ms %9zu/%zu  (%zu references)\n", "subject index", index.median, index.p99,
                found, typed.size(), references);
    std::printf("%-14s %9.3f ms %9.3f ms %9zu/%zu  (%zu rows)\n", "SQLite FTS5", fts.median, fts.p99, ftsFound,
                typed.size(), ftsRows);
    std::printf("ratio (index / FTS5): median %.2f, p99 %.2f\n", fts.median > 0 ? index.median / fts.median : 0,
                fts.p99 > 0 ? index.p99 / fts.p99 : 0);
    search.Close();
    return 0;
}
