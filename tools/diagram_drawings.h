#pragma once

#include <QImage>

namespace korvanta::tools {

// The six circuit diagrams of the gallery, each headed by its row text, at their file sizes.
QImage drawDiagram(int index);

} // namespace korvanta::tools
