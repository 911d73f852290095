// The dictionary text DICTDEFS.ROM: an input is the file. The reader walks
// it entry by entry forward and backward, by twentieths and headword lines;
// no line may exceed its store, no walk may hang, and the layout of every
// entry read must keep its text.

#include "FuzzSupport.h"

#include "dictionary/rules/DictionaryLayout.h"
#include "dictionary/cdcdoc.h"
#include "platform/ui/ScriptHooks.h"
#include "platform/ui/WinStyles.h"

namespace {

constexpr int kMostEntries = 400;

void CheckLines(const CStringArray& lines)
{
    for (int i = 0; i < lines.GetSize(); ++i)
        if (lines.GetAt(i).GetLength() > CDictionaryDoc::kLongestLine)
            fuzz::Fail("a line longer than its store");
    DictionaryLayoutMetrics metrics;
    metrics.width = [](std::string_view text, int) { return static_cast<int>(text.size()); };
    metrics.limit = 30;
    for (const CString& line : LayOutDictionaryEntry(lines, metrics))
        (void)DictionaryPlainText(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MessageBoxHook() = [](const MessageBoxRequest&) { return IDOK; };
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    const std::string path = folder.Write("DICTDEFS.ROM", fuzz::AsText(data, size));
    CDictionaryDoc doc(path.c_str());

    doc.LocateEntry(0);
    for (int i = 0; i < kMostEntries && !doc.m_endOfDictionary; ++i)
        if (CDictionaryDefnLine* lines = doc.BuildDefnLines())
            CheckLines(lines->m_entryLines);
    doc.LocateEntry(static_cast<DWORD>(size > 0 ? size - 1 : 0));
    for (int i = 0; i < kMostEntries && doc.m_currentEntryOffset > 0; ++i) {
        const DWORD before = doc.m_currentEntryOffset;
        if (CDictionaryDefnLine* lines = doc.BuildDefnLines(true))
            CheckLines(lines->m_entryLines);
        if (doc.m_currentEntryOffset >= before)
            fuzz::Fail("a step back that did not move back");
    }
    for (int n = 0; n <= 20; n += 5) {
        doc.SeekToFraction(n);
        if (doc.m_currentHeadword.GetLength() > CDictionaryDoc::kLongestHeadword)
            fuzz::Fail("a headword longer than its store");
        doc.m_endOfDictionary = false;
        for (int i = 0; i < 20 && !doc.m_endOfDictionary; ++i)
            if (CDictionaryWordListLine* line = doc.BuildWordListLines())
                CheckLines(line->m_line);
    }
    doc.CloseDefinitionsFile();
    return 0;
}
