#pragma once

#include <chrono>
#include <thread>

namespace korvanta::desktop {

// Waits until the condition holds; the window manager and the program answer in their own time.
// Gives up after ten seconds unless told otherwise: a machine busy building may need that long to
// start a program.
template <typename Condition>
bool eventually(Condition condition,
                std::chrono::steady_clock::duration limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace korvanta::desktop
