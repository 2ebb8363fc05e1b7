#pragma once

#include "tools/lsb_bit_packer.h"

namespace korvanta::tools {

// Writes the codes of a GIF LZW stream at the width a decoder reads them: the decoder adds one
// dictionary entry for every code after the first since a clear, and widens its codes when its
// dictionary fills the current width, up to 12 bits. The encoder chooses the codes and when to
// clear.
class GifCodeWriter {
  public:
    // minimumCodeSize is that of the image data, 1 to 8.
    explicit GifCodeWriter(unsigned minimumCodeSize);
    void clear();
    void code(unsigned value);
    // The end code, then the stream's bytes.
    Bytes end();

  private:
    LsbBitPacker packer_;
    unsigned minimumCodeSize_;
    unsigned width_;
    unsigned decoderEntries_;
    unsigned codesSinceClear_ = 0;
};

} // namespace korvanta::tools
