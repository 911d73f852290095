// TITLELNK.DAT: an input is the file. Every record the file could hold is
// decoded from the bytes and read through the file reader at its stride,
// the two agreeing, and a record beyond the file refused.

#include "ContentFuzzSupport.h"

#include "search/rules/TitleLinkFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::ContentFixture();
    const std::string path = fuzz::ScratchFolder::Get().Write("program/TITLELNK.DAT", fuzz::AsText(data, size));
    TitleLinkFile file;
    if (!file.Open(path.c_str()))
        fuzz::Fail("the file could not be opened");
    const DWORD items = static_cast<DWORD>(size / kTitleLinkStride);
    for (DWORD item = 0; item <= items + 1 && item < 2000; ++item) {
        TitleLinkRecord decoded;
        TitleLinkRecord read;
        const bool fromBytes = DecodeTitleLink(data, size, item, decoded);
        const bool fromFile = file.Read(item, read) != FALSE;
        if (fromBytes != fromFile || (fromBytes && (decoded.word != read.word || decoded.link != read.link
                                                    || decoded.title != read.title)))
            fuzz::Fail("the file reader and the decoder disagree");
        if (fromBytes && (item == 0 || item >= items + (size % kTitleLinkStride ? 1 : 0) + 1))
            fuzz::Fail("a record beyond the file was read");
        if (decoded.title.size() >= kTitleLinkTitleBytes + 1)
            fuzz::Fail("a title ran past its record");
    }
    return 0;
}
