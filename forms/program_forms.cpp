#include "forms/program_forms.h"

#include "assets/assets.h"
#include "forms/cross_section_binding.h"
#include "forms/main_window.h"
#include "forms/viewer_window.h"
#include "gallery/diagram_catalog.h"
#include "gallery/selected_diagram.h"
#include "picture/byte_block.h"
#include "toolkit/program_icon.h"
#include "toolkit/window_registry.h"

namespace korvanta {

namespace {

MainWindowContent mainWindowContent() {
    MainWindowContent content;
    content.buttonClick = {bindRoutine(event::click, calculateOnMainWindow)};
    content.banner = byteBlockFromStored(assets::bannerStored());
    for (int index = 0; index < diagramCount; ++index) {
        content.diagramRows.emplace_back(diagramCatalog(index)->rowText);
    }
    content.listDoubleClick = {bindRoutine(event::doubleClick, openSelectedDiagram)};
    return content;
}

std::vector<EventBinding> viewerCreated() {
    return {bindRoutine(event::created, showSelectedDiagram)};
}

} // namespace

void loadProgramForms() {
    registerWindowDefinition(mainWindowDefinition(mainWindowContent()));
    registerWindowDefinition(viewerWindowDefinition(viewerCreated(), selectedDiagramName));
    setProgramIcon(byteBlockFromStored(assets::programIconStored()));
}

} // namespace korvanta
