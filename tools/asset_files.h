#pragma once

#include "tools/byte_output.h"

#include <string>
#include <vector>

namespace korvanta::tools {

struct AssetFile {
    std::string name;
    Bytes bytes;
};

// Every built-in picture file, each at its exact format, size and length.
std::vector<AssetFile> makeAssetFiles();

} // namespace korvanta::tools
