// The online extras index flag.upd as downloaded: every record read once,
// each read again at its kept offset (it must give the same line), an
// article's extras looked up, and the factory's record index built, loaded
// and asked for a first line. Malformed structure may only raise the
// reader's own exceptions. Last the cache's check of the file must call it
// whole exactly when the lookup raised nothing, and remove it exactly when
// it calls it damaged.

#include "FuzzSupport.h"

#include "content/CachePath.h"
#include "media/rules/FlagLineIndex.h"
#include "onlinerules/CFlagFile.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The path of an address as a request sends it changes where the network
// library splits off a query or fragment or resolves "." and "..".
bool IsSentAsWritten(const std::string& address)
{
    if (address.find_first_of("?#") != std::string::npos)
        return false;
    const auto scheme = address.find("://");
    const std::string path = scheme == std::string::npos ? address : address.substr(address.find('/', scheme + 3) + 1);
    for (std::string::size_type begin = 0;;) {
        const auto end = path.find('/', begin);
        const std::string segment = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (segment == "." || segment == "..")
            return false;
        if (end == std::string::npos)
            return segment == CacheNameOf(address.c_str()).GetString();
        begin = end + 1;
    }
}

void CheckDownloadAddress(const CString& prefix, const CPipeRecord& record)
{
    CString file;
    record.GetFileField(file);
    const CString address = prefix + file;
    if (IsPlainServiceAddress(address) && !IsSentAsWritten(address.GetString()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    const std::string path = scratch.Write("flag.upd", fuzz::AsText(data, size));
    try {
        CFlagFile flags(path.c_str());
        std::vector<CPipeRecord> records;
        CPipeRecord record;
        while (records.size() < 10000 && flags.ReadRecord(record))
            records.push_back(record);
        for (const CPipeRecord& kept : records) {
            CPipeRecord again;
            if (!flags.ReadRecordAt(kept.GetOffset(), again) || again.GetLine() != kept.GetLine())
                std::abort();
            CString field;
            for (int n = 0; n < 9; ++n)
                kept.GetField(n, field);
            kept.GetSubjectMask();
            CheckDownloadAddress(CFlagFile::GetRcvPrefix(), kept);
            CheckDownloadAddress(CFlagFile::GetGrfPrefix(), kept);
        }
        CStringArray ids;
        flags.FindRecordById(123, ids);
    } catch (CException* error) {
        error->Delete();
    }
    // A lookup that finds nothing has read the whole extras section, as the
    // cache's check does; one that finds its article stops there.
    std::optional<ExtrasIndexCondition> expected = ExtrasIndexCondition::Whole;
    try {
        CFlagFile flags(path.c_str());
        CStringArray ids;
        if (flags.FindRecordById(-1, ids))
            expected.reset();
    } catch (CFileException* error) {
        error->Delete();
        expected = ExtrasIndexCondition::Absent;
    } catch (CException* error) {
        error->Delete();
        expected = ExtrasIndexCondition::Damaged;
    }
    scratch.Remove("flagfln.ndx");
    FlagLineIndex index(path.c_str(), scratch.Path("flagfln.ndx").c_str());
    if (index.BuildFlagIndex() && index.LoadFlagIndex()) {
        const DWORD number = index.GetEntries().empty() ? 10'000'001 : index.GetEntries().front().number;
        if (!index.GetOnlineFirstLine(number))
            std::abort();
    }
    const ExtrasIndexCondition condition = ExamineExtrasIndex(path.c_str());
    if (expected && condition != *expected)
        fuzz::Fail("the cache's check and the lookup disagree");
    if (std::filesystem::exists(path) == (condition == ExtrasIndexCondition::Damaged))
        fuzz::Fail("a damaged index kept or a sound one removed");
    return 0;
}
