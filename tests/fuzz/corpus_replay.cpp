// Runs a fuzz target over every file of its kept corpus, as libFuzzer does before it starts
// fuzzing, but without a fuzzing engine: the target's LLVMFuzzerTestOneInput is linked with this
// main. A crash, an abort or a sanitizer report ends the run; otherwise it ends with status 0.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> corpusFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The input goes in a block of exactly its size, so that the sanitizers see any read past it.
void replay(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), {}};
    const auto input = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), input.get());
    LLVMFuzzerTestOneInput(input.get(), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::vector<std::filesystem::path> files = corpusFiles(argv[1]);
    if (files.empty()) {
        std::fprintf(stderr, "%s holds no input\n", argv[1]);
        return 1;
    }
    for (const std::filesystem::path& file : files) {
        // Named before it runs, so that the last name shown is the input that failed.
        std::fprintf(stderr, "%s\n", file.filename().string().c_str());
        replay(file);
    }
    std::printf("%zu inputs ran through\n", files.size());
    return 0;
}
