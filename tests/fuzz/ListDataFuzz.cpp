// The list data with its index file: an input is a data file and an index
// file, cut apart by the part separator. The list source opens the data,
// reads the index (or builds it anew when it is damaged) and is asked for
// items across the cache windows, records, record numbers and prefix
// searches. An index it builds must read back with the same count.

#include "FuzzSupport.h"
#include "ToolkitFuzzSupport.h"

#include "toolkit/CVTVDATA.h"

#include <cstdlib>
#include <cstring>

namespace {

// One record a line: its value is the first number in the line.
class LineListData : public CVTVData {
public:
    int ReadRecord(int* value, CString& text) override
    {
        const int position = static_cast<int>(m_dataFile.GetPosition());
        char line[256];
        if (!m_dataFile.ReadString(line, sizeof line))
            return -1;
        text = line;
        ParseRecord(line);
        *value = m_value;
        return position;
    }
    BOOL ParseRecord(const char* line) override
    {
        const char* digits = std::strpbrk(line, "0123456789");
        m_value = digits ? std::atoi(digits) : 0;
        m_currentExtra[0] = static_cast<int>(std::strlen(line));
        return TRUE;
    }
    int Seek(int position) override
    {
        m_dataFile.Seek(position, CFile::begin);
        if (position > 0) {
            char rest[256];
            m_dataFile.ReadString(rest, sizeof rest);
        }
        return position;
    }

private:
    int m_value = 0;
};

void AskForItems(LineListData& list)
{
    const int count = list.GetCount();
    const int keys[] = {-1, 0, 1, 2, 99, 100, 101, 102, 201, count / 2, count - 1, count, count + 1};
    for (int key : keys) {
        TV_ITEM item;
        item.hItem = HandleOfKey(key);
        if (list.GetItem(&item) && (!item.pszText || item.cchTextMax != static_cast<int>(std::strlen(item.pszText))))
            fuzz::Fail("an item's text and its length differ");
        list.GetItemValue(key);
        int record[6] = {};
        list.GetItemRecord(key, record);
        int value = key;
        list.StepBackWindow(&value);
        list.CacheItem(key);
        list.GetNextKey(key);
        list.GetPrevKey(key);
    }
    for (const CVTVData::IndexLine& line : list.GetIndexLines()) {
        list.GetRecordIndex(line.position);
        list.FindString(line.key);
    }
    for (const char* prefix : {"", "a", "M", "zzzz", "\xFF"})
        list.FindString(prefix);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::UseQuietToolkitServices();
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    const std::vector<std::string_view> parts = fuzz::SplitInput(fuzz::AsText(data, size), 2);
    const std::string dataPath = folder.Write("list.dat", parts[0]);
    const std::string indexPath = folder.Write("list.idx", parts[1]);
    const std::string rebuiltPath = folder.Path("rebuilt.idx");
    folder.Remove("rebuilt.idx");

    LineListData list;
    if (!list.OpenDataFile(dataPath.c_str()))
        fuzz::Fail("the data file does not open");
    list.LoadIndex(indexPath.c_str());
    AskForItems(list);

    if (list.RebuildIndex(rebuiltPath.c_str())) {
        LineListData again;
        again.OpenDataFile(dataPath.c_str());
        again.LoadIndex(rebuiltPath.c_str());
        if (again.GetCount() != list.GetCount())
            fuzz::Fail("a built index reads back with another count");
        AskForItems(again);
    }
    return 0;
}
