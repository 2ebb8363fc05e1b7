// What a screen reader finds in MainWindow, through Qt's accessibility interfaces.
#include "tests/support/main_window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QTabBar>
#include <functional>
#include <string>
#include <vector>

namespace korvanta::testing {

namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

void visitTree(QAccessibleInterface* node,
               const std::function<void(QAccessibleInterface&)>& visit) {
    visit(*node);
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index)) {
            visitTree(child, visit);
        }
    }
}

// Describes every shown element that takes the keyboard focus and has no name.
std::vector<std::string> unnamedReachableElements(QWidget* window) {
    std::vector<std::string> unnamed;
    visitTree(accessibleOf(window), [&](QAccessibleInterface& node) {
        const QAccessible::State state = node.state();
        if (state.focusable && !state.invisible && node.text(QAccessible::Name).isEmpty()) {
            const QObject* object = node.object();
            unnamed.push_back(
                QStringLiteral("role %1 %2")
                    .arg(int(node.role()))
                    .arg(object != nullptr ? QString(object->metaObject()->className()) : QString())
                    .toStdString());
        }
    });
    return unnamed;
}

TEST_F(MainWindowTest, EveryElementAPersonCanReachHasAnAccessibleNameOnEitherPage) {
    for (const int page : {1, 2}) {
        clickTab(page);
        EXPECT_EQ(unnamedReachableElements(window), std::vector<std::string>()) << "page " << page;
    }
}

TEST_F(MainWindowTest, EachEditBoxIsNamedByTheTextOfItsLabel) {
    struct Case {
        const char* editBox;
        const char* label;
        const char* name;
    };
    const Case cases[] = {
        {"编辑框1", "标签1", "单根漆包线直径："},
        {"编辑框2", "标签2", "漆包线根数："},
        {"编辑框3", "标签3", "总面积（平方）："},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* box = accessibleOf(widget(c.editBox));
        ASSERT_NE(box, nullptr) << c.editBox;
        EXPECT_EQ(box->role(), QAccessible::EditableText) << c.editBox;
        EXPECT_EQ(box->text(QAccessible::Name).toStdString(), c.name) << c.editBox;
        // The label shows the same words; only the spaces that place them are not spoken.
        EXPECT_EQ(static_cast<QLabel*>(widget(c.label))->text().trimmed().toStdString(), c.name)
            << c.label;
    }
}

TEST_F(MainWindowTest, ButtonTabsListAndColumnAreNamedByTheirCaptions) {
    QAccessibleInterface* button = accessibleOf(widget("按钮1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name).toStdString(), "计算");

    QAccessibleInterface* tabs = accessibleOf(widget("选择夹1")->findChild<QTabBar*>());
    ASSERT_NE(tabs, nullptr);
    std::vector<std::string> tabNames;
    for (int index = 0; index < tabs->childCount(); ++index) {
        if (tabs->child(index)->role() == QAccessible::PageTab) {
            tabNames.push_back(tabs->child(index)->text(QAccessible::Name).toStdString());
        }
    }
    EXPECT_EQ(tabNames, std::vector<std::string>({"漆包线计算", "电路大全"}));

    clickTab(2);
    QAccessibleInterface* list = accessibleOf(widget("超级列表框1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "电路大全");
    std::vector<std::string> columnNames;
    for (int index = 0; index < list->childCount(); ++index) {
        if (list->child(index)->role() == QAccessible::ColumnHeader) {
            columnNames.push_back(list->child(index)->text(QAccessible::Name).toStdString());
        }
    }
    EXPECT_EQ(columnNames, std::vector<std::string>({"电路图"}));
}

} // namespace

} // namespace korvanta::testing
