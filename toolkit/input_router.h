#pragma once

#include <QObject>
#include <memory>

namespace korvanta {

// Lets each window of the program see the key presses, typed text, pointer messages and close
// requests of its elements before the elements do, for as long as the returned router lives.
// Needs the running application.
std::unique_ptr<QObject> routeInputOfWindows();

} // namespace korvanta
