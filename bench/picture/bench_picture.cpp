#include "bench/picture/bench_inputs.h"
#include "bench/picture/peer_decoders.h"
#include "bench/picture/ratio_reporter.h"
#include "picture/byte_block.h"
#include "picture/decode.h"

#ifdef KORVANTA_BUILT_IN_PICTURES
#include "assets/assets.h"
#endif

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {
using korvanta::bench::Bytes;
using Decoder = std::function<std::size_t(const Bytes&)>;

std::size_t decodeWithKorvanta(const Bytes& file) {
    const std::optional<korvanta::Picture> picture = korvanta::decodePicture(file);
    return picture ? picture->pixels.size() : 0;
}

struct Subject {
    std::string file;
    Bytes bytes;
    std::vector<std::pair<std::string, Decoder>> decoders; // ours first
};

void registerSubject(const Subject& subject) {
    std::printf("%s: %zu bytes\n", subject.file.c_str(), subject.bytes.size());
    for (const auto& [decoderName, decode] : subject.decoders) {
        if (decode(subject.bytes) == 0) {
            std::fprintf(stderr, "%s does not decode %s\n", decoderName.c_str(),
                         subject.file.c_str());
        }
        const Bytes* bytes = &subject.bytes;
        Decoder decoder = decode;
        benchmark::RegisterBenchmark((subject.file + "/" + decoderName).c_str(),
                                     [bytes, decoder](benchmark::State& state) {
                                         for (auto _ : state) {
                                             benchmark::DoNotOptimize(decoder(*bytes));
                                         }
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->ComputeStatistics("min", [](const std::vector<double>& times) {
                return *std::min_element(times.begin(), times.end());
            });
    }
}

#ifdef KORVANTA_BUILT_IN_PICTURES
// The JPEG diagrams the program carries, each beside the bare libjpeg loop.
void addBuiltInJpegs(std::vector<Subject>& subjects) {
    for (int index = 0; index < 6; ++index) {
        const korvanta::ByteBlock bytes =
            korvanta::byteBlockFromStored(korvanta::assets::diagramPictureStored(index));
        if (korvanta::detectPictureFormat(bytes) != korvanta::PictureFormat::Jpeg) {
            continue;
        }
        subjects.push_back({"diagram" + std::to_string(index) + "_jpeg",
                            Bytes(bytes.begin(), bytes.end()),
                            {{"korvanta", decodeWithKorvanta},
                             {"libjpeg_bare", korvanta::bench::decodeWithBareLibjpeg}}});
    }
}
#endif

std::vector<Subject> makeSubjects() {
    namespace b = korvanta::bench;
    const Decoder ours = decodeWithKorvanta;
    const Decoder stb = b::decodeWithStb;
    std::vector<Subject> subjects{
        {"jpeg_1600x1200_420",
         b::diagramJpeg420(1600, 1200),
         {{"korvanta", ours},
          {"libjpeg_bare", b::decodeWithBareLibjpeg},
          {"libjpeg_bare_vector", b::decodeWithBareLibjpegIntoVector},
          {"qt", [](const Bytes& f) { return b::decodeWithQt(f, "JPEG"); }}}},
        {"jpeg_1096x677_444_restart137",
         b::diagramJpeg444(1096, 677, 137),
         {{"korvanta", ours},
          {"libjpeg_bare", b::decodeWithBareLibjpeg},
          {"libjpeg_bare_vector", b::decodeWithBareLibjpegIntoVector},
          {"qt", [](const Bytes& f) { return b::decodeWithQt(f, "JPEG"); }}}},
        {"bmp8_311x224",
         b::diagramBmp8(311, 224),
         {{"korvanta", ours},
          {"stb", stb},
          {"qt", [](const Bytes& f) { return b::decodeWithQt(f, "BMP"); }}}},
        {"bmp24_592x72",
         b::bannerBmp24(592, 72),
         {{"korvanta", ours},
          {"stb", stb},
          {"qt", [](const Bytes& f) { return b::decodeWithQt(f, "BMP"); }}}},
        {"gif_598x254",
         b::diagramGif(598, 254),
         {{"korvanta", ours},
          {"giflib", b::decodeWithGiflib},
          {"stb", stb},
          {"qt", [](const Bytes& f) { return b::decodeWithQt(f, "GIF"); }}}},
    };
#ifdef KORVANTA_BUILT_IN_PICTURES
    addBuiltInJpegs(subjects);
#endif
    return subjects;
}
} // namespace

int main(int argc, char** argv) {
    // Qt finds its image format plugins through the application object.
    QCoreApplication application(argc, argv);
    const std::vector<Subject> subjects = makeSubjects();
    std::vector<std::pair<std::string, std::vector<std::string>>> comparisons;
    for (const Subject& subject : subjects) {
        registerSubject(subject);
        std::vector<std::string> peers;
        for (std::size_t i = 1; i < subject.decoders.size(); ++i) {
            peers.push_back(subject.file + "/" + subject.decoders[i].first);
        }
        comparisons.emplace_back(subject.file + "/" + subject.decoders[0].first, peers);
    }
    benchmark::Initialize(&argc, argv);
    korvanta::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(comparisons);
    benchmark::Shutdown();
    return 0;
}
