/*
 * Builds three tabs of jog settings, each a table of values above a grid of step lengths. The
 * constructor declares just the titles; initLayout() makes the widgets, and table() and stepGrid()
 * trigger that build when they are called earlier. kJogTabs drives it all: one index selects the
 * texts, the table and the step grid of a tab.
 */
#include "pages/settings/manualwidget.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "app/core/qobjecttr.h"
#include "pages/settings/tabtitles.h"
#include "widgets/datatableview.h"
#include "widgets/gridwidget.h"

namespace {

constexpr int kStepColumns = 3;

struct JogTab {
    const char* title;  // empty: the external axes' joined title
    const char* stepGroup;
    const char* groups[3];  // speed, acceleration, stop time
};

// Entry i fills tables_[i] and stepGrids_[i], so the order must follow ManualWidget::Tab.
// QT_TRANSLATE_NOOP just marks the keys for extraction; qtr() translates them when the page uses
// them.
const JogTab kJogTabs[ManualWidget::kTableCount] = {
    {QT_TRANSLATE_NOOP("QObject", "JointPara"),
     QT_TRANSLATE_NOOP("QObject", "JointStep"),
     {QT_TRANSLATE_NOOP("QObject", "JointManualSpeed"), QT_TRANSLATE_NOOP("QObject", "JointManualAccle"),
      QT_TRANSLATE_NOOP("QObject", "JointDecTimeMax")}},
    {QT_TRANSLATE_NOOP("QObject", "SpatialPara"),
     QT_TRANSLATE_NOOP("QObject", "SpaceStep"),
     {QT_TRANSLATE_NOOP("QObject", "SpaceManualSpeed"), QT_TRANSLATE_NOOP("QObject", "SpaceManualAccle"),
      QT_TRANSLATE_NOOP("QObject", "SpaceDecTimeMax")}},
    {"",
     QT_TRANSLATE_NOOP("QObject", "ExtStep"),
     {QT_TRANSLATE_NOOP("QObject", "ExtJogSpeed"), QT_TRANSLATE_NOOP("QObject", "ExtJogAccle"),
      QT_TRANSLATE_NOOP("QObject", "ExtJogDecTimeMax")}},
};

using tabtitles::extAxisParaTitle;

}  // namespace

ManualWidget::ManualWidget(std::int32_t firstID, std::int32_t secondID, const QStringList&, QWidget* parent)
    : BaseSetWidget(firstID, secondID, qtr(QT_TRANSLATE_NOOP("QObject", "inching Para")), parent) {
    QStringList titles;
    for (const JogTab& tab : kJogTabs) {
        // Same choice of title as in initLayout(), so the declared tabs and the pages carry the
        // same text.
        titles << (tab.title[0] != '\0' ? qtr(tab.title) : extAxisParaTitle());
    }
    declareTabs(titles);
}

GridWidget_H* ManualWidget::createStepGrid(QWidget* page, const QString& group) {
    auto* grid = new GridWidget_H(group, page);
    grid->isTitleShow().set(false);
    grid->setColumns(kStepColumns);
    grid->build(false);
    return grid;
}

// Stacks the table over the steps and returns the widget that holds the layout: page itself or a
// new child of it. When page is used directly it must not have a layout yet, because Qt refuses a
// second one.
QWidget* ManualWidget::createTableWithSteps(QWidget* page, DataTableView* table, GridWidget_H* steps) {
    // A page that already holds the table and the steps gets the layout itself.
    QWidget* widget =
        table->parentWidget() == page && steps->parentWidget() == page ? page : new QWidget(page);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 3 to 1: of 400 free pixels the table gets about 300 and the steps 100, as far as
    // their size limits allow.
    layout->addWidget(table, 3);
    layout->addWidget(steps, 1);
    return widget;
}

DataTableView* ManualWidget::table(int index) {
    buildContents();
    // Valid indexes are 0 to 2; others, such as -1 or 3, give null.
    return index >= 0 && index < kTableCount ? tables_[index] : nullptr;
}

GridWidget_H* ManualWidget::stepGrid(int index) {
    buildContents();
    return index >= 0 && index < kTableCount ? stepGrids_[index] : nullptr;
}

void ManualWidget::initLayout() {
    for (int i = 0; i < kTableCount; ++i) {
        const JogTab& tab = kJogTabs[i];
        // The table and the steps are made inside the panel they stay in: moved there later,
        // every widget of them would be styled once more.
        auto* panel = new QWidget(panelParent(this));
        auto* content = new QWidget(panel);
        tables_[i] = new DataTableView(content, 2);
        stepGrids_[i] = createStepGrid(content, qtr(tab.stepGroup));
        const QString title = tab.title[0] != '\0' ? qtr(tab.title) : extAxisParaTitle();
        // The result can be dropped: both widgets are children of content, so content itself
        // receives the layout.
        createTableWithSteps(content, tables_[i], stepGrids_[i]);
        addPage(QStringLiteral("Panel"), title,
                createParaPanel(this, content, title, AllFlags, QString(), QString(), panel));
    }
    const QStringList labels{qtr(QT_TRANSLATE_NOOP("QObject", "Speed")),
                             qtr(QT_TRANSLATE_NOOP("QObject", "Accle")),
                             qtr(QT_TRANSLATE_NOOP("QObject", "MaxDecTime"))};
    for (int i = 0; i < kTableCount; ++i) {
        const JogTab& tab = kJogTabs[i];
        // Groups and labels pair by position: groups[0] goes with "Speed", groups[2] with
        // "MaxDecTime".
        tables_[i]->loadWidget({qtr(tab.groups[0]), qtr(tab.groups[1]), qtr(tab.groups[2])}, 1, labels,
                               QString());
    }
    BaseSetWidget::initLayout();
}
