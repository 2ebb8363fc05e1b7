#include "tests/desktop/viewer_window_points.h"

#include "forms/viewer_window.h"

#include <gtest/gtest.h>

namespace korvanta::desktop {

const WindowDefinition& viewerWindow() {
    // The picture's name only matters to a screen reader, which these points do not serve.
    static const WindowDefinition definition = viewerWindowDefinition({}, nullptr);
    return definition;
}

Rect viewerPictureBox() {
    const auto index = findElement(viewerWindow(), "图片框1");
    if (!index) {
        ADD_FAILURE() << "ViewerWindow has no element 图片框1";
        return {};
    }
    const ElementRecord& box = viewerWindow().elements[static_cast<std::size_t>(*index)];
    return {box.left, box.top, box.width, box.height};
}

} // namespace korvanta::desktop
