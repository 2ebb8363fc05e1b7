#pragma once

#include <QWidget>
#include <string_view>

namespace korvanta {

// A screen reader speaks changes only of the element with the focus. After a click that changed
// another element of the button's window, the button describes that element (its name and text,
// "总面积（平方）： 0.6731375") and signals the change, so that it is spoken while the focus stays
// on the button; the same text again is spoken again.
void describeAfterClick(QWidget& button, std::string_view elementName);

} // namespace korvanta
