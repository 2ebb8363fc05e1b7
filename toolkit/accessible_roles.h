#pragma once

namespace korvanta {

// Gives the program's windows and picture boxes the roles a screen reader announces: a window is
// a frame, or a dialog with the modal state while it is open modal; a picture box is an image.
// Qt would otherwise see plain widgets. Installed, the roles hold until they are removed.
void installAccessibleRoles();
void removeAccessibleRoles();

} // namespace korvanta
