/*
 * Keeps a set of parameter rows in step with the robot and writes edited rows back. setkayNames
 * resolves keys into row pointers in rows_, and periodicUpdate rereads those rows on each tick and
 * calls refresh when the read succeeds. Two members steer that loop: skipCount_ holds back reads
 * after an edit, and typeChanged_ stops them once the robot type changes. Writes go through
 * writeChangedRows, which refuses the whole batch if the model refuses one row.
 */
#include "widgets/basedynamicgroup.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QVariant>
#include <QWidget>

#include "app/core/log.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/paramconfirm.h"
#include "widgets/tipwindow.h"

int BaseDynamicGroup::writeChangedRows(const QVector<RobotPara>& rows, QObject* context) {
    if (rows.isEmpty()) {
        return ResultCode::Success;
    }
    RbParaModel* model = RbParaModel::getInstance();
    RobotPara refused;
    // Checked before anything is queued, so one bad row leaves the others unwritten too.
    if (model->refusedRow(rows, refused)) {
        LOG_WARN("[BaseDynamicGroup::writeChangedRows] refused: name = {},index = {},value = {}", refused.key,
                 refused.index, refused.value);
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Error, QCoreApplication::translate("QObject", "Parameter not written"),
            refusalText(refused), nullptr, QString(), QCoreApplication::translate("QObject", "affirm"));
        return ResultCode::Failed;
    }
    // Lives until the return, so it spans both the noting of the rows and the queueing; the rows
    // are noted before setData runs.
    ParamConfirm confirm(context);
    ParamConfirm::noteRows(rows);
    const int code = model->setData(rows);
    if (code != ResultCode::Success) {
        // Nothing may vanish unseen: a write that could not even be queued is told as well.
        ParamConfirm::noteFailure(rows, code);
    }
    return code;
}

// Group and name are translated separately: group "Axis" and name "Speed" give "Axis Speed" when
// neither has a translation, since translate then returns its source text.
QString BaseDynamicGroup::rowLabel(const RobotPara& row) {
    const auto translated = [](const QString& text) {
        const QByteArray source = text.toUtf8();
        return QCoreApplication::translate("QObject", source.constData());
    };
    QString label = translated(row.name);
    if (!row.group.isEmpty()) {
        label = translated(row.group) + QLatin1Char(' ') + label;
    }
    return label;
}

QString BaseDynamicGroup::refusalText(const RobotPara& row) {
    const QString label = rowLabel(row);
    bool number = false;
    row.value.trimmed().toDouble(&number);
    // The range is worth naming only when the value is a number and at least one limit is set;
    // "abc", or "5" with both limits blank, gets the general text.
    if (!number || (row.minValue.trimmed().isEmpty() && row.maxValue.trimmed().isEmpty())) {
        return QCoreApplication::translate("QObject",
                                           "%1: %2 is not a value this row takes; nothing was written.")
            .arg(label, row.value);
    }
    // Stands in for a missing limit: value "12" with minimum "20" and no maximum reads "12 is
    // outside 20 to -". The texts go in through one arg call, so a "%2" inside a label is not
    // replaced in turn.
    const QString none = QStringLiteral("-");
    return QCoreApplication::translate("QObject", "%1: %2 is outside %3 to %4; nothing was written.")
        .arg(label, row.value, row.minValue.trimmed().isEmpty() ? none : row.minValue,
             row.maxValue.trimmed().isEmpty() ? none : row.maxValue);
}

// Code 3 and unknown codes fall to timer1000_signals, so a wrong rate code still yields a working
// tick.
BaseDynamicGroup::TickSignal BaseDynamicGroup::tickSignal(int rateCode) {
    switch (rateCode) {
        case 0:
            return &GlobalTimerModel::timer100_signals;
        case 1:
            return &GlobalTimerModel::timer200_signals;
        case 2:
            return &GlobalTimerModel::timer500_signals;
        case 4:
            return &GlobalTimerModel::timer2000_signals;
        default:
            return &GlobalTimerModel::timer1000_signals;
    }
}

BaseDynamicGroup::BaseDynamicGroup(const QStringList& keys, int rateCode)
    : isTitleShow_(QStringLiteral("BaseDynamicGroup::isTitleShow_"), true),
      updateRate_(QStringLiteral("BaseDynamicGroup::updateRate_"), rateCode),
      valueScale_(QStringLiteral("BaseDynamicGroup::valueScale_"), 2),
      enableState_(QStringLiteral("BaseDynamicGroup::enableState_"), true) {
    setkayNames(keys);
}

BaseDynamicGroup::~BaseDynamicGroup() {
    rows_.clear();
    loadedCallback_ = nullptr;
}

void BaseDynamicGroup::setEnableState(bool enabled) {
    enableState_.set(enabled);
}

void BaseDynamicGroup::notifyLoaded() {
    if (loadedCallback_) {
        loadedCallback_();
    }
}

bool BaseDynamicGroup::valueDynamicChange() {
    // The next kSkipAfterWrite ticks read nothing, so a periodic read does not at once overwrite
    // what was just changed.
    skipCount_ = kSkipAfterWrite;
    return true;
}

bool BaseDynamicGroup::setDynamicDefaultValue() {
    // Writes through the pointers in rows_ and sends nothing to the robot.
    for (RobotPara* row : rows_) {
        row->value = row->defaultValue;
    }
    return true;
}

bool BaseDynamicGroup::updateCurRobotTypeView() {
    if (!typeChanged_) {
        return false;
    }
    setkayNames(keys_);
    return true;
}

void BaseDynamicGroup::robotTypeChanged(bool changed, const QWidget* view) {
    if (!changed) {
        return;
    }
    // Set even for a hidden view: its rows are then resolved again only when
    // updateCurRobotTypeView is called later, and periodicUpdate reads nothing while the flag
    // stands.
    typeChanged_ = true;
    if (view->isVisible()) {
        updateCurRobotTypeView();
    }
}

void BaseDynamicGroup::followRobotType(QWidget* view) {
    // The connection ends with view, but the lambda also holds this, so the group must live as
    // long as view can receive the signal.
    QObject::connect(RbParaModel::getInstance(), &RbParaModel::changeCurRobotType, view,
                     [this, view](bool changed) { robotTypeChanged(changed, view); });
}

int BaseDynamicGroup::reloadShown() {
    // Drops any wait left by an edit, so the read happens in this call and not some ticks later.
    skipCount_ = 0;
    return periodicUpdate();
}

void BaseDynamicGroup::showStale(bool) {}

void BaseDynamicGroup::markStale(QWidget* widget, bool stale) {
    if (widget == nullptr) {
        return;
    }
    widget->setProperty("stale", stale);
    // Faded as a whole: the value fields colour their own texts, which a style rule cannot reach.
    if (stale) {
        // The widget takes ownership of the effect and deletes the one it had; setting nullptr
        // below deletes it likewise.
        auto* fade = new QGraphicsOpacityEffect(widget);
        fade->setOpacity(kStaleOpacity);
        widget->setGraphicsEffect(fade);
    } else {
        widget->setGraphicsEffect(nullptr);
    }
}

void BaseDynamicGroup::updateStale() {
    if (!marksStale_) {
        return;
    }
    const bool stale = MurakRobot::RobotLinkHolder::getInstance().valuesStale();
    // Acts only on a change, so showStale is not called again on every tick.
    if (stale != shownStale_) {
        shownStale_ = stale;
        showStale(stale);
    }
}

int BaseDynamicGroup::periodicUpdate() {
    // Comes before the early returns, so the stale mark keeps following the link even while reads
    // are held back.
    updateStale();
    if (skipCount_ > 0) {
        --skipCount_;
        return ResultCode::Success;
    }
    if (typeChanged_ || rows_.isEmpty()) {
        return kNotReady;
    }
    // A failed read keeps the values shown; the next tick tries again.
    if (RbParaModel::getInstance()->getDataSub(QString(), rows_, valueScale_.value()) ==
        ResultCode::Success) {
        refresh();
    }
    return ResultCode::Success;
}

void BaseDynamicGroup::setkayNames(const QStringList& keys) {
    if (keys.isEmpty()) {
        rows_.clear();
        keys_.clear();
        LOG_WARN("[BaseDynamicGroup::setkayNames] kayNames.isEmpty();");
        return;
    }
    // A copy: keys may be the stored list itself.
    const QStringList given = keys;
    keys_ = given;
    keys_.removeAll(QString());
    rows_.clear();
    RbParaModel* model = RbParaModel::getInstance();
    for (const QString& key : given) {
        QVector<RobotPara*> found;
        // A key that cannot be read adds no rows but stays in keys_, so a later call with keys_
        // tries it again.
        if (model->getDataSub(key, found, valueScale_.value()) == ResultCode::Success) {
            rows_ += found;
        }
    }
}
