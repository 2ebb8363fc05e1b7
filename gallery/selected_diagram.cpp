#include "gallery/selected_diagram.h"

#include "gallery/diagram_catalog.h"
#include "toolkit/properties.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_lifecycle.h"

#include <optional>
#include <variant>
#include <vector>

namespace korvanta {

std::int32_t selectedDiagram = 0;

void openSelectedDiagram() {
    selectedDiagram =
        std::get<std::int32_t>(readProperty("MainWindow", "超级列表框1", property::selectedIndex));
    if (selectedDiagram == -1) {
        return;
    }
    openWindow("ViewerWindow", {}, true);
}

void showSelectedDiagram() {
    // One test per diagram, each reading the remembered row afresh.
    for (int index = 0; index < diagramCount; ++index) {
        if (selectedDiagram == index) {
            const ByteBlock picture = diagramCatalog(index)->picture;
            writeProperty("ViewerWindow", "图片框1", property::picture,
                          std::vector<std::uint8_t>(picture.begin(), picture.end()));
        }
    }
}

std::string selectedDiagramName() {
    const std::optional<DiagramEntry> entry = diagramCatalog(selectedDiagram);
    return entry ? std::string(entry->rowText) : std::string();
}

} // namespace korvanta
