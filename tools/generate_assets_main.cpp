// Writes the built-in pictures, the banner and the program icon into a folder.
// Usage: korvanta_asset_generator <output folder>

#include "tools/asset_files.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv); // the drawings need the font database
    try {
        const std::filesystem::path folder(argv[1]);
        for (const korvanta::tools::AssetFile& file : korvanta::tools::makeAssetFiles()) {
            std::ofstream out(folder / file.name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(file.bytes.data()),
                      std::streamsize(file.bytes.size()));
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", file.name.c_str());
                return 1;
            }
            std::printf("%-14s %7zu bytes\n", file.name.c_str(), file.bytes.size());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "asset generation failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
