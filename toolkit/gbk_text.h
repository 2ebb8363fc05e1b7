#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace korvanta {

// The program's texts are GBK bytes; widgets hold QString. A character GBK cannot hold becomes "?".
QString qStringFromGbk(std::string_view gbk);
std::string gbkFromQString(const QString& text);

} // namespace korvanta
