#include "toolkit/standard_streams.h"

namespace korvanta {

void writeUnchanged(std::FILE* stream, std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace korvanta
