// The dictionary on the real file: 10,000 look-ups (headwords of the
// index, inflected forms made from them, and misses) through the engine,
// each timed alone, reported as median and 99th percentile; then the time
// to lay out and paint the definition view of the longest entry. The
// dictionary comes from VT_BENCH_SAMPLE (a sample folder with discs/),
// else from the test build's small sample. A plain program: the figures
// are per call, not a loop's average.
// Usage: build/release/bin/vt_dictionary_bench [look-ups]

#include "dictionary/DictionaryViewOwner.h"
#include "dictionary/cdcdefn.h"
#include "dictionary/cdcdoc.h"
#include "dictionary/rules/cdcsreng.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowDC.h"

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

using Clock = std::chrono::steady_clock;

std::string DataFolder()
{
    const char* sample = std::getenv("VT_BENCH_SAMPLE");
    return std::string(sample ? sample : VT_DEFAULT_BENCH_SAMPLE) + "/discs/VTDS400/info_dat/";
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every key of the entry index, in order.
std::vector<std::string> IndexKeys(const std::string& index)
{
    std::vector<std::string> keys;
    for (std::size_t block = 0; block + 512 <= index.size(); block += 512)
        for (std::size_t at = block; at + 5 <= block + 512;) {
            const auto length = static_cast<std::size_t>(static_cast<signed char>(index[at + 4]));
            if (length == 0 || at + length + 6 > block + 512)
                break;
            keys.push_back(index.substr(at + 5, length));
            at += length + 6;
        }
    return keys;
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[at];
}

class BenchOwner : public CDictionaryViewOwner {
public:
    explicit BenchOwner(const std::string& path) : doc(path.c_str()) {}
    CDictionaryDoc* GetDocument() override { return &doc; }
    void SetEntryText(const CString&) override {}
    void LookUpFromView(const CString&) override {}
    CDictionaryDoc doc;
};

} // namespace

int main(int argc, char** argv)
{
    const int lookUps = argc > 1 ? std::max(3, std::atoi(argv[1])) : 10000;
    const std::string folder = DataFolder();
    const std::string index = ReadWhole(folder + "DICMAIN.NDX");
    const std::vector<std::string> keys = IndexKeys(index);
    if (keys.empty()) {
        std::fprintf(stderr, "vt_dictionary_bench: no dictionary in %s\n", folder.c_str());
        return 1;
    }
    uitest::EnsureApplication("vt_dictionary_bench");

    // A third each: headwords, inflected forms, misses.
    std::mt19937 random(97);
    std::vector<std::string> words;
    const char* endings[] = {"S", "ES", "ED", "ING", "ER", "EST", "IES"};
    for (int i = 0; i < lookUps; ++i) {
        std::string word = keys[random() % keys.size()];
        if (i % 3 == 1)
            word += endings[random() % std::size(endings)];
        else if (i % 3 == 2)
            word += static_cast<char>('Q' + random() % 8), word += "XQ";
        words.push_back(word);
    }
    CDictionarySearchEngine engine([&folder] { return CString(folder.c_str()); });
    engine.LookUpWord("a");  // opens the index and reads the master table once
    std::vector<double> micros;
    micros.reserve(words.size());
    for (const std::string& word : words) {
        const auto start = Clock::now();
        const DWORD offset = engine.LookUpWord(CString(word));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (offset == 0 && word != "A")
            std::fprintf(stderr, "offset 0 for %s\n", word.c_str());
    }
    std::printf("look-up of %d words (%zu headwords in the index): median %.1f us, 99th percentile %.1f us, "
                "slowest %.1f us\n",
                lookUps, keys.size(), Percentile(micros, 0.5), Percentile(micros, 0.99), Percentile(micros, 1.0));

    // The longest entry of the text.
    const std::string text = ReadWhole(folder + "DICTDEFS.ROM");
    std::size_t longestAt = 0;
    std::size_t longest = 0;
    for (std::size_t at = text.find('\xBD'); at != std::string::npos;) {
        const std::size_t next = text.find('\xBD', at + 1);
        const std::size_t length = (next == std::string::npos ? text.size() : next) - at;
        if (length > longest) {
            longest = length;
            longestAt = at;
        }
        at = next;
    }
    BenchOwner owner(folder + "DICTDEFS.ROM");
    CWnd parent;
    parent.CreateEx(0, nullptr, "dictionary", WS_POPUP | WS_VISIBLE, 0, 0, 210, 451, nullptr, 0);
    CDictionaryDefnWin view(owner);
    view.Create(&parent);
    view.ShowWindow(SW_SHOW);
    std::vector<double> millis;
    for (int i = 0; i < 50; ++i) {
        const auto start = Clock::now();
        owner.doc.LocateEntry(static_cast<DWORD>(longestAt));
        view.ShowDefinition();
        view.UpdateWindow();
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("definition view of the longest entry (%zu bytes, %zu display lines read): layout and paint "
                "median %.2f ms, slowest %.2f ms\n",
                longest, view.GetDisplayLines().size(), Percentile(millis, 0.5), Percentile(millis, 1.0));
    return 0;
}
