// The map search's place data over map_loc.dat: whole records on both sides
// of the cache's 100-record blocks, the record fields, prefix look-up and
// damaged or missing files.

#include "PlaceFixture.h"
#include "atlas/catvlist.h"
#include "toolkit/TreeViewDefs.h"

#include <gtest/gtest.h>

namespace {

using atlastest::NumberedPlaces;
using atlastest::PlaceRecord;
using atlastest::WritePlaceFile;

CString FolderOf(const TempFolder& folder) { return CString(folder.Path().c_str()) + "/"; }

CString ItemText(CAtlasLocationData& data, int key)
{
    TV_ITEM item{};
    item.hItem = HandleOfKey(key);
    return data.GetItem(&item) ? CString(item.pszText) : CString("(none)");
}

TEST(PlaceDataTest, RecordsOnBothSidesOfEveryBlockReadWhole)
{
    TempFolder folder;
    const auto rows = NumberedPlaces(250);
    WritePlaceFile(folder, rows);
    for (const bool withBuiltIndex : {false, true}) {
        // First without an index (built from the records), then over the
        // index file that the first pass left behind.
        CAtlasLocationData data(FolderOf(folder));
        ASSERT_EQ(data.GetCount(), 250);
        // Keys are 1-based: records 99 to 102 (0-based) and the last, read
        // in an order that refills the cache from each block's start.
        for (const int record : {249, 99, 100, 101, 102, 199, 200, 0}) {
            int values[6] = {};
            EXPECT_EQ(data.GetItemRecord(record + 1, values), rows[record].map) << record << withBuiltIndex;
            EXPECT_EQ(values[1], 220);
            EXPECT_EQ(values[2], rows[record].offset);
            EXPECT_EQ(values[3], rows[record].length);
            EXPECT_EQ(values[5], record * CAtlasLocationData::kRecordSize);
            EXPECT_STREQ(ItemText(data, record + 1), rows[record].name.c_str());
        }
        EXPECT_EQ(data.GetIndexLines().size(), 3u);
    }
    EXPECT_EQ(folder.Read("map_loc.ndx"), "250\r\n0 Plac\r\n13200 Plac\r\n26400 Plac\r\n");
}

TEST(PlaceDataTest, FieldsOfOneRecord)
{
    TempFolder folder;
    CAtlasLocationData data(FolderOf(folder));
    const struct {
        const char* record;
        int map, part, offset, length;
        const char* name;
    } cases[] = {
        {"FRA|3001008|C|220|12|3|Paris.", 3001008, 220, 12, 3, "Paris"},       // a full stop goes
        {"FRA|3001008|K|230|0|0|Parisx", 3001008, 230, 0, 0, "Paris"},         // and so does a letter
        {"FRA|3001008|K|224|0|0|Paris      \n", 3001008, 224, 0, 0, "Paris"}, // the disc's fill
        {"FRAN|3001008|CK|224|0|0|Lyon\n", 3001008, 224, 0, 0, "Lyon"},        // long codes are cut
        {"|3001008||220|1|2|Nice\n", 220, 2, 0, 0, ""},                     // empty fields are skipped
        {"ABC|x12|C|y|||", 0, 0, 0, 0, ""},                                  // no digits give 0
        {"ABC|3001008|C|220|1|1|Name|with bar.", 3001008, 220, 1, 1, "Name|with bar"},
    };
    for (const auto& row : cases) {
        data.ParseRecord(row.record);
        EXPECT_EQ(data.GetMapNumber(), row.map) << row.record;
        EXPECT_EQ(data.GetHitValue(0), row.part) << row.record;
        EXPECT_EQ(data.GetHitValue(1), row.offset) << row.record;
        EXPECT_EQ(data.GetHitValue(2), row.length) << row.record;
        EXPECT_STREQ(data.GetPlaceName(), CString(row.name).TrimRight()) << row.record;
    }
    EXPECT_STREQ(data.GetCode(), "ABC");

    // A name field longer than the 102-byte store is cut to 101 characters
    // and then loses its last one.
    data.ParseRecord(("A|1|C|0|0|0|" + std::string(120, 'n')).c_str());
    EXPECT_EQ(data.GetPlaceName().GetLength(), 100);
}

TEST(PlaceDataTest, PrefixLookUpFindsTheFirstNameInAnyCase)
{
    TempFolder folder;
    std::vector<atlastest::PlaceRow> rows = NumberedPlaces(150);
    rows.insert(rows.begin(), {3000300, 0, 0, 0, "Europe"});
    rows.push_back({3001008, 220, 8, 1, "Portugal"});
    rows.push_back({3001009, 224, 0, 0, "Prague"});
    WritePlaceFile(folder, rows);
    CAtlasLocationData data(FolderOf(folder));
    EXPECT_EQ(data.FindString("eur"), 1);
    EXPECT_EQ(data.FindString("PLACE 1120"), 122);
    EXPECT_EQ(data.FindString("pra"), 153);
    EXPECT_EQ(data.FindString("Pr"), 153);
}

TEST(PlaceDataTest, MissingOrShortFilesGiveWhatTheyHold)
{
    TempFolder empty;
    CAtlasLocationData none(FolderOf(empty));
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(none.GetItemRecord(1, nullptr), 0);

    TempFolder folder;
    folder.Write("map_loc.dat", PlaceRecord({3001001, 220, 1, 1, "Austria"}) + "ABC|3001002|C|220|2|1|Belgium.");
    CAtlasLocationData data(FolderOf(folder));
    ASSERT_EQ(data.GetCount(), 2);
    EXPECT_STREQ(ItemText(data, 2), "Belgium");
    EXPECT_EQ(data.GetItemRecord(2, nullptr), 3001002);
}

} // namespace
