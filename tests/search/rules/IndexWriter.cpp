/*
 * Builds small keyword and subject index files for tests, byte by byte in memory, and supplies a
 * swap file held in memory. Occurrences gather per word in a sorted map; writing turns them into
 * one flat occurrence list plus records that point into it by entry number. Those records go out
 * twice, under the word and under its reversed spelling, through the same page builder. The page
 * builder and the subject writer each collect the last key of every page or block and pass them to
 * the same front coder, so both kinds of master index share one format.
 */
#include "IndexWriter.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// One keyword entry: count occurrences starting at entry number first of the occurrence list.
struct Record {
    std::string text;
    std::uint32_t first;
    std::uint16_t count;
};

void Put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Low half first, so with Put16 the result is little-endian on any host: 0x12345678 becomes 78 56
// 34 12.
void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Pages of records and the master index over their last keys.
std::string FrontCoded(const std::vector<std::string>& lastWords, unsigned restartEvery)
{
    std::string master;
    std::string previous;
    for (std::size_t k = 0; k < lastWords.size(); ++k) {
        const std::string& word = lastWords[k];
        std::size_t shared = 0;
        // At a restart shared stays 0, so that key can be read without the ones before it.
        // restartEvery must not be 0, as it is the divisor here.
        if (k % restartEvery != 0) {
            while (shared < previous.size() && shared < word.size() && previous[shared] == word[shared])
                ++shared;
        }
        // Each key takes six bytes: the shared count, then up to five characters that follow the
        // shared part, padded with zeros.
        char key[6] = {};
        key[0] = static_cast<char>(shared);
        for (std::size_t c = 0; c < 5 && shared + c < word.size(); ++c)
            key[1 + c] = word[shared + c];
        master.append(key, 6);
        // Keeps only what a reader can rebuild from the keys so far, not the whole word. After
        // ELECTRICITY is stored as 0 "ELECT", ELECTROMAGNETISM shares 5, not 6, and is stored as 5
        // "ROMAG"; the next key is then compared with "ELECTROMAG".
        previous = word.substr(0, std::min(word.size(), shared + 5));
    }
    return master;
}

std::string SubjectRecord(const TestSubjectHeading& heading)
{
    std::string body;
    body += static_cast<char>(heading.flags);
    body += static_cast<char>(heading.subEntries.size());
    Put32(body, 0);
    body += heading.key + '\0' + heading.heading + '\0';
    for (const TestSubEntry& entry : heading.subEntries) {
        Put32(body, static_cast<std::uint32_t>(entry.link));
        Put32(body, entry.hit);
        body += '\0';
        body += static_cast<char>(entry.extra);
        body += entry.text + '\0';
    }
    std::string record;
    // The length counts the whole record: the body plus this field and the zero field after it,
    // two bytes each.
    Put16(record, static_cast<unsigned>(body.size() + 4));
    Put16(record, 0);
    return record + body;
}

void WriteList(std::vector<Record> records, unsigned pageLimit, unsigned restartEvery, std::string& pages,
               std::string& master)
{
    // The records of one word that took more than one stay in file order.
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.text < b.text; });
    std::vector<std::string> lastWords;
    std::string page;
    auto closePage = [&]() {
        // The zero padding gives every page its fixed size of 1024 bytes, and a zero length byte
        // after the last record marks the early end.
        page.resize(1024, '\0');
        pages += page;
        page.clear();
    };
    for (const Record& record : records) {
        // The 8 is a record's fixed cost: four bytes of first, two of count, one of length and the
        // closing zero. A record is never split between pages. The empty check keeps a blank page
        // from being written before the first record.
        if (!page.empty() && (page.size() >= pageLimit || page.size() + record.text.size() + 8 > 1024)) {
            closePage();
        }
        if (page.empty())
            lastWords.push_back({});
        Put32(page, record.first);
        Put16(page, record.count);
        page += static_cast<char>(record.text.size());
        page += record.text;
        page += '\0';
        // Overwritten by each record, so when the page closes its entry holds the last word, which
        // is the page's key in the master index.
        lastWords.back() = record.text;
    }
    if (!page.empty())
        closePage();
    master += FrontCoded(lastWords, restartEvery);
}

} // namespace

void TestIndex::Add(const std::string& word, TestOccurrence occurrence) { m_words[word].push_back(occurrence); }

void TestIndex::AddText(std::uint16_t article, unsigned section, const std::string& text)
{
    unsigned paragraph = 0;
    unsigned sentence = 0;
    unsigned wordNumber = 0;
    std::size_t k = 0;
    while (k < text.size()) {
        const char c = text[k];
        if (c == '\n') {
            ++paragraph;
            sentence = 0;
            wordNumber = 0;
            ++k;
            continue;
        }
        // Any full stop ends a sentence, whatever follows it, so "3.5" gives the words 3 and 5 in
        // different sentences.
        if (c == '.') {
            ++sentence;
            wordNumber = 0;
            ++k;
            continue;
        }
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            ++k;
            continue;
        }
        std::size_t end = k;
        // An apostrophe continues a word but cannot start one, since the check above skips it
        // there.
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '\''))
            ++end;
        std::string word = text.substr(k, end - k);
        for (char& w : word)
            w = static_cast<char>(std::toupper(static_cast<unsigned char>(w)));
        // The offset counts from the start of the whole text, while the word number restarts with
        // each sentence. In "cats and dogs. dogs bark" the second DOGS has offset 15, length 4,
        // sentence 1 and word 0.
        Add(word, {article, Hit(section, static_cast<unsigned>(k), static_cast<unsigned>(end - k)),
                   Position(section, paragraph, sentence, wordNumber)});
        ++wordNumber;
        k = end;
    }
}

void TestIndex::Write(const std::filesystem::path& folder) const
{
    std::filesystem::create_directories(folder);
    std::string occurrences;
    std::vector<Record> forward;
    std::vector<Record> reverse;
    // Counts entries over all words, not bytes. An entry takes ten bytes, so entry n starts at
    // byte 10 * n of the occurrence file.
    std::uint32_t index = 0;
    for (const auto& [word, list] : m_words) {
        std::vector<TestOccurrence> sorted = list;
        // Occurrences may be added in any order; the file holds them by article and then by
        // position within each word.
        std::stable_sort(sorted.begin(), sorted.end(), [](const TestOccurrence& a, const TestOccurrence& b) {
            return a.article != b.article ? a.article < b.article : a.position < b.position;
        });
        for (const TestOccurrence& o : sorted) {
            Put16(occurrences, o.article);
            Put32(occurrences, o.hit);
            Put32(occurrences, o.position);
        }
        // A word with more occurrences than a record counts takes records
        // one after the other, over consecutive runs of its occurrences.
        for (std::size_t done = 0; done < sorted.size();) {
            // recordLimit must lie between 1 and 65535, so that the count fits in 16 bits and the
            // loop advances. With a limit of 30000, 70000 occurrences give records of 30000, 30000
            // and 10000.
            const auto count = static_cast<std::uint16_t>(std::min<std::size_t>(sorted.size() - done, recordLimit));
            forward.push_back({word, index, count});
            // Points at the same occurrences as the forward record; only the spelling differs.
            // Sorting by reversed text puts words with a common ending side by side.
            reverse.push_back({std::string(word.rbegin(), word.rend()), index, count});
            index += count;
            done += count;
        }
    }
    std::string pages;
    std::string master;
    WriteList(forward, pageLimit, restartEvery, pages, master);
    WriteBytes(folder / "KEYWORD.LST", pages);
    WriteBytes(folder / "KWMST.NDX", master);
    pages.clear();
    master.clear();
    WriteList(reverse, pageLimit, restartEvery, pages, master);
    WriteBytes(folder / "KEYWORD.REV", pages);
    WriteBytes(folder / "REVKWMST.NDX", master);
    WriteBytes(folder / "OCCURENC.LST", occurrences);
    std::vector<std::string> stops = stopWords;
    std::sort(stops.begin(), stops.end());
    std::string text;
    for (const std::string& stop : stops)
        text += stop + "\r\n";
    // Without stop words the file still gets one line end, so it is never empty.
    WriteBytes(folder / "DROPWORD.LST", text.empty() ? std::string("\r\n") : text);
}

void WriteSubjectIndex(const std::filesystem::path& folder, std::vector<TestSubjectHeading> headings,
                       unsigned restartEvery)
{
    std::stable_sort(headings.begin(), headings.end(),
                     [](const TestSubjectHeading& a, const TestSubjectHeading& b) { return a.key < b.key; });
    // Before the first record that starts in a block: an empty record that
    // ends in the marker.
    std::string filler;
    // 23 is the filler's full size: this length, ten zero bytes and the eleven characters of the
    // marker. The zeros stand for the same fields as in SubjectRecord, with no subentries and with
    // empty key and heading.
    Put16(filler, 23);
    filler += std::string(10, '\0') + "%FIRST-REC%";
    std::string records;
    std::vector<std::string> lastKeys;
    std::size_t fillerBlock = static_cast<std::size_t>(-1);
    for (const TestSubjectHeading& heading : headings) {
        // The start value of fillerBlock matches no block, so the first heading also gets a filler
        // before it.
        if (records.size() / 6144 != fillerBlock) {
            fillerBlock = records.size() / 6144;
            records += filler;
        }
        const std::size_t block = records.size() / 6144;
        // A long record can run over whole blocks in which no other starts; those repeat the key
        // before them, so the master index keeps one key per block.
        while (lastKeys.size() <= block)
            lastKeys.push_back(lastKeys.empty() ? heading.key : lastKeys.back());
        records += SubjectRecord(heading);
        lastKeys[block] = heading.key;
    }
    // A zero length ends the records; the size is then rounded up to whole blocks, so 6145 bytes
    // become 12288.
    records += std::string(2, '\0');
    records.resize((records.size() + 6143) / 6144 * 6144, '\0');
    while (lastKeys.size() < records.size() / 6144)
        lastKeys.push_back(lastKeys.back());
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "SSUBJECT.NDX", records);
    WriteBytes(folder / "MASTER.NDX", FrontCoded(lastKeys, restartEvery));
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // Binary mode keeps line ends and zero bytes exactly as given.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t MemorySwapFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t count)
{
    // Failed calls are counted too. The counters belong to the caller, so a test can switch
    // failures on while the file is in use.
    ++m_counters.reads;
    if (m_counters.failReads || offset >= m_bytes.size())
        return 0;
    const std::size_t n = std::min<std::size_t>(count, m_bytes.size() - offset);
    std::memcpy(buffer, m_bytes.data() + offset, n);
    return n;
}

std::size_t MemorySwapFile::WriteAt(std::uint64_t offset, const void* buffer, std::size_t count)
{
    ++m_counters.writes;
    if (m_counters.failWrites || m_counters.writesLeft == 0)
        return 0;
    // Only a positive allowance is used up; -1 stays as it is and means no limit.
    if (m_counters.writesLeft > 0)
        --m_counters.writesLeft;
    // A write across the end of the disk is cut, not refused: with capacity 100, 20 bytes at
    // offset 90 store 10 and return 10.
    if (m_counters.capacity != 0 && offset + count > m_counters.capacity)
        count = offset < m_counters.capacity ? static_cast<std::size_t>(m_counters.capacity - offset) : 0;
    if (m_bytes.size() < offset + count)
        m_bytes.resize(offset + count);
    std::memcpy(m_bytes.data() + offset, buffer, count);
    return count;
}
