#include "forms/viewer_window.h"

#include "picture/box/picture_box_definition.h"
#include "picture/box/placement.h"

#include <utility>

namespace korvanta {

WindowDefinition viewerWindowDefinition(std::vector<EventBinding> created,
                                        std::string (*pictureName)()) {
    WindowDefinition definition;
    WindowRecord& window = definition.window;
    window.name = "ViewerWindow";
    window.caption = "\xB5\xE7\xC2\xB7\xCD\xBC\xB2\xE9\xBF\xB4"; // 电路图查看
    window.width = 900;
    window.height = 588;
    window.minimiseButton = false;
    window.bindings = std::move(created);
    // A screen reader speaks it as the viewer opens: the focus stays on the window itself.
    window.accessibleDescription.rule = pictureName;

    ElementRecord box;
    box.name = "图片框1";
    box.kind = ElementKind::PicBox;
    box.width = 896;
    box.height = 560;
    PictureBoxDefinition picture;
    picture.displayMode = static_cast<int>(DisplayMode::FitCentre);
    box.settings = PicBoxSettings{serializePictureBoxDefinition(picture)};
    box.accessibleName.rule = pictureName;
    definition.elements = {box};
    return definition;
}

} // namespace korvanta
