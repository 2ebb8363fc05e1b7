#include "toolkit/kind_properties.h"

#include "picture/box/picture_box_properties.h"
#include "toolkit/gbk_text.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <algorithm>

namespace korvanta {

namespace {

const QLineEdit& editBox(const QWidget& widget) {
    return static_cast<const QLineEdit&>(widget);
}

const QTreeWidget& listView(const QWidget& widget) {
    return static_cast<const QTreeWidget&>(widget);
}

std::int32_t selectedRow(const QTreeWidget& list) {
    int first = -1;
    for (const QModelIndex& index : list.selectionModel()->selectedRows()) {
        if (first == -1 || index.row() < first) {
            first = index.row();
        }
    }
    return first;
}

void selectRow(QTreeWidget& list, std::int32_t row) {
    if (row < 0 || row >= list.topLevelItemCount()) {
        list.clearSelection();
        return;
    }
    list.setCurrentItem(list.topLevelItem(row));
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
         selectRow(static_cast<QTreeWidget&>(widget), integerOf(value));
     }},
};

std::span<const KindProperty> propertiesOf(ElementKind kind) {
    switch (kind) {
    case ElementKind::EditBox:
        return editBoxProperties;
    case ElementKind::ListView:
        return listViewProperties;
    case ElementKind::PicBox:
        return pictureBoxProperties();
    default:
        return {};
    }
}

} // namespace

const KindProperty* findKindProperty(ElementKind kind, int number) {
    const std::span<const KindProperty> properties = propertiesOf(kind);
    const auto found =
        std::find_if(properties.begin(), properties.end(),
                     [number](const KindProperty& held) { return held.number == number; });
    return found == properties.end() ? nullptr : &*found;
}

} // namespace korvanta
