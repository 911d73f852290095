// BMP decoding: an input is a BMP file, opened as a bitmap, then read and
// drawn. A file that cannot be read raises the framework's file exception;
// any other damage leaves the bitmap empty.

#include "FuzzSupport.h"
#include "PictureFuzzSupport.h"

#include "platform/core/Exceptions.h"
#include "toolkit/cdib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::PreparePictures();
    const std::string path = fuzz::ScratchFolder::Get().Write("picture.bmp", fuzz::AsText(data, size));
    try {
        CDib dib(path.c_str());
        fuzz::ExamineBitmap(dib);
    } catch (CFileException* error) {
        error->Delete();
    }
    return 0;
}
