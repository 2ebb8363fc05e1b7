#include "toolkit/tab_pages.h"

#include "toolkit/event_dispatch.h"
#include "toolkit/form_window.h"
#include "toolkit/tab_control.h"
#include "toolkit/window_focus.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace korvanta {

namespace {

QTabBar* tabBarOf(const FormWindow& window, int tab) {
    return static_cast<TabControl*>(window.element(tab).widget)->tabBar();
}

// Shows the elements of the tab control's page, hides those of its other pages, and gives the
// focus to the first focusable element of the page's list.
void showPage(FormWindow& window, int tab, int page) {
    const WindowDefinition& definition = window.definition();
    for (int index = 0; index < static_cast<int>(definition.elements.size()); ++index) {
        if (const auto place = pageOf(definition, index); place && place->tab == tab) {
            applyVisibility(window, index);
        }
    }
    if (const auto target = pageFocus(focusEntries(window), pageMembers(definition, tab, page))) {
        focusElement(window, *target, Qt::OtherFocusReason);
    }
}

// The user's change of page, once the tab bar has taken it: may-change with the old page showing
// (an answer of 0 keeps it), the change, changed, then the pages' elements and the focus.
void changePage(FormWindow& window, int tab, int page) {
    ElementInstance& instance = window.element(tab);
    QTabBar* bar = tabBarOf(window, tab);
    const auto showOnBar = [bar](int shownPage) {
        const QSignalBlocker keepQuiet(bar);
        bar->setCurrentIndex(shownPage - 1);
    };
    // The bar has switched already, by whichever of its inputs; it goes back to the old page
    // before anything is painted and stays there while the change is asked for.
    showOnBar(instance.shownPage);
    const std::string& tabName = window.elementName(tab);
    EventRecord changing{window.name(), tabName, event::pageChanging, {}, false, 0};
    dispatchEvent(changing);
    if (handlerRefused(changing)) {
        return;
    }
    showOnBar(page);
    instance.shownPage = page;
    EventRecord changed{window.name(), tabName, event::pageChanged, {}, false, 0};
    dispatchEvent(changed);
    showPage(window, tab, page);
}

} // namespace

void showFirstPages(FormWindow& window) {
    const WindowDefinition& definition = window.definition();
    for (int index = 0; index < static_cast<int>(definition.elements.size()); ++index) {
        applyVisibility(window, index);
        if (definition.elements[static_cast<std::size_t>(index)].kind != ElementKind::Tab) {
            continue;
        }
        QObject::connect(tabBarOf(window, index), &QTabBar::currentChanged, &window,
                         [&window, index](int current) { changePage(window, index, current + 1); });
    }
}

void applyVisibility(FormWindow& window, int element) {
    bool shown = window.element(element).visibleFlag;
    if (const auto place = pageOf(window.definition(), element)) {
        shown = shown && currentPage(window, place->tab) == place->page;
    }
    window.element(element).widget->setVisible(shown);
}

int currentPage(const FormWindow& window, int tab) {
    return tabBarOf(window, tab)->currentIndex() + 1;
}

} // namespace korvanta
