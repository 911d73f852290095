// GIF decoding: an input is a GIF stream, decoded once by the reader fed in
// pieces of every size from one byte (a stream cut anywhere), and once as a
// bitmap made from memory, which is then read and drawn. A decoded picture
// must be the packed bitmap its header describes.

#include "FuzzSupport.h"
#include "PictureFuzzSupport.h"

#include "platform/core/Exceptions.h"
#include "toolkit/GifDecoder.h"
#include "toolkit/cdib.h"

#include <algorithm>
#include <cstring>

namespace {

void CheckBlock(const GifResult& result)
{
    if (result.status != GifStatus::Ok)
        return;
    constexpr std::size_t kHeaderAndColours = 40 + 256 * 4;
    if (result.block.size() < kHeaderAndColours)
        fuzz::Fail("a decoded picture is shorter than its header");
    const auto word = [&](std::size_t at) {
        return static_cast<int>(result.block[at] | result.block[at + 1] << 8 | result.block[at + 2] << 16 |
                                result.block[at + 3] << 24);
    };
    const int width = word(4);
    const int height = word(8);
    if (width <= 0 || height <= 0 || width > kGifMaxDimension || height > kGifMaxDimension)
        fuzz::Fail("a decoded picture has an impossible size");
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    if (result.block.size() != kHeaderAndColours + stride * static_cast<std::size_t>(height))
        fuzz::Fail("a decoded picture's rows do not fill its block");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::PreparePictures();
    const UINT piece = size > 0 ? 1u + data[size - 1] % 64u : 1u;
    std::size_t cursor = 0;
    const GifResult result = DecodeGif([&](BYTE* buffer, UINT count) -> UINT {
        const std::size_t n = std::min<std::size_t>({count, piece, size - cursor});
        std::memcpy(buffer, data + cursor, n);
        cursor += n;
        return static_cast<UINT>(n);
    });
    CheckBlock(result);

    try {
        CDib dib(data, static_cast<UINT>(size));
        fuzz::ExamineBitmap(dib);
    } catch (CException* error) {
        error->Delete();
    }
    return 0;
}
