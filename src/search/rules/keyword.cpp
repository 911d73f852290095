#include "search/rules/keyword.h"

#include "search/rules/IndexFileReading.h"
#include "search/rules/KeywordInternals.h"
#include "search/rules/KeywordMessages.h"

#include "content/CRomFile.h"
#include "content/ContentServices.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>

namespace {

constexpr DWORD kKeyBytes = indexfile::kMasterKeyBytes;

struct MasterIndex {
    VMHANDLE block = 0;
    DWORD keys = 0;
};

struct Engine {
    bool open = false;
    CString folder;
    MasterIndex forward;
    MasterIndex reverse;
    std::unique_ptr<CRomFile> keywords;
    std::unique_ptr<CRomFile> reverseKeywords;
    std::unique_ptr<CRomFile> occurrences;
    std::vector<std::string> stopWords;
};

Engine& E()
{
    static Engine engine;
    return engine;
}

using indexfile::ReadAt;

// `scattered`: the file stays open and is read at offsets all over it (the
// keyword pages and the occurrences), so it is read from a view in memory.
std::unique_ptr<CRomFile> OpenIndexFile(const char* name, const char* failure, bool scattered = false)
{
    auto file = std::make_unique<CRomFile>();
    const CString path = AppendFileName(E().folder, name);
    const UINT access = scattered ? UINT{CFile::osRandomAccess} : 0u;
    if (!file->Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone | access)) {
        ShowKeywordMessage(failure);
        return nullptr;
    }
    return file;
}

bool LoadMaster(MasterIndex& index, const char* name, const char* openFailure, const char* memoryFailure,
                bool lock)
{
    std::unique_ptr<CRomFile> file = OpenIndexFile(name, openFailure);
    if (!file)
        return false;
    ULONGLONG length = 0;
    try {
        length = file->GetLength();
    } catch (CException* error) {
        error->Delete();
    }
    if (length < kKeyBytes || length > kVmMaxBlock) {
        ShowKeywordMessage(length < kKeyBytes ? ">>> Error reading keyword master index file" : memoryFailure);
        return false;
    }
    index.block = VM_alloc(static_cast<unsigned>(length), 0);
    BYTE* data = index.block ? static_cast<BYTE*>(VM_addr(index.block, 1, 1)) : nullptr;
    if (!data) {
        VM_free(index.block);
        index.block = 0;
        ShowKeywordMessage(memoryFailure);
        return false;
    }
    if (ReadAt(*file, 0, data, static_cast<DWORD>(length)) != length) {
        ShowKeywordMessage(">>> Error reading keyword master index file");
        return false;
    }
    if (!lock)
        VM_addr(index.block, 0, 0);
    index.keys = static_cast<DWORD>(length / kKeyBytes);
    return true;
}

// Printable runs of DROPWORD.LST are the stop words; the table takes as
// many as the file holds and is kept sorted for the binary search.
bool dropword_load()
{
    Engine& e = E();
    std::unique_ptr<CRomFile> file = OpenIndexFile("DROPWORD.LST", ">>> Error opening stop word file.");
    if (!file)
        return false;
    std::string text;
    try {
        const ULONGLONG length = file->GetLength();
        text.resize(static_cast<std::size_t>(std::min<ULONGLONG>(length, 1u << 20)));
    } catch (CException* error) {
        error->Delete();
    }
    if (text.empty() || ReadAt(*file, 0, text.data(), static_cast<DWORD>(text.size())) != text.size()) {
        ShowKeywordMessage("Error reading dropword file");
        return false;
    }
    e.stopWords.clear();
    std::string word;
    for (char c : text + '\n') {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            word += c;
        } else if (!word.empty()) {
            e.stopWords.push_back(word);
            word.clear();
        }
    }
    std::sort(e.stopWords.begin(), e.stopWords.end());
    return true;
}

using indexfile::RebuildMasterKey;

// The word against a rebuilt key, over the key's length at most.
int CompareKey(const std::string& word, const std::string& key, std::size_t limit)
{
    const std::size_t n = std::min(limit, key.size());
    for (std::size_t k = 0; k < n; ++k) {
        const int a = k < word.size() ? static_cast<unsigned char>(word[k]) : 0;
        const int b = static_cast<unsigned char>(key[k]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}

// The keys of a master index in memory; null when it has none.
const BYTE* LockedKeys(const MasterIndex& index)
{
    if (index.keys == 0)
        return nullptr;
    const BYTE* keys = static_cast<const BYTE*>(VM_addr(index.block, 0, 1));
    if (!keys)
        kw_out_of_memory();
    return keys;
}

// Binary search as the page look-up needs it: an equal key, else where the
// search ended.
KwPageRange FindRange(const MasterIndex& index, const std::string& word, std::size_t limit)
{
    KwPageRange range;
    const BYTE* keys = LockedKeys(index);
    if (!keys)
        return range;
    auto compare = [&](DWORD i) { return CompareKey(word, RebuildMasterKey(keys, i), limit); };
    DWORD low = 0;
    DWORD high = index.keys;
    while (low < high) {
        const DWORD mid = (low + high) / 2;
        const int c = compare(mid);
        if (c == 0) {
            low = mid;
            break;
        }
        if (c < 0)
            high = mid;
        else
            low = mid + 1;
    }
    DWORD last = low;
    while (last < index.keys && compare(last) >= 0)
        ++last;
    // With no greater key the word can only lie in the last page or in the
    // pages before it whose shortened keys equal its beginning.
    last = std::min(last, index.keys - 1);
    DWORD first = last;
    while (first > 0 && compare(first - 1) <= 0)
        --first;
    range.first = static_cast<int>(first);
    range.last = static_cast<int>(last);
    if (&index == &E().forward)
        VM_addr(index.block, 0, 1);
    else
        VM_addr(index.block, 0, 0);
    return range;
}


KwCursor g_first;
KwCursor g_second;
KwAppender g_append;


} // namespace

void KwCursor::Release()
{
    if (list && page >= 0 && list->pages[page])
        VM_addr(list->pages[page], 0, 0);
    list = nullptr;
    page = -1;
    pageData = nullptr;
    data = nullptr;
    first = end = 0;
}

namespace {
void AllocateKeywordPage(KwList* list, int page);
void ReadKeywordWindow(const KwList* list, int page, DWORD window, BYTE* data);
} // namespace

KwEntry KwCursor::Load(KwList* of, DWORD index)
{
    if (!of || index >= of->count) {
        Release();
        return {};
    }
    const bool keyword = of->state == kwKeyword;
    const int wanted = static_cast<int>(index / kKwPageEntries);
    if (of != list || wanted != page) {
        Release();
        if (!of->pages[wanted] && keyword)
            AllocateKeywordPage(of, wanted);
        if (keyword && !VM_has_content(of->pages[wanted]))
            of->pageWindows[wanted] = 0;  // dropped by the memory manager
        pageData = static_cast<const BYTE*>(VM_addr(of->pages[wanted], 0, 1));
        if (!pageData)
            kw_out_of_memory();
        list = of;
        page = wanted;
    }
    const DWORD pageFirst = static_cast<DWORD>(wanted) * kKwPageEntries;
    // Every window of a list the engine built holds its entries. Of a
    // keyword's list, the window of the entry is read when it is not yet,
    // and the run of read windows around it is answered inline. The range
    // answered inline changes only once the window is read, so that a read
    // that fails leaves none of it claimed.
    DWORD low = 0;
    DWORD high = kKwPageWindows;
    if (keyword) {
        const DWORD window = (index - pageFirst) / kKwWindowEntries;
        BYTE& windows = of->pageWindows[wanted];
        if (!(windows & (1u << window))) {
            ReadKeywordWindow(of, wanted, window, const_cast<BYTE*>(pageData));
            windows = static_cast<BYTE>(windows | (1u << window));
        }
        low = window;
        high = window + 1;
        while (low > 0 && (windows & (1u << (low - 1))))
            --low;
        while (high < kKwPageWindows && (windows & (1u << high)))
            ++high;
    }
    first = pageFirst + low * kKwWindowEntries;
    end = std::min(pageFirst + high * kKwWindowEntries, of->count);
    data = pageData + (first - pageFirst) * kKwEntryBytes;
    return Get(of, index);
}

void KwAppender::Release()
{
    if (list && data && list->count > 0)
        VM_addr(list->pages[(list->count - 1) / kKwPageEntries], 0, 0);
    list = nullptr;
    data = nullptr;
}

KwAppender& kw_appender() { return g_append; }

KwCursor& kw_first_cursor() { return g_first; }
KwCursor& kw_second_cursor() { return g_second; }

void kw_error(const char* message)
{
    ShowKeywordMessage(message);
    throw KwAbort{};
}

void kw_out_of_memory() { kw_error(">>> Out of memory in Keyword Search"); }

int kw_init()
{
    Engine& e = E();
    if (e.open)
        return 1;
    e.folder = ContentServices().GetCDPath(1);
    const int swap = VM_open_swap();
    if (swap == 2)
        ShowKeywordMessage(">>> Cannot create Full Text Search swap file");
    else if (swap != 0)
        ShowKeywordMessage(">>> Error initializing Full Text Search memory system");
    VM_init(1);
    kw_clear_lists();
    if (!LoadMaster(e.forward, "KWMST.NDX", ">>> Error opening keyword master index file",
                    ">>> Insufficient memory for keyword master index", true)
        || !LoadMaster(e.reverse, "REVKWMST.NDX", ">>> Error opening reverse keyword master index file",
                       ">>> Insufficient memory for reverse keyword master index", false)
        || !dropword_load()) {
        kw_close();
        return 0;
    }
    e.keywords = OpenIndexFile("KEYWORD.LST", ">>> Error opening keyword list file", true);
    e.reverseKeywords = OpenIndexFile("KEYWORD.REV", ">>> Error opening reverse keyword list file", true);
    e.occurrences = OpenIndexFile("OCCURENC.LST", ">>> Error opening keyword occurrence file", true);
    if (!e.keywords || !e.reverseKeywords || !e.occurrences) {
        kw_close();
        return 0;
    }
    e.open = true;
    return 1;
}

void kw_close()
{
    Engine& e = E();
    kw_release_all_cursors();
    kw_clear_lists();
    e.keywords.reset();
    e.reverseKeywords.reset();
    e.occurrences.reset();
    e.stopWords.clear();
    e.forward = {};
    e.reverse = {};
    e.open = false;
    VM_end();
}

bool kw_is_open() { return E().open; }

std::string kw_normalize_word(const std::string& word)
{
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '.' && !(i > 0 && word[i - 1] >= '0' && word[i - 1] <= '9'))
            continue;
        out += word[i];
    }
    if (!out.empty() && out.back() == '\'')
        out.pop_back();
    else if (out.size() >= 2 && out[out.size() - 2] == '\'' && (out.back() == 's' || out.back() == 'S'))
        out.resize(out.size() - 2);
    return out;
}

KwPageRange kw_find_pages(const std::string& word) { return FindRange(E().forward, word, std::string::npos); }

KwPageRange kw_find_pattern_pages(const std::string& fixedPart, bool reverse)
{
    const MasterIndex& index = reverse ? E().reverse : E().forward;
    KwPageRange range;
    const BYTE* keys = LockedKeys(index);
    if (!keys)
        return range;
    const std::size_t n = fixedPart.size();
    // first: the first key not below the fixed part; last: the first key
    // above it. A key is compared over its own length at most, as it may be
    // cut shorter than the fixed part: "ELECT", the cut last word of a page,
    // equals the beginning of "ELECTRI", whose words may lie in that page.
    auto compare = [&](DWORD i) { return CompareKey(fixedPart, RebuildMasterKey(keys, i), n); };
    DWORD low = 0;
    DWORD high = index.keys;
    while (low < high) {
        const DWORD mid = (low + high) / 2;
        if (compare(mid) > 0)
            low = mid + 1;
        else
            high = mid;
    }
    DWORD last = low;
    DWORD high2 = index.keys;
    while (last < high2) {
        const DWORD mid = (last + high2) / 2;
        if (compare(mid) >= 0)
            last = mid + 1;
        else
            high2 = mid;
    }
    range.first = static_cast<int>(std::min(low, index.keys - 1));
    range.last = static_cast<int>(std::min(last, index.keys - 1));
    VM_addr(index.block, 0, &index == &E().forward ? 1 : 0);
    return range;
}


namespace {

// The records of the loaded pages, as kw_load_pages reads them, without
// copying them out: the callback gets each record's bytes.
template <typename Visit>
bool ScanPages(const KwPageRange& range, bool reverse, Visit visit)
{
    Engine& e = E();
    if (range.last < range.first)
        return true;
    const int last = std::min(range.last, range.first + static_cast<int>(kKwLoadPages) - 1);
    const DWORD pages = static_cast<DWORD>(last - range.first + 1);
    const VMHANDLE buffer = VM_alloc(pages * kKwPageBytes, 1);
    BYTE* data = buffer ? static_cast<BYTE*>(VM_addr(buffer, 1, 1)) : nullptr;
    if (!data) {
        VM_free(buffer);
        char text[96];
        std::snprintf(text, sizeof text, ">>> kw_buffer cannot be allocated.  # of pages needed = %d",
                      static_cast<int>(pages));
        ShowKeywordMessage(text);
        return false;
    }
    CRomFile& file = reverse ? *e.reverseKeywords : *e.keywords;
    const DWORD wanted = pages * kKwPageBytes;
    if (ReadAt(file, static_cast<ULONGLONG>(range.first) * kKwPageBytes, data, wanted) != wanted) {
        // A short page range (a lying master index) is reported; what was
        // read stays usable and the rest stays zero.
        char text[300];
        std::snprintf(text, sizeof text, "Error on Seek/Read from %s", reverse ? "KEYWORD.REV" : "KEYWORD.LST");
        ShowKeywordMessage(text);
    }
    bool more = true;
    for (DWORD page = 0; more && page < pages; ++page) {
        const BYTE* p = data + page * kKwPageBytes;
        DWORD at = 0;
        while (more && at < kKwPageEnd) {
            const DWORD length = p[at + 6];
            if (length == 0 || at + length + 8 > kKwPageBytes)
                break;
            more = visit(p + at, length);
            at += length + 8;
        }
    }
    VM_free(buffer);
    return true;
}

KwRecord RecordAt(const BYTE* p, DWORD length)
{
    KwRecord record;
    record.first = ReadLE32(p);
    record.count = ReadLE16(p + 4);
    record.text.assign(reinterpret_cast<const char*>(p + 7), length);
    return record;
}

// Whether the record continues the word of the one before: the same text,
// its occurrences right after.
bool Continues(const KwRecord& before, const BYTE* p, DWORD length)
{
    return before.text.size() == length && std::memcmp(p + 7, before.text.data(), length) == 0
           && ReadLE32(p) == before.first + before.count;
}

} // namespace

bool kw_load_pages(const KwPageRange& range, bool reverse, std::vector<KwRecord>& records)
{
    records.clear();
    return ScanPages(range, reverse, [&](const BYTE* p, DWORD length) {
        if (!records.empty() && Continues(records.back(), p, length))
            records.back().count += ReadLE16(p + 4);
        else
            records.push_back(RecordAt(p, length));
        return true;
    });
}

int kw_find_keyword(const char* word, KwRecord* record)
{
    if (!E().open || !word)
        return 0;
    try {
        const std::string wanted = kw_normalize_word(word);
        if (wanted.empty() || wanted.size() > kKwMaxWord)
            return 0;
        std::optional<KwRecord> found;
        ScanPages(kw_find_pages(wanted), false, [&](const BYTE* p, DWORD length) {
            if (found) {
                if (!Continues(*found, p, length))
                    return false;
                found->count += ReadLE16(p + 4);
                return true;
            }
            if (length == wanted.size() && std::memcmp(p + 7, wanted.data(), length) == 0)
                found = RecordAt(p, length);
            return true;
        });
        if (found && record)
            *record = *found;
        return found ? 1 : 0;
    } catch (const KwAbort&) {
    }
    return 0;
}

bool dropword_find(const char* word)
{
    const auto& words = E().stopWords;
    return word && std::binary_search(words.begin(), words.end(), std::string(word));
}

DWORD dropword_count() { return static_cast<DWORD>(E().stopWords.size()); }

namespace {

// The entries page `page` of a keyword list holds.
DWORD OwnEntries(const KwList* list, int page)
{
    return std::min(list->count - static_cast<DWORD>(page) * kKwPageEntries, kKwPageEntries);
}

// The windows that hold page `page`'s entries.
BYTE AllWindows(const KwList* list, int page)
{
    const DWORD windows = (OwnEntries(list, page) + kKwWindowEntries - 1) / kKwWindowEntries;
    return static_cast<BYTE>((1u << windows) - 1);
}

// A block for page `page` of a keyword list, with no window read yet. It
// stays clean: the index holds its content, so the memory manager may drop
// it without writing it out, and its windows are read again when it comes
// back empty.
void AllocateKeywordPage(KwList* list, int page)
{
    const DWORD entries = std::min(OwnEntries(list, page) + 1, kKwPageEntries);
    const VMHANDLE handle = VM_alloc(entries * kKwEntryBytes, 0);
    if (!handle)
        kw_out_of_memory();
    list->pages[page] = handle;
    list->pageWindows[page] = 0;
}

// Reads window `window` of page `page` of a keyword list from OCCURENC.LST
// into the page's block, with the end entry after a page that is not full.
void ReadKeywordWindow(const KwList* list, int page, DWORD window, BYTE* data)
{
    const DWORD own = OwnEntries(list, page);
    const DWORD from = window * kKwWindowEntries;
    const DWORD to = std::min(from + kKwWindowEntries, own);
    const ULONGLONG offset = (static_cast<ULONGLONG>(list->first) + static_cast<DWORD>(page) * kKwPageEntries + from)
                             * kKwEntryBytes;
    const DWORD bytes = (to - from) * kKwEntryBytes;
    const DWORD got = ReadAt(*E().occurrences, offset, data + from * kKwEntryBytes, bytes);
    if (to == own && own < kKwPageEntries)
        std::memset(data + own * kKwEntryBytes, 0, kKwEntryBytes);
    if (got != bytes)
        kw_error(">>> Error reading occurrence list file");
}

// Reads every window of page `page` of a keyword list not read yet.
void FillKeywordPage(KwList* list, int page)
{
    if (!list->pages[page])
        AllocateKeywordPage(list, page);
    if (!VM_has_content(list->pages[page]))
        list->pageWindows[page] = 0;
    const BYTE all = AllWindows(list, page);
    BYTE& windows = list->pageWindows[page];
    if (windows == all)
        return;
    BYTE* data = static_cast<BYTE*>(VM_addr(list->pages[page], 0, 1));
    if (!data)
        kw_out_of_memory();
    try {
        for (DWORD window = 0; (all >> window) & 1u; ++window) {
            if (!(windows & (1u << window)))
                ReadKeywordWindow(list, page, window, data);
            windows = static_cast<BYTE>(windows | (1u << window));
        }
    } catch (const KwAbort&) {
        VM_addr(list->pages[page], 0, 0);
        throw;
    }
    VM_addr(list->pages[page], 0, 0);
}

} // namespace

KwEntry kw_peek_entry(KwList* list, DWORD index)
{
    const int pageIndex = static_cast<int>(index / kKwPageEntries);
    const VMHANDLE page = list->pages[pageIndex];
    const DWORD window = (index % kKwPageEntries) / kKwWindowEntries;
    const bool fromIndex = list->state == kwKeyword
                           && (!page || !VM_has_content(page) || !((list->pageWindows[pageIndex] >> window) & 1u));
    const BYTE* p = nullptr;
    BYTE record[kKwEntryBytes];
    // A page a cursor holds is read through the cursor: asking the memory
    // manager for it would unlock it under the cursor.
    const KwCursor* holder = g_first.list == list && g_first.page == pageIndex     ? &g_first
                             : g_second.list == list && g_second.page == pageIndex ? &g_second
                                                                                    : nullptr;
    if (fromIndex) {
        const ULONGLONG offset = (static_cast<ULONGLONG>(list->first) + index) * kKwEntryBytes;
        if (ReadAt(*E().occurrences, offset, record, kKwEntryBytes) != kKwEntryBytes)
            kw_error(">>> Error reading occurrence list file");
        p = record;
    } else if (holder) {
        p = holder->pageData + (index % kKwPageEntries) * kKwEntryBytes;
    } else {
        const auto* data = static_cast<const BYTE*>(VM_addr(page, 0, 0));
        if (!data)
            kw_out_of_memory();
        p = data + (index % kKwPageEntries) * kKwEntryBytes;
    }
    return {ReadLE16(p), ReadLE32(p + 2), ReadLE32(p + 6)};
}

void kw_read_all_pages(KwList* list)
{
    if (!list || list->state != kwKeyword)
        return;
    // A cursor may hold a page read in part; filling it must not unlock it
    // under the cursor.
    kw_release_all_cursors();
    for (DWORD page = 0; page * kKwPageEntries < list->count; ++page)
        FillKeywordPage(list, static_cast<int>(page));
}

void kw_read_occurrences(KwList* list)
{
    if (list->count > kKwMaxKeywordEntries)
        kw_error(">>> Error reading occurrence list file");
    // The pages are read when a cursor first needs them: a merge that
    // passes over runs of articles never reads the pages it skips.
    list->state = kwKeyword;
    kw_count_index_read();
}


bool kw_read_records(DWORD first, DWORD count, std::vector<KwEntry>& entries)
{
    entries.resize(count);
    std::vector<BYTE> bytes(static_cast<std::size_t>(count) * kKwEntryBytes);
    if (count == 0)
        return true;
    if (ReadAt(*E().occurrences, static_cast<ULONGLONG>(first) * kKwEntryBytes, bytes.data(),
               static_cast<DWORD>(bytes.size())) != bytes.size()) {
        ShowKeywordMessage(">>> Error reading occurrence list file");
        return false;
    }
    for (DWORD k = 0; k < count; ++k) {
        const BYTE* p = bytes.data() + k * kKwEntryBytes;
        entries[k] = {ReadLE16(p), ReadLE32(p + 2), ReadLE32(p + 6)};
    }
    return true;
}

namespace {

// A read for a caller outside the evaluation: a page of the index that
// cannot be read again (the message has been shown) reads as the end.
KwEntry GetOutside(KwCursor& cursor, KwList* list, DWORD index)
{
    try {
        return cursor.Get(list, index);
    } catch (const KwAbort&) {
        cursor.Release();
        return {};
    }
}

} // namespace

KwEntry kw_get_entry(KwList* list, DWORD index) { return GetOutside(g_first, list, index); }
void kw_release_entry() { g_first.Release(); }
void kw_release_entry2() { g_second.Release(); }

void kw_append_entry(KwList* list, const KwEntry& entry)
{
    const bool sameRun = list->count > 0 && entry.article == list->runArticle;
    if (list->level != 0 && sameRun && list->runLength >= list->level) {
        ++list->dropped;
        return;
    }
    if (list->count >= kKwMaxEntries) {
        g_append.Release();
        if (list->level == 1 || !kw_thin_list(list) || (sameRun && list->runLength >= list->level)) {
            ++list->dropped;
            return;
        }
    }
    const DWORD slot = list->count % kKwPageEntries;
    if (g_append.list != list || slot == 0) {
        if (g_append.list == list && slot == 0)
            g_append.Release();
        else if (g_append.list != list)
            g_append.Release();
        const int page = static_cast<int>(list->count / kKwPageEntries);
        if (slot == 0) {
            list->pages[page] = VM_alloc(kKwPageEntries * kKwEntryBytes, 0);
            if (!list->pages[page])
                kw_out_of_memory();
        }
        g_append.data = static_cast<BYTE*>(VM_addr(list->pages[page], 1, 1));
        if (!g_append.data)
            kw_out_of_memory();
        g_append.list = list;
    }
    kw_store_entry(g_append.data + slot * kKwEntryBytes, entry);
    ++list->count;
    list->runLength = sameRun ? list->runLength + 1 : 1;
    list->runArticle = entry.article;
}

void kw_finish_list(KwList* list)
{
    const DWORD slot = list->count % kKwPageEntries;
    if (g_append.list == list && slot != 0) {
        kw_store_entry(g_append.data + slot * kKwEntryBytes, KwEntry{});
        g_append.Release();
        const int page = static_cast<int>(list->count / kKwPageEntries);
        const VMHANDLE shrunk = VM_realloc(list->pages[page], (slot + 1) * kKwEntryBytes);
        if (!shrunk)
            kw_out_of_memory();
        list->pages[page] = shrunk;
    } else if (g_append.list == list) {
        g_append.Release();
    }
    if (list->count == 0)
        list->state = kwEmpty;
}

void kw_free_pages(KwList* list)
{
    if (g_first.list == list)
        g_first.Release();
    if (g_second.list == list)
        g_second.Release();
    if (g_append.list == list)
        g_append.Release();
    for (VMHANDLE& page : list->pages) {
        VM_free(page);
        page = 0;
    }
    std::fill(std::begin(list->pageLastArticle), std::end(list->pageLastArticle), WORD{0});
    std::fill(std::begin(list->pageWindows), std::end(list->pageWindows), BYTE{0});
    list->count = 0;
    list->level = 0;
    list->dropped = 0;
    list->runArticle = 0;
    list->runLength = 0;
}

void kw_release_all_cursors()
{
    g_first.Release();
    g_second.Release();
    g_append.Release();
}
