/*
 * Checks two separate rules of the shell: which folder a program's own files go to, and how the
 * bytes of a palette resource become colour entries. The folder tests pass a program path and a
 * configuration folder and compare the path that comes back. The palette tests either load the two
 * real resources, whose system entries are compared with ReadSystemPalette, or build small byte
 * blocks and hand them to the decoder with a made-up system palette. Made-up system colours keep
 * the expected results independent of the platform's.
 */
#include "platform/ui/CPalette.h"
#include "shell/AppPalettes.h"
#include "shell/rules/ProfileLocation.h"

#include "ShellTestSupport.h"

#include <sys/stat.h>

namespace {

// Palette resource bytes: the count, then (red, green, blue) per entry.
std::vector<BYTE> PaletteBytes(int count, const std::vector<std::array<int, 3>>& entries)
{
    // The count is a parameter of its own, not taken from the entries, so a test can make the two
    // disagree.
    std::vector<BYTE> bytes(2);
    WriteLE16(bytes.data(), static_cast<WORD>(count));
    for (const auto& entry : entries)
        for (int field : entry) {
            // Each field takes two bytes, low byte first: -5 is stored as FB FF and 0x1FF as FF
            // 01.
            bytes.push_back(static_cast<BYTE>(field & 0xFF));
            bytes.push_back(static_cast<BYTE>((field >> 8) & 0xFF));
        }
    return bytes;
}

std::vector<PALETTEENTRY> EntriesOf(const CPalette& palette)
{
    std::vector<PALETTEENTRY> entries(static_cast<size_t>(palette.GetEntryCount()));
    palette.GetPaletteEntries(0, static_cast<UINT>(entries.size()), entries.data());
    return entries;
}

bool Same(const PALETTEENTRY& a, const PALETTEENTRY& b)
{
    // Flags are left out on purpose; a test that cares about peFlags has to check it separately.
    return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue;
}

} // namespace

TEST(ProfileLocationTest, ProfileSitsBesideAWritableProgram)
{
    TempFolder folder;
    const CString program = CString(folder.Path().c_str()) + "/vt97";
    EXPECT_EQ(ProfileNameOf(program), "vt97.ini");
    // Only the extension is replaced and the name keeps its case.
    EXPECT_EQ(ProfileNameOf("/opt/vt/VT97.EXE"), "VT97.ini");
    EXPECT_EQ(ProgramFolderOf(program), CString(folder.Path().c_str()) + "/");
    EXPECT_EQ(ProfilePathFor(program, "/home/reader/.config/"), CString(folder.Path().c_str()) + "/vt97.ini");
}

TEST(ProfileLocationTest, UnwritableProgramFolderMovesUserFilesToTheConfigFolder)
{
    // A folder that takes no new files: one that is not there (a read-only
    // one behaves alike for every user but the superuser).
    const CString program = "/nonexistent-vt-folder/bin/vt97";
    // The configuration folder is given without its final slash here and with one below; both must
    // lead to the same vt97 folder.
    EXPECT_EQ(UserFileFolderFor(program, "/home/reader/.config"), "/home/reader/.config/vt97/");
    EXPECT_EQ(ProfilePathFor(program, "/home/reader/.config/"), "/home/reader/.config/vt97/vt97.ini");
    // Without a configuration folder the program folder is all there is.
    EXPECT_EQ(UserFileFolderFor(program, ""), "/nonexistent-vt-folder/bin/");
    if (::geteuid() != 0) {
        TempFolder folder;
        ::chmod(folder.Path().c_str(), 0500);
        EXPECT_EQ(UserFileFolderFor(CString(folder.Path().c_str()) + "/vt97", "/cfg/"), "/cfg/vt97/");
    }
}

TEST(PaletteTest, ResourcesGiveBothPalettesWithSystemEntries)
{
    CPalette app;
    CPalette second;
    ASSERT_TRUE(LoadPaletteResource(IDR_APP_PALETTE, app));
    ASSERT_TRUE(LoadPaletteResource(IDR_SECOND_PALETTE, second));
    const auto appEntries = EntriesOf(app);
    const auto secondEntries = EntriesOf(second);
    // 64 entries of its own numbering, 0 to 63, and then the last ten system entries.
    ASSERT_EQ(appEntries.size(), 74u);
    ASSERT_EQ(secondEntries.size(), 256u);

    const SystemPaletteEntries system = ReadSystemPalette();
    EXPECT_TRUE(Same(appEntries[0], PALETTEENTRY{0, 0, 0, 0}));
    for (int i = 1; i <= 9; ++i) {
        EXPECT_TRUE(Same(appEntries[i], system[i])) << i;
        EXPECT_TRUE(Same(secondEntries[i], system[i])) << i;
    }
    // The application palette holds the last ten system colours moved down: its entry 64 is system
    // entry 246 and its entry 73 is 255. The second palette keeps them at their own index.
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(Same(appEntries[64 + k], system[246 + k])) << k;
        EXPECT_TRUE(Same(secondEntries[246 + k], system[246 + k])) << k;
    }
    for (int i = 10; i < 64; ++i)
        EXPECT_TRUE(Same(appEntries[i], secondEntries[i])) << i;

    struct Known {
        int index;
        PALETTEENTRY colour;
    };
    // Fixed colours are needed as well, since the loop above would also pass if both palettes were
    // wrong in the same way.
    const Known known[] = {{10, {255, 238, 166, 0}}, {16, {2, 2, 2, 0}}, {47, {255, 249, 224, 0}},
                           {58, {201, 191, 146, 0}}, {63, {0, 112, 16, 0}}};
    for (const Known& k : known)
        EXPECT_TRUE(Same(appEntries[k.index], k.colour)) << k.index;
    EXPECT_TRUE(Same(secondEntries[64], PALETTEENTRY{132, 88, 24, 0}));
    EXPECT_TRUE(Same(secondEntries[245], PALETTEENTRY{208, 184, 148, 0}));
}

TEST(PaletteTest, DecodingChecksCountsAndSystemEntries)
{
    SystemPaletteEntries system{};
    system[5] = {9, 8, 7, 0};
    system[255] = {1, 2, 3, 0};
    std::vector<PALETTEENTRY> entries;

    // Negative red copies the system entry; only the low byte of a field counts.
    const auto good = PaletteBytes(3, {{-5, 99, 99}, {0x1FF, 0x102, 3}, {-255, 0, 0}});
    // -5 takes system entry 5 and ignores the two 99s; -255 reaches the last system entry.
    ASSERT_TRUE(DecodePaletteResource(good.data(), good.size(), system, entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(Same(entries[0], system[5]));
    EXPECT_TRUE(Same(entries[1], PALETTEENTRY{0xFF, 0x02, 3, 0}));
    EXPECT_EQ(entries[1].peFlags, 0);
    EXPECT_TRUE(Same(entries[2], system[255]));

    struct Bad {
        const char* what;
        std::vector<BYTE> bytes;
    };
    // Each block breaks one rule. The 257 entries are all present, so only the upper limit can
    // refuse them, and -256 points one past the last system entry.
    const Bad bad[] = {
        {"shorter than its count", PaletteBytes(3, {{1, 2, 3}, {4, 5, 6}})},
        {"no entries", PaletteBytes(0, {})},
        {"more than 256 entries", PaletteBytes(257, std::vector<std::array<int, 3>>(257, {1, 1, 1}))},
        {"system entry 256", PaletteBytes(1, {{-256, 0, 0}})},
        {"no count", {}},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(DecodePaletteResource(b.bytes.data(), b.bytes.size(), system, entries)) << b.what;
        // The vector still holds three entries from the good block when the first bad one is
        // decoded, so a refusal has to clear it.
        EXPECT_TRUE(entries.empty()) << b.what;
    }
}
