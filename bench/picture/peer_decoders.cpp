#include "bench/picture/peer_decoders.h"

#include <QByteArray>
#include <QImage>

#include <cstdio>
#include <cstring>
#include <memory>

#include <gif_lib.h>
#include <jpeglib.h>

#include <stb/stb_image.h>

namespace korvanta::bench {

namespace {
// The plain libjpeg loop: memory source, default parameters, one scanline at a time straight
// into the output, allocated as `Store` allocates.
template <typename Store> std::size_t decodeWithLibjpegInto(const Bytes& jpeg) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), jpeg.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * info.output_components;
    const std::size_t size = stride * info.output_height;
    Store pixels(size);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return size;
}

// Memory as new[] gives it, not filled with zeros.
class UninitialisedStore {
  public:
    explicit UninitialisedStore(std::size_t size) : bytes_(new JSAMPLE[size]) {}
    JSAMPLE* data() { return bytes_.get(); }

  private:
    std::unique_ptr<JSAMPLE[]> bytes_;
};
} // namespace

std::size_t decodeWithBareLibjpeg(const Bytes& jpeg) {
    return decodeWithLibjpegInto<UninitialisedStore>(jpeg);
}

std::size_t decodeWithBareLibjpegIntoVector(const Bytes& jpeg) {
    return decodeWithLibjpegInto<std::vector<JSAMPLE>>(jpeg);
}

std::size_t decodeWithQt(const Bytes& file, const char* format) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    const QImage image = QImage::fromData(bytes, format);
    return std::size_t(image.sizeInBytes());
}

namespace {
struct MemoryReader {
    const Bytes* bytes;
    std::size_t position;
};

int readFromMemory(GifFileType* file, GifByteType* target, int count) {
    auto* reader = static_cast<MemoryReader*>(file->UserData);
    const std::size_t available = reader->bytes->size() - reader->position;
    const std::size_t taken = std::min(available, std::size_t(count));
    std::memcpy(target, reader->bytes->data() + reader->position, taken);
    reader->position += taken;
    return int(taken);
}
} // namespace

std::size_t decodeWithGiflib(const Bytes& gif) {
    MemoryReader reader{&gif, 0};
    int error = 0;
    GifFileType* file = DGifOpen(&reader, readFromMemory, &error);
    if (file == nullptr) {
        return 0;
    }
    std::size_t size = 0;
    if (DGifSlurp(file) == GIF_OK && file->ImageCount > 0) {
        size = std::size_t(file->SavedImages[0].ImageDesc.Width) *
               std::size_t(file->SavedImages[0].ImageDesc.Height);
    }
    DGifCloseFile(file, &error);
    return size;
}

std::size_t decodeWithStb(const Bytes& file) {
    int width = 0;
    int height = 0;
    int components = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(file.data(), int(file.size()), &width, &height, &components, 0);
    if (pixels == nullptr) {
        return 0;
    }
    stbi_image_free(pixels);
    return std::size_t(width) * std::size_t(height) * std::size_t(components);
}

} // namespace korvanta::bench
