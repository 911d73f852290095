// The atlas's place file as the builder writes it: fixed records in name
// order and the list index over them, and the places of the small sample.
#include "DiscBytes.h"

#include "mkdisc/PlaceFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

// Only the map number and the name differ between most tests; the defaults fill the other fields
// with values that are easy to spot in a record.
mkdisc::PlaceEntry Entry(std::uint32_t map, const std::string& name, int part = 220, int offset = 12, int length = 3)
{
    return {map, {"FRA", 'C', part, offset, length, name}};
}

TEST(PlaceFileTest, RecordsAreFixedLengthBlankFilledLines)
{
    const std::string record = mkdisc::FormatPlaceRecord(Entry(3001042, "Paris"));
    ASSERT_EQ(record.size(), mkdisc::kPlaceRecordSize);
    // The fields and their bars take 28 characters here, so the blanks start at position 28. The
    // first character after that which is not a blank must be the line feed in the last byte.
    EXPECT_EQ(record.substr(0, 28), "FRA|3001042|C|220|12|3|Paris");
    EXPECT_EQ(record.find_first_not_of(' ', 28), mkdisc::kPlaceRecordSize - 1);
    EXPECT_EQ(record.back(), '\n');

    const std::string longName = mkdisc::FormatPlaceRecord(Entry(1, std::string(150, 'x')));
    EXPECT_EQ(longName.size(), mkdisc::kPlaceRecordSize);
    // No other field contains an x, so the first and the last x mark the ends of the name as it
    // was cut.
    EXPECT_EQ(longName.find_last_of('x') - longName.find('x') + 1, mkdisc::kLongestPlaceName);

    // A bar in a name would read as the end of a field.
    EXPECT_THROW(mkdisc::FormatPlaceRecord(Entry(1, "Pa|ris")), std::invalid_argument);
    EXPECT_THROW(mkdisc::FormatPlaceRecord(Entry(1, "")), std::invalid_argument);
}

TEST(PlaceFileTest, NamesInOrderWithoutRegardToCaseAndIndexEveryHundred)
{
    std::vector<mkdisc::PlaceEntry> entries = {Entry(1, "paris"), Entry(2, "\xC5land"), Entry(3, "Oslo"),
                                               Entry(4, "Abuja"), Entry(5, "PARIS")};
    const auto sorted = mkdisc::SortPlaces(entries);
    std::vector<std::uint32_t> maps;
    for (const auto& entry : sorted)
        maps.push_back(entry.map);
    // The names "paris" and "PARIS" compare equal, and 1 stays before 5 as in the input. The byte
    // 0xC5 has to compare as 197; as a negative char it would sort first.
    EXPECT_EQ(maps, (std::vector<std::uint32_t>{4, 3, 1, 5, 2})) << "Å (0xC5) sorts after the ASCII letters";

    std::vector<mkdisc::PlaceEntry> many;
    // Counting from 1000 keeps all the numbers at four digits, so the names are already in order.
    for (int i = 0; i < 250; ++i)
        many.push_back(Entry(static_cast<std::uint32_t>(i), "Place " + std::to_string(1000 + i)));
    const std::string file = mkdisc::FormatPlaceFile(many);
    EXPECT_EQ(file.size(), 250 * mkdisc::kPlaceRecordSize);
    // After the number of places comes one line for every hundredth record, with its byte offset
    // and the start of its name. Records 0, 100 and 200 of 132 bytes each lie at 0, 13200 and
    // 26400.
    EXPECT_EQ(mkdisc::FormatPlaceIndex(many), "250\r\n0 Plac\r\n13200 Plac\r\n26400 Plac\r\n");
    // A name of just four letters gives three letters and a blank.
    EXPECT_EQ(mkdisc::FormatPlaceIndex({Entry(1, "Chad")}), "1\r\n0 Cha \r\n");
}

TEST(PlaceFileTest, SmallSampleListsItsCountriesCapitalsAndOceans)
{
    const char* dir = std::getenv("VT_SAMPLE_DIR");
    ASSERT_NE(dir, nullptr);
    const auto bytes = disctest::ReadFileBytes(std::filesystem::path(dir) / "discs/VTDS400/info_dat/map_loc.dat");
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(bytes.size() % mkdisc::kPlaceRecordSize, 0u);
    const std::string text(bytes.begin(), bytes.end());
    // The number before each name is the record's length field, so the search checks it together
    // with the name: 1 for France and 0 for the others.
    for (const char* place : {"|1|France", "|0|Paris", "|0|Europe", "|0|World", "|0|Atlantic Ocean"})
        EXPECT_NE(text.find(place), std::string::npos) << place;

    const auto index = disctest::ReadFileBytes(std::filesystem::path(dir) / "discs/VTDS400/info_dat/map_loc.ndx");
    std::istringstream lines(std::string(index.begin(), index.end()));
    // If the index is absent or does not start with a number, the count stays 0 and cannot match
    // the place file, which was found to hold bytes.
    std::size_t count = 0;
    lines >> count;
    EXPECT_EQ(count, bytes.size() / mkdisc::kPlaceRecordSize);
}

} // namespace
