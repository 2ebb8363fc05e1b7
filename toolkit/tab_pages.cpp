#include "toolkit/tab_pages.h"

#include "toolkit/event_dispatch.h"
#include "toolkit/tab_control.h"
#include "toolkit/window_focus.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace korvanta {

namespace {

QTabBar* tabBarOf(const WindowElements& elements, int tab) {
    return static_cast<TabControl*>(elements.at(tab).widget)->tabBar();
}

void showOnBar(QTabBar& bar, int page) {
    const QSignalBlocker keepQuiet(&bar);
    bar.setCurrentIndex(page - 1);
}

// Shows the elements of the tab control's page, hides those of its other pages, and gives the
// focus to the first focusable element of the page's list.
void showPage(WindowElements& elements, int tab, int page) {
    const WindowDefinition& definition = elements.definition();
    for (int index = 0; index < elements.count(); ++index) {
        if (const auto place = pageOf(definition, index); place && place->tab == tab) {
            applyVisibility(elements, index);
        }
    }
    if (const auto target = pageFocus(focusEntries(elements), pageMembers(definition, tab, page))) {
        focusElement(elements, *target, Qt::OtherFocusReason);
    }
}

// The user's change of page, once the tab bar has taken it: may-change with the old page showing
// (an answer of 0 keeps it), the change, changed, then the pages' elements and the focus. False
// when the old page stays.
bool changePage(WindowElements& elements, int tab, int oldPage, int page) {
    QTabBar& bar = *tabBarOf(elements, tab);
    // The bar has switched already, by whichever of its inputs; it goes back to the old page
    // before anything is painted and stays there while the change is asked for.
    showOnBar(bar, oldPage);
    const std::string& windowName = elements.definition().window.name;
    const std::string& tabName = elements.definition().elements[static_cast<std::size_t>(tab)].name;
    EventRecord changing{windowName, tabName, event::pageChanging, {}, false, 0};
    dispatchEvent(changing);
    if (handlerRefused(changing)) {
        return false;
    }
    showOnBar(bar, page);
    EventRecord changed{windowName, tabName, event::pageChanged, {}, false, 0};
    dispatchEvent(changed);
    showPage(elements, tab, page);
    return true;
}

} // namespace

void applyVisibilityToAll(WindowElements& elements) {
    for (int index = 0; index < elements.count(); ++index) {
        applyVisibility(elements, index);
    }
}

void followPageChanges(WindowElements& elements) {
    for (int index = 0; index < elements.count(); ++index) {
        if (elements.definition().elements[static_cast<std::size_t>(index)].kind !=
            ElementKind::Tab) {
            continue;
        }
        // The bar tells only the page it switched to; the connection keeps the page it last let
        // through, to go back to while the change is asked for.
        QObject::connect(
            tabBarOf(elements, index), &QTabBar::currentChanged, &elements.window(),
            [&elements, index, shown = currentPage(elements, index)](int current) mutable {
                if (changePage(elements, index, shown, current + 1)) {
                    shown = current + 1;
                }
            });
    }
}

void applyVisibility(WindowElements& elements, int element) {
    bool shown = elements.at(element).visibleFlag;
    if (const auto place = pageOf(elements.definition(), element)) {
        shown = shown && currentPage(elements, place->tab) == place->page;
    }
    elements.at(element).widget->setVisible(shown);
}

int currentPage(const WindowElements& elements, int tab) {
    return tabBarOf(elements, tab)->currentIndex() + 1;
}

} // namespace korvanta
