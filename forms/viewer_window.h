#pragma once

#include "toolkit/window_definition.h"

#include <string>
#include <vector>

namespace korvanta {

// The definition of ViewerWindow: one empty picture box fitting its picture into 896 x 560. A
// screen reader calls the picture by pictureName, and hears that name as the viewer opens.
WindowDefinition viewerWindowDefinition(std::vector<EventBinding> created,
                                        std::string (*pictureName)());

} // namespace korvanta
