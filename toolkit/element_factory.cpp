#include "toolkit/element_factory.h"

#include "picture/box/picture_box.h"
#include "picture/box/record_colour.h"
#include "toolkit/event_dispatch.h"
#include "toolkit/gbk_text.h"
#include "toolkit/report_list.h"
#include "toolkit/tab_control.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <utility>

namespace korvanta {

namespace {

// Selection colours of the inactive and the disabled group equal the plain ones: the selection
// shows only while the element has the focus, which it cannot have in an inactive window or while
// it or its window is disabled.
void hideSelectionWithoutFocus(QWidget* widget) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, palette.color(group, QPalette::Base));
        palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    }
    widget->setPalette(palette);
}

void blackOnWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

// Every element stands at its rectangle before its kind's settings apply, so that a setting may
// change its size (a picture box in AutoSize fits itself to its picture).
template <typename Widget, typename... Arguments>
Widget* createAt(const QRect& rectangle, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setGeometry(rectangle);
    return widget;
}

// Edit boxes, buttons and lists take the focus from Tab and from a click, as the native controls
// do; the program says so itself rather than leave it to Qt's defaults.
template <typename Widget> Widget* takingFocus(Widget* widget) {
    widget->setFocusPolicy(Qt::StrongFocus);
    return widget;
}

BuiltElement buildEditBox(const EditBoxSettings& settings, const QRect& rectangle,
                          QWidget* container) {
    auto* box = takingFocus(createAt<QLineEdit>(rectangle, container));
    box->setFrame(true);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setReadOnly(settings.readOnly);
    box->setEchoMode(settings.password ? QLineEdit::Password : QLineEdit::Normal);
    if (settings.maxLength > 0) {
        box->setMaxLength(settings.maxLength);
    }
    blackOnWhite(box);
    if (settings.hideSelection) {
        hideSelectionWithoutFocus(box);
    }
    box->setText(qStringFromGbk(settings.text));
    box->setCursorPosition(0);
    return {box, box, {box}};
}

BuiltElement buildLabel(const LabelSettings& settings, const QRect& rectangle, QWidget* container) {
    auto* label = createAt<QLabel>(rectangle, container);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, faceColour(QApplication::palette()));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setText(qStringFromGbk(settings.caption));
    return {label, nullptr, {label}};
}

BuiltElement buildButton(const std::string& windowName, const ElementRecord& record,
                         const ButtonSettings& settings, const QRect& rectangle,
                         QWidget* container) {
    auto* button =
        takingFocus(createAt<QPushButton>(rectangle, qStringFromGbk(settings.caption), container));
    button->setAutoDefault(false);
    button->setDefault(settings.isDefault);
    QObject::connect(button, &QPushButton::clicked, button,
                     [windowName, elementName = record.name] {
                         EventRecord click{windowName, elementName, event::click, {}, false, 0};
                         dispatchEvent(click);
                     });
    return {button, button, {button}};
}

BuiltElement buildTab(const TabSettings& settings, const QRect& rectangle, QWidget* container) {
    auto* tab = createAt<TabControl>(rectangle, container);
    for (const std::string& caption : settings.pageCaptions) {
        tab->tabBar()->addTab(qStringFromGbk(caption));
    }
    tab->tabBar()->setCurrentIndex(settings.pageCaptions.empty() ? -1 : 0);
    return {tab, tab->tabBar(), {tab, tab->tabBar()}};
}

BuiltElement buildListView(const ListViewSettings& settings, const QRect& rectangle,
                           QWidget* container) {
    auto* list = takingFocus(createAt<ReportList>(rectangle, container));
    list->setShowGrid(false);
    list->setWordWrap(false);
    list->setCornerButtonEnabled(false);
    // Tab leaves the list, as it leaves every element, rather than moving between cells.
    list->setTabKeyNavigation(false);
    list->verticalHeader()->hide();
    list->setSortingEnabled(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(settings.singleSelection ? QAbstractItemView::SingleSelection
                                                    : QAbstractItemView::ExtendedSelection);
    list->setColumnCount(static_cast<int>(std::max<std::size_t>(1, settings.columns.size())));
    QStringList captions;
    for (const ListColumn& column : settings.columns) {
        captions << qStringFromGbk(column.caption);
    }
    list->setHorizontalHeaderLabels(captions);
    QHeaderView* header = list->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionsClickable(settings.headerButtons);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (std::size_t column = 0; column < settings.columns.size(); ++column) {
        list->setColumnWidth(static_cast<int>(column), settings.columns[column].width);
    }
    QStringList rows;
    for (const std::string& row : settings.rows) {
        rows << qStringFromGbk(row);
    }
    list->setRows(rows);
    blackOnWhite(list);
    if (!settings.showSelectionAlways) {
        hideSelectionWithoutFocus(list);
    }
    list->clearSelection();
    return {list, list, {list, list->viewport()}};
}

std::optional<BuiltElement> buildPicBox(const PicBoxSettings& settings, const QRect& rectangle,
                                        QWidget* container) {
    const auto definition = parsePictureBoxDefinition(settings.record);
    if (!definition) {
        return std::nullopt;
    }
    auto* box = new PictureBox(*definition, rectangle, container);
    box->setFocusPolicy(Qt::NoFocus);
    return BuiltElement{box, nullptr, {box}};
}

template <typename Settings> const Settings* settingsOf(const ElementRecord& record) {
    return std::get_if<Settings>(&record.settings);
}

std::optional<BuiltElement> buildByKind(const std::string& windowName, const ElementRecord& record,
                                        QWidget* container) {
    const QRect rectangle(record.left, record.top, record.width, record.height);
    switch (record.kind) {
    case ElementKind::EditBox:
        if (const auto* settings = settingsOf<EditBoxSettings>(record)) {
            return buildEditBox(*settings, rectangle, container);
        }
        break;
    case ElementKind::Label:
        if (const auto* settings = settingsOf<LabelSettings>(record)) {
            return buildLabel(*settings, rectangle, container);
        }
        break;
    case ElementKind::Button:
        if (const auto* settings = settingsOf<ButtonSettings>(record)) {
            return buildButton(windowName, record, *settings, rectangle, container);
        }
        break;
    case ElementKind::Tab:
        if (const auto* settings = settingsOf<TabSettings>(record)) {
            return buildTab(*settings, rectangle, container);
        }
        break;
    case ElementKind::ListView:
        if (const auto* settings = settingsOf<ListViewSettings>(record)) {
            return buildListView(*settings, rectangle, container);
        }
        break;
    case ElementKind::PicBox:
        if (const auto* settings = settingsOf<PicBoxSettings>(record)) {
            return buildPicBox(*settings, rectangle, container);
        }
        break;
    case ElementKind::Window:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<BuiltElement> buildElement(const std::string& windowName, const ElementRecord& record,
                                         QWidget* container) {
    std::optional<BuiltElement> built = buildByKind(windowName, record, container);
    if (!built) {
        return std::nullopt;
    }
    built->widget->setEnabled(!record.disabled);
    if (const std::string name = record.accessibleName.atBuild(); !name.empty()) {
        built->widget->setAccessibleName(qStringFromGbk(name));
    }
    return built;
}

} // namespace korvanta
