#include "picture/jpeg_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <jerror.h>

namespace korvanta {
namespace {

// The source alone, without a decoder: libjpeg's fatal errors become exceptions.
class ChunkSourceTest : public testing::Test {
  protected:
    ChunkSourceTest() {
        decompressor_.err = jpeg_std_error(&errors_);
        errors_.error_exit = [](j_common_ptr) { throw std::runtime_error("fatal"); };
        errors_.output_message = [](j_common_ptr) {};
    }

    void attach(std::size_t size) {
        bytes_.resize(size);
        for (std::size_t i = 0; i < size; ++i) {
            bytes_[i] = std::uint8_t(i * 7);
        }
        attachChunkSource(decompressor_, source_, bytes_);
    }

    // The size of the next chunk, after checking that it starts at `offset` of the bytes.
    std::size_t nextChunk(std::size_t offset) {
        EXPECT_TRUE(decompressor_.src->fill_input_buffer(&decompressor_));
        EXPECT_EQ(decompressor_.src->next_input_byte, bytes_.data() + offset);
        return decompressor_.src->bytes_in_buffer;
    }

    void expectEndOfImageMarker() {
        EXPECT_TRUE(decompressor_.src->fill_input_buffer(&decompressor_));
        ASSERT_EQ(decompressor_.src->bytes_in_buffer, 2u);
        EXPECT_EQ(decompressor_.src->next_input_byte[0], 0xFF);
        EXPECT_EQ(decompressor_.src->next_input_byte[1], JPEG_EOI);
    }

    jpeg_decompress_struct decompressor_{};
    jpeg_error_mgr errors_{};
    JpegChunkSource source_{};
    std::vector<std::uint8_t> bytes_;
};

struct ChunkCase {
    std::size_t size;
    std::vector<std::size_t> chunks;
};

TEST_F(ChunkSourceTest, HandsOutTheBytesIn4096ByteChunksThenAnEndOfImageMarker) {
    const ChunkCase cases[] = {
        {1, {1}}, {4095, {4095}}, {4096, {4096}}, {4097, {4096, 1}}, {10000, {4096, 4096, 1808}}};
    for (const ChunkCase& test : cases) {
        SCOPED_TRACE(test.size);
        attach(test.size);
        std::size_t offset = 0;
        for (std::size_t chunk : test.chunks) {
            EXPECT_EQ(nextChunk(offset), chunk);
            offset += chunk;
        }
        expectEndOfImageMarker();
        expectEndOfImageMarker();
    }
}

TEST_F(ChunkSourceTest, SkippingPastTheChunkContinuesAfterTheSkippedBytes) {
    attach(10000);
    nextChunk(0);
    decompressor_.src->skip_input_data(&decompressor_, 5000);
    EXPECT_EQ(nextChunk(5000), 4096u);
    decompressor_.src->skip_input_data(&decompressor_, 100000);
    expectEndOfImageMarker();
}

TEST_F(ChunkSourceTest, NoBytesAtAllIsFatal) {
    attach(0);
    EXPECT_THROW(decompressor_.src->fill_input_buffer(&decompressor_), std::runtime_error);
}

} // namespace
} // namespace korvanta
