#pragma once

#include "tests/support/desktop/rect.h"
#include "toolkit/window_definition.h"

namespace korvanta::desktop {

// ViewerWindow's definition, where the place of what the viewer shows comes from.
const WindowDefinition& viewerWindow();

// The picture box, in the viewer's client area.
Rect viewerPictureBox();

} // namespace korvanta::desktop
