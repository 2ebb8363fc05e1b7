#include "picture/recoverable_allocation.h"

#include <gtest/gtest.h>

#include <thread>

namespace korvanta {
namespace {

TEST(RecoverableAllocation, OpenUntilTheOutermostScopeCloses) {
    EXPECT_FALSE(RecoverableAllocation::isOpen());
    {
        const RecoverableAllocation outer;
        EXPECT_TRUE(RecoverableAllocation::isOpen());
        {
            const RecoverableAllocation inner;
            EXPECT_TRUE(RecoverableAllocation::isOpen());
        }
        EXPECT_TRUE(RecoverableAllocation::isOpen());
    }
    EXPECT_FALSE(RecoverableAllocation::isOpen());
}

TEST(RecoverableAllocation, ClosesWhenAnExceptionLeavesTheScope) {
    try {
        const RecoverableAllocation scope;
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(RecoverableAllocation::isOpen());
}

TEST(RecoverableAllocation, BelongsToItsOwnThread) {
    const RecoverableAllocation scope;
    bool openOnOtherThread = true;
    std::thread([&] { openOnOtherThread = RecoverableAllocation::isOpen(); }).join();
    EXPECT_FALSE(openOnOtherThread);
    EXPECT_TRUE(RecoverableAllocation::isOpen());
}

} // namespace
} // namespace korvanta
