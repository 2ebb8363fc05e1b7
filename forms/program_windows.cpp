#include "forms/program_windows.h"

#include "forms/main_window.h"
#include "forms/viewer_window.h"
#include "toolkit/window_registry.h"

#ifdef KORVANTA_HAS_CALCULATOR
#include "forms/cross_section_binding.h"
#endif
#ifdef KORVANTA_HAS_GALLERY
#include "assets/assets.h"
#include "gallery/diagram_catalog.h"
#include "gallery/selected_diagram.h"
#include "picture/byte_block.h"
#include "toolkit/program_icon.h"
#endif

namespace korvanta {

namespace {

MainWindowContent mainWindowContent() {
    MainWindowContent content;
#ifdef KORVANTA_HAS_CALCULATOR
    content.buttonClick = {bindRoutine(event::click, calculateOnMainWindow)};
#endif
#ifdef KORVANTA_HAS_GALLERY
    content.banner = byteBlockFromStored(assets::bannerStored());
    for (int index = 0; index < diagramCount; ++index) {
        content.diagramRows.emplace_back(diagramCatalog(index)->rowText);
    }
    content.listDoubleClick = {bindRoutine(event::doubleClick, openSelectedDiagram)};
#endif
    return content;
}

std::vector<EventBinding> viewerCreated() {
#ifdef KORVANTA_HAS_GALLERY
    return {bindRoutine(event::created, showSelectedDiagram)};
#else
    return {};
#endif
}

} // namespace

void loadProgramWindows() {
    registerWindowDefinition(mainWindowDefinition(mainWindowContent()));
    registerWindowDefinition(viewerWindowDefinition(viewerCreated()));
#ifdef KORVANTA_HAS_GALLERY
    setProgramIcon(byteBlockFromStored(assets::programIconStored()));
#endif
}

} // namespace korvanta
