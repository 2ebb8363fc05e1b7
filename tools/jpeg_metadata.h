#pragma once

#include "tools/byte_output.h"

#include <optional>
#include <string>

namespace korvanta::tools {

// The payloads (after marker and length) of the application segments the pictures carry.

struct ExifFields {
    std::optional<unsigned> orientation;
    std::string software;
    // Extra bytes the segment carries in a padding tag, so a file can reach an exact length.
    // 0, 12 or at least 17: a padding tag costs its 12-byte entry, plus its value when that is
    // longer than 4 bytes.
    std::size_t paddingBytes = 0;
};

Bytes exifPayload(const ExifFields& fields);
Bytes photoshopPayload(int dotsPerInch);
Bytes xmpPayload();
Bytes iccProfilePayload();

} // namespace korvanta::tools
