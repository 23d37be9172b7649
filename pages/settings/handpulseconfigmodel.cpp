#include "pages/settings/handpulseconfigmodel.h"

#include <QCoreApplication>

#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"
#include "widgets/inputs/decimaltext.h"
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

bool HandPulseConfigModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.column() != 1 || index.row() < 1) {
        return QStandardItemModel::setData(index, value, role);
    }
    if (role == Qt::EditRole && index.row() == kFilterRow && !isFilterText(value.toString())) {
        return DynamicFloatModel::setData(index, data(index, Qt::EditRole), role);
    }
    if (role == Qt::EditRole && index.row() >= kFirstStepRow) {
        const QString text = value.toString();
        // What is no number at all the base refuses as it always did; a number out of range is
        // refused here with its reason.
        if (!text.trimmed().isEmpty() && Number_LineEdit::checkStringIsNumber(text) &&
            !isStepText(text, precision())) {
            emit stepRefused(stepRefusal(text.trimmed()));
            return DynamicFloatModel::setData(index, data(index, Qt::EditRole), role);
        }
    }
    return DynamicFloatModel::setData(index, value, role);
}
