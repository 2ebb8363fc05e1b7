#pragma once

#include "toolkit/window_definition.h"

#include <string>
#include <vector>

namespace korvanta {

// The definition of ViewerWindow: one empty picture box fitting its picture into 896 x 560,
// which a screen reader calls by pictureName as the viewer is built.
WindowDefinition viewerWindowDefinition(std::vector<EventBinding> created,
                                        std::string (*pictureName)());

} // namespace korvanta
