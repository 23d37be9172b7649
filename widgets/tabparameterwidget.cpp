/*
 * Inserts a page as a tab and builds it at once if it is a SecondWidget; other pages only cause a
 * warning.
 */
#include "widgets/tabparameterwidget.h"

#include "app/core/log.h"
#include "widgets/secondwidget.h"

TabParameterWidget::TabParameterWidget(QWidget* parent) : QTabWidget(parent) {}

int TabParameterWidget::insertTab(QWidget* page, const QString& label, int index) {
    // With no tabs currentIndex() is -1, so an index of -1 gives position 0.
    const int at = index == -1 ? currentIndex() + 1 : index;
    const int inserted = QTabWidget::insertTab(at, page, label);
    loadWidget(page);
    return inserted;
}

void TabParameterWidget::loadWidget(QWidget* page) {
    if (auto* second = qobject_cast<SecondWidget*>(page)) {
        second->buildContents();
        return;
    }
    LOG_WARN("[TabParameterWidget::loadWidget] no loadWidget class;");
}
