/*
 * Shows a table of rights, stores the edited ticks after a question and falls back to the last
 * stored masks if that fails. The constructor reads the page names and masks; initLayout builds
 * the table from them later. pageNames_, ownIndex_ and rights_ are shared by building, storing and
 * reloading, so names and masks have to stay in step with the table. The fixed rows are locked
 * again after each show, each update of the enabled state and each failed store.
 */
#include "pages/settings/powersetwidget.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "robotlink/resultcode.h"
#include "store/loginmodel.h"
#include "widgets/powersettableview.h"
#include "widgets/tipwindow.h"

namespace {

// Source texts of the locked pages. They are translated only at the lookup, because pageNames_ is
// searched for the name in the language in force.
const char* const kFixedRows[] = {QT_TRANSLATE_NOOP("QObject", "teachingSet"),
                                  QT_TRANSLATE_NOOP("QObject", "position"),
                                  QT_TRANSLATE_NOOP("QObject", "speedTorque")};

}  // namespace

PowerSetWidget::PowerSetWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseSetWidget(firstID, secondID, qtr(QT_TRANSLATE_NOOP("QObject", "Power Setting")), parent) {
    // The rights store refuses a change unless the current user holds this page's right.
    Controller::getInstance()->loginModel()->setRightsPageMask(curIndex());
    loadRights();
}

void PowerSetWidget::initLayout() {
    // The table of a check box per page and user is built on the page's first show.
    addPage(QString(), QString(), createContent());
    BaseSetWidget::initLayout();
}

bool PowerSetWidget::isOperable() {
    return GlobalConfig::getInstance()->hasPower(curIndex());
}

// Drops this page's own name, so the table has no row for it. With the own page at menu position
// 4, the page at position 5 becomes row 4; ownIndex_ keeps the 4 for the table. If the own name is
// not found, ownIndex_ becomes 65535 and nothing is removed.
void PowerSetWidget::loadRights() {
    pageNames_.clear();
    for (const auto& entry : GlobalConfig::getInstance()->menuList()) {
        pageNames_ << entry.second;
    }
    const int own = pageNames_.indexOf(qtr(QT_TRANSLATE_NOOP("QObject", "PowerSet")));
    ownIndex_ = static_cast<quint16>(own);
    if (own >= 0) {
        pageNames_.removeAt(own);
    }
    rights_.clear();
    for (const std::int64_t mask : Controller::getInstance()->getPower()) {
        rights_.push_back(static_cast<std::uint64_t>(mask));
    }
}

QStringList PowerSetWidget::columnLabels() const {
    return {qtr(QT_TRANSLATE_NOOP("QObject", "operator")), qtr(QT_TRANSLATE_NOOP("QObject", "engineer"))};
}

QWidget* PowerSetWidget::createContent() {
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    table_ = new PowerSetTableView(this, ownIndex_);
    table_->loadWidget(pageNames_, columnLabels(), rights_);
    onShow_ = [this] { lockFixedRows(); };
    layout->addWidget(table_);
    PowerSetTableView* table = table_;
    return createButtonPanel(
        this, content, [this] { powerSettingWidget(); }, [table] { table->resetEditors(); });
}

void PowerSetWidget::lockFixedRows() {
    for (const char* name : kFixedRows) {
        // A name that is not a page gives 65535, which is no row.
        const auto row = static_cast<quint16>(pageNames_.indexOf(qtr(name)));
        table_->setRowEnabled(row, false);
    }
}

void PowerSetWidget::updateEnabled() {
    BaseSetWidget::updateEnabled();
    // Unlocking the editors must not unlock the fixed rows.
    lockFixedRows();
}

// The base class goes first: the first show builds the table and sets onShow_, which then locks
// the fixed rows.
void PowerSetWidget::showEvent(QShowEvent* event) {
    BaseSetWidget::showEvent(event);
    if (onShow_) {
        onShow_();
    }
}

// Cancel resets the editors, affirm stores them. Both answers come later, so they hold a QPointer
// and do nothing if the page has gone by then.
void PowerSetWidget::powerSettingWidget() {
    QPointer<PowerSetWidget> self(this);
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Question, qtr(QT_TRANSLATE_NOOP("QObject", "Operational permissions")),
        qtr(QT_TRANSLATE_NOOP("QObject", "Wether to modify operator and engineer Operational permissions?")),
        [self] {
            if (self != nullptr) {
                self->table()->resetEditors();
            }
        },
        [self] {
            if (self != nullptr) {
                self->applyRights();
            }
        },
        qtr(QT_TRANSLATE_NOOP("QObject", "cancel")), qtr(QT_TRANSLATE_NOOP("QObject", "affirm")));
}

// rights_ takes the new masks only after a successful store. On failure it still holds the old
// ones, from which the table is reloaded; updateEnabled then applies the page's right and the row
// locks to the reloaded table.
void PowerSetWidget::applyRights() {
    const int result = table_->applyValues();
    if (result == ResultCode::Success) {
        rights_ = table_->takeMasks();
        LOG_DEBUG("[PowerSetWidget::powerSettingWidget] power has been modified");
        return;
    }
    LOG_ERROR("[PowerSetWidget::powerSettingWidget] the rights were not stored; code = {}", result);
    // The boxes show again what the users hold.
    table_->loadWidget(pageNames_, columnLabels(), rights_);
    updateEnabled();
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Error, qtr(QT_TRANSLATE_NOOP("QObject", "Operational permissions")),
        qtr(QT_TRANSLATE_NOOP("QObject", "The operational permissions could not be stored.")), {}, QString(),
        qtr(QT_TRANSLATE_NOOP("QObject", "affirm")));
}
