#include "params/rbparamodel.h"

#include <QCoreApplication>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "params/paramtable.h"
#include "robotlink/axis.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/controll.h"
#include "robotlink/programmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/statemgr.h"
#include "shell/mainwindow.h"
#include "store/eventlogmodel.h"
#include "widgets/tipwindow.h"

namespace {
MurakRobot::Robot* robot() {
    return MurakRobot::RobotLinkHolder::getInstance().getRobot();
}

// The status image's size on this side; the controller reports its own as keyBytesSize.
constexpr std::uint32_t kStatusImageSize = 3096;
}  // namespace

RbParaModel::RbParaModel()
    : QObject(nullptr), pointerFollow_(QStringLiteral("RbParaModel::pointerFollow_"), true) {
    qRegisterMetaType<robotModelSt>("robotModelSt");
    qRegisterMetaType<RobotPara>("RobotPara");
    qRegisterMetaType<QList<ExternIOData>>("QList<ExternIOData>");
}

void RbParaModel::loadPointerFollow() {
    pointerFollow_.set(GlobalConfig::getInstance()->getValue({"Robot", "pointerFollow"}, true).toBool());
}

int RbParaModel::robotMode() {
    MurakRobot::Robot* r = robot();
    return r != nullptr ? r->programMgr()->getOperateMode() : 0;
}

bool RbParaModel::robotMotorState() {
    MurakRobot::Robot* r = robot();
    return r != nullptr && r->axis()->getEnableStatus() != 0;
}

bool RbParaModel::robotMoveThread() {
    MurakRobot::Robot* r = robot();
    return r != nullptr && r->programMgr()->getStartStop() != 0;
}

int RbParaModel::robotMechanical() {
    MurakRobot::Robot* r = robot();
    return r != nullptr ? r->axis()->getMechanicalUnit() : 0;
}

robotModelSt RbParaModel::robotTypeToRobotModel(int typeCode) {
    struct Row {
        int type;
        int axes;
        const char* picture;
    };
    static const Row rows[] = {
        {1, 4, "delta"},
        {4, 4, "palletizingR4"},
        {5, 4, "Stamping"},
        {6, 6, "R6"},
        {10, 4, "hybridPalletizing"},
        {13, 4, "parallelingScara"},
        {14, 6, "collaborateR6"},
        {15, 3, "collaborateR3"},
    };
    robotModelSt model;
    model.typeCode = typeCode;
    auto pictures = [&model](const QString& name) {
        model.picture = QStringLiteral(":/png/robotModel/%1.png").arg(name);
        model.picture2 = QStringLiteral(":/png/robotModel/%12.png").arg(name);
    };
    if (typeCode == 2) {
        model.axisCount = 4;
        const bool column = GlobalConfig::getInstance()->getValue({"Robot", "scaraExtend"}, 0).toInt() == 1;
        pictures(column ? QStringLiteral("ColumnScara") : QStringLiteral("scara"));
        return model;
    }
    for (const Row& row : rows) {
        if (row.type == typeCode) {
            model.axisCount = row.axes;
            pictures(QString::fromLatin1(row.picture));
            return model;
        }
    }
    LOG_ERROR("[RbParaModel::robotTypeToRobotModel] robotTypeToRobotModel faid;robotType = {};", typeCode);
    return model;
}

int RbParaModel::rowsOfGroup(const QString& group, QVector<RobotPara*>& rows) {
    if (group.isEmpty()) {
        return ResultCode::TableEmptyGroupName;
    }
    for (RobotPara& row : paramTable()) {
        if (row.group == group) {
            rows.append(&row);
        }
    }
    // The common joint and position groups hold six rows; a model with fewer axes shows its own.
    const int axes = robotModel_.value().axisCount;
    if (axes < 6 && !rows.isEmpty() && rows.last()->id >= 397 && rows.last()->id <= 487) {
        const QString& first = rows.first()->name;
        if (first == QCoreApplication::translate("QObject", "J1") ||
            first == QCoreApplication::translate("QObject", "X")) {
            if (rows.size() > axes) {
                rows.resize(axes);
            }
        } else if (first == QCoreApplication::translate("QObject", "X/Y/Z") && rows.size() >= 3) {
            rows.resize(2);
        }
    }
    return rows.isEmpty() ? ResultCode::TableKeyNotFound : ResultCode::Success;
}

int RbParaModel::findRow(const QString& group, const QString& name, RobotPara*& row) {
    for (RobotPara& candidate : paramTable()) {
        if (candidate.group == group && candidate.name == name) {
            row = &candidate;
            return ResultCode::Success;
        }
    }
    return ResultCode::TableKeyNotFound;
}

int RbParaModel::copyRow(int id, RobotPara& row) {
    for (const RobotPara& candidate : paramTable()) {
        if (candidate.id == id) {
            row = candidate;
            return ResultCode::Success;
        }
    }
    return ResultCode::TableKeyNotFound;
}

int RbParaModel::programRunControl(int request, QWidget* editorGroup) {
    MurakRobot::Robot* r = robot();
    switch (request) {
        case 0:
            return r != nullptr ? r->programMgr()->setStartStop(1) : ResultCode::LinkNoContext;
        case 2:
            return r != nullptr ? r->programMgr()->setStartStop(0) : ResultCode::LinkNoContext;
        case 1:
            // Moving the run pointer to main needs a shown program editor group to ask for;
            // this build has no program editor yet, so there is none to move.
            Q_UNUSED(editorGroup);
            return ResultCode::Failed;
        default:
            return ResultCode::Failed;
    }
}

int RbParaModel::setOneData(int rowId, const QString& text) {
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return ResultCode::LinkNoContext;
    }
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (rowId == kJogModeRow && ok) {
        return r->axis()->setJogMode(static_cast<std::uint16_t>(value));
    }
    return ResultCode::TableKeyNotFound;
}

QString RbParaModel::checkCommuField() {
    std::string text;
    if (MurakRobot::Robot* r = robot()) {
        r->readValue("keyBytesSize", 0, text);
    }
    const std::uint32_t controllerSize = static_cast<std::uint32_t>(QString::fromStdString(text).toULong());
    LOG_DEBUG("[RbParaModel::checkCommuField] ratioController = {}; localValue = {}", controllerSize,
              kStatusImageSize);
    if (controllerSize == kStatusImageSize) {
        return QString();
    }
    return QStringLiteral("%1 = %2,%3 = %4.")
        .arg(tr("Controller") + tr("Size"))
        .arg(controllerSize)
        .arg(tr("SystemScreen") + tr("Size"))
        .arg(kStatusImageSize);
}

void RbParaModel::checkVersion(MainWindow* window) {
    if (MurakRobot::RobotLinkHolder::getInstance().getTcpState() != 2) {
        return;
    }
    const QString mismatch = checkCommuField();
    if (mismatch.isEmpty() || window == nullptr || window->isHidden()) {
        return;
    }
    const QString info = tr("communication error");
    const QString cause =
        tr("The controller version is incompatible with the system screen version.") + mismatch;
    const QString remedy = tr("Update system screen program for controller compatibility.");
    EventLogModel::getInstance()->addOperationLog(LOGLEVEL_ERROR, 100002, info, cause, remedy);
    window->showErrorInfo(100003, info, cause, remedy);
}

bool RbParaModel::checkRobotType() {
    MurakRobot::Robot* r = robot();
    const int controllerType = r != nullptr ? r->controll()->getRobType() : 0;
    if (controllerType == robotModel_.value().typeCode) {
        return false;
    }
    changeRobotType(controllerType, false);
    return true;
}

bool RbParaModel::changeRobotType(int typeCode, bool force) {
    if (typeCode == 0) {
        MurakRobot::Robot* r = robot();
        typeCode = r != nullptr ? r->controll()->getRobType() : 0;
        if (typeCode == 0) {
            typeCode = GlobalConfig::getInstance()->getValue({"Robot", "curRobotType"}, QVariant()).toInt();
        }
    }
    const bool changed = force || typeCode != robotModel_.value().typeCode;
    const robotModelSt model = robotTypeToRobotModel(typeCode);
    robotModel_.set(model);
    if (changed) {
        buildParamTable(static_cast<qint16>(typeCode));
    }
    emit changeCurRobotType(changed, model);
    GlobalConfig::getInstance()->setValue({"Robot", "curRobotType"}, model.typeCode);
    return true;
}

QList<ExternIOData> RbParaModel::readExtendedIO() {
    QList<ExternIOData> list;
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return list;
    }
    const std::vector<std::uint32_t> words = r->baseHighInfo()->getExternIO();
    for (std::size_t i = 0; i < words.size() && words[i] != 0; ++i) {
        ExternIOData item;
        item.module = static_cast<std::uint8_t>(i + 1);
        item.inputs = static_cast<std::uint8_t>((words[i] >> 8) & 0xFF);
        item.outputs = static_cast<std::uint8_t>((words[i] >> 16) & 0xFF);
        list.append(item);
    }
    return list;
}

bool RbParaModel::updateExtendedIO(int bits) {
    const QList<ExternIOData> list = readExtendedIO();
    if (list == extendedIO_) {
        return false;
    }
    extendedIO_ = list;
    emit changeExtendedIO(list, bits);
    return true;
}
