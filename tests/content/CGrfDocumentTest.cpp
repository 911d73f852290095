/*
 * Builds graphic containers, writes them into the test's disc or download folders and checks what
 * CGrfDocument reads back. A container is either embedded in the shared VT.DAT of disc 1 or stands
 * in a file of its own; the link table opened by SetUp gives the disc, block and type of a number.
 * Loads are full or header-only, and the damage tests require a failed one to leave an empty
 * document and exactly one message. Pictures are not decoded here: the services log the bytes
 * handed to the decoder, and the tests compare that log.
 */
#include "content/cgrfdoc.h"
#include "content/conlinrf.h"

#include "DiscFixture.h"
#include "GrfWriter.h"

namespace {

// Must equal the block in the 3000258 record that SetUp writes. It gives the byte offset 100 *
// 2048 = 204,800, which several tests spell out.
constexpr DWORD kMapBlock = 100;

// Tests copy this spec and change just the fields they examine, so altering a value here shifts
// the expectations of several of them.
GrfSpec SampleMap()
{
    GrfSpec spec;
    spec.mediaNumber = 3'000'258;
    spec.linkedArticle = 123;
    spec.linkedRin = 4'020'019;
    spec.locator = 5000;
    spec.mapName = "Island";
    spec.title = "Map of the island";
    spec.caption = "The island from above.";
    // Each row gives top, left, bottom, right, target and kind. Only the fourth is asymmetric,
    // with y from 30 to 40 and x from 60 to 70, so it alone shows up swapped axes.
    spec.hotSpots = {
        {10, 10, 20, 20, 1'001'234, GrfHotSpot::kindLink},
        {0, 0, 50, 50, 0, GrfHotSpot::kindFurther},
        {30, 30, 40, 40, 0, GrfHotSpot::kindLabel},
        {30, 60, 40, 70, 6'000'002, GrfHotSpot::kindValue},
        {0, 0, 5, 5, 0, GrfHotSpot::kindFurther},
        {60, 60, 70, 70, 0, GrfHotSpot::kindLabel},
    };
    // The strings numbered 1 to 3 are the named ones. The two with 0 belong to the label hot
    // spots, in the same order.
    spec.strings = {{1, "Legend"}, {2, "North"}, {3, "Scale"}, {0, "Harbour"}, {0, "Summit"}};
    // The first value changes meaning with the name: a reference number for ZOOM_OUT, an index
    // into itemLists for the two OLAY layers. MAP_OLAY holds 1 and so picks Rivers and Towns.
    spec.layers = {{0, "LEGEND", 9000, 1},
                   {3'000'001, "ZOOM_OUT", 0, 0},
                   {1, "MAP_OLAY", 0, 0},
                   {0, "TRA_OLAY", 0, 0}};
    spec.itemLists = {{{"Roads", 3'000'002}}, {{"Rivers", 3'000'003}, {"Towns", 3'000'004}}};
    spec.firstPrint = "Drawn by the atlas team";
    spec.secondPrint = "";
    return spec;
}

class CGrfDocumentTest : public DiscFixture {
protected:
    void SetUp() override
    {
        DiscFixture::SetUp();
        // The fields are number, category digit, media type, linked flag, disc, first block and
        // block count. The map is thus type 6 on disc 1 without a linked item, while 4020019 is
        // type 2 on disc 2 with one. Rows stay in ascending order because the lookup relies on it.
        OpenLinks("123|0|0|0|1|5|1\r\n1001234|0|3|0|1|7|1\r\n3000258|1|6|0|1|100|3\r\n4020019|0|2|1|2|0|1\r\n");
    }
    // VT.DAT with the container at block kMapBlock.
    void PutOnDisc1(const std::string& container)
    {
        ByteWriter file;
        // Filler on both sides makes a wrong base offset or an overlong read pick up 0xEE instead
        // of harmless zeros.
        file.PadTo(kMapBlock * 2048, '\xEE').Raw(container).PadTo(kMapBlock * 2048 + container.size() + 100, '\xEE');
        dir.Write("disc1/VT.DAT", file.Bytes());
    }
    // True only if the load fails, the document stays empty and the one message matches exactly. A
    // false result does not tell which of these broke.
    bool LoadFails(const std::string& container, BOOL full, const std::string& message)
    {
        PutOnDisc1(container);
        // Drops the shared handle so that the load opens the VT.DAT just written, not one left
        // open by an earlier case.
        CGrfDocument::CloseSharedDataFile();
        services.messages.clear();
        CReference map(3'000'258, CString());
        CGrfDocument document;
        return !document.Load(map, full) && !document.IsLoaded() && document.GetHotSpotCount() == 0 &&
               services.messages == std::vector<std::string>{message};
    }
};

TEST_F(CGrfDocumentTest, AHandWrittenContainerPinsTheLayout)
{
    ByteWriter bytes;
    // Built by hand so that a layout mistake shared by WriteGrf and the reader would still show.
    // Behind the 414-byte header come the text at 414, one 16-byte hot spot at 416, the preview at
    // 432 and the main picture at 435. Offsets stored in the header count from the start of the
    // container.
    bytes.Raw("GR").PadTo(414);
    bytes.PutU32(36, 414);        // title
    bytes.PutU32(28, 414);        // name: the same text
    // The explicit length keeps the zero byte. A plain literal would stop before it and move
    // everything behind forward by one.
    bytes.Raw(std::string("T\0", 2));
    bytes.PutU32(44, 416);        // one hot spot at 416
    bytes.PutU16(52, 1);
    bytes.U16(1).U16(2).U16(30).U16(40).U32(1'001'234).U16(0).U16(0);
    bytes.PutU32(402, 432);       // preview "GIF" at 432..435
    bytes.PutU32(410, 435);
    bytes.Raw("GIF").Raw("main");
    PutOnDisc1(bytes.Bytes());

    CReference map(3'000'258, CString());
    CGrfDocument document;
    ASSERT_TRUE(document.Load(map, TRUE));
    EXPECT_EQ(document.GetTitle(), "T");
    EXPECT_EQ(document.GetMapName(), "T");
    ASSERT_EQ(document.GetHotSpotCount(), 1);
    const GrfHotSpot* spot = document.GetHotSpot(0);
    EXPECT_EQ(spot->top, 1);
    EXPECT_EQ(spot->left, 2);
    EXPECT_EQ(spot->bottom, 30);
    EXPECT_EQ(spot->right, 40);
    EXPECT_EQ(spot->target, 1'001'234u);
    EXPECT_EQ(document.GetPictureStart(), 432u);
    EXPECT_EQ(document.GetPictureOffset(), kMapBlock * 2048 + 435);
    document.CreatePicture();
    EXPECT_EQ(services.decoded, std::vector<std::string>{"GIF"});
}

TEST_F(CGrfDocumentTest, AMapOnDiscOneIsReadFromTheSharedDataFile)
{
    const WrittenGrf grf = WriteGrf(SampleMap());
    PutOnDisc1(grf.bytes);
    CReference map(3'000'258, CString());
    CGrfDocument document;
    ASSERT_TRUE(document.Load(map, TRUE));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(document.GetDataFilePath(), (CString(dir.File("disc1").c_str()) + "/VT.DAT"));
    EXPECT_EQ(document.GetPictureOffset(), 204'800 + grf.previewEnd);
    EXPECT_EQ(document.GetType(), MEDIA_MAP);
    EXPECT_EQ(document.GetDisc(), 1);
    EXPECT_EQ(document.GetReference()->GetRin(), 3'000'258u);
    EXPECT_EQ(document.GetMediaNumber(), 3'000'258u);
    // Comes from the header: the table record of this map has no linked item.
    EXPECT_EQ(document.GetLinkedRin(), 4'020'019u);
    EXPECT_EQ(document.GetTitle(), "Map of the island");
    EXPECT_EQ(document.GetMapName(), "Island");
    EXPECT_STREQ(document.GetCaptionText(), "The island from above.");
    EXPECT_EQ(document.GetCaptionLength(), 22);
    EXPECT_EQ(document.GetFirstPrintText(), "Drawn by the atlas team");
    EXPECT_EQ(document.GetSecondPrintText(), "");
    EXPECT_EQ(document.GetStringCount(), 5);
    EXPECT_STREQ(document.GetString(4), "Summit");
    EXPECT_EQ(document.GetString(5), nullptr);
    EXPECT_EQ(document.GetLayerCount(), 4);
    EXPECT_EQ(document.GetLayer(1)->name, "ZOOM_OUT");
    EXPECT_EQ(document.GetLayer(4), nullptr);
    EXPECT_EQ(document.GetLocatorPictureOffset(), 204'800u + 5000);
    EXPECT_EQ(document.GetLegendOffset(), 9000u); // the preview is a GIF: no shift
    EXPECT_EQ(document.GetLegendPictureOffset(), 204'800u + 9000);

    // The number is the header's linkedArticle, while the title is borrowed from the map itself.
    const std::unique_ptr<CReference> linked = document.CreateLinkedReference();
    EXPECT_EQ(linked->GetRin(), 123u);
    EXPECT_EQ(linked->GetTitle(), "Map of the island");
    // 3,000,001 is not in the table: the default record of its range answers.
    EXPECT_EQ(document.GetZoomOutReference()->GetRin(), 3'000'258u);
    const std::unique_ptr<CReferenceList> overlays = document.GetOverlayReferences();
    ASSERT_NE(overlays, nullptr);
    ASSERT_EQ(overlays->GetCount(), 3); // list 1 of MAP_OLAY, then list 0 of TRA_OLAY
    EXPECT_EQ(overlays->GetAt(0)->GetTitle(), "Rivers");
    EXPECT_EQ(overlays->GetAt(1)->GetTitle(), "Towns");
    EXPECT_EQ(overlays->GetAt(2)->GetTitle(), "Roads");

    document.CreatePicture();
    EXPECT_EQ(services.decoded, std::vector<std::string>{"GIF89a-preview"});
}

TEST_F(CGrfDocumentTest, AHeaderOnlyReadStopsThreeBytesIntoThePreview)
{
    GrfSpec spec = SampleMap();
    spec.previewAt = 3000; // beyond the first 2048 bytes
    PutOnDisc1(WriteGrf(spec).bytes);
    CReference map(3'000'258, CString());
    CGrfDocument document;
    ASSERT_TRUE(document.Load(map, FALSE));
    EXPECT_EQ(document.GetPictureStart(), 3000u);
    // The preview is only partly in memory, so no picture can be made and the decoder is not
    // called. Hot spots and title are available all the same.
    EXPECT_EQ(document.CreatePicture(), nullptr);
    EXPECT_TRUE(services.decoded.empty());
    EXPECT_EQ(document.GetHotSpotCount(), 6);
    EXPECT_EQ(document.GetTitle(), "Map of the island");
}

TEST_F(CGrfDocumentTest, HitTestIsStrictAndSkipsUntargetedSpotsButNotLabels)
{
    PutOnDisc1(WriteGrf(SampleMap()).bytes);
    CReference map(3'000'258, CString());
    CGrfDocument document;
    ASSERT_TRUE(document.Load(map, TRUE));
    // The result is the one-based number of the spot, or 0 for none. (35, 35) also lies inside the
    // second spot, 0 to 50, but that one has no target and is passed over, so the label behind it
    // answers 3.
    const struct {
        int x, y, hit;
    } cases[] = {
        {15, 15, 1}, {10, 15, 0}, {20, 15, 0}, {15, 10, 0}, {15, 20, 0}, // borders are outside
        {2, 2, 0},   {45, 45, 0},                                        // kind 2 without a target
        {35, 35, 3},                                                     // a label without a target
        {65, 35, 4}, {65, 65, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(document.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
    // These getters take a zero-based index, so hit 4 is index 3 here. A kindValue spot gives its
    // target as a value and no reference; a link spot does the reverse.
    EXPECT_EQ(document.GetHotSpotReference(0)->GetRin(), 1'001'234u);
    EXPECT_EQ(document.GetHotSpotReference(3), nullptr);
    EXPECT_EQ(document.GetHotSpotValue(3), 6'000'002u);
    EXPECT_EQ(document.GetHotSpotValue(0), 0u);
    EXPECT_EQ(document.GetHotSpot(6), nullptr);
    EXPECT_EQ(document.CountKind2HotSpots(), 2);
}

TEST_F(CGrfDocumentTest, LabelsFollowTheNamedStrings)
{
    PutOnDisc1(WriteGrf(SampleMap()).bytes);
    CReference map(3'000'258, CString());
    CGrfDocument document;
    ASSERT_TRUE(document.Load(map, TRUE));
    // Three named strings; the labels at hot spots 2 and 5 are strings 3 and 4.
    EXPECT_EQ(document.GetHotSpotStringId(3), 226);
    // The argument is the one-based hit number and the result is 223 plus the string index: hit 6
    // is the second label, string 4, hence 227.
    EXPECT_EQ(document.GetHotSpotStringId(6), 227);
    EXPECT_EQ(document.GetHotSpotStringId(1), 0);
    EXPECT_EQ(document.GetHotSpotStringId(0), 0);
    EXPECT_EQ(document.GetLabelHotSpot(226 - 223), document.GetHotSpot(2));
    EXPECT_EQ(document.GetLabelHotSpot(4), document.GetHotSpot(5));
    // Index 2 is still a named string and 5 lies past the last one, so neither has a label.
    EXPECT_EQ(document.GetLabelHotSpot(2), nullptr);
    EXPECT_EQ(document.GetLabelHotSpot(5), nullptr);
}

TEST_F(CGrfDocumentTest, ALegendPreviewShiftsThePicturesOnDiscOne)
{
    GrfSpec spec = SampleMap();
    spec.previewAt = 4000;
    // Bytes that do not begin with GIF turn the shift on. It is the preview start less the legend
    // offset, 4000 - 3000 = 1000, and start, end and legend offset all move down by it: the
    // picture then starts at 3000 and the legend at 2000.
    spec.preview = "legend-bytes";
    spec.layers[0].pictureOffset = 3000;
    const WrittenGrf grf = WriteGrf(spec);
    PutOnDisc1(grf.bytes);
    CReference map(3'000'258, CString());
    CGrfDocument document;
    ASSERT_TRUE(document.Load(map, TRUE));
    const DWORD shift = 4000 - 3000;
    EXPECT_EQ(document.GetPictureStart(), 4000 - shift);
    EXPECT_EQ(document.GetPictureEnd(), grf.previewEnd - shift);
    EXPECT_EQ(document.GetLegendOffset(), 3000 - shift);
    EXPECT_EQ(document.GetPictureOffset(), 204'800 + grf.previewEnd - shift);
}

TEST_F(CGrfDocumentTest, AMovieOnDiscTwoIsReadFromItsOwnFile)
{
    GrfSpec spec = SampleMap();
    spec.mediaNumber = 4'020'019;
    spec.linkedRin = 0;
    // The file name is the number padded to eight digits. The container begins at byte 0 of this
    // file, so the picture offset has no block base added.
    dir.Write("disc2/MOVIES/04020019.GRF", WriteGrf(spec).bytes);
    CReference movie(4'020'019, CString());
    ASSERT_EQ(movie.GetDisc(), 2);
    CGrfDocument document;
    ASSERT_TRUE(document.Load(movie, TRUE));
    EXPECT_EQ(document.GetDataFilePath(), (CString(dir.File("disc2").c_str()) + "/MOVIES/04020019.GRF"));
    EXPECT_EQ(document.GetPictureOffset(), WriteGrf(spec).previewEnd);
    // The reference has a linked item: it counts as a video.
    EXPECT_EQ(document.GetMediaFileName(), "Movies\\VD000019.mov");
    EXPECT_EQ(movie.GetLinkedRin(), 0u); // the header names none
}

TEST_F(CGrfDocumentTest, MediaFileNamesFollowTheType)
{
    GrfSpec spec = SampleMap();
    // Names are built from this header number, not from the reference, which is 3,000,258 in each
    // row. 4,020,019 less 4,020,000 leaves 19, written as 000019.
    spec.mediaNumber = 4'020'019;
    PutOnDisc1(WriteGrf(spec).bytes);
    const struct {
        int type;
        BOOL linked;
        const char* name;
    } cases[] = {
        {MEDIA_ANIMATION, FALSE, "Movies\\AM000019.mov"}, {MEDIA_VIDEO, FALSE, "Movies\\VD000019.mov"},
        {MEDIA_QTVR, FALSE, "Qtvrs\\QR000019.mov"},       {MEDIA_SIMULATION, FALSE, "si000019.dll"},
        {MEDIA_PICTURE, TRUE, "Movies\\VD000019.mov"},    {MEDIA_PICTURE, FALSE, ""},
    };
    for (const auto& c : cases) {
        CReference reference(3'000'258, CString());
        // Overrides what the table says about type and linked item, while disc and block still
        // lead to VT.DAT. The linked flag alone gives a picture a video name.
        reference.SetType(c.type);
        reference.SetHasLinkedItem(c.linked);
        CGrfDocument document;
        ASSERT_TRUE(document.Load(reference, FALSE));
        EXPECT_EQ(document.GetMediaFileName(), c.name);
    }
}

TEST_F(CGrfDocumentTest, ALinkedItemTakesTheNumberOfTheHeader)
{
    PutOnDisc1(WriteGrf(SampleMap()).bytes);
    CReference map(3'000'258, CString());
    // The table has 0 in the linked field of this map, so the flag is set by hand. Load then
    // writes the header's number into the caller's reference.
    map.SetHasLinkedItem(TRUE);
    CGrfDocument document;
    ASSERT_TRUE(document.Load(map, FALSE));
    EXPECT_EQ(map.GetLinkedRin(), 4'020'019u);
}

TEST_F(CGrfDocumentTest, OnlineContainersAreFetchedFirst)
{
    services.grfPrefix = "http://host/grf/";
    COnlineReference online(CRin(11'001'234), "http://host/grf/pc001234.grf");
    online.SetType(MEDIA_PICTURE);
    CGrfDocument document;
    EXPECT_FALSE(document.Load(online, TRUE));
    EXPECT_EQ(services.downloads, std::vector<DWORD>{11'001'234});

    const std::string bytes = WriteGrf(SampleMap()).bytes;
    services.download = [&](CReference&) {
        // The file appears only while Load is running, so success shows that the download comes
        // before the open.
        dir.Write("download/pc001234.grf", bytes);
        return TRUE;
    };
    ASSERT_TRUE(document.Load(online, TRUE));
    EXPECT_EQ(document.GetDataFilePath(), CString(dir.File("download").c_str()) + "/pc001234.grf");
    EXPECT_EQ(document.GetTitle(), "Map of the island");

    // The address is the bare prefix and leaves no file name, so the load fails even though the
    // download reports success.
    COnlineReference unnamed(CRin(11'001'235), "http://host/grf/");
    services.download = [](CReference&) { return TRUE; };
    services.messages.clear();
    EXPECT_FALSE(document.Load(unnamed, TRUE));
    EXPECT_EQ(services.messages, std::vector<std::string>{"Can't open Online GRF file."});
}

TEST_F(CGrfDocumentTest, AFailedOpenOfTheSharedFileIsTriedAgain)
{
    CReference map(3'000'258, CString());
    CGrfDocument document;
    EXPECT_FALSE(document.Load(map, TRUE));
    ASSERT_EQ(services.messages.size(), 1u);
    const std::string path = dir.File("disc1") + "\\VT.DAT";
    // 2 is the system's code for a file that is not found. The failure is not remembered: the same
    // document loads once VT.DAT exists.
    EXPECT_EQ(services.messages[0], "CGrfDocument::CGrfDocument() Can't open " + path + "\nError: 2");
    PutOnDisc1(WriteGrf(SampleMap()).bytes);
    EXPECT_TRUE(document.Load(map, TRUE));

    // While a disc swap has closed it, it is not read and not reopened.
    CRomFile::SuspendAll();
    EXPECT_FALSE(document.Load(map, TRUE));
    CRomFile::ResumeAll();
    EXPECT_TRUE(document.Load(map, TRUE));
}

TEST_F(CGrfDocumentTest, MissingFilesAndForeignDataAreRefusedWithTheirMessages)
{
    CReference movie(4'020'019, CString());
    CGrfDocument document;
    EXPECT_FALSE(document.Load(movie, TRUE));
    EXPECT_EQ(services.messages, std::vector<std::string>{"Can't open Second CD GRF file."});
    // With filler, only 15 + 100 = 115 bytes follow the block start, too few for a header. The
    // message for foreign data must still win over the one for damage, so the GR mark decides
    // first.
    EXPECT_TRUE(LoadFails("NOT A CONTAINER", TRUE, "Error: Article CReference passed to CGrfDocument::Create()"));
}

TEST_F(CGrfDocumentTest, DamagedContainersFailCleanly)
{
    const WrittenGrf grf = WriteGrf(SampleMap());
    // Each row spoils one thing in a good container. 0x7FFFFFF0 lies 16 below 2^31, so adding a
    // length to it can overflow a signed sum. As signed 16-bit counts 0xFFFF is -1 and 0x8000 is
    // -32,768, while 0x7FFF asks for 32,767 * 16 = 524,272 bytes of hot spots.
    const struct {
        const char* what;
        // Picks the load that depends on the spoiled field: the preview offset at 402 bounds a
        // header-only read, the main picture offset at 410 a full one.
        BOOL full;
        std::function<void(ByteWriter&)> damage;
    } cases[] = {
        {"cut inside the header", TRUE, [](ByteWriter&) {}},
        {"main picture offset inside the header", TRUE, [](ByteWriter& b) { b.PutU32(410, 100); }},
        {"main picture offset beyond the file", TRUE, [](ByteWriter& b) { b.PutU32(410, 0x7FFFFFF0); }},
        {"preview offset beyond the file", FALSE, [](ByteWriter& b) { b.PutU32(402, 0x7FFFFFF0); }},
        {"preview after the main picture", TRUE, [&](ByteWriter& b) { b.PutU32(402, grf.previewEnd + 1); }},
        {"21 strings", TRUE, [](ByteWriter& b) { b.PutU16(72, 21); }},
        {"negative string count", TRUE, [](ByteWriter& b) { b.PutU16(72, 0xFFFF); }},
        {"negative hot-spot count", TRUE, [](ByteWriter& b) { b.PutU16(52, 0x8000); }},
        {"hot spots beyond the buffer", TRUE, [](ByteWriter& b) { b.PutU16(52, 0x7FFF); }},
        {"layers beyond the buffer", TRUE, [](ByteWriter& b) { b.PutU32(54, 0x7FFFFFF0); }},
        {"unterminated layer name", TRUE,
         [&](ByteWriter& b) {
             // Layer records are 72 bytes long, and filling bytes 48 to 71 leaves no zero to end
             // the name within the record. The next row patches the third record, at 72 * 2, where
             // offset 2 holds the list index.
             for (std::size_t i = 48; i < 72; ++i)
                 b.PutU8(grf.layers + i, 'X');
         }},
        {"item list index above 9", TRUE, [&](ByteWriter& b) { b.PutU32(grf.layers + 72 * 2 + 2, 10); }},
        {"item list longer than the buffer", TRUE, [](ByteWriter& b) { b.PutU16(282, 500); }},
        {"unterminated item name", TRUE, [](ByteWriter& b) { b.PutU32(274, 0x7FFFFFF0); }},
        {"title beyond the buffer", TRUE, [](ByteWriter& b) { b.PutU32(36, 0x7FFFFFF0); }},
        {"caption beyond the buffer", TRUE, [](ByteWriter& b) { b.PutU32(68, 0x7FFFFFF0); }},
        {"print text beyond the buffer", TRUE, [](ByteWriter& b) { b.PutU32(378, 0x10000); }},
        {"string beyond the buffer", TRUE, [](ByteWriter& b) { b.PutU32(78, 0x7FFFFFF0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ByteWriter damaged;
        damaged.Raw(grf.bytes);
        c.damage(damaged);
        std::string bytes = damaged.Bytes();
        // A patch cannot shorten the data, so this row is cut here, recognised by its text;
        // renaming the row would switch the cut off. 300 bytes plus 100 of filler make 400, still
        // short of the 414-byte header.
        if (std::string(c.what) == "cut inside the header")
            bytes = bytes.substr(0, 300);
        EXPECT_TRUE(LoadFails(bytes, c.full, "Error: Damaged graphic data."));
    }
}

TEST_F(CGrfDocumentTest, AContainerCutShortOfItsPreviewFailsCleanly)
{
    const WrittenGrf grf = WriteGrf(SampleMap());
    // VT.DAT ends inside the container: the main picture offset lies beyond it.
    ByteWriter file;
    // PutOnDisc1 is avoided because its 100 filler bytes would stand in for the 13 missing bytes
    // of the 14-byte preview and bring the main picture offset back inside the file.
    file.PadTo(kMapBlock * 2048, '\xEE').Raw(grf.bytes.substr(0, grf.previewStart + 1));
    dir.Write("disc1/VT.DAT", file.Bytes());
    CReference map(3'000'258, CString());
    CGrfDocument document;
    EXPECT_FALSE(document.Load(map, TRUE));
    EXPECT_EQ(services.messages, std::vector<std::string>{"Error: Damaged graphic data."});
    EXPECT_EQ(document.CreatePicture(), nullptr);
}

} // namespace
