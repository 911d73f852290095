/*
 * Builds a small dictionary in memory: the definitions text, an entry index in blocks of 512 bytes
 * and a master index with one record per block. Each entry's offset in the text is stored in the
 * index with its key. A full block is closed before the next entry goes in, so the last key seen
 * is still its own.
 */
#include "DictionaryFiles.h"

#include <cctype>

namespace {

std::string KeyOf(const std::string& headword)
{
    std::string key;
    for (const char c : headword)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

std::size_t Shared(const std::string& a, const std::string& b)
{
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

} // namespace

std::string MasterRecord(int shared, const std::string& tail)
{
    std::string record(1, static_cast<char>(shared));
    // Five bytes at most, padded with zeros to a fixed record of six.
    record += tail.substr(0, 5);
    record.resize(6, '\0');
    return record;
}

std::string IndexEntry(DWORD offset, const std::string& key)
{
    std::string entry;
    // Low byte first: 0x1234 becomes 34 12 00 00.
    for (int i = 0; i < 4; ++i)
        entry += static_cast<char>((offset >> (8 * i)) & 0xFF);
    entry += static_cast<char>(key.size());
    entry += key;
    entry += '\0';
    return entry;
}

DictionaryFixture BuildDictionaryFixture(const std::vector<FixtureEntry>& entries, int entriesPerBlock)
{
    DictionaryFixture fixture;
    std::string block;
    int inBlock = 0;
    std::string lastKey;
    std::string previousMaster;
    auto close = [&] {
        if (block.empty())
            return;
        block.resize(512, '\0');
        fixture.entryIndex += block;
        block.clear();
        inBlock = 0;
        // After W039, a block ending in W079 shares two characters and stores "79".
        const std::size_t shared = Shared(lastKey, previousMaster);
        const std::string tail = lastKey.substr(shared, 5);
        fixture.masterIndex += MasterRecord(static_cast<int>(shared), tail);
        // Holds the key as the record gives it, cut where the tail was cut, because the next
        // record counts its shared characters from that.
        previousMaster = lastKey.substr(0, shared) + tail;
    };
    for (const FixtureEntry& entry : entries) {
        const auto offset = static_cast<DWORD>(fixture.definitions.size());
        fixture.offsets.push_back(offset);
        fixture.definitions += "\xBD" + entry.headword + "\n";
        for (const std::string& line : entry.lines)
            fixture.definitions += line + "\n";
        fixture.definitions += "\xCA\n";
        const std::string key = KeyOf(entry.headword);
        // The 6 covers four offset bytes, the length and the closing zero.
        if ((entriesPerBlock > 0 && inBlock == entriesPerBlock) || block.size() + key.size() + 6 > 512)
            close();
        block += IndexEntry(offset, key);
        ++inBlock;
        lastKey = key;
    }
    close();
    fixture.definitions += '\x1A';
    return fixture;
}
