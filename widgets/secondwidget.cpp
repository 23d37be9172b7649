/*
 * Builds a page from three stacked parts and passes the bar's three actions on to the grids inside
 * it. The constructor makes the group grids, and initLayout later creates the parts and places the
 * grids in the middle one. The actions look the grids up among the page's children at each call,
 * so no list of them has to be kept up to date.
 */
#include "widgets/secondwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "widgets/gridwidget.h"
#include "widgets/mymultiinterface.h"
#include "widgets/objecttext.h"
#include "widgets/paramconfirm.h"
#include "widgets/tipwindow.h"

namespace {
using widgettexts::text;
}  // namespace

SecondWidget::SecondWidget(const std::vector<QString>& groups, std::int32_t firstID, std::int32_t secondID,
                           QWidget* parent)
    : BaseSecond(firstID, secondID, parent),
      groupGrid_(new MyMultiInterface(groups, this)),
      mainLayout_(new QVBoxLayout(this)),
      groups_(groups) {
    mainLayout_->setContentsMargins(9, 0, 9, 0);
    mainLayout_->setSpacing(0);
    groupGrid_->createGridWidgets();
}

SecondWidget::~SecondWidget() = default;

// The create methods are virtual, so a subclass can replace a part. They are called here and not
// in the constructor, where the overrides would not be reached yet.
void SecondWidget::initLayout() {
    auto* head = new QWidget(this);
    auto* main = new QWidget(this);
    auto* bottom = new QWidget(this);
    createHeadWidget(head);
    createMainWidget(main);
    createBottomBar(bottom);
    mainLayout_->addWidget(head);
    mainLayout_->addWidget(main);
    mainLayout_->addWidget(bottom);
}

QLayout* SecondWidget::createHeadWidget(QWidget*) {
    return nullptr;
}

QLayout* SecondWidget::createMainWidget(QWidget* main) {
    main->setObjectName(QStringLiteral("SecondWidgetMain"));
    main->setAttribute(Qt::WA_StyledBackground);
    return createMainLayout(main, groups_);
}

QLayout* SecondWidget::createMainLayout(QWidget* main, const std::vector<QString>&) {
    auto* layout = new QVBoxLayout(main);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Until now the group grid was a direct child of the page; the layout moves it under main.
    layout->addWidget(groupGrid_);
    return layout;
}

QLayout* SecondWidget::createBottomBar(QWidget* bottom) {
    QHBoxLayout* layout = createDynamicButtonBar(
        bottom, [this] { secondCancel(); }, [this] { secondAffirm(); }, [this] { askRestoreDefault(); });
    bottom->setLayout(layout);
    return layout;
}

// Returns without waiting for the answer. The restore runs later from the tap on "affirm", while
// "cancel" has no action of its own.
void SecondWidget::askRestoreDefault() {
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Information, text(QT_TRANSLATE_NOOP("QObject", "secondDefault")),
        text(QT_TRANSLATE_NOOP("QObject", "The data was restored to the default value?")),
        [this] { secondDefault(); }, text("cancel"), text("affirm"));
}

void SecondWidget::secondCancel() {
    for (GridWidget* grid : findChildren<GridWidget*>()) {
        grid->cancel();
    }
    LOG_DEBUG("[SecondWidget::secondCancel] Confirm the modification of data parameters;");
}

void SecondWidget::secondAffirm() {
    // Declared before the loop, so it lives through the changes of all the grids and is destroyed
    // after the last one. The callback it holds makes each grid reload what it shows.
    ParamConfirm confirm(this, [this] {
        for (GridWidget* grid : findChildren<GridWidget*>()) {
            grid->reloadShown();
        }
    });
    for (GridWidget* grid : findChildren<GridWidget*>()) {
        grid->valueDynamicChange();
    }
    LOG_DEBUG("[SecondWidget::secondAffirm] Confirm the modification of data parameters;");
}

void SecondWidget::secondDefault() {
    // Spans the whole loop as in secondAffirm, with the same reload callback.
    ParamConfirm confirm(this, [this] {
        for (GridWidget* grid : findChildren<GridWidget*>()) {
            grid->reloadShown();
        }
    });
    for (GridWidget* grid : findChildren<GridWidget*>()) {
        grid->setDynamicDefaultValue();
    }
    LOG_DEBUG("[SecondWidget::secondDefault] Confirm the modification of data parameters;");
}
