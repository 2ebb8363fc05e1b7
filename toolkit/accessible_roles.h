#pragma once

class QWidget;

namespace korvanta {

// Gives the program's windows and picture boxes the roles a screen reader announces: a window is
// a frame, or a dialog with the modal state while it is open modal; a picture box is an image.
// Qt would otherwise see plain widgets. Installed, the roles hold until they are removed.
void installAccessibleRoles();
void removeAccessibleRoles();

// While a screen reader listens, Qt may make a widget's accessible object as the widget is being
// constructed, before it is of its own class, and keep that plain object for it (Qt 6.11 does for
// a picture box built into a window). Once the window's elements are built, this drops any such
// object of a picture box, so that the next one asked for comes with the role above.
void renewAccessibleRoles(QWidget& window);

} // namespace korvanta
