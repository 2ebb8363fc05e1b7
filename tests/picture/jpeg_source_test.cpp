#include "picture/jpeg_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <jerror.h>

namespace korvanta {
namespace {

// The source alone, without a decoder: libjpeg's fatal errors become exceptions.
class MemorySourceTest : public testing::Test {
  protected:
    MemorySourceTest() {
        decompressor_.err = jpeg_std_error(&errors_);
        errors_.error_exit = [](j_common_ptr) { throw std::runtime_error("fatal"); };
        errors_.output_message = [](j_common_ptr) {};
    }

    void attach(std::size_t size) {
        bytes_.resize(size);
        for (std::size_t i = 0; i < size; ++i) {
            bytes_[i] = std::uint8_t(i * 7);
        }
        attachMemorySource(decompressor_, source_, bytes_);
    }

    // The size of what the next fill hands out, after checking that it starts at `offset` of the
    // bytes.
    std::size_t nextFill(std::size_t offset) {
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
    JpegMemorySource source_{};
    std::vector<std::uint8_t> bytes_;
};

// libjpeg-turbo takes its fast Huffman path only with several kilobytes in the buffer, so the
// whole file goes at once, however large.
TEST_F(MemorySourceTest, HandsOutAllTheBytesAtOnceThenEndOfImageMarkers) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{4097}, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        attach(size);
        EXPECT_EQ(nextFill(0), size);
        expectEndOfImageMarker();
        expectEndOfImageMarker();
    }
}

TEST_F(MemorySourceTest, SkippingWithinTheBytesGoesOnAfterThemAndPastThemEndsTheImage) {
    attach(10000);
    EXPECT_EQ(nextFill(0), 10000u);
    decompressor_.src->skip_input_data(&decompressor_, 5000);
    EXPECT_EQ(decompressor_.src->next_input_byte, bytes_.data() + 5000);
    EXPECT_EQ(decompressor_.src->bytes_in_buffer, 5000u);
    decompressor_.src->skip_input_data(&decompressor_, 100000);
    expectEndOfImageMarker();
}

TEST_F(MemorySourceTest, NoBytesAtAllIsFatal) {
    attach(0);
    EXPECT_THROW(decompressor_.src->fill_input_buffer(&decompressor_), std::runtime_error);
}

} // namespace
} // namespace korvanta
