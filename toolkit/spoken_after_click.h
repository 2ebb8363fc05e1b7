#pragma once

class QWidget;

namespace korvanta {

// A screen reader speaks changes only of the element with the focus. After a click that changed
// another element of the button's window, the button has that element (its name and text,
// "总面积（平方）： 0.6731375") spoken while the focus stays on the button: as an announcement
// from Qt 6.8, before that as a change of the button's description. The same text again is
// spoken again.
void speakAfterClick(QWidget& button, QWidget& element);

} // namespace korvanta
