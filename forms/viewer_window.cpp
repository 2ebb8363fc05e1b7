#include "forms/viewer_window.h"

#include "forms/picture_box_record.h"

namespace korvanta {

WindowDefinition viewerWindowDefinition(std::vector<EventBinding> created) {
    WindowDefinition definition;
    WindowRecord& window = definition.window;
    window.name = "ViewerWindow";
    window.caption = "\xB5\xE7\xC2\xB7\xCD\xBC\xB2\xE9\xBF\xB4"; // 电路图查看
    window.width = 900;
    window.height = 588;
    window.minimiseButton = false;
    window.bindings = std::move(created);

    ElementRecord box;
    box.name = "图片框1";
    box.kind = ElementKind::PicBox;
    box.width = 896;
    box.height = 560;
    constexpr std::int32_t fitCentre = 2;
    PictureBoxRecordValues values;
    values.displayMode = fitCentre;
    box.settings = PicBoxSettings{pictureBoxRecord(values)};
    definition.elements = {box};
    return definition;
}

} // namespace korvanta
