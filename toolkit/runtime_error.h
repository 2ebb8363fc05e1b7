#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvanta {

// Fatal run-time error messages (GBK). The window definitions are built in as code, so reading
// them cannot fail and has no message.
namespace runtimeMessage {
// 载入启动窗口失败
inline constexpr std::string_view startupWindowFailed =
    "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC";
// 未找到引发事件的窗口
inline constexpr std::string_view eventWindowUnknown =
    "\xCE\xB4\xD5\xD2\xB5\xBD\xD2\xFD\xB7\xA2\xCA\xC2\xBC\xFE\xB5\xC4\xB4\xB0\xBF\xDA";
// 未找到引发事件的窗口组件
inline constexpr std::string_view eventElementUnknown =
    "\xCE\xB4\xD5\xD2\xB5\xBD\xD2\xFD\xB7\xA2\xCA\xC2\xBC\xFE\xB5\xC4\xB4\xB0\xBF\xDA\xD7\xE9\xBC"
    "\xFE";
// 引发事件的窗口组件无效
inline constexpr std::string_view eventElementInvalid =
    "\xD2\xFD\xB7\xA2\xCA\xC2\xBC\xFE\xB5\xC4\xB4\xB0\xBF\xDA\xD7\xE9\xBC\xFE\xCE\xDE\xD0\xA7";
// 未载入欲访问窗口组件所在的窗口
inline constexpr std::string_view propertyWindowUnknown =
    "\xCE\xB4\xD4\xD8\xC8\xEB\xD3\xFB\xB7\xC3\xCE\xCA\xB4\xB0\xBF\xDA\xD7\xE9\xBC\xFE\xCB\xF9\xD4"
    "\xDA"
    "\xB5\xC4\xB4\xB0\xBF\xDA";
// 指定窗口尚未载入
inline constexpr std::string_view windowNotLoaded =
    "\xD6\xB8\xB6\xA8\xB4\xB0\xBF\xDA\xC9\xD0\xCE\xB4\xD4\xD8\xC8\xEB";
} // namespace runtimeMessage

// "分配 <size> 字节内存失败!"
std::string allocationFailedMessage(std::size_t size);

// The text of the error box: "运行时出错!\r\n\r\n", the code line unless the code is 0, the
// message line unless the message is empty.
std::string runtimeErrorText(std::string_view message, std::int32_t code);

// Shows the fatal error in a box captioned "错误" and ends the process with exit code -1; the
// exit routine does not run.
[[noreturn]] void reportRuntimeError(std::string_view message, std::int32_t code = 0);

} // namespace korvanta
