#include "toolkit/standard_streams.h"

#include <fcntl.h>
#include <io.h>

namespace korvanta {

void writeUnchanged(std::FILE* stream, std::string_view bytes) {
    std::fflush(stream);
    _setmode(_fileno(stream), _O_BINARY);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace korvanta
