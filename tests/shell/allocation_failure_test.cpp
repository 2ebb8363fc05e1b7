// Runs against the program's own operator new: a failed memory request is fatal, except while a
// picture is being decoded.
#include "picture/decode.h"
#include "picture/recoverable_allocation.h"
#include "shell/allocation_failure.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/picture_builders.h"
#include "tests/support/system_expectations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

namespace korvanta {
namespace {

using builders::Bytes;

// More than malloc ever gives; volatile so that the compiler sees no constant size to warn about.
volatile std::size_t impossibleSize = std::numeric_limits<std::size_t>::max() - 4096;

enum class Request { Plain, Aligned, Nothrow, AlignedNothrow };

// Null when the request came back empty; throws what operator new throws.
void* request(Request kind, std::size_t size) {
    constexpr auto alignment = std::align_val_t(64);
    switch (kind) {
    case Request::Plain:
        return ::operator new(size);
    case Request::Aligned:
        return ::operator new(size, alignment);
    case Request::Nothrow:
        return ::operator new(size, std::nothrow);
    case Request::AlignedNothrow:
        return ::operator new(size, alignment, std::nothrow);
    }
    return nullptr;
}

bool throws(Request kind) {
    return kind == Request::Plain || kind == Request::Aligned;
}

class AllocationFailure : public testing::TestWithParam<Request> {};

TEST_P(AllocationFailure, WhileDecodingIsTheDecodersToHandle) {
    const RecoverableAllocation decoding;
    if (throws(GetParam())) {
        EXPECT_THROW(request(GetParam(), impossibleSize), std::bad_alloc);
    } else {
        EXPECT_EQ(request(GetParam(), impossibleSize), nullptr);
    }
}

TEST_P(AllocationFailure, ElsewhereIsReportedWithItsSizeAndEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string size = std::to_string(impossibleSize);
    EXPECT_EXIT(request(GetParam(), impossibleSize),
                testing::ExitedWithCode(thisSystem::fatalExitCode), " " + size + " ");
}

std::string nameOf(const testing::TestParamInfo<Request>& info) {
    constexpr const char* names[] = {"Plain", "Aligned", "Nothrow", "AlignedNothrow"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryRequest, AllocationFailure,
                         testing::Values(Request::Plain, Request::Aligned, Request::Nothrow,
                                         Request::AlignedNothrow),
                         nameOf);

// The program's termination handler reports a failed allocation that nothing caught; any other
// exception nothing catches goes on to the standard handler, which names it before the process
// aborts. An exception that leaves a thread's function is caught by nothing.
TEST(UncaughtException, OtherThanAFailedAllocationIsNamedByTheStandardHandler) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            reportUncaughtAllocationFailures();
            std::thread([] { throw std::runtime_error("thrown for the test"); }).join();
        },
        "terminate called after throwing an instance of 'std::runtime_error'\n"
        "  what\\(\\):  thrown for the test");
}

// Leaves room for ordinary work but not for a picture of hundreds of megabytes.
std::uint64_t roomForOrdinaryWork() {
    return testing_support::addressSpaceBytes() + (std::uint64_t(128) << 20);
}

constexpr int largeSide = 16384; // 256 megapixels, just within the decoders' limit

// A 1-bit bitmap; at the large side its data takes 32 MB and its 24-bit picture 768 MB.
Bytes squareBitmap(int side) {
    Bytes file = builders::makeBmp(builders::BmpLayout(1, 1, 1, {0x000000, 0xFFFFFF}, {1}));
    const std::size_t dataOffset = file.size() - 4;
    for (int i = 0; i < 4; ++i) {
        file[18 + i] = file[22 + i] = std::uint8_t(side >> (8 * i));
    }
    file.resize(dataOffset + std::size_t(side) * std::size_t(side) / 8, 0xAA);
    return file;
}

// A one-pixel image on a square logical screen.
Bytes gifOnSquareScreen(int side) {
    builders::GifWriter writer;
    writer.header(side, side, 2);
    builders::GifWriter::Image image;
    image.width = image.height = 1;
    image.indexes = {1};
    image.minimumCodeSize = 2;
    return writer.image(image).trailer().bytes();
}

// A small JPEG whose frame header claims a square of the given side; the data it has decodes as
// the top of the picture.
Bytes jpegClaimingSquare(int side) {
    Bytes file = builders::encodeJpeg({16, 16, 3, builders::testCard(16, 16, 3)});
    for (std::size_t i = 0; i + 8 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 5] = file[i + 7] = std::uint8_t(side >> 8);
            file[i + 6] = file[i + 8] = std::uint8_t(side);
            break;
        }
    }
    return file;
}

TEST(AllocationFailureWhileDecoding, LeavesNoPictureAndTheProgramRunning) {
    if (!testing_support::addressSpaceLimitHolds(roomForOrdinaryWork())) {
        GTEST_SKIP() << "no address-space limit takes effect here";
    }
    GTEST_FLAG_SET(death_test_style, "fast");
    for (Bytes (*makeFile)(int) : {squareBitmap, gifOnSquareScreen, jpegClaimingSquare}) {
        ASSERT_TRUE(decodePicture(makeFile(64)));
        const Bytes file = makeFile(largeSide);
        EXPECT_EXIT(
            {
                if (!testing_support::limitAddressSpace(roomForOrdinaryWork())) {
                    std::_Exit(3);
                }
                std::_Exit(decodePicture(file) ? 1 : 0);
            },
            testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace korvanta
