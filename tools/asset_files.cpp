#include "tools/asset_files.h"

#include "tools/bmp_writer.h"
#include "tools/diagram_drawings.h"
#include "tools/ico_writer.h"
#include "tools/image_conversion.h"
#include "tools/length_fitting.h"
#include "tools/palette_mapping.h"
#include "tools/program_pictures.h"

#include <stdexcept>

namespace korvanta::tools {

namespace {

constexpr int app1 = 0xE1;
constexpr int app2 = 0xE2;
constexpr int app13 = 0xED;
constexpr const char* software = "Korvanta asset generator";

JpegMarker exifMarker() {
    return {app1, {}}; // filled in by the length fitting
}

Bytes diagram0() {
    JpegToFit request;
    request.image = toRgbImage(drawDiagram(0));
    request.layout.markers = {exifMarker()};
    request.exif.software = software;
    request.targetLength = 77287;
    return fitJpegToLength(request);
}

Bytes diagram1() {
    JpegToFit request;
    request.image = toRgbImage(drawDiagram(1));
    request.layout.densityUnit = 1;
    request.layout.density = 72;
    request.layout.markers = {exifMarker()};
    request.exif.orientation = 1; // the shortest Exif with an entry
    request.targetLength = 87797;
    return fitJpegToLength(request);
}

Bytes diagram2() {
    JpegToFit request;
    request.image = toRgbImage(drawDiagram(2));
    request.layout.densityUnit = 1;
    request.layout.density = 96;
    request.layout.markers = {
        {app13, photoshopPayload(96)}, exifMarker(), {app2, iccProfilePayload()}};
    request.exifMarker = 1;
    request.exif.orientation = 1;
    request.exif.software = software;
    request.targetLength = 142722;
    return fitJpegToLength(request);
}

// Few colours, so that a picture of "colours important 43" needs no more than those.
std::vector<std::uint32_t> bitmapPalette() {
    return paletteFromRamps(
        {{0x202020, 14}, {0x1F4E9A, 7}, {0xB03020, 7}, {0x2E7D32, 7}, {0xB87333, 7}});
}

Bytes diagram3() {
    const std::vector<std::uint32_t> palette = bitmapPalette();
    if (palette.size() != 43) {
        throw std::logic_error("the bitmap palette must have 43 colours");
    }
    const IndexedImage image = mapToPalette(toRgbImage(drawDiagram(3)), palette);
    return writeBmp8(image, 3739, unsigned(palette.size()));
}

Bytes diagram4() {
    JpegToFit request;
    request.image = toRgbImage(drawDiagram(4));
    request.layout.jfifMinorVersion = 2;
    request.layout.densityUnit = 1;
    request.layout.density = 72;
    request.layout.chromaSubsampled = false;
    request.layout.restartInterval = 137;
    request.layout.adobeMarker = true;
    request.layout.tablesGrouped = true;
    request.layout.markers = {exifMarker(), {app13, photoshopPayload(72)}, {app1, xmpPayload()}};
    request.exif.orientation = 1;
    request.exif.software = software;
    request.targetLength = 253626;
    return fitJpegToLength(request);
}

Bytes diagram5() {
    const std::vector<std::uint32_t> palette = paletteFromRamps(
        {{0x000000, 63}, {0x1F4E9A, 48}, {0xB03020, 48}, {0x2E7D32, 48}, {0xB87333, 48}});
    if (palette.size() != 256) {
        throw std::logic_error("the GIF palette must have 256 colours");
    }
    return fitGifToLength(mapToPalette(toRgbImage(drawDiagram(5)), palette), 42336);
}

Bytes banner() {
    return writeBmp24(toRgbImage(drawBanner()), 3780);
}

Bytes programIcon() {
    std::vector<RgbaImage> images;
    for (int size : {128, 96, 64, 48, 32}) {
        images.push_back(toRgbaImage(drawIcon(size)));
    }
    return writeIco(images);
}

} // namespace

std::vector<AssetFile> makeAssetFiles() {
    return {
        {"diagram0.jpg", diagram0()}, {"diagram1.jpg", diagram1()},    {"diagram2.jpg", diagram2()},
        {"diagram3.bmp", diagram3()}, {"diagram4.jpg", diagram4()},    {"diagram5.gif", diagram5()},
        {"banner.bmp", banner()},     {"korvanta.ico", programIcon()},
    };
}

} // namespace korvanta::tools
