// ProgramDataModel: the robot's current position recorded into point variables.

#include "app/core/log.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "robotlink/resultcode.h"
#include "robotlink/robotlinkholder.h"

namespace {
struct PosRequest {
    const char* name;
    const char* type;
    bool array;
    qint16 index;
};

// The 18 fields of a Points element in field order.
const PosRequest kPointRequests[] = {
    {"robCurrentPos", "float", true, 0},
    {"robCurrentPos", "float", true, 1},
    {"robCurrentPos", "float", true, 2},
    {"robCurrentPos", "float", true, 3},
    {"robCurrentPos", "float", true, 4},
    {"robCurrentPos", "float", true, 5},
    {"robCf1", "int16", false, 0},
    {"robCf4", "int16", false, 0},
    {"robCf6", "int16", false, 0},
    {"robCurrentPosType", "uint16", false, 0},
    {"robCurrentCoordNum", "uint16", false, 0},
    {"robCurrentWorkNum", "uint16", false, 0},
    {"robCurrentToolNum", "uint16", false, 0},
    {"extAxisFeedbackTheta", "float", true, 0},
    {"extAxisFeedbackTheta", "float", true, 1},
    {"extAxisFeedbackTheta", "float", true, 2},
    {"extAxisFeedbackTheta", "float", true, 3},
    {"extAxisFeedbackTheta", "float", true, 4},
};

const PosRequest kJointRequests[] = {
    {"robCurrentAngel", "float", true, 0}, {"robCurrentAngel", "float", true, 1},
    {"robCurrentAngel", "float", true, 2}, {"robCurrentAngel", "float", true, 3},
    {"robCurrentAngel", "float", true, 4}, {"robCurrentAngel", "float", true, 5},
};

template <std::size_t N>
QVector<NamedValue> requestsOf(const PosRequest (&table)[N]) {
    QVector<NamedValue> requests;
    for (const PosRequest& r : table) {
        requests.append(NamedValue(QString::fromLatin1(r.name), QString::fromLatin1(r.type), QString(),
                                   r.array, r.index));
    }
    return requests;
}
}  // namespace

int ProgramDataModel::readPosTexts(QVector<NamedValue> requests, QStringList& texts, const char* failure) {
    texts.clear();
    // The position comes from the link's status image: one the link did not find current within
    // its bound may be where the robot was, not where it is.
    if (!MurakRobot::RobotLinkHolder::getInstance().valuesCurrent()) {
        LOG_ERROR("[ProgramDataModel::updatePointPos] {} fail: the position is not current", failure);
        return ResultCode::PosReadFailed;
    }
    const int ret = RbParaModel::getInstance()->getValues(requests);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::updatePointPos] {} fail, ret={}", failure, ret);
        return ResultCode::PosReadFailed;
    }
    for (const NamedValue& request : requests) {
        QString text = request.value;
        if (request.type == QLatin1String("float")) {
            formatValueText(QStringLiteral("Float"), text);
        } else {
            bool ok = false;
            const short number = text.toShort(&ok);
            text = ok ? QString::number(number) : QStringLiteral("0");
        }
        texts << text;
    }
    return ResultCode::Success;
}

int ProgramDataModel::updatePointPos(QStringList& texts) {
    return readPosTexts(requestsOf(kPointRequests), texts, "read TargetPos data");
}

int ProgramDataModel::updateJointPos(QStringList& texts) {
    return readPosTexts(requestsOf(kJointRequests), texts, "read robCurrentAngel");
}

int ProgramDataModel::recordPointPos(const QString& name) {
    const QString base = name.left(name.indexOf(QLatin1Char('[')));
    if (getVarType(base, false, false) != QLatin1String("Points")) {
        return ResultCode::VarsInvalid;
    }
    QStringList texts;
    const int ret = updatePointPos(texts);
    if (ret != ResultCode::Success) {
        return ret;
    }
    return setVarInitValue(name, QStringLiteral("Points"), texts);
}
