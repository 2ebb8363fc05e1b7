#include "tests/support/memory_watch.h"

#include "tests/support/resident_memory.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace korvanta::testing_support {

namespace {

// Ten times what the widget tests hold at most, about 50 MiB.
constexpr std::uint64_t mebibyte = std::uint64_t{1} << 20;
constexpr std::uint64_t testProgramMemory = 512 * mebibyte;

} // namespace

void watchTestProgramMemory() {
    std::thread([] {
        for (;;) {
            if (residentMemoryBytes() > testProgramMemory) {
                std::fprintf(stderr,
                             "The test program holds more than %llu MiB of memory, which none of "
                             "its tests needs: ended\n",
                             static_cast<unsigned long long>(testProgramMemory / mebibyte));
                std::abort();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }).detach();
}

} // namespace korvanta::testing_support
