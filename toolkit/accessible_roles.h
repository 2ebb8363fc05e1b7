#pragma once

namespace korvanta {

// Gives the program's windows and picture boxes the roles a screen reader announces: a window is
// a frame, or a dialog with the modal state while it is the modal window; a picture box is an
// image. Qt would otherwise see plain widgets. Installing twice does no more than once.
void installAccessibleRoles();

} // namespace korvanta
