#include "tools/length_fitting.h"

#include <optional>
#include <stdexcept>

namespace korvanta::tools {

namespace {

constexpr std::size_t paddingEntryBytes = 12;
constexpr std::size_t smallestOutOfLinePadding = paddingEntryBytes + 5;

bool paddingExpressible(std::size_t gap) {
    return gap == 0 || gap == paddingEntryBytes || gap >= smallestOutOfLinePadding;
}

Bytes encodeWithPadding(const JpegToFit& request, const JpegQuantisation& quantisation,
                        std::size_t paddingBytes) {
    JpegLayout layout = request.layout;
    ExifFields exif = request.exif;
    exif.paddingBytes = paddingBytes;
    layout.markers[request.exifMarker].payload = exifPayload(exif);
    return encodeJpeg(request.image, layout, quantisation);
}

std::size_t unpaddedLength(const JpegToFit& request, const JpegQuantisation& quantisation) {
    return encodeWithPadding(request, quantisation, 0).size();
}

// The smallest scale (finest quantisation) whose file leaves room for the padding.
int finestFittingScale(const JpegToFit& request) {
    const std::size_t budget = request.targetLength - smallestOutOfLinePadding;
    int coarse = 5000;
    int fine = 1;
    if (unpaddedLength(request, scaledQuantisation(coarse, 0)) > budget) {
        throw std::runtime_error("picture is too rich for its file length");
    }
    if (unpaddedLength(request, scaledQuantisation(fine, 0)) <= budget) {
        return fine;
    }
    while (coarse - fine > 1) {
        const int middle = (coarse + fine) / 2;
        (unpaddedLength(request, scaledQuantisation(middle, 0)) <= budget ? coarse : fine) = middle;
    }
    return coarse;
}

struct Fit {
    JpegQuantisation quantisation;
    std::size_t length;
};

// Keeps the longest file among the candidates that still leave an expressible padding.
void keepIfCloser(Fit& best, const JpegToFit& request, const JpegQuantisation& candidate) {
    const std::size_t length = unpaddedLength(request, candidate);
    if (length > best.length && length <= request.targetLength &&
        paddingExpressible(request.targetLength - length)) {
        best = {candidate, length};
    }
}

// A few greedy rounds of making single table entries one step finer, each round taking the
// change that brings the file closest to its target.
Fit refineEntryByEntry(const JpegToFit& request, Fit best) {
    constexpr int rounds = 4;
    for (int round = 0; round < rounds && best.length < request.targetLength; ++round) {
        const Fit start = best;
        for (std::size_t entry = 0; entry < start.quantisation.size(); ++entry) {
            if (start.quantisation[entry] > 1) {
                JpegQuantisation candidate = start.quantisation;
                --candidate[entry];
                keepIfCloser(best, request, candidate);
            }
        }
        if (best.length == start.length) {
            break;
        }
    }
    return best;
}

} // namespace

Bytes fitJpegToLength(const JpegToFit& request) {
    const int scale = finestFittingScale(request);
    Fit best{scaledQuantisation(scale, 0), 0};
    best.length = unpaddedLength(request, best.quantisation);
    for (int finer = 1; finer <= 128 && best.length < request.targetLength; ++finer) {
        keepIfCloser(best, request, scaledQuantisation(scale, finer));
    }
    best = refineEntryByEntry(request, best);
    Bytes jpeg = encodeWithPadding(request, best.quantisation, request.targetLength - best.length);
    if (jpeg.size() != request.targetLength) {
        throw std::runtime_error("JPEG length fitting missed its target");
    }
    return jpeg;
}

Bytes fitGifToLength(const IndexedImage& image, std::size_t targetLength) {
    if (targetLength <= gifFixedBytes) {
        throw std::invalid_argument("GIF target length too small");
    }
    const std::size_t available = targetLength - gifFixedBytes; // code stream + length bytes
    for (unsigned limit = 4096; limit > 258; limit = limit > 300 ? limit - 16 : limit - 1) {
        const Bytes codeStream = compressLzw(image.indices, limit);
        if (codeStream.size() >= available) {
            break;
        }
        const std::size_t subBlocks = available - codeStream.size();
        if (subBlocks <= codeStream.size() && subBlocks * 255 >= codeStream.size()) {
            return writeGif(image, codeStream, subBlocks);
        }
    }
    throw std::runtime_error("GIF length fitting found no code stream of a usable length");
}

} // namespace korvanta::tools
