#pragma once

#include <new>

namespace korvanta {

// Running out of memory. A failed memory request ends the program with the fatal report of its
// size (the program's operator new), except while a picture is being decoded or animated: there
// it throws std::bad_alloc, and the picture is given up, leaving no picture, or the animation on
// the image it shows. Nothing inside the decoders or the animation catches std::bad_alloc; it
// unwinds to the entry point that started the work, and only the entry points catch it, each
// through recoverFromAllocationFailure: `decodePicture`, and the picture box as it decodes a
// picture it was given and as it shows the next image of an animation.
class RecoverableAllocation {
  public:
    RecoverableAllocation() noexcept { ++depth(); }
    ~RecoverableAllocation() { --depth(); }
    RecoverableAllocation(const RecoverableAllocation&) = delete;
    RecoverableAllocation& operator=(const RecoverableAllocation&) = delete;

    // Asked by the program's operator new on its own thread before it reports a failure.
    static bool isOpen() noexcept { return depth() > 0; }

  private:
    static int& depth() noexcept {
        thread_local int openScopes = 0;
        return openScopes;
    }
};

// Runs `work` with failed memory requests recoverable; when one fails, gives what `onFailure`
// gives instead.
template <typename Work, typename OnFailure>
auto recoverFromAllocationFailure(Work&& work, OnFailure&& onFailure) -> decltype(work()) {
    const RecoverableAllocation recoverable;
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return onFailure();
    }
}

} // namespace korvanta
