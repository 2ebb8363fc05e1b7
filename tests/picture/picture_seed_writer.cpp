#include "tests/support/picture_builders.h"

#include <filesystem>
#include <fstream>
#include <iostream>

// Writes small valid files of each format into <corpus>/<target>/ for the fuzz targets.
namespace {
using korvanta::builders::Bytes;

void write(const std::filesystem::path& folder, const char* name, const Bytes& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: picture_seed_writer <corpus folder>\n";
        return 2;
    }
    namespace b = korvanta::builders;
    const std::filesystem::path corpus = argv[1];

    std::vector<std::uint32_t> palette;
    std::vector<std::uint32_t> indexes;
    std::vector<std::uint32_t> colours;
    for (int i = 0; i < 16; ++i) {
        palette.push_back(b::sampleColour(i));
    }
    for (int i = 0; i < 6 * 5; ++i) {
        indexes.push_back(std::uint32_t(i * 7) % 16);
        colours.push_back(b::sampleColour(i));
    }
    const Bytes bmp8 = b::makeBmp({6, 5, 8, palette, indexes, 16});
    const Bytes bmp4 = b::makeBmp({6, -5, 4, palette, indexes});
    const Bytes bmp24 = b::makeBmp({6, 5, 24, {}, colours});
    const Bytes bmp32 = b::makeBmp({6, 5, 32, {}, colours});
    write(corpus / "bmp", "eight_bit.bmp", bmp8);
    write(corpus / "bmp", "four_bit_top_down.bmp", bmp4);
    write(corpus / "bmp", "true_colour.bmp", bmp24);
    write(corpus / "bmp", "thirty_two_bit.bmp", bmp32);

    const Bytes jpeg420 = b::encodeJpeg({24, 16, 3, b::testCard(24, 16, 3), 75});
    const Bytes jpeg444 = b::encodeJpeg({17, 9, 3, b::testCard(17, 9, 3), 75, true, 2});
    const Bytes jpegGrey = b::encodeJpeg({16, 16, 1, b::testCard(16, 16, 1), 75});
    write(corpus / "jpeg", "colour_420.jpg", jpeg420);
    write(corpus / "jpeg", "colour_444_restarts.jpg", jpeg444);
    write(corpus / "jpeg", "grey.jpg", jpegGrey);

    std::vector<std::uint8_t> gifIndexes;
    for (int i = 0; i < 20 * 12; ++i) {
        gifIndexes.push_back(std::uint8_t((i / 3 + i / 20) % 16));
    }
    b::GifWriter::Image image;
    image.width = 20;
    image.height = 12;
    image.indexes = gifIndexes;
    image.minimumCodeSize = 4;
    b::GifWriter::Image interlaced = image;
    interlaced.interlaced = true;
    interlaced.localColours = 16;
    const Bytes gifStill = b::GifWriter()
                               .header(20, 12, 16)
                               .graphicControl(0, false, 0, 0)
                               .image(image)
                               .trailer()
                               .bytes();
    const Bytes gifTwo = b::GifWriter()
                             .header(24, 14, 16, 3)
                             .extension(0xFF, Bytes(11, 'N'))
                             .graphicControl(2, true, 1, 10)
                             .image(image)
                             .extension(0xFE, Bytes{'c'})
                             .image(interlaced)
                             .trailer()
                             .bytes();
    write(corpus / "gif", "still.gif", gifStill);
    write(corpus / "gif", "two_images.gif", gifTwo);

    b::IconBitmapLayout iconBitmap{16, 16, 4, palette};
    b::IconBitmapLayout alphaBitmap{8, 8, 32};
    for (int i = 0; i < 16 * 16; ++i) {
        iconBitmap.pixels.push_back(std::uint32_t(i % 16));
        iconBitmap.mask.push_back(i % 5 == 0);
    }
    for (int i = 0; i < 8 * 8; ++i) {
        alphaBitmap.pixels.push_back(0x80000000u | b::sampleColour(i));
        alphaBitmap.mask.push_back(false);
    }
    const Bytes icon = b::makeIconFile(
        1, {{16, 16, b::makeIconBitmap(iconBitmap)}, {8, 0, b::makeIconBitmap(alphaBitmap)}});
    const Bytes cursor = b::makeIconFile(2, {{8, 0, b::makeIconBitmap(alphaBitmap)}});
    write(corpus / "icon", "icon.ico", icon);
    write(corpus / "icon", "cursor.cur", cursor);

    std::vector<std::uint8_t> pcxIndexes;
    std::vector<bool> pcxBits;
    for (int i = 0; i < 10 * 6; ++i) {
        pcxIndexes.push_back(std::uint8_t(i < 30 ? 200 : i));
        pcxBits.push_back(i % 3 == 0);
    }
    const Bytes pcx8 = b::makePcx8(10, 6, pcxIndexes);
    const Bytes pcx1 = b::makePcx1(10, 6, pcxBits);
    write(corpus / "pcx", "eight_bit.pcx", pcx8);
    write(corpus / "pcx", "one_bit.pcx", pcx1);

    for (const auto& [name, bytes] :
         {std::pair{"bitmap.bmp", bmp8}, std::pair{"photo.jpg", jpeg420},
          std::pair{"still.gif", gifStill}, std::pair{"icon.ico", icon},
          std::pair{"cursor.cur", cursor}, std::pair{"eight_bit.pcx", pcx8},
          std::pair{"one_bit.pcx", pcx1}}) {
        write(corpus / "picture", name, bytes);
    }
    return 0;
}
