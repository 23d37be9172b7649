/*
 * Shows one two-column grid on a single tab, whose title is declared in the constructor and whose
 * contents are made in initLayout().
 */
#include "pages/settings/lockingwidget.h"

#include <QCoreApplication>

#include "app/core/qobjecttr.h"
#include "widgets/gridwidget.h"

namespace {

constexpr int kColumns = 2;

}  // namespace

LockingWidget::LockingWidget(std::int32_t firstID, std::int32_t secondID, const QString& title,
                             QWidget* parent)
    : BaseHeldWidget(firstID, secondID, title, parent) {
    // Same key as in addPage() below, so the tab is known by its title before the page is built.
    declareTabs({qtr(QT_TRANSLATE_NOOP("QObject", "LockArcWeldProc"))});
}

GridWidget_H* LockingWidget::grid() {
    buildContents();
    return grid_;
}

void LockingWidget::initLayout() {
    grid_ = new GridWidget_H(qtr(QT_TRANSLATE_NOOP("QObject", "SelectProgram")), panelParent(this));
    grid_->setColumns(kColumns);
    grid_->build(true);
    addPage(QStringLiteral("Panel"), qtr("LockArcWeldProc"), grid_);
    BaseSetWidget::initLayout();
    setTabRowVisible(true);
}
