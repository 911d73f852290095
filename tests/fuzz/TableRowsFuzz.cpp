// Table row decoding: an input is a 34-byte table header followed by the
// code stream, the text stream, the column widths and the part list, cut
// apart by the part separator. The table is decoded, put into bands and
// footnotes, laid out and selected in as the table window does.

#include "FuzzSupport.h"
#include "TableExercise.h"

#include <array>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    std::array<BYTE, 34> header{};
    const std::size_t headerBytes = std::min(size, header.size());
    std::memcpy(header.data(), data, headerBytes);
    const std::vector<std::string_view> parts =
        fuzz::SplitInput(fuzz::AsText(data + headerBytes, size - headerBytes), 4);
    const auto bytes = [](std::string_view part) { return std::vector<BYTE>(part.begin(), part.end()); };
    const TableStreams table(header.data(), bytes(parts[0]), std::string(parts[1]), bytes(parts[2]),
                             bytes(parts[3]));
    fuzz::ExerciseTable(table, header.data());
    fuzz::ExerciseTable(table, nullptr);
    return 0;
}
