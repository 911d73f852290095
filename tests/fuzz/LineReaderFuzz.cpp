// The line readers: an input is a text file, read to its end by the disc
// line reader (CR, LF and CR LF end a line) and by the framework's text
// file (LF ends a line, a CR before it is dropped), each line checked
// against a plain split of the bytes, with the position after it; then each
// reader is put back at a line it read and must read that line again.

#include "ContentFuzzSupport.h"

#include "content/clinerd.h"
#include "platform/core/CStdioFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

struct Line {
    std::string text;
    ULONGLONG start = 0; // where the line begins
    ULONGLONG next = 0;  // the position after its end
};

// Lines ended by CR, LF or CR LF.
std::vector<Line> SplitAnyLineEnd(std::string_view bytes)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        std::size_t next = i + 1;
        if (bytes[i] == '\r' && next < bytes.size() && bytes[next] == '\n')
            ++next;
        lines.push_back({std::string(bytes.substr(start, i - start)), start, next});
        start = next;
        i = next - 1;
    }
    if (start < bytes.size())
        lines.push_back({std::string(bytes.substr(start)), start, bytes.size()});
    return lines;
}

// Lines ended by LF, a CR before the LF dropped.
std::vector<Line> SplitTextLines(std::string_view bytes)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        std::string text(bytes.substr(start, stop - start));
        if (end != std::string_view::npos && !text.empty() && text.back() == '\r')
            text.pop_back();
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        lines.push_back({std::move(text), start, next});
        start = next;
    }
    return lines;
}

template <class File, class ReadOne>
void CheckReader(File& file, const std::vector<Line>& expected, ReadOne readOne)
{
    CString line;
    for (const Line& want : expected) {
        if (!readOne(file, line) || line.view() != want.text)
            fuzz::Fail("a line differs from the bytes of the file");
        if (file.GetPosition() != want.next)
            fuzz::Fail("the position after a line is not where the next one begins");
    }
    if (readOne(file, line) || !line.IsEmpty())
        fuzz::Fail("a line was read after the last one");
    // Back to lines read before, from the end, then the middle: each reads again.
    for (std::size_t i : {expected.size() / 2, std::size_t{0}, expected.size() - 1}) {
        if (i >= expected.size())
            continue;
        file.Seek(static_cast<LONGLONG>(expected[i].start), CFile::begin);
        if (!readOne(file, line) || line.view() != expected[i].text)
            fuzz::Fail("a line read again after a seek differs");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::string path = fuzz::ScratchFolder::Get().Write("lines.txt", bytes);

    CLineReadFile discLines;
    if (!discLines.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone))
        fuzz::Fail("the line reader cannot open its file");
    CheckReader(discLines, SplitAnyLineEnd(bytes), [](CLineReadFile& file, CString& line) {
        return file.ReadLine(line) != FALSE;
    });
    discLines.Close();

    CStdioFile text;
    if (!text.Open(path.c_str(), CFile::modeRead | CFile::typeText))
        fuzz::Fail("the text file cannot be opened");
    CheckReader(text, SplitTextLines(bytes), [](CStdioFile& file, CString& line) {
        return file.ReadString(line) != FALSE;
    });
    // The buffer form keeps the line end and never writes past its size.
    text.SeekToBegin();
    char buffer[16];
    while (text.ReadString(buffer, sizeof buffer)) {
    }
    text.Close();
    return 0;
}
