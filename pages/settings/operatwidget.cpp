/*
 * Builds three tables of motion limits and a fourth tab with a scrollable grid for trajectory
 * planning. kLimitTabs supplies the texts of the tables by index, in the constructor for the tab
 * titles and in initLayout() for the pages. The widgets are made in initLayout(), which table()
 * triggers when it is called earlier, whereas trajectoryGrid() just returns the current pointer.
 */
#include "pages/settings/operatwidget.h"

#include <QCoreApplication>

#include "app/core/qobjecttr.h"
#include "pages/settings/tabtitles.h"
#include "widgets/datatableview.h"
#include "widgets/gridwidget.h"
#include "widgets/scrollareawidget.h"

namespace {

struct LimitTab {
    const char* title;      // empty: the external axes' joined title
    const char* groups[3];  // maximum speed, acceleration, jerk
};

// Entry i describes tables_[i], so the order must follow OperatWidget::Tab. The trajectory tab has
// no entry, as it holds no table.
const LimitTab kLimitTabs[OperatWidget::kTableCount] = {
    {QT_TRANSLATE_NOOP("QObject", "JointPara"),
     {QT_TRANSLATE_NOOP("QObject", "jointMaxSpeed"), QT_TRANSLATE_NOOP("QObject", "jointMaxAcc"),
      QT_TRANSLATE_NOOP("QObject", "jointMaxJerk")}},
    {QT_TRANSLATE_NOOP("QObject", "SpatialPara"),
     {QT_TRANSLATE_NOOP("QObject", "spaceMaxSpeed"), QT_TRANSLATE_NOOP("QObject", "spaceMaxAcc"),
      QT_TRANSLATE_NOOP("QObject", "spaceMaxJerk")}},
    {"",
     {QT_TRANSLATE_NOOP("QObject", "max speed"), QT_TRANSLATE_NOOP("QObject", "extMaxAcc"),
      QT_TRANSLATE_NOOP("QObject", "extMaxJerk")}},
};

using tabtitles::extAxisParaTitle;

}  // namespace

OperatWidget::OperatWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent)
    : BaseSetWidget(firstID, secondID, title, parent) {
    QStringList titles;
    for (const LimitTab& tab : kLimitTabs) {
        titles << (tab.title[0] != '\0' ? qtr(tab.title) : extAxisParaTitle());
    }
    // Declares the three table tabs; "TrajectoryPlan" is not among them and first appears in
    // initLayout().
    declareTabs(titles);
}

DataTableView* OperatWidget::table(int index) {
    buildContents();
    // TrajectoryPlanTab is 3 and therefore gives null here, like any index outside 0 to 2.
    return index >= 0 && index < kTableCount ? tables_[index] : nullptr;
}

void OperatWidget::initLayout() {
    for (int i = 0; i < kTableCount; ++i) {
        const LimitTab& tab = kLimitTabs[i];
        // Made inside the panel it stays in: moved there later, it would be styled once more.
        auto* panel = new QWidget(panelParent(this));
        tables_[i] = new DataTableView(panel, 2);
        const QString tabTitle = tab.title[0] != '\0' ? qtr(tab.title) : extAxisParaTitle();
        addPage(QStringLiteral("Panel"), tabTitle,
                createParaPanel(this, tables_[i], tabTitle, AllFlags, QString(), QString(), panel));
    }
    trajectoryGrid_ = new GridWidget_H(qtr(QT_TRANSLATE_NOOP("QObject", "TrajectoryPlan")), this);
    trajectoryGrid_->build(false);
    ScrollAreaWidget* area = createVScrollArea(trajectoryGrid_, this, true, QStringLiteral("ScrollArea"));
    // Added after the loop, so this page follows the three tables and matches TrajectoryPlanTab.
    // The grid sits in the scroll area and the area in the action panel.
    addPage(QStringLiteral("Panel"), qtr("TrajectoryPlan"), createGridActionPanel(this, area, AllFlags));

    const QStringList labels{qtr(QT_TRANSLATE_NOOP("QObject", "MaxSpeed")),
                             qtr(QT_TRANSLATE_NOOP("QObject", "MaxAcc")),
                             qtr(QT_TRANSLATE_NOOP("QObject", "MaxJerk"))};
    for (int i = 0; i < kTableCount; ++i) {
        const LimitTab& tab = kLimitTabs[i];
        // Groups and labels pair by position: in the first table "jointMaxAcc" goes with "MaxAcc".
        tables_[i]->loadWidget({qtr(tab.groups[0]), qtr(tab.groups[1]), qtr(tab.groups[2])}, 1, labels,
                               QString());
    }
    BaseSetWidget::initLayout();
}
