/*
 * Checks how a picture box definition is read from its binary record and written back. A record is
 * a run of little-endian 32-bit numbers (version, border, background colour, display mode,
 * animation flag, picture byte count), then the picture bytes and, in version 2, two texts with a
 * byte count before each. The tests build records by hand where the layout matters and use the
 * serializer for round trips and cuts. A failed parse gives an empty result, so success is
 * asserted before fields are read.
 */
#include "picture/box/picture_box_definition.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

// Writes the lowest byte first whatever the host's byte order: 0x00FF8040 becomes 40 80 FF 00.
std::vector<std::uint8_t> record(std::initializer_list<std::uint32_t> values) {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t value : values) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(std::uint8_t(value >> shift));
        }
    }
    return bytes;
}

void append(std::vector<std::uint8_t>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

TEST(PictureBoxDefinition, ReadsVersionTwoWithPictureAndTexts) {
    auto bytes = record({2, 4, 0x00FF8040, 3, 1, 3});
    append(bytes, "BMx");
    // The length 4 is given because the view would otherwise stop at the first zero byte.
    append(bytes, std::string_view("\x02\x00\x00\x00", 4));
    // "表1"
    append(bytes, "\xB1\xED");
    append(bytes, std::string_view("\x01\x00\x00\x00", 4));
    append(bytes, "c");

    const auto definition = parsePictureBoxDefinition(bytes);
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->version, 2);
    EXPECT_EQ(definition->border, 4);
    EXPECT_EQ(definition->backgroundColor, 0x00FF8040u);
    EXPECT_EQ(definition->displayMode, 3);
    EXPECT_TRUE(definition->playAnimation);
    EXPECT_EQ(definition->picture, (std::vector<std::uint8_t>{'B', 'M', 'x'}));
    EXPECT_EQ(definition->dataSource, "\xB1\xED");
    EXPECT_EQ(definition->dataColumn, "c");
}

TEST(PictureBoxDefinition, EarlierVersionsCarryNoTexts) {
    // The last 0 in these records is the picture's byte count; nothing follows it, not even empty
    // text counts.
    for (std::uint32_t version : {0u, 1u}) {
        const auto definition =
            parsePictureBoxDefinition(record({version, 1, 0xFF000000, 2, 0, 0}));
        ASSERT_TRUE(definition) << version;
        EXPECT_EQ(definition->version, int(version));
        EXPECT_EQ(definition->backgroundColor, 0xFF000000u);
        EXPECT_FALSE(definition->playAnimation);
        EXPECT_TRUE(definition->picture.empty());
        EXPECT_TRUE(definition->dataSource.empty());
    }
}

TEST(PictureBoxDefinition, VersionAboveTwoIsInvalid) {
    EXPECT_FALSE(parsePictureBoxDefinition(record({3, 0, 0, 0, 0, 0, 0, 0})));
    // As a signed number this version would be -1, so it must be refused by more than a signed
    // comparison with 2.
    EXPECT_FALSE(parsePictureBoxDefinition(record({0xFFFFFFFF, 0, 0, 0, 0, 0, 0, 0})));
}

TEST(PictureBoxDefinition, EveryShortenedRecordIsInvalid) {
    const PictureBoxDefinition full{
        .picture = {1, 2, 3, 4, 5}, .dataSource = "src", .dataColumn = "col"};
    const auto bytes = serializePictureBoxDefinition(full);
    ASSERT_TRUE(parsePictureBoxDefinition(bytes));
    // Stops one short of the full length, which has just been shown to parse.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(parsePictureBoxDefinition(std::span(bytes).first(length))) << length;
    }
}

TEST(PictureBoxDefinition, CountBeyondTheRecordIsInvalid) {
    // The count claims 4294967295 picture bytes where only four follow.
    EXPECT_FALSE(parsePictureBoxDefinition(record({1, 0, 0, 0, 0, 0xFFFFFFFF, 0})));
}

TEST(PictureBoxDefinition, SerializedRecordReadsBack) {
    // The picture contains a zero byte and the data source is left out: the record must carry both
    // and still find the column name after them.
    const PictureBoxDefinition banner{.version = 2,
                                      .border = 5,
                                      .backgroundColor = 0x00123456,
                                      .displayMode = 1,
                                      .playAnimation = false,
                                      .picture = {'B', 'M', 0, 0xFF},
                                      .dataColumn = "\xC1\xD0"}; // "列"
    const auto parsed = parsePictureBoxDefinition(serializePictureBoxDefinition(banner));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->border, 5);
    EXPECT_EQ(parsed->backgroundColor, 0x00123456u);
    EXPECT_EQ(parsed->displayMode, 1);
    EXPECT_FALSE(parsed->playAnimation);
    EXPECT_EQ(parsed->picture, banner.picture);
    EXPECT_EQ(parsed->dataSource, "");
    EXPECT_EQ(parsed->dataColumn, banner.dataColumn);
}

} // namespace
} // namespace korvanta
