#pragma once

#include "tests/support/desktop/x_client.h"

namespace korvanta::desktop {

// How far an icon lies from a large one shrunk to half its width and height, as a person expects a
// picture shrunk: each of its pixels against the mean of the four it stands for, weighted by their
// opacity. The mean difference of a colour channel, in steps of 255, over the pixels that are not
// transparent; 255 when the sizes do not match.
double shrinkingError(const WindowIcon& large, const WindowIcon& half);

} // namespace korvanta::desktop
