#include "picture/box/picture_box.h"
#include "toolkit/form_window.h"
#include "toolkit/gbk_text.h"
#include "toolkit/runtime_error.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_instances.h"
#include "toolkit/window_registry.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <algorithm>

namespace korvanta {

namespace {

constexpr bool isCommonProperty(int number) {
    return number >= property::left && number <= property::cursor;
}

bool namesWindow(const WindowDefinition& definition, std::string_view element) {
    return element.empty() || element == definition.window.name;
}

std::int32_t integerOf(const PropertyValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return *number;
    }
    return 0;
}

std::string textOf(const PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return {};
}

const WindowDefinition& definitionOrFail(std::string_view window) {
    const WindowDefinition* definition = findWindowDefinition(window);
    if (definition == nullptr) {
        reportRuntimeError(runtimeMessage::propertyWindowUnknown);
    }
    return *definition;
}

int elementOrFail(const WindowDefinition& definition, std::string_view element) {
    const auto index = findElement(definition, element);
    if (!index) {
        reportRuntimeError(runtimeMessage::propertyWindowUnknown);
    }
    return *index;
}

// Common properties of a window or element that has no screen object: the defined values.
PropertyValue definedWindowProperty(const WindowRecord& record, int number) {
    switch (number) {
    case property::left:
        return record.left;
    case property::top:
        return record.top;
    case property::width:
        return record.width;
    case property::height:
        return record.height;
    case property::tag:
        return std::string();
    case property::visible:
        return std::int32_t{record.visible};
    default:
        return std::int32_t{0};
    }
}

PropertyValue definedElementProperty(const ElementRecord& record, int number) {
    switch (number) {
    case property::left:
        return record.left;
    case property::top:
        return record.top;
    case property::width:
        return record.width;
    case property::height:
        return record.height;
    case property::tag:
        return record.tag;
    case property::visible:
        return std::int32_t{record.visible};
    case property::disabled:
        return std::int32_t{record.disabled};
    case property::cursor:
        return record.cursor;
    default:
        return std::int32_t{0};
    }
}

PropertyValue openWindowProperty(const FormWindow& window, int number) {
    const QRect outer = window.frameGeometry();
    switch (number) {
    case property::left:
        return outer.x();
    case property::top:
        return outer.y();
    case property::width:
        return outer.width();
    case property::height:
        return outer.height();
    case property::visible:
        return std::int32_t{window.isVisible()};
    case property::disabled:
        return std::int32_t{!window.isEnabled()};
    case property::tag:
        return std::string();
    default:
        return std::int32_t{0};
    }
}

void writeOpenWindowProperty(FormWindow& window, int number, const PropertyValue& value) {
    const std::int32_t integer = integerOf(value);
    switch (number) {
    case property::left:
        window.move(integer, window.frameGeometry().y());
        break;
    case property::top:
        window.move(window.frameGeometry().x(), integer);
        break;
    case property::visible:
        window.setVisible(integer != 0);
        break;
    case property::disabled:
        window.setEnabled(integer == 0);
        break;
    default:
        break;
    }
}

PropertyValue openElementCommonProperty(FormWindow& window, int index, int number) {
    const ElementInstance& element = window.element(index);
    const QRect geometry = element.widget->geometry();
    switch (number) {
    case property::left:
        return geometry.x();
    case property::top:
        return geometry.y();
    case property::width:
        return geometry.width();
    case property::height:
        return geometry.height();
    case property::tag:
        return element.tag;
    case property::visible:
        return std::int32_t{element.visibleFlag};
    case property::disabled:
        return std::int32_t{element.disabledFlag};
    case property::cursor:
        return element.cursor;
    default:
        return std::int32_t{0};
    }
}

void writeOpenElementCommonProperty(FormWindow& window, int index, int number,
                                    const PropertyValue& value) {
    ElementInstance& element = window.element(index);
    QRect geometry = element.widget->geometry();
    const std::int32_t integer = integerOf(value);
    switch (number) {
    case property::left:
        geometry.moveLeft(integer);
        break;
    case property::top:
        geometry.moveTop(integer);
        break;
    case property::width:
        geometry.setWidth(std::max(0, integer));
        break;
    case property::height:
        geometry.setHeight(std::max(0, integer));
        break;
    case property::tag:
        element.tag = textOf(value);
        return;
    case property::visible:
        element.visibleFlag = integer != 0;
        window.applyVisibility(index);
        return;
    case property::disabled:
        element.disabledFlag = integer != 0;
        element.widget->setEnabled(integer == 0);
        return;
    case property::cursor:
        element.cursor = integer;
        return;
    default:
        return;
    }
    element.widget->setGeometry(geometry);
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

PropertyValue pictureBoxProperty(const PictureBox& box, int number) {
    switch (number) {
    case property::border:
        return box.border();
    case property::backgroundColor:
        return static_cast<std::int32_t>(box.backgroundColor());
    case property::picture: {
        const ByteBlock bytes = box.picture();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    case property::displayMode:
        return box.displayMode();
    case property::playAnimation:
        return std::int32_t{box.playAnimation()};
    case property::dataSource:
        return box.dataSource();
    case property::dataColumn:
        return box.dataColumn();
    default:
        return std::int32_t{0};
    }
}

void writePictureBoxProperty(PictureBox& box, int number, const PropertyValue& value) {
    switch (number) {
    case property::border:
        box.setBorder(integerOf(value));
        break;
    case property::backgroundColor:
        box.setBackgroundColor(static_cast<std::uint32_t>(integerOf(value)));
        break;
    case property::picture:
        if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value)) {
            box.setPicture(ByteBlock(bytes->data(), bytes->size()));
        } else {
            box.setPicture({});
        }
        break;
    case property::displayMode:
        box.setDisplayMode(integerOf(value));
        break;
    case property::playAnimation:
        box.setPlayAnimation(integerOf(value) != 0);
        break;
    case property::dataSource:
        box.setDataSource(textOf(value));
        break;
    case property::dataColumn:
        box.setDataColumn(textOf(value));
        break;
    default:
        break;
    }
}

PropertyValue kindProperty(FormWindow& window, int index, int number) {
    QWidget* widget = window.element(index).widget;
    switch (window.definition().elements[static_cast<std::size_t>(index)].kind) {
    case ElementKind::EditBox:
        if (number == property::text) {
            return gbkFromQString(static_cast<QLineEdit*>(widget)->text());
        }
        break;
    case ElementKind::ListView:
        if (number == property::selectedIndex) {
            return selectedRow(*static_cast<QTreeWidget*>(widget));
        }
        break;
    case ElementKind::PicBox:
        return pictureBoxProperty(*static_cast<PictureBox*>(widget), number);
    default:
        break;
    }
    return std::int32_t{0};
}

void writeKindProperty(FormWindow& window, int index, int number, const PropertyValue& value) {
    QWidget* widget = window.element(index).widget;
    switch (window.definition().elements[static_cast<std::size_t>(index)].kind) {
    case ElementKind::EditBox:
        if (number == property::text) {
            static_cast<QLineEdit*>(widget)->setText(qStringFromGbk(textOf(value)));
        }
        break;
    case ElementKind::ListView:
        if (number == property::selectedIndex) {
            selectRow(*static_cast<QTreeWidget*>(widget), integerOf(value));
        }
        break;
    case ElementKind::PicBox:
        writePictureBoxProperty(*static_cast<PictureBox*>(widget), number, value);
        break;
    default:
        break;
    }
}

} // namespace

PropertyValue readProperty(std::string_view window, std::string_view element, int number) {
    const WindowDefinition& definition = definitionOrFail(window);
    FormWindow* open = openInstance(window);
    if (namesWindow(definition, element)) {
        return open ? openWindowProperty(*open, number)
                    : definedWindowProperty(definition.window, number);
    }
    // An open window's elements are those of the definition it was built from.
    const int index = elementOrFail(open ? open->definition() : definition, element);
    if (isCommonProperty(number)) {
        return open ? openElementCommonProperty(*open, index, number)
                    : definedElementProperty(definition.elements[static_cast<std::size_t>(index)],
                                             number);
    }
    if (open == nullptr) {
        reportRuntimeError(runtimeMessage::windowNotLoaded);
    }
    return kindProperty(*open, index, number);
}

void writeProperty(std::string_view window, std::string_view element, int number,
                   const PropertyValue& value) {
    const WindowDefinition& definition = definitionOrFail(window);
    FormWindow* open = openInstance(window);
    if (namesWindow(definition, element)) {
        if (open != nullptr) {
            writeOpenWindowProperty(*open, number, value);
        }
        return;
    }
    const int index = elementOrFail(open ? open->definition() : definition, element);
    if (isCommonProperty(number)) {
        if (open != nullptr) {
            writeOpenElementCommonProperty(*open, index, number, value);
        }
        return;
    }
    if (open == nullptr) {
        reportRuntimeError(runtimeMessage::windowNotLoaded);
    }
    writeKindProperty(*open, index, number, value);
}

} // namespace korvanta
