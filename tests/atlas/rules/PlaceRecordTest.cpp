// The place file's records without the list that reads them: the fields
// and their stores, numbers as the C library reads them, and where a seek
// into the file starts reading.

#include "atlas/rules/PlaceRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlaceRecordTest, FieldsAreCutToTheirStores)
{
    // Code and kind keep three characters and one. The name loses its last character, here the
    // line feed, which is why the names in the number rows below end in a full stop.
    const PlaceRecord record = ParsePlaceRecord("FRANCE|3001008|CK|220|12|3|Paris\n");
    EXPECT_EQ(record.code, "FRA");
    EXPECT_EQ(record.kind, "C");
    EXPECT_EQ(record.mapNumber, 3001008);
    EXPECT_EQ(record.hit, (std::array<int, 3>{220, 12, 3}));
    EXPECT_EQ(record.name, "Paris");

    const PlaceRecord empty = ParsePlaceRecord(nullptr);
    EXPECT_TRUE(empty.code.IsEmpty());
    EXPECT_EQ(empty.mapNumber, 0);
    EXPECT_TRUE(empty.name.IsEmpty());
}

TEST(PlaceRecordTest, NumbersReadAsTheCLibraryReadsThem)
{
    struct Case {
        const char* field;
        int value;
    };
    // Leading white space and a sign are accepted, reading stops at the first other character, and
    // values out of range stay at the limits of int. The lowest int is written as a difference
    // because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"  42", 42},
        {"+7", 7},
        {"-12x", -12},
        {"\t\n9", 9},
        {"x9", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"2147483647", 2147483647},
    };
    for (const Case& c : cases) {
        const std::string line = std::string("A|") + c.field + "|C|0|0|0|Name.";
        EXPECT_EQ(ParsePlaceRecord(line.c_str()).mapNumber, c.value) << c.field;
    }
}

TEST(PlaceRecordTest, ASeekStartsAtTheNextRecord)
{
    struct Case {
        long long position, length, start;
    };
    // A position is rounded up to a multiple of 132, and -1 means that this reaches the end: 133
    // becomes 264, which is the length. In 265 bytes the same 264 still counts, though only one
    // byte follows.
    const Case cases[] = {
        {-5, 0, 0}, {0, 0, 0}, {1, 264, 132}, {132, 264, 132}, {133, 264, -1}, {131, 132, -1}, {264, 265, 264},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceRecordStart(c.position, c.length), c.start) << c.position << " in " << c.length;
    // The index rounds down where the start rounds up: 263 / 132 gives 1.
    EXPECT_EQ(PlaceRecordIndex(0), 0);
    EXPECT_EQ(PlaceRecordIndex(-1), 0);
    EXPECT_EQ(PlaceRecordIndex(263), 1);
    EXPECT_EQ(PlaceRecordIndex(264), 2);
}

} // namespace
