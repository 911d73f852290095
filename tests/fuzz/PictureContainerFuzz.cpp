// The picture container: an input is one byte that says where the
// container lies and what kind it is, then the container itself, read from
// VT.DAT on disc 1 (maps, pictures, sounds) or from its own file on disc 2
// (movies, simulations, panoramas), header only and in full, each read
// through every accessor.

#include "ContentFuzzSupport.h"

#include "content/cgrfdoc.h"
#include "content/mediakind.h"

#include <cstring>

namespace {

// Eight entries, so the low three bits of an input's first byte index the table without a bounds
// check; a change in its length needs the mask changed too.
constexpr int kKinds[] = {MEDIA_PICTURE, MEDIA_MAP, MEDIA_SOUND, MEDIA_PICTUREANDSOUND,
                          MEDIA_VIDEO,   MEDIA_ANIMATION, MEDIA_SIMULATION, MEDIA_QTVR};

void ReadContainer(const CGrfDocument& document)
{
    document.GetPictureStart();
    document.GetPictureEnd();
    document.GetPictureOffset();
    document.GetTitle();
    document.GetMapName();
    document.GetFirstPrintText();
    document.GetSecondPrintText();
    if (document.GetCaptionLength() > 0 && !document.GetCaptionText())
        fuzz::Fail("a caption with a length has no text");
    document.CreateLinkedReference();
    // Runs one step past both ends: with two hot spots, i takes -1, 0, 1 and 2, so the accessors
    // must cope with indices that name no hot spot. The string id is asked one higher, from 0 to
    // 3.
    for (int i = -1; i <= document.GetHotSpotCount(); ++i) {
        document.GetHotSpot(i);
        document.GetHotSpotValue(i);
        document.GetHotSpotStringId(i + 1);
        fuzz::WithoutThrow([&] { document.GetHotSpotReference(i); });
        if (const GrfHotSpot* spot = document.GetHotSpot(i))
            document.HitTest(spot->left + 1, spot->top + 1);
    }
    document.HitTest(0, 0);
    document.CountKind2HotSpots();
    for (int i = -1; i <= document.GetStringCount(); ++i) {
        if (const char* text = document.GetString(i)) {
            // The volatile result keeps the compiler from dropping strlen, whose walk to the NUL
            // shows whether the string ends inside its memory.
            volatile std::size_t length = std::strlen(text);
            (void)length;
        }
        document.GetLabelHotSpot(i);
    }
    for (int i = -1; i <= document.GetLayerCount(); ++i)
        document.GetLayer(i);
    document.GetLegendOffset();
    document.GetLegendPictureOffset();
    document.GetLocatorPictureOffset();
    fuzz::WithoutThrow([&] { document.GetZoomOutReference(); });
    fuzz::WithoutThrow([&] { document.GetOverlayReferences(); });
    document.GetMediaFileName();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    fuzz::ContentFixture();
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    const int kind = kKinds[data[0] & 7];
    // Bit 3 picks the disc and higher bits are ignored. A first byte of 12 gives kind 4,
    // MEDIA_VIDEO, on disc 2, and so the file disc2/Movies/04020019.grf.
    const bool onDisc2 = (data[0] & 8) != 0;
    const std::string_view container = fuzz::AsText(data + 1, size - 1);

    CReference reference;
    // The disc 2 location, padded to eight digits, is the file name written below; the two must
    // change together.
    reference.SetLocation(onDisc2 ? 4'020'019 : 3'000'258, 0, 1);
    reference.SetType(kind);
    reference.SetDisc(onDisc2 ? 2 : 1);
    if (onDisc2) {
        const char* sub = kind == MEDIA_SIMULATION ? "Sims/" : kind == MEDIA_QTVR ? "Qtvrs/"
                          : (kind == MEDIA_VIDEO || kind == MEDIA_ANIMATION) ? "Movies/" : "";
        folder.Write(std::string("disc2/") + sub + "04020019.grf", container);
    } else {
        folder.Write("disc1/VT.DAT", container);
    }
    // Closed after the write, so that a data file held open from an earlier input does not stand
    // in for this one.
    CGrfDocument::CloseSharedDataFile();

    for (BOOL full : {FALSE, TRUE}) {
        CGrfDocument document;
        bool created = false;
        // If Create throws, created stays false and the pass is skipped like a plain refusal.
        fuzz::WithoutThrow([&] { created = document.Create(reference, full) != FALSE; });
        if (!created)
            continue;
        ReadContainer(document);
        if (full)
            document.CreatePicture();
    }
    return 0;
}
