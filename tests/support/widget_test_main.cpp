// Widget tests run on Qt's offscreen platform unless another is asked for (QT_QPA_PLATFORM), with
// the toolkit's runtime as start-up makes it, back to a fresh one after each test.
#include "tests/support/memory_watch.h"
#include "toolkit/toolkit_runtime.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class FreshRuntimeForEachTest : public testing::EmptyTestEventListener {
  public:
    explicit FreshRuntimeForEachTest(korvanta::ToolkitRuntime& runtime) : runtime_(runtime) {}
    void OnTestEnd(const testing::TestInfo&) override { runtime_.reset(); }

  private:
    korvanta::ToolkitRuntime& runtime_;
};

} // namespace

int main(int argc, char** argv) {
    korvanta::testing_support::watchTestProgramMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    korvanta::ToolkitRuntime runtime;
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRuntimeForEachTest(runtime));
    // Qt runs threads of its own; a death test's child must not inherit them mid-lock.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
