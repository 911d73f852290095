// A month's chronology file as downloaded: its day index read, each day's
// events read back, and its picture named. A file that is refused keeps no
// day at all; every indexed offset leads to an event line of its own day;
// a picture is only ever a GIF file directly inside the cache folder.

#include "FuzzSupport.h"

#include "content/clinerd.h"
#include "onlinerules/ChronologyFile.h"
#include "platform/core/Exceptions.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    const std::string path = scratch.Write("mar1997.wuc", fuzz::AsText(data, size));
    const std::string cache = scratch.Root() + "/";
    try {
        CLineReadFile file(path.c_str(), CFile::modeRead);
        const ChronologyReading reading = ReadChronologyIndex(file, path.c_str());
        if (reading.complete != reading.message.IsEmpty())
            fuzz::Fail("a refusal without its message, or a message with a complete index");
        for (size_t day = 0; day < reading.days.size(); ++day) {
            const auto& offsets = reading.days[day];
            if (!reading.complete && !offsets.empty())
                fuzz::Fail("a refused file kept some of its days");
            if (day == 0 && !offsets.empty())
                fuzz::Fail("events indexed for day 0");
            const CString events = ReadChronologyDay(file, offsets);
            if (events.Find('\0') >= 0)
                fuzz::Fail("a NUL in the markup handed to the view");
            const std::string markup(events.GetString());
            size_t paragraphs = 0;
            for (size_t at = markup.find("<p>"); at != std::string::npos; at = markup.find("<p>", at + 3))
                ++paragraphs;
            if (paragraphs < offsets.size())
                fuzz::Fail("an indexed event line that reads back as none");
        }
        const ChronologyPicture picture = ReadChronologyPicture(file, path.c_str(), cache.c_str());
        const std::string named(picture.path.GetString());
        if (!named.empty()) {
            const std::string name = named.substr(cache.size());
            if (named.compare(0, cache.size(), cache) != 0 || name.find('/') != std::string::npos ||
                name.size() < 5 || name.find("..") == 0)
                fuzz::Fail("a picture outside the cache folder");
        } else if (picture.message.IsEmpty()) {
            fuzz::Fail("a refused picture without its message");
        }
    } catch (CException* e) {
        e->Delete();
    }
    return 0;
}
