#include "toolkit/kind_properties.h"

#include "picture/box/picture_box.h"
#include "toolkit/gbk_text.h"
#include "toolkit/property_table.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace korvanta {

namespace {

const QLineEdit& editBox(const QWidget& widget) {
    return static_cast<const QLineEdit&>(widget);
}

const QAbstractItemView& listView(const QWidget& widget) {
    return static_cast<const QAbstractItemView&>(widget);
}

std::int32_t selectedRow(const QAbstractItemView& list) {
    int first = -1;
    for (const QModelIndex& index : list.selectionModel()->selectedRows()) {
        if (first == -1 || index.row() < first) {
            first = index.row();
        }
    }
    return first;
}

void selectRow(QAbstractItemView& list, std::int32_t row) {
    if (row < 0 || row >= list.model()->rowCount()) {
        list.clearSelection();
        return;
    }
    list.setCurrentIndex(list.model()->index(row, 0));
}

constexpr KindProperty editBoxProperties[] = {
    {property::text,
     [](const QWidget& widget) -> PropertyValue { return gbkFromQString(editBox(widget).text()); },
     [](QWidget& widget, const PropertyValue& value) {
         static_cast<QLineEdit&>(widget).setText(qStringFromGbk(textOf(value)));
     }},
};

constexpr KindProperty listViewProperties[] = {
    {property::selectedIndex,
     [](const QWidget& widget) -> PropertyValue { return selectedRow(listView(widget)); },
     [](QWidget& widget, const PropertyValue& value) {
         selectRow(static_cast<QAbstractItemView&>(widget), integerOf(value));
     }},
};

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

constexpr KindProperty pictureBoxProperties[] = {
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

std::span<const KindProperty> propertiesOf(ElementKind kind) {
    switch (kind) {
    case ElementKind::EditBox:
        return editBoxProperties;
    case ElementKind::ListView:
        return listViewProperties;
    case ElementKind::PicBox:
        return pictureBoxProperties;
    default:
        return {};
    }
}

} // namespace

const KindProperty* findKindProperty(ElementKind kind, int number) {
    return propertyByNumber(propertiesOf(kind), number);
}

} // namespace korvanta
