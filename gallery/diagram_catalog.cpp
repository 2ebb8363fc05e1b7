#include "gallery/diagram_catalog.h"

#include "assets/assets.h"

#include <array>

namespace korvanta {

namespace {

// GBK row texts of the list, in catalogue order.
constexpr std::array<std::string_view, diagramCount> rowTexts = {
    "555"
    "\xBB\xEC\xC6\xB5\xB5\xE7\xC2\xB7", // 555混频电路
    "3525"
    "\xD7\xF6\xB5\xC4\xB5\xE7\xD7\xD3\xB0\xD7\xBD\xF0\xBB\xFA\xA3\xA8\xB3\xF5\xBC\xB6"
    "20T"
    "\xB4\xCE\xBC\xB6"
    "450T"
    "\xA3\xA9", // 3525做的电子白金机（初级20T次级450T）
    "\xBF\xC9\xBF\xD8\xB9\xE8\xBA\xF3\xBC\xB6\xB9\xFD\xC1\xF7\xB1\xA3\xBB\xA4", // 可控硅后级过流保护
    "\xB7\xE7\xC9\xC8\xD1\xD3\xCA\xB1\xB9\xD8\xB1\xD5",         // 风扇延时关闭
    "\xCA\xAE\xCE\xE5\xC4\xEA\xB2\xBB\xBB\xB5\xBB\xFA\xC6\xF7", // 十五年不坏机器
    "\xB5\xE7\xCF\xBA\xBB\xFA",                                 // 电虾机
};

} // namespace

std::optional<DiagramEntry> diagramCatalog(int index) {
    if (index < 0 || index >= diagramCount) {
        return std::nullopt;
    }
    return DiagramEntry{rowTexts[index], byteBlockFromStored(assets::diagramPictureStored(index))};
}

} // namespace korvanta
