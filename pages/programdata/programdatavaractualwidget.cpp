/*
 * Shows the value the controller holds for one variable in a value grid and keeps it current while
 * the part is visible. setVarInfo stores the variable and fills the grid. A show then reads the
 * value at once and, in a synchronised project, ties updateOnlineValue to the 500 ms timer until a
 * hide or a loss of synchronisation. Refreshed values go to the grid alone; values_ keeps what was
 * last loaded or applied, and cancelChange and the read-only state return to that.
 */
#include "pages/programdata/programdatavaractualwidget.h"

#include <QLabel>
#include <QVBoxLayout>
#include <vector>

#include "app/core/globaltimermodel.h"
#include "app/main/myapplication.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "pages/programdata/vartypekinds.h"
#include "program/model/programdatamodel.h"

namespace {

// One text stands for itself, several become a list: {"5"} gives "5", while {"1", "2", "3"} gives
// a list of three strings. An empty list would give an empty list, so updateOnlineValue leaves
// such elements out beforehand.
QVariant elementValue(const QStringList& texts) {
    if (texts.size() == 1) {
        return texts.first();
    }
    QVariantList list;
    for (const QString& text : texts) {
        list << text;
    }
    return list;
}

}  // namespace

ProgramDataVarActualWidget::ProgramDataVarActualWidget(QWidget* parent)
    : ProgramDataVarBaseWidget(parent), valueWidget_(new ProgramDataVarValueWidget(this, true)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 0, 100, 0);
    layout->addWidget(valueWidget_);
    connect(valueWidget_, &ProgramDataVarValueWidget::openSubParaEditWidget, this,
            &ProgramDataVarActualWidget::openSubParaEditWidget);
    valueWidget_->setVarInfo(varType_, varName_, dims_, values_);
    valueWidget_->updateView();
}

void ProgramDataVarActualWidget::setVarInfo(const QString& type, const QString& name, const int&, const int&,
                                            const QStringList& dims, const QList<QVariant>& values) {
    varType_ = type;
    varName_ = name;
    dims_ = dims;
    values_ = values;
    // cancelChange redraws from the members, so it has to follow the four assignments.
    cancelChange();
}

QVariant ProgramDataVarActualWidget::getValue() {
    return valueWidget_->getValue();
}

QVariant ProgramDataVarActualWidget::shownValue() {
    return valueWidget_->shownValue();
}

void ProgramDataVarActualWidget::cancelChange() {
    valueWidget_->setVarInfo(varType_, varName_, dims_, values_);
    valueWidget_->updateView();
}

void ProgramDataVarActualWidget::loadVarInfo(const QString&, const QString&, const int&, const int&,
                                             const QStringList&, const QList<QVariant>& values) {
    // Each call of updateOnlineValue uses up one skip, whether it comes from the timer or from a
    // show, so the third call after an apply is the first to read again.
    skipRefreshCount_ = 2;
    // Every field shows the written value as the controller's, so an affirm right after the write
    // finds nothing changed.
    valueWidget_->updateFields(values);
    values_ = values;
}

// dims_ keeps the loaded sizes, so a cancelChange brings the old shape back.
void ProgramDataVarActualWidget::setDims(const QStringList& dims) {
    valueWidget_->loadValues(dims, {});
}

// Only the grid takes the new name. varName_ stays the loaded one, under which updateOnlineValue
// asks the model for the value.
void ProgramDataVarActualWidget::setVarName(const QString& name) {
    valueWidget_->setShownName(name);
}

QString ProgramDataVarActualWidget::getVarName() {
    return valueWidget_->varName();
}

void ProgramDataVarActualWidget::setEditable(const bool& editable) {
    valueWidget_->setEditEnabled(editable);
}

void ProgramDataVarActualWidget::clear() {}

void ProgramDataVarActualWidget::showEvent(QShowEvent* event) {
    ProgramDataVarBaseWidget::showEvent(event);
    startOnlineUpdate();
    // This comes after the read: in an unsynchronised project it replaces what was just read with
    // the stored values and locks the fields.
    updateEditState();
    // A second connection would run the slot twice for each signal, hence the check.
    if (!synchConnection_) {
        synchConnection_ = connect(ProgramDataModel::getInstance(), &ProgramDataModel::changeCodeSynch, this,
                                   &ProgramDataVarActualWidget::synchronisationChanged);
    }
}

void ProgramDataVarActualWidget::hideEvent(QHideEvent* event) {
    stopRefresh();
    disconnect(synchConnection_);
    synchConnection_ = {};
    ProgramDataVarBaseWidget::hideEvent(event);
}

void ProgramDataVarActualWidget::startOnlineUpdate() {
    // The first read does not wait for the timer, which could take up to 500 ms.
    updateOnlineValue();
    if (ProgramDataModel::getInstance()->getProjectSynch()) {
        startRefresh();
    }
}

void ProgramDataVarActualWidget::startRefresh() {
    ProgramDataModel::getInstance()->setAutoSyncVar(true);
    if (!refreshConnection_) {
        refreshConnection_ = connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer500_signals,
                                     this, &ProgramDataVarActualWidget::updateOnlineValue);
    }
}

void ProgramDataVarActualWidget::stopRefresh() {
    ProgramDataModel::getInstance()->setAutoSyncVar(false);
    disconnect(refreshConnection_);
    refreshConnection_ = {};
}

void ProgramDataVarActualWidget::synchronisationChanged() {
    // A value read while unsynchronised is not the controller's: a synchronisation refreshes as a
    // show does, so the operator never edits and writes back a stale value.
    const bool synchronised = ProgramDataModel::getInstance()->getProjectSynch();
    // Comparing with isRefreshing makes a repeated signal for the same state harmless: nothing is
    // read or connected a second time.
    if (synchronised && !isRefreshing()) {
        startOnlineUpdate();
    } else if (!synchronised && isRefreshing()) {
        stopRefresh();
    }
    updateEditState();
}

void ProgramDataVarActualWidget::updateOnlineValue() {
    if (skipRefreshCount_ > 0) {
        --skipRefreshCount_;
        return;
    }
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QList<QVariant> values;
    if (varType_ == QLatin1String("DI") || varType_ == QLatin1String("DO")) {
        values << QVariant(QStringList{model->getVarValueText(varName_)});
    } else if (varType_ == QLatin1String("TPDI")) {
        // The key number is what follows the type in the name: "TPDI3" loses its first four
        // characters and gives 3. A rest that is no number gives 0.
        const int key = getVarName().mid(varType_.size()).toInt();
        const auto state = MyApplication::keyStates_.find(key);
        // A key without an entry counts as not held and shows "0".
        const bool held = state != MyApplication::keyStates_.end() && state->second;
        values << QVariant(QStringList{held ? QStringLiteral("1") : QStringLiteral("0")});
    } else {
        std::vector<QStringList> record = model->getVarRecord(varName_, {}, varType_);
        // The controller holds signal numbers; they are shown as point names, as the initial value
        // is, so that an affirm converts them back to the same numbers.
        if (vartypekinds::isSignalType(varType_)) {
            for (QStringList& element : record) {
                for (QString& text : element) {
                    text = ProgramDataModel::signalNameOf(varType_, text);
                }
            }
        }
        // An element without texts gives no value (a variable the model lacks gives none at all,
        // so its fields show the type's default).
        for (const QStringList& element : record) {
            if (!element.isEmpty()) {
                values << elementValue(element);
            }
        }
    }
    // The grid gets its own name and sizes back, not varName_ and dims_, so a refresh does not
    // undo a rename or a new shape that has not been applied.
    valueWidget_->setVarInfo(varType_, getVarName(), valueWidget_->getDims(), values);
}

void ProgramDataVarActualWidget::updateEditState() {
    if (ProgramDataModel::getInstance()->getProjectSynch() && !vartypekinds::isIOType(varType_)) {
        valueWidget_->setEditEnabled(true);
        return;
    }
    // The stored values return before the lock, so no unsaved edit stays visible in fields that
    // can no longer be changed.
    cancelChange();
    valueWidget_->setEditEnabled(false);
}
