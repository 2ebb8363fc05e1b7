#include "picture/box/picture_box_properties.h"

#include "picture/box/picture_box.h"

namespace korvanta {

namespace {

const PictureBox& box(const QWidget& widget) {
    return static_cast<const PictureBox&>(widget);
}

PictureBox& box(QWidget& widget) {
    return static_cast<PictureBox&>(widget);
}

PropertyValue pictureBytes(const QWidget& widget) {
    const ByteBlock bytes = box(widget).picture();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// Anything but bytes clears the box.
void setPictureBytes(QWidget& widget, const PropertyValue& value) {
    const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value);
    box(widget).setPicture(bytes != nullptr ? ByteBlock(bytes->data(), bytes->size())
                                            : ByteBlock());
}

constexpr KindProperty properties[] = {
    {property::border, [](const QWidget& widget) -> PropertyValue { return box(widget).border(); },
     [](QWidget& widget, const PropertyValue& value) { box(widget).setBorder(integerOf(value)); }},
    {property::backgroundColor,
     [](const QWidget& widget) -> PropertyValue {
         return static_cast<std::int32_t>(box(widget).backgroundColor());
     },
     [](QWidget& widget, const PropertyValue& value) {
         box(widget).setBackgroundColor(static_cast<std::uint32_t>(integerOf(value)));
     }},
    {property::picture, pictureBytes, setPictureBytes},
    {property::displayMode,
     [](const QWidget& widget) -> PropertyValue { return box(widget).displayMode(); },
     [](QWidget& widget, const PropertyValue& value) {
         box(widget).setDisplayMode(integerOf(value));
     }},
    {property::playAnimation,
     [](const QWidget& widget) -> PropertyValue {
         return std::int32_t{box(widget).playAnimation()};
     },
     [](QWidget& widget, const PropertyValue& value) {
         box(widget).setPlayAnimation(integerOf(value) != 0);
     }},
    {property::dataSource,
     [](const QWidget& widget) -> PropertyValue { return box(widget).dataSource(); },
     [](QWidget& widget, const PropertyValue& value) { box(widget).setDataSource(textOf(value)); }},
    {property::dataColumn,
     [](const QWidget& widget) -> PropertyValue { return box(widget).dataColumn(); },
     [](QWidget& widget, const PropertyValue& value) { box(widget).setDataColumn(textOf(value)); }},
};

} // namespace

std::span<const KindProperty> pictureBoxProperties() {
    return properties;
}

} // namespace korvanta
