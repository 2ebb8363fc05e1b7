#pragma once

#include <QString>

class QWidget;

namespace korvanta {

enum class AccessibleText { Name, Description };

// Tells a screen reader that the widget's name or description is now the text. Qt signals such
// a change itself, but before Qt 6.5 it sends the element where the text belongs, which a screen
// reader cannot speak; the change is then signalled again with the text.
void signalAccessibleText(QWidget& widget, AccessibleText which, const QString& text);

// Gives a window the description a screen reader says after its caption as the window opens.
// A screen reader that has taken the window for the active one before it hears the window
// activate (Orca does when it gets to the click that opened the window late) stays silent on the
// activation; for it the caption and description are signalled as changes, which it speaks only
// when it already stands on the window, and otherwise lets pass.
void describeWindow(QWidget& window, const QString& description);

} // namespace korvanta
