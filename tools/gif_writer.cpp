#include "tools/gif_writer.h"

#include "tools/gif_code_writer.h"

#include <stdexcept>
#include <unordered_map>

namespace korvanta::tools {

namespace {

constexpr unsigned minimumCodeSize = 8;
constexpr unsigned clearCode = 1u << minimumCodeSize;
constexpr unsigned endCode = clearCode + 1;
constexpr unsigned maximumCodes = 4096;

} // namespace

Bytes compressLzw(const std::vector<std::uint8_t>& indices, unsigned dictionaryLimit) {
    if (dictionaryLimit <= endCode + 1 || dictionaryLimit > maximumCodes) {
        throw std::invalid_argument("LZW dictionary limit out of range");
    }
    GifCodeWriter writer(minimumCodeSize);
    writer.clear();
    if (indices.empty()) {
        return writer.end();
    }
    std::unordered_map<std::uint32_t, unsigned> dictionary; // (prefix code << 8 | index) -> code
    unsigned nextCode = endCode + 1;
    unsigned prefix = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const std::uint32_t key = std::uint32_t(prefix) << 8 | indices[i];
        if (const auto found = dictionary.find(key); found != dictionary.end()) {
            prefix = found->second;
            continue;
        }
        writer.code(prefix);
        if (nextCode < dictionaryLimit) {
            dictionary.emplace(key, nextCode++);
        } else {
            writer.clear();
            dictionary.clear();
            nextCode = endCode + 1;
        }
        prefix = indices[i];
    }
    writer.code(prefix);
    return writer.end();
}

Bytes writeGif(const IndexedImage& image, const Bytes& codeStream, std::size_t subBlockCount) {
    if (subBlockCount == 0 || subBlockCount > codeStream.size() ||
        subBlockCount * 255 < codeStream.size()) {
        throw std::invalid_argument("code stream cannot be cut into that many sub-blocks");
    }
    Bytes out{'G', 'I', 'F', '8', '9', 'a'};
    appendLittleEndian16(out, unsigned(image.width));
    appendLittleEndian16(out, unsigned(image.height));
    out.push_back(0xF7); // global table, 8-bit colour resolution, unsorted, 256 entries
    out.push_back(0);    // background index
    out.push_back(0);    // no aspect ratio
    for (std::size_t entry = 0; entry < 256; ++entry) {
        const std::uint32_t colour = entry < image.palette.size() ? image.palette[entry] : 0;
        out.push_back(std::uint8_t(colour >> 16));
        out.push_back(std::uint8_t(colour >> 8));
        out.push_back(std::uint8_t(colour));
    }
    for (std::uint8_t byte : {0x21, 0xF9, 4, 0, 0, 0, 0, 0}) { // graphic control, all zero
        out.push_back(byte);
    }
    out.push_back(0x2C);
    appendLittleEndian16(out, 0);
    appendLittleEndian16(out, 0);
    appendLittleEndian16(out, unsigned(image.width));
    appendLittleEndian16(out, unsigned(image.height));
    out.push_back(0); // no local table, not interlaced
    out.push_back(std::uint8_t(minimumCodeSize));
    std::size_t position = 0;
    for (std::size_t block = 0; block < subBlockCount; ++block) {
        const std::size_t length = (codeStream.size() * (block + 1)) / subBlockCount -
                                   (codeStream.size() * block) / subBlockCount;
        out.push_back(std::uint8_t(length));
        out.insert(out.end(), codeStream.begin() + std::ptrdiff_t(position),
                   codeStream.begin() + std::ptrdiff_t(position + length));
        position += length;
    }
    out.push_back(0);    // block terminator
    out.push_back(0x3B); // trailer
    return out;
}

} // namespace korvanta::tools
