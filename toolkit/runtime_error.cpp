#include "toolkit/runtime_error.h"

#include "toolkit/gbk_text.h"
#include "toolkit/runtime_state.h"
#include "toolkit/standard_streams.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace korvanta {

namespace {

// 运行时出错!
constexpr std::string_view errorHeading = "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!";
// 错误代码：
constexpr std::string_view codeLabel = "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA";
// 错误信息：
constexpr std::string_view messageLabel = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";
// 错误
constexpr std::string_view errorCaption = "\xB4\xED\xCE\xF3";

void showErrorBox(const std::string& text) {
    if (QApplication::instance() == nullptr) {
        writeUnchanged(stderr, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, qStringFromGbk(errorCaption), qStringFromGbk(text),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

std::string allocationFailedMessage(std::size_t size) {
    // 分配 %d 字节内存失败!
    return "\xB7\xD6\xC5\xE4 " + std::to_string(size) +
           " \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!";
}

std::string runtimeErrorText(std::string_view message, std::int32_t code) {
    std::string text(errorHeading);
    text += "\r\n\r\n";
    if (code != 0) {
        text += codeLabel;
        text += std::to_string(code);
        text += "\r\n\r\n";
    }
    if (!message.empty()) {
        text += messageLabel;
        text += message;
        text += "\r\n";
    }
    return text;
}

void reportRuntimeError(std::string_view message, std::int32_t code) {
    RuntimeState* state = liveRuntimeState();
    if (state != nullptr) {
        ++state->eventSuppression;
    }
    showErrorBox(runtimeErrorText(message, code));
    if (state != nullptr) {
        state->exitRoutine = nullptr;
        runShutdown();
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(-1);
}

} // namespace korvanta
