/*
 * Tests how the Preferences dialog's values are read from the profile and written back. Apply
 * plays one press of OK: it reads the stored values, sets up untouched controls, lets the test
 * change some and passes both to ApplyPreferences. The result is a mask with a bit for each
 * setting acted on, and the tests compare it with the keys in a profile file in a temporary
 * folder. Values and reports stay in the fixture for checks afterwards.
 */
#include "shell/rules/PreferenceSettings.h"
#include "shell/rules/ProfileKeys.h"

#include "ProfileAndDiscFakes.h"

#include <sys/stat.h>

namespace {

class PreferenceSettingsTest : public ::testing::Test {
protected:
    // The controls as the dialog shows them for the stored values, untouched.
    PreferenceControls Untouched(const PreferenceValues& values) const
    {
        PreferenceControls controls;
        controls.drive1 = values.drive1;
        controls.drive2 = values.drive2;
        controls.switches = values.switches;
        controls.switches[kAlternateMultimedia] = TRUE; // the switch starts selected
        return controls;
    }
    // The stored values are read anew each time, so a second call in a test starts from what the
    // first one wrote. Reports are only added to; a test that looks at them after several calls
    // has to clear them itself.
    UINT Apply(const std::function<void(PreferenceControls&)>& change)
    {
        values = ReadPreferenceValues(AfxGetAppProfile());
        PreferenceControls controls = Untouched(values);
        change(controls);
        return ApplyPreferences(values, controls, AfxGetAppProfile(),
                                [this](const CString& text) { reports.push_back(text.str()); });
    }
    CString Key(const char* key) const { return profile.Get(kPreferencesSection, key); }
    bool HasKey(const char* key) const
    {
        // The odd default comes back only when the key is missing. Key() cannot tell that from an
        // empty value, as it gives an empty string for both.
        return AfxGetAppProfile().GetProfileString(kPreferencesSection, key, "\x01") != "\x01";
    }

    TempFolder folder;
    // Needs folder, so it follows it. On destruction it goes first and puts the old profile path
    // back before the folder object is destroyed.
    ProfileScope profile{folder};
    PreferenceValues values;
    std::vector<std::string> reports;
};

} // namespace

TEST_F(PreferenceSettingsTest, ValuesAreReadWithTheirDefaults)
{
    PreferenceValues empty = ReadPreferenceValues(AfxGetAppProfile());
    EXPECT_EQ(empty.drive1, kAnyDrive);
    EXPECT_EQ(empty.drive2, kAnyDrive);
    EXPECT_EQ(empty.pageCount, 0);
    for (BOOL on : empty.switches)
        EXPECT_FALSE(on);

    profile.Set(kPreferencesSection, "CD1", "/media/cdrom/");
    profile.Set(kPreferencesSection, "DGP", "Y");
    // Only the letter y, in either case, switches a setting on, so "yes" reads as off. The page
    // count is more lenient and takes the leading number of "12 pages".
    profile.Set(kPreferencesSection, "DSC", "yes");
    profile.Set(kPreferencesSection, "MP", "12 pages");
    profile.Set(kPreferencesSection, "SNL", "/home/notes");
    const PreferenceValues read = ReadPreferenceValues(AfxGetAppProfile());
    EXPECT_EQ(read.drive1, "/media/cdrom/");
    EXPECT_TRUE(read.switches[kNoGraphicsPrinting]);
    EXPECT_FALSE(read.switches[kNoSound]);
    EXPECT_EQ(read.pageCount, 12);
    EXPECT_EQ(read.stickyFolder, "/home/notes");
}

TEST_F(PreferenceSettingsTest, UntouchedOkStillWritesTheAlternateLocation)
{
    // The one bit comes from the switch that starts selected while nothing is stored for it;
    // pressing OK is enough to write it.
    EXPECT_EQ(Apply([](PreferenceControls&) {}), PREF_UAML);
    EXPECT_EQ(Key("UAML"), "y");
    for (const char* key : {"CD1", "CD2", "SNL", "TFL", "MP", "DGP", "LPL", "DVA", "DSC"})
        EXPECT_FALSE(HasKey(key)) << key;
    EXPECT_TRUE(reports.empty());
}

TEST_F(PreferenceSettingsTest, SwitchesAreWrittenWhenOnOrTurnedOff)
{
    profile.Set(kPreferencesSection, "DGP", "y");
    profile.Set(kPreferencesSection, "LPL", "Y");
    const UINT mask = Apply([](PreferenceControls& c) {
        c.switches[kLimitPrintLength] = FALSE; // turned off
        c.switches[kNoSound] = TRUE;           // turned on; DGP stays on, DVA stays off
    });
    // A switch is written when it is on now or was on before. DGP is rewritten although unchanged,
    // LPL goes from on to "n", and DVA, off both times, gets neither a bit nor a key.
    EXPECT_EQ(mask, PREF_UAML | PREF_DGP | PREF_LPL | PREF_DSC);
    EXPECT_EQ(Key("DGP"), "y");
    EXPECT_EQ(Key("LPL"), "n");
    EXPECT_EQ(Key("DSC"), "y");
    EXPECT_FALSE(HasKey("DVA"));
    // ApplyPreferences also brings the values passed to it up to date, so they match the profile
    // after OK.
    EXPECT_FALSE(values.switches[kLimitPrintLength]);
    // Off and off again: nothing more.
    EXPECT_EQ(Apply([](PreferenceControls& c) { c.switches[kNoSound] = FALSE; }) & PREF_LPL, 0u);
}

TEST_F(PreferenceSettingsTest, DrivesAreWrittenOnlyWhenTheChoiceChanged)
{
    struct Case {
        const char* what;
        const char* stored;         // "CD1" before; null: missing
        std::optional<CString> chosen;
        UINT mask;
        const char* after;          // null: the key is missing afterwards
    };
    // Choosing any drive removes the key instead of storing that text. Names are compared without
    // regard to case, and on a match the stored spelling stays. With no item selected the old
    // value is kept.
    const Case cases[] = {
        {"Any CD-ROM drive removes the key", "/media/cdrom/", CString(kAnyDrive), PREF_CD1, nullptr},
        {"the same drive in another case", "/MEDIA/CDROM/", CString("/media/cdrom/"), 0, "/MEDIA/CDROM/"},
        {"a new drive", nullptr, CString("/dev/sr1"), PREF_CD1, "/dev/sr1"},
        {"no item selected", "C:", std::nullopt, 0, "C:"},
        {"still any drive", nullptr, CString(kAnyDrive), 0, nullptr},
    };
    for (const Case& c : cases) {
        // Every row sets its own start, since the row before may have left a drive behind; a null
        // value removes the key.
        profile.Set(kPreferencesSection, "CD1", c.stored);
        const UINT mask = Apply([&](PreferenceControls& controls) { controls.drive1 = c.chosen; });
        // CD2 is included in the mask to show that a change of the first drive does not report the
        // second.
        EXPECT_EQ(mask & (PREF_CD1 | PREF_CD2), c.mask) << c.what;
        if (c.after)
            EXPECT_EQ(Key("CD1"), c.after) << c.what;
        else
            EXPECT_FALSE(HasKey("CD1")) << c.what;
    }
    EXPECT_EQ(Apply([](PreferenceControls& c) { c.drive2 = CString("/media/VTD2400/"); }) & PREF_CD2, PREF_CD2);
    EXPECT_EQ(Key("CD2"), "/media/VTD2400/");
}

TEST_F(PreferenceSettingsTest, PageCountIsWrittenAsTypedOrOne)
{
    struct Case {
        const char* typed;
        const char* written;
        int pages;
    };
    // Text that gives a number below 1, or none, is replaced by "1". Otherwise the text is stored
    // as typed while the value takes the number at its start: "12 pages" is kept whole and counts
    // as 12.
    const Case cases[] = {
        {"0", "1", 1}, {"abc", "1", 1}, {"-4", "1", 1}, {"", "1", 1},
        {"12 pages", "12 pages", 12}, {"1", "1", 1}, {" 7", " 7", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Apply([&](PreferenceControls& controls) { controls.pageCount = CString(c.typed); }) & PREF_MP,
                  PREF_MP)
            << c.typed;
        EXPECT_EQ(values.pageCount, c.pages) << c.typed;
        // Blanks around a value do not survive the profile, so " 7" is expected back as "7".
        EXPECT_EQ(AfxGetAppProfile().GetProfileString(kPreferencesSection, "MP", ""), CString(c.written).Trim())
            << c.typed;
        EXPECT_EQ(ReadPreferenceValues(AfxGetAppProfile()).pageCount, c.pages) << c.typed;
    }
    // At most 123 characters of the text are taken.
    Apply([](PreferenceControls& c) { c.pageCount = CString('9', 200); });
    EXPECT_EQ(Key("MP").GetLength(), 123);
}

TEST_F(PreferenceSettingsTest, TemporaryFolderMustBeAWritableFolder)
{
    const std::string existing = folder.File("existing");
    std::filesystem::create_directory(existing);
    const std::string plainFile = folder.Write("file.txt", "x");
    struct Case {
        const char* what;
        std::string typed;
        bool accepted;
    };
    // A missing folder is made if its parent exists, but parents are not made. The rejected rows
    // follow accepted ones, so they also show that an earlier folder does not stay in the key.
    const Case cases[] = {
        {"an existing folder", existing, true},
        {"a missing folder below one", folder.File("made"), true},
        {"a missing parent", folder.File("no/such/place"), false},
        {"an empty text", "", false},
        {"a file", plainFile, false},
    };
    for (const Case& c : cases) {
        // Reports pile up over the calls, so without this an earlier failure would be counted
        // against the next row.
        reports.clear();
        const UINT mask =
            Apply([&](PreferenceControls& controls) { controls.tempFolder = CString(c.typed.c_str()); });
        // The bit is set for a rejected folder too, because the key changes there as well: it
        // reads as empty afterwards.
        EXPECT_EQ(mask & PREF_TFL, PREF_TFL) << c.what;
        EXPECT_EQ(Key("TFL"), c.accepted ? CString(c.typed.c_str()) : CString()) << c.what;
        EXPECT_EQ(reports.empty(), c.accepted) << c.what;
        if (!c.accepted) {
            // Stops the test before reports[0] is read from an empty vector.
            ASSERT_EQ(reports.size(), 1u) << c.what;
            EXPECT_EQ(reports[0], std::string(kTempFolderFailure) + c.typed +
                                      "\n Please specify a valid directory path in the Preferences box.\n"
                                      "Will try to continue.")
                << c.what;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("made")));
    // The failed attempt at no/such/place must not leave its first folder behind.
    EXPECT_FALSE(std::filesystem::exists(folder.File("no")));
}

TEST_F(PreferenceSettingsTest, StickyNoteFolderIsWrittenWhenEdited)
{
    EXPECT_EQ(Apply([](PreferenceControls& c) { c.stickyFolder = CString("/home/user/notes"); }) & PREF_SNL,
              PREF_SNL);
    EXPECT_EQ(Key("SNL"), "/home/user/notes");
    // SNL now has a stored value, but an untouched field is not written again, unlike a switch
    // that stays on.
    EXPECT_EQ(Apply([](PreferenceControls&) {}) & PREF_SNL, 0u);
}
