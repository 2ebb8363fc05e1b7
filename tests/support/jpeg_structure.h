#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvanta::test {

struct JpegSegment {
    int marker;
    std::span<const std::uint8_t> payload; // after the length field
};

// The marker segments of a JPEG file from SOI up to and including the first SOS, and the coded
// data after it up to the end-of-image marker.
struct JpegStructure {
    std::vector<JpegSegment> segments;
    std::span<const std::uint8_t> scanData;
};

// No structure when the bytes do not start with SOI, a segment runs past the end, or the file
// does not end with EOI right after the coded data.
std::optional<JpegStructure> readJpegStructure(std::span<const std::uint8_t> file);

// A segment's kind, with the identifier of an application segment: "APP0 JFIF", "APP1 Exif",
// "APP1 XMP", "APP2 ICC", "APP13 Photoshop", "APP14 Adobe", "DQT", "SOF0", "DHT", "DRI", "SOS".
std::string describeSegment(const JpegSegment& segment);

// Tables held in one DQT or DHT payload; -1 when the payload does not divide into whole tables.
int quantisationTableCount(std::span<const std::uint8_t> payload);
int huffmanTableCount(std::span<const std::uint8_t> payload);

// The orientation entry of IFD0 of an Exif payload, if it has one.
std::optional<unsigned> exifOrientation(std::span<const std::uint8_t> payload);

// Restart markers in coded data.
int restartMarkerCount(std::span<const std::uint8_t> scanData);

} // namespace korvanta::test
