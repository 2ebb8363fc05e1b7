#include "tests/support/system_expectations.h"
#include "toolkit/event_dispatch.h"
#include "toolkit/runtime_error.h"
#include "toolkit/runtime_state.h"
#include "toolkit/toolkit_runtime.h"
#include "toolkit/window_registry.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace korvanta {
namespace {

// A window with a button whose Click answers what the test asks, a label with no handler, and a
// record of the window kind among its elements.
class Dispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        const ElementRecord button{
            .name = "按钮1",
            .kind = ElementKind::Button,
            .bindings = {{event::doubleClick, [this](std::span<const std::int32_t> arguments) {
                              received.assign(arguments.begin(), arguments.end());
                              return std::optional<std::int32_t>();
                          }}}};
        const ElementRecord label{.name = "标签1", .kind = ElementKind::Label};
        const ElementRecord notAnElement{.name = "窗口1", .kind = ElementKind::Window};
        registerWindowDefinition({.window = {.name = "TestWindow",
                                             .bindings = {{event::closing,
                                                           [this](std::span<const std::int32_t>) {
                                                               ++closingCalls;
                                                               return closingAnswer;
                                                           }}}},
                                  .elements = {button, label, notAnElement}});
    }

    ToolkitRuntime runtime;
    int closingCalls = 0;
    std::optional<std::int32_t> closingAnswer;
    std::vector<std::int32_t> received;
};

TEST_F(Dispatch, BoundEventRunsItsHandlerWithTheArguments) {
    EventRecord record{.window = "TestWindow",
                       .element = "按钮1",
                       .event = event::doubleClick,
                       .arguments = {12, 34, keyState::ctrl},
                       .hasResult = true,
                       .result = 7};
    EXPECT_TRUE(dispatchEvent(record));
    EXPECT_EQ(received, (std::vector<std::int32_t>{12, 34, 1}));
    EXPECT_FALSE(record.hasResult);
    EXPECT_FALSE(handlerRefused(record));
}

TEST_F(Dispatch, HandlerResultIsRecorded) {
    struct Case {
        std::optional<std::int32_t> answer;
        bool refused;
    };
    for (const Case& c :
         {Case{.answer = std::nullopt, .refused = false}, Case{.answer = 0, .refused = true},
          Case{.answer = 1, .refused = false}}) {
        closingAnswer = c.answer;
        EventRecord record{.window = "TestWindow", .element = "", .event = event::closing};
        EXPECT_TRUE(dispatchEvent(record));
        EXPECT_EQ(record.hasResult, c.answer.has_value());
        EXPECT_EQ(record.result, c.answer.value_or(0));
        EXPECT_EQ(handlerRefused(record), c.refused);
    }
    EXPECT_EQ(closingCalls, 3);
}

TEST_F(Dispatch, UnboundEventsRunNothing) {
    EventRecord other{.window = "TestWindow", .element = "按钮1", .event = event::click};
    EventRecord label{.window = "TestWindow",
                      .element = "标签1",
                      .event = event::doubleClick,
                      .arguments = {1, 2, 0}};
    EventRecord window{.window = "TestWindow", .element = "TestWindow", .event = event::created};
    EXPECT_FALSE(dispatchEvent(other));
    EXPECT_FALSE(dispatchEvent(label));
    EXPECT_FALSE(dispatchEvent(window));
    EXPECT_TRUE(received.empty());
}

TEST_F(Dispatch, SuppressedEventsReachNoHandler) {
    {
        EventSuppression suppressed;
        EventRecord record{.window = "TestWindow", .element = "", .event = event::closing};
        EXPECT_FALSE(dispatchEvent(record));
        EXPECT_FALSE(record.hasResult);
    }
    EXPECT_EQ(closingCalls, 0);
    EventRecord record{.window = "TestWindow", .element = "", .event = event::closing};
    EXPECT_TRUE(dispatchEvent(record));
    EXPECT_EQ(closingCalls, 1);
}

TEST_F(Dispatch, UnknownWindowOrElementOrAnElementOfTheWindowKindIsFatal) {
    EventRecord noWindow{.window = "NoSuchWindow", .element = "", .event = event::created};
    EXPECT_EXIT(
        dispatchEvent(noWindow), ::testing::ExitedWithCode(thisSystem::fatalExitCode),
        thisSystem::asDeathTestSeesIt(std::string(runtimeMessage::eventWindowUnknown) + "\r\n") +
            "$");
    EventRecord noElement{.window = "TestWindow", .element = "编辑框9", .event = event::click};
    EXPECT_EXIT(
        dispatchEvent(noElement), ::testing::ExitedWithCode(thisSystem::fatalExitCode),
        thisSystem::asDeathTestSeesIt(std::string(runtimeMessage::eventElementUnknown) + "\r\n") +
            "$");
    EventRecord windowKind{.window = "TestWindow", .element = "窗口1", .event = event::click};
    EXPECT_EXIT(
        dispatchEvent(windowKind), ::testing::ExitedWithCode(thisSystem::fatalExitCode),
        thisSystem::asDeathTestSeesIt(std::string(runtimeMessage::eventElementInvalid) + "\r\n") +
            "$");
}

TEST(RuntimeErrorText, LinesAsTheBoxShowsThem) {
    EXPECT_EQ(
        runtimeErrorText(runtimeMessage::startupWindowFailed, 0),
        "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!\r\n\r\n"                      // 运行时出错!
        "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA"                               // 错误信息：
        "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC\r\n"); // 载入启动窗口失败
    EXPECT_EQ(runtimeErrorText("", -5),
              "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!\r\n\r\n"
              "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA" // 错误代码：
              "-5\r\n\r\n");
    EXPECT_EQ(
        allocationFailedMessage(4096),
        "\xB7\xD6\xC5\xE4 4096 \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!"); // 分配 4096
                                                                                    // 字节内存失败!
}

} // namespace
} // namespace korvanta
