#include "pages/settings/handpulseconfigmodel.h"

#include <QCoreApplication>

#include "params/decimaltext.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"
#include "widgets/inputs/number_lineedit.h"

HandPulseConfigModel::HandPulseConfigModel(int precision, QObject* parent)
    : DynamicFloatModel(precision, parent) {}

bool HandPulseConfigModel::isFilterText(const QString& text) {
    bool ok = false;
    text.toUShort(&ok);
    return ok;
}

double HandPulseConfigModel::maxStep() {
    // The hand wheel moves the robot as a Cartesian jog step does, so it takes no longer step
    // than those rows allow.
    RobotPara* row = nullptr;
    if (RbParaModel::getInstance()->findRow(QStringLiteral("SpaceStep"), QStringLiteral("LongStep"), row) ==
            ResultCode::Success &&
        row != nullptr) {
        bool ok = false;
        const double limit = row->maxValue.toDouble(&ok);
        if (ok && limit > 0) {
            return limit;
        }
    }
    return kFallbackMaxStep;
}

bool HandPulseConfigModel::isStepText(const QString& text, int decimals) {
    if (text.trimmed().isEmpty() || !Number_LineEdit::checkStringIsNumber(text)) {
        return false;
    }
    // As the cell will keep it: 0.004 cut to two decimals would be a step of 0.
    QString kept = text.trimmed();
    truncateDecimalText(kept, decimals);
    bool ok = false;
    const double step = kept.toDouble(&ok);
    return ok && step > 0 && step <= maxStep();
}

QString HandPulseConfigModel::stepRefusal(const QString& text) {
    return QCoreApplication::translate("QObject",
                                       "%1 is no travel per pulse: it must be above 0 and at most %2 mm.")
        .arg(text, QString::number(maxStep()));
}

QString HandPulseConfigModel::cellLabel(const QModelIndex& index) const {
    const QStandardItem* name = item(index.row(), 0);
    return name != nullptr ? name->text() : DynamicFloatModel::cellLabel(index);
}

QString HandPulseConfigModel::filterRefusal(const QString& label, const QString& text) {
    return QCoreApplication::translate("QObject",
                                       "%1: %2 is no filter coefficient: a whole number from 0 to 65535.")
        .arg(label, text);
}

bool HandPulseConfigModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.column() != 1 || index.row() < 1) {
        return QStandardItemModel::setData(index, value, role);
    }
    const QString text = value.toString();
    // The base takes a text the cell holds already, or an empty one, as it is, and refuses what is
    // no number at all with its reason; a number this cell cannot take is refused here.
    const bool untouched = text == data(index, Qt::EditRole).toString() || text.trimmed().isEmpty();
    if (role == Qt::EditRole && !untouched && Number_LineEdit::checkStringIsNumber(text)) {
        QString refusal;
        if (index.row() == kFilterRow && !isFilterText(text)) {
            refusal = filterRefusal(cellLabel(index), text.trimmed());
        } else if (index.row() >= kFirstStepRow && !isStepText(text, precision())) {
            refusal = stepRefusal(text.trimmed());
        }
        if (!refusal.isEmpty()) {
            emit refused(refusal);
            return DynamicFloatModel::setData(index, data(index, Qt::EditRole), role);
        }
    }
    return DynamicFloatModel::setData(index, value, role);
}
