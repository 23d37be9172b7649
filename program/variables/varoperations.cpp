// ProgramDataModel: creating, changing and deleting variables, initial values of elements, and
// free names.

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>

#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"

namespace {
QString trQ(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

// Every field text of every element, in order; an element that is no list adds nothing.
QStringList flatFieldTexts(const QVariant& value) {
    QStringList texts;
    for (const QVariant& element : value.toList()) {
        if (element.type() == QVariant::List || element.type() == QVariant::StringList) {
            texts << element.toStringList();
        }
    }
    return texts;
}

void showRefusal(const QString& title, const QString& text) {
    RobotRaskModel::showTip(5, title, text, QString(), trQ("affirm"));
}

bool weaveParametersHold(const QStringList& texts) {
    const int shape = texts.at(0).toUShort();
    const float length = texts.at(2).toFloat();
    const float width = texts.at(3).toFloat();
    const float dwellLeft = texts.at(5).toFloat();
    const float dwellCentre = texts.at(6).toFloat();
    const float dwellRight = texts.at(7).toFloat();
    switch (shape) {
        case 1:
        case 2:
        case 3: {
            const float rest = length - dwellLeft - dwellRight - 2 * dwellCentre;
            const double v = static_cast<double>(rest) * 0.25;
            return v >= 1e-6 && v <= 10.0;
        }
        case 4:
            return length <= width;
        case 5: {
            const int n = static_cast<int>(dwellCentre);
            return !(4 * n + 1e-6 > width || width + 1e-6 > length || n < 0);
        }
        default:
            return true;
    }
}

// The assigned bits come first and the first two are assigned.
bool signalBitsHold(const QStringList& texts) {
    if (texts.isEmpty() || texts.at(0) == QLatin1String("0") ||
        (texts.size() > 1 && texts.at(1) == QLatin1String("0"))) {
        return false;
    }
    bool unassigned = false;
    for (const QString& text : texts) {
        if (text == QLatin1String("0")) {
            unassigned = true;
        } else if (unassigned) {
            return false;
        }
    }
    return true;
}

bool processOutHolds(const QStringList& texts) {
    const int condition = texts.at(0).toUShort();
    const int outType = texts.at(5).toUShort();
    const float outValue = texts.at(2).toFloat();
    const quint32 outIndex = texts.at(3).toUInt();
    if ((condition == 2 || condition == 4) && (outValue > 100.0f || outValue < 0)) {
        return false;
    }
    if (outType == 0 && (outIndex < 1000 || outIndex > 2999)) {
        return false;
    }
    return !(outType == 1 && outIndex > 1024);
}

void logIndexError(const char* text) {
    LOG_ERROR("[ProgramDataModel::setVarInitValue] {}", text);
    qDebug().noquote() << QStringLiteral("[ProgramDataModel::setVarInitValue] ") + QLatin1String(text);
}

constexpr int kMaxNamingAttempts = 100000;
}  // namespace

int ProgramDataModel::checkVarValue(const QString& type, const QString& name, const QVariant& value,
                                    bool isNew) {
    Q_UNUSED(name)
    Q_UNUSED(isNew)
    const QStringList texts = flatFieldTexts(value);
    if (type == QLatin1String("Weavedata")) {
        if (texts.isEmpty() || texts.size() % 9 != 0) {
            return 0;
        }
        if (!weaveParametersHold(texts)) {
            showRefusal(trQ("PendulumParameters"), trQ("Arc swing parameter detection failed!"));
            return 0;
        }
    } else if (type == QLatin1String("SignalGi") || type == QLatin1String("SignalGo")) {
        if (!signalBitsHold(texts)) {
            const QString title = QStringLiteral("Signal") + trQ("Para") + trQ("Change");
            showRefusal(title, title + trQ("Fail"));
            return 0;
        }
    } else if (type == QLatin1String("ProcessOut")) {
        if (texts.isEmpty() || texts.size() % 6 != 0) {
            return 0;
        }
        if (!processOutHolds(texts)) {
            const QString title = QStringLiteral("ProcessOut") + trQ("Para") + trQ("Change");
            showRefusal(title, title + trQ("Fail"));
            return 0;
        }
    }
    return ResultCode::Success;
}

bool ProgramDataModel::jsonFileInsertVariable(const QString& type, const QString& name, int attribute,
                                              const QStringList& dims, const QVariant& value, int file) {
    if (value.isNull()) {
        return false;
    }
    const QVariantList values{QVariant(QStringList{QString::number(attribute)}), QVariant(dims), value};
    if (!setValues({type, name},
                   {QStringLiteral("Attribute"), QStringLiteral("Dim"), QStringLiteral("Value")}, values,
                   file)) {
        LOG_ERROR("[ProgramDataModel::jsonFileInsertVariable] name = {};type = {}", name, type);
        return false;
    }
    varInfos_.insert(name, VarInfo{type, name, attribute, dims, value});
    typeVarNames_[type].insert(name);
    return true;
}

int ProgramDataModel::delGlobalName(const QString& name) {
    if (globalNames_.remove(name)) {
        return ResultCode::Success;
    }
    LOG_WARN("[ProgramDataModel::delGlobalName] name = {}", name);
    return ResultCode::NameMissing;
}

int ProgramDataModel::flatArrayIndex(int& out, const std::vector<int>& indices, const std::vector<int>& dims) {
    out = 0;
    if (indices.size() > 3 || indices.size() != dims.size()) {
        logIndexError("dim not equal with Data.json.");
        return ResultCode::VarDimNotEqual;
    }
    if (indices.empty()) {
        return ResultCode::Success;
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] > dims[i]) {
            logIndexError("dim > Data.json");
            return ResultCode::VarDimAbove;
        }
    }
    // An index below 1 would address another element: [2,0] of a 3 x 4 array is element 3.
    if (indices[0] < 1) {
        logIndexError("dim1 invalid");
        return ResultCode::VarDim1Invalid;
    }
    for (std::size_t i = 1; i < indices.size(); ++i) {
        if (indices[i] < 1) {
            logIndexError("array index invalid.");
            return ResultCode::VarIndexInvalid;
        }
    }
    int flat = 0;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        flat = flat * dims[i] + (indices[i] - 1);
    }
    out = flat;
    LOG_DEBUG("[ProgramDataModel::setVarInitValue] dim index={}", out);
    return ResultCode::Success;
}

bool ProgramDataModel::checkVarInRunningThread(const QString& name, QString& threadName, QString& moduleName) {
    threadName.clear();
    moduleName.clear();
    const auto uses = varUses_.constFind(name);
    if (uses == varUses_.constEnd()) {
        return false;
    }
    QMap<QString, int> runStates;
    for (const auto& state : RbParaModel::getInstance()->threadRunStates()) {
        const QVector<ModuleRowRange> ranges = m_moduleRowRanges.value(state.first);
        if (!ranges.isEmpty()) {
            runStates.insert(ranges.first().threadName, state.second);
        }
    }
    for (const QStringList& use : *uses) {
        if (runStates.value(use.value(1), 0) == 1) {
            threadName = use.value(1);
            moduleName = use.value(2);
            return true;
        }
    }
    return false;
}

QString ProgramDataModel::makeFuncHeader(const QString& name) {
    return QStringLiteral("Func %1()").arg(name);
}
