#include "forms/picture_box_record.h"

namespace korvanta {

namespace {

void appendWord(std::vector<std::uint8_t>& record, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        record.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void appendCounted(std::vector<std::uint8_t>& record, std::span<const std::uint8_t> bytes) {
    appendWord(record, static_cast<std::uint32_t>(bytes.size()));
    record.insert(record.end(), bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::vector<std::uint8_t> pictureBoxRecord(const PictureBoxRecordValues& values) {
    constexpr std::uint32_t version = 2;
    std::vector<std::uint8_t> record;
    record.reserve(40 + values.picture.size());
    appendWord(record, version);
    appendWord(record, static_cast<std::uint32_t>(values.border));
    appendWord(record, values.backgroundColor);
    appendWord(record, static_cast<std::uint32_t>(values.displayMode));
    appendWord(record, values.playAnimation ? 1u : 0u);
    appendCounted(record, values.picture);
    appendCounted(record, bytesOf(values.dataSource));
    appendCounted(record, bytesOf(values.dataColumn));
    return record;
}

} // namespace korvanta
