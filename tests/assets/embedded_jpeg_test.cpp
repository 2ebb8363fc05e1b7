#include "assets/assets.h"
#include "picture/byte_block.h"
#include "tests/support/byte_cursor.h"
#include "tests/support/jpeg_structure.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvanta::test {
namespace {

struct JpegExpectation {
    int index;
    std::size_t length;
    int width;
    int height;
    std::vector<std::string> segments;
    int jfifMinorVersion;
    int densityUnit;
    int density;
    int lumaSampling; // horizontal and vertical factor of Y; Cb and Cr are 1x1
    int restartInterval;
    std::optional<unsigned> orientation;
};

const std::vector<std::string> fourHuffmanSegments = {"DHT", "DHT", "DHT", "DHT"};

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<JpegExpectation> jpegPictures = {
    {0, 77287, 947, 460,
     joined({"APP0 JFIF", "APP1 Exif", "DQT", "DQT", "SOF0"}, joined(fourHuffmanSegments, {"SOS"})),
     1, 0, 1, 2, 0, std::nullopt},
    {1, 87797, 685, 432,
     joined({"APP0 JFIF", "APP1 Exif", "DQT", "DQT", "SOF0"}, joined(fourHuffmanSegments, {"SOS"})),
     1, 1, 72, 2, 0, std::nullopt},
    {2, 142722, 1600, 1200,
     joined({"APP0 JFIF", "APP13 Photoshop", "APP1 Exif", "APP2 ICC", "DQT", "DQT", "SOF0"},
            joined(fourHuffmanSegments, {"SOS"})),
     1, 1, 96, 2, 0, 1u},
    {4,
     253626,
     1096,
     677,
     {"APP0 JFIF", "APP14 Adobe", "APP1 Exif", "APP13 Photoshop", "APP1 XMP", "DQT", "SOF0", "DHT",
      "DRI", "SOS"},
     2,
     1,
     72,
     1,
     137,
     1u},
};

void PrintTo(const JpegExpectation& expectation, std::ostream* out) {
    *out << "picture " << expectation.index;
}

class EmbeddedJpeg : public ::testing::TestWithParam<JpegExpectation> {
  protected:
    void SetUp() override {
        file = byteBlockFromStored(assets::diagramPictureStored(GetParam().index));
        structure = readJpegStructure(file);
        ASSERT_TRUE(structure.has_value()) << "not a whole JPEG file";
    }
    const JpegSegment& segment(const std::string& description) const {
        for (const JpegSegment& candidate : structure->segments) {
            if (describeSegment(candidate) == description) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no " << description << " segment";
        return structure->segments.front();
    }

    ByteBlock file;
    std::optional<JpegStructure> structure;
};

TEST_P(EmbeddedJpeg, HasItsLengthAndSegmentOrder) {
    EXPECT_EQ(file.size(), GetParam().length);
    std::vector<std::string> order;
    for (const JpegSegment& each : structure->segments) {
        order.push_back(describeSegment(each));
    }
    EXPECT_EQ(order, GetParam().segments);
}

TEST_P(EmbeddedJpeg, JfifHeaderGivesVersionAndDensity) {
    ByteCursor jfif(segment("APP0 JFIF").payload, 5);
    EXPECT_EQ(jfif.u8(), 1u);
    EXPECT_EQ(jfif.u8(), unsigned(GetParam().jfifMinorVersion));
    EXPECT_EQ(jfif.u8(), unsigned(GetParam().densityUnit));
    EXPECT_EQ(jfif.be16(), unsigned(GetParam().density));
    EXPECT_EQ(jfif.be16(), unsigned(GetParam().density));
    EXPECT_TRUE(jfif.ok());
}

TEST_P(EmbeddedJpeg, FrameIsBaselineYCbCrWithItsSampling) {
    ByteCursor frame(segment("SOF0").payload);
    EXPECT_EQ(frame.u8(), 8u);
    EXPECT_EQ(frame.be16(), unsigned(GetParam().height));
    EXPECT_EQ(frame.be16(), unsigned(GetParam().width));
    ASSERT_EQ(frame.u8(), 3u);
    const unsigned luma = unsigned(GetParam().lumaSampling);
    const unsigned expectedSampling[3] = {luma << 4 | luma, 0x11, 0x11};
    const unsigned expectedTable[3] = {0, 1, 1};
    for (int component = 0; component < 3; ++component) {
        EXPECT_EQ(frame.u8(), unsigned(component + 1));
        EXPECT_EQ(frame.u8(), expectedSampling[component]) << "component " << component;
        EXPECT_EQ(frame.u8(), expectedTable[component]) << "component " << component;
    }
    EXPECT_TRUE(frame.ok());

    ByteCursor scan(structure->segments.back().payload);
    EXPECT_EQ(scan.u8(), 3u) << "one scan of all three components";
}

TEST_P(EmbeddedJpeg, HoldsTwoQuantisationAndFourHuffmanTables) {
    int quantisation = 0;
    int huffman = 0;
    for (const JpegSegment& each : structure->segments) {
        if (each.marker == 0xDB) {
            quantisation += quantisationTableCount(each.payload);
        } else if (each.marker == 0xC4) {
            huffman += huffmanTableCount(each.payload);
        }
    }
    EXPECT_EQ(quantisation, 2);
    EXPECT_EQ(huffman, 4);
}

TEST_P(EmbeddedJpeg, RestartsOnlyWhereItsIntervalSaysSo) {
    const int interval = GetParam().restartInterval;
    if (interval == 0) {
        EXPECT_EQ(restartMarkerCount(structure->scanData), 0);
        return;
    }
    ByteCursor restart(segment("DRI").payload);
    EXPECT_EQ(restart.be16(), unsigned(interval));
    const int mcuSize = 8 * GetParam().lumaSampling;
    const int mcus = ((GetParam().width + mcuSize - 1) / mcuSize) *
                     ((GetParam().height + mcuSize - 1) / mcuSize);
    EXPECT_EQ(restartMarkerCount(structure->scanData), (mcus - 1) / interval);
}

TEST_P(EmbeddedJpeg, ExifIsTiffWithItsOrientation) {
    const JpegSegment& exif = segment("APP1 Exif");
    const std::optional<unsigned> orientation = exifOrientation(exif.payload);
    if (GetParam().orientation) {
        EXPECT_EQ(orientation, GetParam().orientation);
    }
    ByteCursor tiff(exif.payload, 6);
    EXPECT_EQ(tiff.be16(), 0x4949u);
    EXPECT_EQ(tiff.le16(), 42u);
}

INSTANTIATE_TEST_SUITE_P(Diagrams, EmbeddedJpeg, ::testing::ValuesIn(jpegPictures),
                         [](const auto& info) {
                             return "picture" + std::to_string(info.param.index);
                         });

TEST(EmbeddedJpegSegments, ShortExifInPictureOne) {
    const auto structure = readJpegStructure(byteBlockFromStored(assets::diagramPictureStored(1)));
    ASSERT_TRUE(structure.has_value());
    EXPECT_LT(structure->segments[1].payload.size(), 64u);
}

TEST(EmbeddedJpegSegments, AdobeSegmentSaysYCbCr) {
    const auto structure = readJpegStructure(byteBlockFromStored(assets::diagramPictureStored(4)));
    ASSERT_TRUE(structure.has_value());
    const auto adobe = structure->segments[1].payload;
    ASSERT_EQ(describeSegment(structure->segments[1]), "APP14 Adobe");
    ASSERT_EQ(adobe.size(), 12u);
    EXPECT_EQ(adobe[11], 1) << "colour transform";
}

TEST(EmbeddedJpegSegments, IccProfileIsOneWholeChunk) {
    const auto structure = readJpegStructure(byteBlockFromStored(assets::diagramPictureStored(2)));
    ASSERT_TRUE(structure.has_value());
    ByteCursor icc(structure->segments[3].payload, 12);
    EXPECT_EQ(icc.u8(), 1u);
    EXPECT_EQ(icc.u8(), 1u);
    const std::uint32_t profileSize = icc.be32();
    EXPECT_EQ(profileSize, icc.remaining() + 4);
    icc.skip(8);
    EXPECT_EQ(icc.be32(), 0x6D6E7472u) << "display class";
    EXPECT_EQ(icc.be32(), 0x52474220u) << "RGB data";
    icc.skip(4 + 12);
    EXPECT_EQ(icc.be32(), 0x61637370u) << "acsp signature";
}

TEST(EmbeddedJpegSegments, PhotoshopAndXmpPayloads) {
    for (int index : {2, 4}) {
        const auto structure =
            readJpegStructure(byteBlockFromStored(assets::diagramPictureStored(index)));
        ASSERT_TRUE(structure.has_value());
        for (const JpegSegment& each : structure->segments) {
            const std::string kind = describeSegment(each);
            if (kind == "APP13 Photoshop") {
                ByteCursor resource(each.payload, 14);
                EXPECT_EQ(resource.be32(), 0x3842494Du) << "8BIM resource in picture " << index;
            } else if (kind == "APP1 XMP") {
                const std::string packet(each.payload.begin() + 29, each.payload.end());
                EXPECT_EQ(packet.rfind("<?xpacket begin=", 0), 0u);
                EXPECT_NE(packet.find("<?xpacket end="), std::string::npos);
            }
        }
    }
}

} // namespace
} // namespace korvanta::test
