#pragma once

namespace korvanta {

// A failed memory request ends the program with a report, except while decoding a picture: there
// it throws std::bad_alloc, and the decoder gives up on the picture. A decoder opens one of these
// around its work; the program's operator new asks `isOpen` on its thread before reporting.
class RecoverableAllocation {
  public:
    RecoverableAllocation() noexcept { ++depth(); }
    ~RecoverableAllocation() { --depth(); }
    RecoverableAllocation(const RecoverableAllocation&) = delete;
    RecoverableAllocation& operator=(const RecoverableAllocation&) = delete;

    static bool isOpen() noexcept { return depth() > 0; }

  private:
    static int& depth() noexcept {
        thread_local int openScopes = 0;
        return openScopes;
    }
};

} // namespace korvanta
