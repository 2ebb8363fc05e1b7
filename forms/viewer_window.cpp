#include "forms/viewer_window.h"

#include "picture/box/picture_box_definition.h"
#include "picture/box/placement.h"

#include <utility>

namespace korvanta {

WindowDefinition viewerWindowDefinition(std::vector<EventBinding> created,
                                        std::string (*pictureName)()) {
    const PictureBoxDefinition picture{.displayMode = static_cast<int>(DisplayMode::FitCentre)};
    return {
        .window = {.name = "ViewerWindow",
                   .caption = "\xB5\xE7\xC2\xB7\xCD\xBC\xB2\xE9\xBF\xB4", // 电路图查看
                   .width = 900,
                   .height = 588,
                   .minimiseButton = false,
                   .bindings = std::move(created),
                   // A screen reader speaks it as the viewer opens: the focus stays on the window
                   // itself.
                   .accessibleDescription = {.rule = pictureName}},
        .elements = {{.name = "图片框1",
                      .kind = ElementKind::PicBox,
                      .width = 896,
                      .height = 560,
                      .settings = PicBoxSettings{.record = serializePictureBoxDefinition(picture)},
                      .accessibleName = {.rule = pictureName}}},
    };
}

} // namespace korvanta
