#include "tools/jpeg_encoder.h"

#include "tools/jpeg_compressor.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace korvanta::tools {

namespace {

constexpr std::array<unsigned, 64> standardLumaTable = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};

constexpr std::array<unsigned, 64> standardChromaTable = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

void applyQuantisation(jpeg_compress_struct& cinfo, const JpegQuantisation& quantisation) {
    jpeg_add_quant_table(&cinfo, 0, quantisation.data(), 100, TRUE);
    jpeg_add_quant_table(&cinfo, 1, quantisation.data() + 64, 100, TRUE);
}

void applyLayout(jpeg_compress_struct& cinfo, const JpegLayout& layout) {
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = std::uint8_t(layout.jfifMinorVersion);
    cinfo.density_unit = std::uint8_t(layout.densityUnit);
    cinfo.X_density = std::uint16_t(layout.density);
    cinfo.Y_density = std::uint16_t(layout.density);
    if (cinfo.num_components == 3) {
        const int lumaFactor = layout.chromaSubsampled ? 2 : 1;
        cinfo.comp_info[0].h_samp_factor = lumaFactor;
        cinfo.comp_info[0].v_samp_factor = lumaFactor;
        for (int component = 1; component < 3; ++component) {
            cinfo.comp_info[component].h_samp_factor = 1;
            cinfo.comp_info[component].v_samp_factor = 1;
        }
    }
    cinfo.restart_interval = layout.restartInterval;
    cinfo.write_Adobe_marker = layout.adobeMarker ? TRUE : FALSE;
    cinfo.optimize_coding = FALSE;
    cinfo.dct_method = JDCT_ISLOW;
}

struct Segment {
    int marker;
    std::size_t start; // of the 0xFF byte
    std::size_t end;   // one past the segment
};

// The marker segments between SOI and the first SOS, in order.
std::vector<Segment> headerSegments(const Bytes& jpeg, std::size_t& scanStart) {
    std::vector<Segment> segments;
    std::size_t position = 2;
    while (position + 4 <= jpeg.size()) {
        if (jpeg[position] != 0xFF) {
            throw std::runtime_error("JPEG header is not a sequence of marker segments");
        }
        const int marker = jpeg[position + 1];
        if (marker == 0xDA) {
            scanStart = position;
            return segments;
        }
        const std::size_t length = std::size_t(jpeg[position + 2]) << 8 | jpeg[position + 3];
        segments.push_back({marker, position, position + 2 + length});
        position += 2 + length;
    }
    throw std::runtime_error("JPEG file has no scan");
}

void appendMergedSegment(Bytes& out, const Bytes& jpeg, const std::vector<Segment>& segments,
                         int marker) {
    Bytes body;
    for (const Segment& segment : segments) {
        if (segment.marker == marker) {
            body.insert(body.end(), jpeg.begin() + std::ptrdiff_t(segment.start + 4),
                        jpeg.begin() + std::ptrdiff_t(segment.end));
        }
    }
    out.push_back(0xFF);
    out.push_back(std::uint8_t(marker));
    appendBigEndian16(out, unsigned(body.size() + 2));
    out.insert(out.end(), body.begin(), body.end());
}

} // namespace

JpegQuantisation scaledQuantisation(int scalePercent, int finerEntries) {
    JpegQuantisation tables{};
    for (std::size_t i = 0; i < 64; ++i) {
        const long luma = (long(standardLumaTable[i]) * scalePercent + 50) / 100;
        const long chroma = (long(standardChromaTable[i]) * scalePercent + 50) / 100;
        tables[i] = unsigned(std::clamp(luma, 1L, 255L));
        tables[64 + i] = unsigned(std::clamp(chroma, 1L, 255L));
    }
    const int finer = std::clamp(finerEntries, 0, 128);
    for (int i = 0; i < finer; ++i) {
        unsigned& entry = tables[std::size_t(i < 64 ? 63 - i : 127 - (i - 64))];
        entry = std::max(1u, entry - 1);
    }
    return tables;
}

Bytes encodeJpeg(const JpegSamples& samples, const JpegLayout& layout,
                 const JpegQuantisation& quantisation) {
    const std::size_t rowBytes = std::size_t(samples.width) * std::size_t(samples.components);
    if (samples.width < 0 || samples.height < 0 ||
        (samples.components != 1 && samples.components != 3) ||
        samples.samples.size() != rowBytes * std::size_t(samples.height)) {
        throw std::invalid_argument("JPEG samples do not match their size");
    }
    JpegCompressor compressor;
    compressor.run([&](jpeg_compress_struct& cinfo) {
        cinfo.image_width = JDIMENSION(samples.width);
        cinfo.image_height = JDIMENSION(samples.height);
        cinfo.input_components = samples.components;
        cinfo.in_color_space = samples.components == 3 ? JCS_RGB : JCS_GRAYSCALE;
        jpeg_set_defaults(&cinfo);
        applyQuantisation(cinfo, quantisation);
        applyLayout(cinfo, layout);

        jpeg_start_compress(&cinfo, TRUE);
        for (const JpegMarker& marker : layout.markers) {
            jpeg_write_marker(&cinfo, marker.code, marker.payload.data(),
                              unsigned(marker.payload.size()));
        }
        while (cinfo.next_scanline < cinfo.image_height) {
            JSAMPROW row =
                const_cast<JSAMPROW>(samples.samples.data() + cinfo.next_scanline * rowBytes);
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
    });
    Bytes jpeg = compressor.take();
    return layout.tablesGrouped ? groupTableSegments(jpeg) : jpeg;
}

Bytes encodeJpeg(const RgbImage& image, const JpegLayout& layout,
                 const JpegQuantisation& quantisation) {
    return encodeJpeg(JpegSamples{image.width, image.height, 3, image.rgb}, layout, quantisation);
}

Bytes groupTableSegments(const Bytes& jpeg) {
    std::size_t scanStart = 0;
    const std::vector<Segment> segments = headerSegments(jpeg, scanStart);
    Bytes out(jpeg.begin(), jpeg.begin() + 2);
    bool quantisationWritten = false;
    bool huffmanWritten = false;
    for (const Segment& segment : segments) {
        if (segment.marker == 0xDB || segment.marker == 0xC4) {
            bool& written = segment.marker == 0xDB ? quantisationWritten : huffmanWritten;
            if (!written) {
                appendMergedSegment(out, jpeg, segments, segment.marker);
                written = true;
            }
            continue;
        }
        out.insert(out.end(), jpeg.begin() + std::ptrdiff_t(segment.start),
                   jpeg.begin() + std::ptrdiff_t(segment.end));
    }
    out.insert(out.end(), jpeg.begin() + std::ptrdiff_t(scanStart), jpeg.end());
    return out;
}

} // namespace korvanta::tools
