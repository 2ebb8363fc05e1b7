#include "picture/box/picture_box_definition.h"

namespace korvanta {

namespace {

constexpr std::uint32_t highestVersion = 2;

class RecordReader {
  public:
    explicit RecordReader(std::span<const std::uint8_t> record) : record_(record) {}

    std::optional<std::uint32_t> readUint32() {
        if (record_.size() - position_ < 4) {
            return std::nullopt;
        }
        const std::uint8_t* bytes = record_.data() + position_;
        position_ += 4;
        return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
               std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    }

    std::optional<std::span<const std::uint8_t>> readCountedBytes() {
        const auto count = readUint32();
        if (!count || *count > record_.size() - position_) {
            return std::nullopt;
        }
        const auto bytes = record_.subspan(position_, *count);
        position_ += *count;
        return bytes;
    }

  private:
    std::span<const std::uint8_t> record_;
    std::size_t position_ = 0;
};

void appendUint32(std::vector<std::uint8_t>& record, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        record.push_back(std::uint8_t(value >> shift));
    }
}

template <typename Bytes>
void appendCountedBytes(std::vector<std::uint8_t>& record, const Bytes& bytes) {
    appendUint32(record, std::uint32_t(bytes.size()));
    record.insert(record.end(), bytes.begin(), bytes.end());
}

} // namespace

std::optional<PictureBoxDefinition>
parsePictureBoxDefinition(std::span<const std::uint8_t> record) {
    RecordReader reader(record);
    const auto version = reader.readUint32();
    if (!version || *version > highestVersion) {
        return std::nullopt;
    }
    const auto border = reader.readUint32();
    const auto backgroundColor = reader.readUint32();
    const auto displayMode = reader.readUint32();
    const auto playAnimation = reader.readUint32();
    const auto picture = reader.readCountedBytes();
    if (!border || !backgroundColor || !displayMode || !playAnimation || !picture) {
        return std::nullopt;
    }
    PictureBoxDefinition definition;
    definition.version = int(*version);
    definition.border = int(*border);
    definition.backgroundColor = *backgroundColor;
    definition.displayMode = int(*displayMode);
    definition.playAnimation = *playAnimation != 0;
    definition.picture.assign(picture->begin(), picture->end());
    if (*version == 2) {
        const auto dataSource = reader.readCountedBytes();
        const auto dataColumn = reader.readCountedBytes();
        if (!dataSource || !dataColumn) {
            return std::nullopt;
        }
        definition.dataSource.assign(dataSource->begin(), dataSource->end());
        definition.dataColumn.assign(dataColumn->begin(), dataColumn->end());
    }
    return definition;
}

std::vector<std::uint8_t> serializePictureBoxDefinition(const PictureBoxDefinition& definition) {
    std::vector<std::uint8_t> record;
    record.reserve(36 + definition.picture.size() + definition.dataSource.size() +
                   definition.dataColumn.size());
    appendUint32(record, std::uint32_t(definition.version));
    appendUint32(record, std::uint32_t(definition.border));
    appendUint32(record, definition.backgroundColor);
    appendUint32(record, std::uint32_t(definition.displayMode));
    appendUint32(record, definition.playAnimation ? 1 : 0);
    appendCountedBytes(record, definition.picture);
    if (definition.version == 2) {
        appendCountedBytes(record, definition.dataSource);
        appendCountedBytes(record, definition.dataColumn);
    }
    return record;
}

} // namespace korvanta
