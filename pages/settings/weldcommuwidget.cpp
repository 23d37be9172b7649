/*
 * Builds a settings page with one tab around a single grid; the grid is created together with the
 * layout, not in the constructor, and its first row is disabled for input.
 */
#include "pages/settings/weldcommuwidget.h"

#include <QCoreApplication>

#include "app/core/qobjecttr.h"
#include "widgets/gridwidget.h"

WeldCommuWidget::WeldCommuWidget(std::int32_t firstID, std::int32_t secondID, const QString& title,
                                 QWidget* parent)
    : BaseHeldWidget(firstID, secondID, title, parent) {}

QString WeldCommuWidget::tabTitle() {
    return qtr(QT_TRANSLATE_NOOP("QObject", "Weld")) + qtr(QT_TRANSLATE_NOOP("QObject", "Commu"));
}

void WeldCommuWidget::initLayout() {
    grid_ = new GridWidget_H(qtr(QT_TRANSLATE_NOOP("QObject", "WeldCommu")), this);
    // Built first, so that the row exists before it is looked up.
    grid_->build(true);
    // The connection state is the controller's to report; the operator only watches it.
    if (DynamicWidget* state = grid_->dynamicWidgetAt(0)) {
        state->setDynamicEnabled(false, QString());
    }
    addPage(QStringLiteral("Panel"), tabTitle(), grid_);
    BaseSetWidget::initLayout();
    setTabRowVisible(true);
}
