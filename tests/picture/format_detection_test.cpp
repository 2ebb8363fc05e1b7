#include "picture/decode.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace korvanta {
namespace {

struct DetectionCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    PictureFormat expected;
};

void PrintTo(const DetectionCase& value, std::ostream* stream) {
    *stream << value.name;
}

class FormatDetection : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(FormatDetection, RecognisesByTheFirstSixBytes) {
    EXPECT_EQ(detectPictureFormat(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    RecognitionTable, FormatDetection,
    ::testing::Values(
        DetectionCase{"Bitmap", {'B', 'M', 0, 0, 0, 0}, PictureFormat::Bmp},
        DetectionCase{"Jpeg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10}, PictureFormat::Jpeg},
        DetectionCase{"Icon", {0, 0, 1, 0, 1, 0}, PictureFormat::Icon},
        DetectionCase{"IconCountHighByte", {0, 0, 1, 0, 0, 1}, PictureFormat::Icon},
        DetectionCase{"IconWithoutImages", {0, 0, 1, 0, 0, 0}, PictureFormat::Unrecognised},
        DetectionCase{"Cursor", {0, 0, 2, 0, 3, 0}, PictureFormat::Cursor},
        DetectionCase{"DirectoryOfOtherType", {0, 0, 3, 0, 1, 0}, PictureFormat::Unrecognised},
        DetectionCase{"Gif87", {'G', 'I', 'F', '8', '7', 'a'}, PictureFormat::Gif},
        DetectionCase{"Gif89", {'G', 'I', 'F', '8', '9', 'a', 1}, PictureFormat::Gif},
        DetectionCase{
            "GifOtherVersion", {'G', 'I', 'F', '8', '8', 'a'}, PictureFormat::Unrecognised},
        DetectionCase{"Pcx8", {0x0A, 5, 1, 8, 0, 0}, PictureFormat::Pcx8},
        DetectionCase{"Pcx8Version0", {0x0A, 0, 1, 8, 0, 0}, PictureFormat::Pcx8},
        DetectionCase{"Pcx8Version6", {0x0A, 6, 1, 8, 0, 0}, PictureFormat::Unrecognised},
        DetectionCase{"Pcx1", {0x0A, 3, 1, 1, 0, 0}, PictureFormat::Pcx1},
        DetectionCase{"Pcx1OtherVersion", {0x0A, 5, 1, 1, 0, 0}, PictureFormat::Unrecognised},
        DetectionCase{"PcxWithoutRunLength", {0x0A, 5, 0, 8, 0, 0}, PictureFormat::Unrecognised},
        DetectionCase{
            "Png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, PictureFormat::Unrecognised},
        DetectionCase{"FiveBytesOfBitmap", {'B', 'M', 0, 0, 0}, PictureFormat::Unrecognised},
        DetectionCase{"FiveBytesOfJpeg", {0xFF, 0xD8, 0xFF, 0xE0, 0}, PictureFormat::Unrecognised},
        DetectionCase{"Empty", {}, PictureFormat::Unrecognised}),
    [](const auto& info) { return std::string(info.param.name); });

// Earlier lines of the table win where two could match.
TEST(FormatDetectionOrder, EightBitPcxLineComesBeforeOneBit) {
    // Byte 1 is 3 and at most 5: the 8-bit PCX line comes first when byte 3 is 8.
    EXPECT_EQ(detectPictureFormat(std::vector<std::uint8_t>{0x0A, 3, 1, 8, 0, 0}),
              PictureFormat::Pcx8);
}

TEST(DecodePicture, UnrecognisedBytesGiveNoPicture) {
    EXPECT_FALSE(decodePicture(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 13, 10, 26, 10}));
    EXPECT_FALSE(decodePicture(ByteBlock{}));
}

} // namespace
} // namespace korvanta
