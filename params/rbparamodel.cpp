/*
 * Reads and writes controller parameters for the GUI and keeps the robot's status fields, model
 * and extended I/O list. Reads come from the status image; writes are checked for type, index and
 * limits, then queued as commands. A command carries a whole array, so an edit of one element
 * starts from the array in the image, overlaid with elements written here that the image does not
 * show yet. writeBases_ holds what the image showed before a write, and pendingArrays_ what is
 * still awaited. Controller messages are read on the link thread and reach the GUI through a
 * locked cache.
 */
#include "params/rbparamodel.h"

#include <QCoreApplication>
#include <cmath>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "params/decimaltext.h"
#include "params/linkrobot.h"
#include "params/paramtable.h"
#include "params/valuetext.h"
#include "robotlink/axis.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/controll.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/linklayout.h"
#include "robotlink/programmgr.h"
#include "robotlink/registertable.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/statemgr.h"
#include "robotlink/tool.h"
#include "robotlink/work.h"
#include "store/eventlogmodel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

namespace {
using paramlink::robot;

using ValueMap = std::map<std::string, MurakRobot::Value>;

// One element of a variable as text, from the status image the link thread keeps: the GUI thread
// never waits on an exchange. The text is left as it was when the link cannot vouch for it.
int readElement(const QString& name, qint16 index, QString& text) {
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    std::string out = text.toStdString();
    const int code = r->imageValue(name.toStdString(), static_cast<std::uint16_t>(index), out);
    text = QString::fromStdString(out);
    return code;
}

template <typename T>
MurakRobot::Value elementValue(const std::string& bytes, std::size_t at) {
    T v{};
    // Copied instead of read through a cast pointer, since the offset need not be aligned for T.
    // The caller makes sure that the bytes from at onwards cover one T.
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return MurakRobot::Value(v);
}

// Every element of an array variable from one copy of its bytes in the status image.
int readArrayShown(const MurakRobot::RegisterRow& row, MurakRobot::Value::Array& elements) {
    using MurakRobot::ValueType;
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    std::string bytes;
    const int code = r->imageBytes(std::string(row.name), bytes);
    if (code != ResultCode::Success) {
        return code;
    }
    const std::size_t width = static_cast<std::size_t>(MurakRobot::elementWidth(row.type));
    // This check covers all the copies below: 8 elements of width 4 need 32 bytes. A width of 0
    // means a type that cannot be split into elements.
    if (width == 0 || bytes.size() < width * static_cast<std::size_t>(row.elementCount())) {
        return ResultCode::Failed;
    }
    elements.clear();
    for (int i = 0; i < row.elementCount(); ++i) {
        const std::size_t at = width * static_cast<std::size_t>(i);
        switch (row.type) {
            case ValueType::Int16:
                elements.push_back(elementValue<std::int16_t>(bytes, at));
                break;
            case ValueType::UInt16:
                elements.push_back(elementValue<std::uint16_t>(bytes, at));
                break;
            case ValueType::Int32:
                elements.push_back(elementValue<std::int32_t>(bytes, at));
                break;
            case ValueType::UInt32:
                elements.push_back(elementValue<std::uint32_t>(bytes, at));
                break;
            case ValueType::Int64:
                elements.push_back(elementValue<std::int64_t>(bytes, at));
                break;
            case ValueType::UInt64:
                elements.push_back(elementValue<std::uint64_t>(bytes, at));
                break;
            case ValueType::Float:
                elements.push_back(elementValue<float>(bytes, at));
                break;
            default:
                return ResultCode::Failed;
        }
    }
    return ResultCode::Success;
}

// The packed records as typed values by name; 50002 when a text is no number of its type.
int valueMapOf(const QVector<PackedWrite>& packed, ValueMap& values) {
    for (const PackedWrite& record : packed) {
        if (record.elements.isEmpty()) {
            continue;
        }
        const NamedValue& first = record.elements.first();
        MurakRobot::Value value;
        if (first.isArray) {
            MurakRobot::Value::Array elements;
            bool known = true;
            for (const NamedValue& element : record.elements) {
                MurakRobot::Value converted;
                // The type of the first element holds for the whole record, so the array ends up
                // with elements of one type.
                const TextConversion how = valueFromText(element.value, first.type, converted);
                if (how == TextConversion::UnknownType) {
                    known = false;
                    break;
                }
                if (how == TextConversion::NotANumber) {
                    LOG_WARN(
                        "[RbParaModel::setMultData] no number of type {}: name = {},index = {},value = {}",
                        first.type, element.name, element.index, element.value);
                    // Fails the whole batch. Nothing has gone out yet, because this function only
                    // fills the map that is sent later.
                    return ResultCode::Failed;
                }
                elements.push_back(converted);
            }
            if (!known) {
                LOG_ERROR("[RbParaModel::setMultData] unkown data type ");
                // Only this variable is left out; the other records are still converted and sent.
                continue;
            }
            value = MurakRobot::Value::fromArray(std::move(elements));
        } else {
            const TextConversion how = valueFromText(first.value, first.type, value);
            if (how == TextConversion::UnknownType) {
                // Unlike an array, a scalar of unknown type is still entered in the map, with the
                // value as it stands.
                LOG_ERROR("[RbParaModel::setMultData] unkown data type{} ", first.type);
            } else if (how == TextConversion::NotANumber) {
                LOG_WARN("[RbParaModel::setMultData] no number of type {}: name = {},value = {}", first.type,
                         first.name, first.value);
                return ResultCode::Failed;
            }
        }
        // One entry per variable: a later record with the same key replaces the earlier one.
        values[record.key.toStdString()] = value;
    }
    return ResultCode::Success;
}

// The status image's size on this side; the controller reports its own as keyBytesSize.
constexpr std::uint32_t kStatusImageSize = 3096;
}  // namespace

RbParaModel::RbParaModel()
    : QObject(nullptr),
      pointerFollow_(QStringLiteral("RbParaModel::pointerFollow_"), false),
      readRunPointer_(QStringLiteral("RbParaModel::readRunPointer_"), 0),
      programStepRunTag_(QStringLiteral("RbParaModel::programStepRunTag_"), false) {
    // Registered so that these types can be carried as arguments through queued signal
    // connections.
    qRegisterMetaType<robotModelSt>("robotModelSt");
    qRegisterMetaType<RobotPara>("RobotPara");
    qRegisterMetaType<NamedValue>("NamedValue");
    qRegisterMetaType<RobotMode>("RobotMode");
    qRegisterMetaType<RobotStatus>("RobotStatus");
    qRegisterMetaType<ThreadRunStates>("ThreadRunStates");
    qRegisterMetaType<QList<ExternIOData>>("QList<ExternIOData>");
}

void RbParaModel::init() {
    status_ = RobotStatus();
    // The connection is unique, so a repeated init() does not deliver each row twice.
    connect(this, &RbParaModel::changeRealValue, this, &RbParaModel::updateRobotStatusRow,
            Qt::UniqueConnection);
    // The tag's falling edge hands the controller's rows to the program model.
    connect(&programStepRunTag_, &ObserverBool::changeData, this, &RbParaModel::stepRunTagChanged,
            Qt::UniqueConnection);
    // The follow switch is saved at once on every real change.
    connect(
        &pointerFollow_, &ObserverBool::changeData, this,
        [](bool on) {
            GlobalConfig* config = GlobalConfig::getInstance();
            config->setValue({"Robot", "pointerFollow"}, on);
            config->saveFile();
        },
        Qt::UniqueConnection);
    // Type 0 lets changeRobotType() ask the controller and then the saved setting. The force flag
    // builds the table even if the resulting code equals the one the model already holds.
    changeRobotType(0, true);
    pointerFollow_.set(
        GlobalConfig::getInstance()->getValue({"Robot", "pointerFollow"}, QVariant()).toBool());
}

void RbParaModel::updateRobotStatus(int rowId, const QString& valueText) {
    const int v = valueText.toInt();  // 0 when it is no number
    // Only exactly 1 counts as on; a text of "2" gives v = 2 but flag = false.
    const bool flag = v == 1;
    // Stored before the signal, so that a receiver reading the getter sees the new value.
    auto changeInt = [](int& field, int value) {
        if (field == value) {
            return false;
        }
        field = value;
        return true;
    };
    auto changeBool = [](bool& field, bool value) {
        if (field == value) {
            return false;
        }
        field = value;
        return true;
    };
    // The cases are table row ids. The common rows come first in the table, so these ids name the
    // same rows whichever robot model is loaded.
    switch (rowId) {
        case 1:
            if (changeInt(status_.operateMode, v)) {
                emit changeRobotMode(static_cast<RobotMode>(v));
            }
            break;
        case 2:
            if (changeBool(status_.enableStatus, flag)) {
                emit changeRobotMotorSate(flag);
            }
            break;
        case 3:
            // Stored without a signal, as is the axis number in row 17; readers have to fetch
            // these two themselves.
            status_.runSpeed = v;
            break;
        case 4:
            if (changeInt(status_.runMode, v)) {
                emit changeRobotOperation(v);
            }
            break;
        case 5:
            if (changeBool(status_.startStop, flag)) {
                emit changeRobotMoveThread(flag);
            }
            break;
        case 6:
            if (changeInt(status_.robErrorCode, v)) {
                emit changeRobotErrorCode(v);
            }
            break;
        case 7:
            if (changeBool(status_.robMoving, flag)) {
                emit changeRobotMove(flag);
            }
            break;
        case 8:
            if (changeInt(status_.coord, v)) {
                emit changeRobotCoordinate(v);
            }
            break;
        case 11:
        case 15:
            // Both rows share this signal and no field keeps the number, so it is emitted on each
            // call, also when the value has not changed.
            emit changeToolNumer(v);
            break;
        case 13:
            if (changeInt(status_.mechanicalUnit, v)) {
                emit changeRobotMechanical(v);
            }
            break;
        case 17:
            status_.axisNum = v;
            break;
        default:
            break;
    }
}

void RbParaModel::updateRobotStatusRow(const RobotPara& row) {
    updateRobotStatus(row.id, row.value);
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
        // Built by concatenation: "%12" would be read as the twelfth place marker.
        model.picture2 = QStringLiteral(":/png/robotModel/") + name + QStringLiteral("2.png");
    };
    // Handled ahead of the table because its picture depends on a setting, which is read afresh on
    // each call.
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
    // The model returned for an unknown code still carries that code, but its axis count and
    // pictures keep their defaults.
    return model;
}

int RbParaModel::rowsOfGroup(const QString& group, QVector<RobotPara*>& rows) {
    if (group.isEmpty()) {
        return ResultCode::TableEmptyGroupName;
    }
    for (RobotPara& row : paramTable()) {
        if (row.group == group) {
            // These pointers lead into the parameter table and hold only until its next rebuild.
            // Rows are appended, so the caller passes an empty list to get just this group.
            rows.append(&row);
        }
    }
    // The common joint and position groups hold six rows; a model with fewer axes shows its own.
    const int axes = robotModel_.value().axisCount;
    // Ids 397 to 487 lie at the end of the common rows, which are the same for all models; a
    // model's own groups start at 488 and are not trimmed.
    if (axes < 6 && !rows.isEmpty() && rows.last()->id >= 397 && rows.last()->id <= 487) {
        const QString& first = rows.first()->name;
        // Row names were translated when the table was built, so they are compared with translated
        // labels. This matches only while the same catalogue is loaded.
        if (first == QCoreApplication::translate("QObject", "J1") ||
            first == QCoreApplication::translate("QObject", "X")) {
            if (rows.size() > axes) {
                // On a robot with 4 axes, the rows J1 to J6 shrink to J1 to J4.
                rows.resize(axes);
            }
        } else if (first == QCoreApplication::translate("QObject", "X/Y/Z") && rows.size() >= 3) {
            // A group whose rows each combine several coordinates keeps its first two rows,
            // whatever the axis count below six.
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
            // A copy, so it stays usable after a table rebuild; on failure the caller's row is
            // left untouched.
            row = candidate;
            return ResultCode::Success;
        }
    }
    return ResultCode::TableKeyNotFound;
}

int RbParaModel::getDataSub(const QString& group, QVector<RobotPara*>& rows, int decimals) {
    // The same call works in two steps: an empty list is filled with row pointers, a filled one
    // has its values read. After a table rebuild the caller has to empty the list, or the old
    // pointers would be followed.
    if (!rows.isEmpty()) {
        return readRows(rows, decimals);
    }
    // Loading only: the first refresh reads the values.
    const int code = rowsOfGroup(group, rows);
    if (code != ResultCode::Success) {
        LOG_ERROR("[RBParaModel::getDataSub] data from view error, errcode is: {};type = {}", code, group);
    }
    return code;
}

int RbParaModel::readRows(QVector<RobotPara*>& rows, int decimals) {
    if (rows.isEmpty()) {
        return ResultCode::Failed;
    }
    for (RobotPara* row : rows) {
        QString text = row->value;
        const int code = readElement(row->key, row->index, text);
        if (code != ResultCode::Success) {
            // Stops at the first failure: the rows before it already hold new values, the rest
            // keep their old ones.
            return code;
        }
        if (row->isArray) {
            settlePendingElement(row->key, row->index, text);
        }
        // Rounded only after the pending write was compared, because the comparison needs the full
        // text: with 2 decimals, "1.2345" becomes "1.23" and would no longer match a written
        // 1.2345. Texts without a point, such as integers, pass unchanged.
        if (text.contains(QLatin1Char('.'))) {
            roundDecimalText(text, decimals);
        }
        row->value = text;
    }
    return ResultCode::Success;
}

int RbParaModel::getOneData(int id, QString& text, int decimals) {
    // Works on a copy: the value goes to the caller alone, and the row in the table keeps the one
    // it had.
    RobotPara row;
    int code = copyRow(id, row);
    if (code != ResultCode::Success) {
        LOG_ERROR("[RbParaModel::getOneData] check GetData Fail, ErrorCode={},id = {}", code, id);
        return code;
    }
    // A failed read is passed on: an empty text would read as 0 in the status block.
    code = getRowData(row, decimals);
    if (code == ResultCode::Success) {
        text = row.value;
    }
    return code;
}

int RbParaModel::getRowData(RobotPara& row, int decimals) {
    // A row without a controller variable has nothing to read; it keeps its value and counts as
    // read.
    if (row.key.isEmpty()) {
        return ResultCode::Success;
    }
    NamedValue request(row.key, row.type, QString(), row.isArray, row.index);
    const int code = getOneValue(request);
    if (code != ResultCode::Success) {
        return code;
    }
    row.value = request.value;
    if (row.type == QLatin1String("float")) {
        // Here 0 decimals stands for the default of 4, whereas readRows() passes a 0 on as it is.
        roundDecimalText(row.value, decimals != 0 ? decimals : 4);
    }
    return ResultCode::Success;
}

int RbParaModel::getOneValue(NamedValue& request) {
    QVector<NamedValue> one{request};
    const int code = getValues(one);
    // Copied back whatever the result, so only the code tells whether the text is a fresh reading.
    request.value = one.first().value;
    return code;
}

int RbParaModel::getValues(QVector<NamedValue>& requests) {
    if (requests.isEmpty()) {
        return ResultCode::Failed;
    }
    for (NamedValue& request : requests) {
        const int code = readElement(request.name, request.index, request.value);
        if (code != ResultCode::Success) {
            // Requests after the failed one are not read, while those before it already carry
            // their new values.
            return code;
        }
        if (request.isArray) {
            // A plain read also moves the bookkeeping of earlier writes on: once the element shows
            // up, later edits stop overlaying it.
            settlePendingElement(request.name, request.index, request.value);
        }
    }
    return ResultCode::Success;
}

int RbParaModel::setOneData(int rowId, const QString& text) {
    RobotPara row;
    const int code = copyRow(rowId, row);
    if (code != ResultCode::Success) {
        LOG_ERROR("[RbParaModel::setOneData] checkGetData Fail, ErrorCode={}", code);
        return code;
    }
    // The copy brings the row's key, type and limits, so the new text is checked against them. The
    // table row itself changes only when it is read again.
    row.value = text;
    return setOneData(row);
}

namespace {

// The number a converted value holds, for comparing with limits and with what the controller shows.
long double numberOf(const MurakRobot::Value& value) {
    using MurakRobot::ValueType;
    // Compared as long double because a double, with its 53 bits of mantissa, cannot hold each
    // 64-bit integer exactly. Arrays and other types give 0, so callers pass single elements.
    switch (value.type()) {
        case ValueType::Int16:
            return value.getInt16();
        case ValueType::UInt16:
            return value.getUInt16();
        case ValueType::Int32:
            return value.getInt32();
        case ValueType::UInt32:
            return value.getUInt32();
        case ValueType::Int64:
            return static_cast<long double>(value.getInt64());
        case ValueType::UInt64:
            return static_cast<long double>(value.getUInt64());
        case ValueType::Float:
            return value.getFloat();
        default:
            return 0;
    }
}

// Whether a read's element text shows the value, in the text's own precision (a float's "%f").
bool showsValue(const QString& text, const MurakRobot::Value& value) {
    bool ok = false;
    const double shown = text.trimmed().toDouble(&ok);
    if (!ok) {
        return false;
    }
    // Six decimals can be off by up to 5e-7, hence the slightly larger tolerance: 0.1234567 is
    // shown as "0.123457", which is 3e-7 away and still counts as shown.
    if (value.type() == MurakRobot::ValueType::Float) {
        return static_cast<float>(shown) == value.getFloat() ||
               std::abs(shown - static_cast<double>(value.getFloat())) <= 5.1e-7;
    }
    return static_cast<long double>(shown) == numberOf(value);
}

// A limit text of a row: empty or no number means none.
bool limitOf(const QString& text, double& limit) {
    bool ok = false;
    // A text that is no number also sets limit to 0, so the result has to be tested before the
    // limit is used.
    limit = text.trimmed().toDouble(&ok);
    return ok;
}

// Elements of the array variable `name`; 0 when it is no array of the register map.
int arrayLength(const QString& name) {
    const int at = MurakRobot::findRegisterRow(name.toStdString());
    // A variable missing from the register map and a scalar both give 0, which callers take as no
    // known length.
    return at < 0 || MurakRobot::kRegisterRows[at].count <= 0 ? 0
                                                              : MurakRobot::kRegisterRows[at].elementCount();
}

// The limits of the table row that shows this element of the variable; false when none does.
bool tableLimits(const QString& name, qint16 index, bool isArray, QString& minimum, QString& maximum) {
    for (const RobotPara& row : paramTable()) {
        // The first matching row decides, and for a scalar the index is ignored. When no row
        // matches, the caller's texts stay as they were.
        if (row.key == name && (!isArray || row.index == index)) {
            minimum = row.minValue;
            maximum = row.maxValue;
            return true;
        }
    }
    return false;
}

}  // namespace

int RbParaModel::checkWrite(const NamedValue& request, const QString& minimum, const QString& maximum) {
    // robMacPara is exempt because writeRobMacPara() checks its run against the array it actually
    // gets from the controller object.
    if (request.isArray && request.name != QLatin1String("robMacPara")) {
        const int length = arrayLength(request.name);
        // With a length of 8, indexes 0 to 7 pass. Where the length is unknown (0), only negative
        // indexes are refused here.
        if (request.index < 0 || (length > 0 && request.index >= length)) {
            LOG_WARN("[RbParaModel::checkWrite] index past the array: name = {},index = {},length = {}",
                     request.name, request.index, length);
            return ResultCode::Failed;
        }
    }
    MurakRobot::Value value;
    const TextConversion how = valueFromText(request.value, request.type, value);
    if (how == TextConversion::UnknownType) {
        return ResultCode::Success;  // sent without a value, as the link's own check decides
    }
    if (how == TextConversion::NotANumber) {
        LOG_WARN("[RbParaModel::checkWrite] no number of type {}: name = {},index = {},value = {}",
                 request.type, request.name, request.index, request.value);
        return ResultCode::Failed;
    }
    const long double number = numberOf(value);
    // A float is compared in its own precision: "0.01" as a float lies just below the limit 0.01.
    const bool single = value.type() == MurakRobot::ValueType::Float;
    const auto below = [&](double limit) {
        return single ? static_cast<float>(number) < static_cast<float>(limit) : number < limit;
    };
    const auto above = [&](double limit) {
        return single ? static_cast<float>(number) > static_cast<float>(limit) : number > limit;
    };
    double limit = 0;
    // Both limits are inclusive: a maximum of 100 lets 100 through and refuses 101. A side whose
    // limit text is no number is not checked.
    if ((limitOf(minimum, limit) && below(limit)) || (limitOf(maximum, limit) && above(limit))) {
        LOG_WARN("[RbParaModel::checkWrite] outside {} to {}: name = {},index = {},value = {}", minimum,
                 maximum, request.name, request.index, request.value);
        return ResultCode::Failed;
    }
    return ResultCode::Success;
}

int RbParaModel::setOneData(const RobotPara& row) {
    if (row.key.isEmpty()) {
        LOG_WARN("[RbParaModel::setOneData] not foud cmd key; name = {},index = {},value = {}", row.key,
                 row.index, row.value);
        // A row without a controller variable has nothing to send and counts as written.
        return ResultCode::Success;
    }
    LOG_DEBUG("[RbParaModel::setOneData] name = {},index = {},value = {}", row.key, row.index, row.value);
    if (checkWrite(NamedValue(row.key, row.type, row.value, row.isArray, row.index), row.minValue,
                   row.maxValue) != ResultCode::Success) {
        return ResultCode::Failed;
    }
    if (row.isArray) {
        return writeArrayElement(row);
    }
    MurakRobot::Value value;
    const TextConversion how = valueFromText(row.value, row.type, value);
    if (how == TextConversion::UnknownType) {
        LOG_DEBUG("[RbParaModel::setOneData Unknow Type] type = {}", row.type);
    }
    MurakRobot::Robot* r = robot();
    // Scalars go straight to the link: a command carries their whole value, so they need neither a
    // base nor a record of what is pending.
    return r != nullptr ? r->setValues({{row.key.toStdString(), value}}) : ResultCode::CmdNoLinkObject;
}

int RbParaModel::arrayBase(const QString& key, MurakRobot::Value::Array& elements) {
    const int at = MurakRobot::findRegisterRow(key.toStdString());
    if (at < 0) {
        return ResultCode::Failed;
    }
    const int code = readArrayShown(MurakRobot::kRegisterRows[at], elements);
    if (code != ResultCode::Success) {
        return code;
    }
    // Kept before the overlay below, so that it holds what the controller showed and not our own
    // unseen writes; rememberArrays() uses it to recognise a change made elsewhere.
    writeBases_[key] = elements;
    // A write waits in the command queue before the controller shows it: until the controller
    // shows an element as last written here (or that is long ago), a change builds on that element.
    applyPending(key, elements);
    return ResultCode::Success;
}

void RbParaModel::settlePending(const QString& key, const MurakRobot::Value::Array& shown) {
    const auto pending = pendingArrays_.find(key);
    if (pending == pendingArrays_.end()) {
        return;
    }
    PendingArray& written = pending->second;
    // After the time limit, or when the length no longer fits, the record is dropped and the image
    // alone counts.
    if (written.elements.size() != shown.size() || std::chrono::steady_clock::now() >= written.until) {
        pendingArrays_.erase(pending);
        return;
    }
    const auto same = [](const MurakRobot::Value& a, const MurakRobot::Value& b) {
        return a.type() == b.type() && numberOf(a) == numberOf(b);
    };
    for (auto it = written.unseen.begin(); it != written.unseen.end();) {
        const std::size_t i = *it;
        // Say the image showed 5 and 7 was written. A 5 means the write has not arrived, a 7
        // settles the element, and a 9 can only be a later change by someone else, which also
        // settles it, so that 9 is kept.
        const bool newer =
            i < written.before.size() && i < shown.size() && !same(shown[i], written.before[i]);
        if (i >= shown.size() || same(shown[i], written.elements[i]) || newer) {
            it = written.unseen.erase(it);
        } else {
            ++it;
        }
    }
    if (written.unseen.empty()) {
        pendingArrays_.erase(pending);
    }
}

void RbParaModel::settlePendingElement(const QString& key, qint16 index, const QString& text) {
    const auto pending = pendingArrays_.find(key);
    if (pending == pendingArrays_.end() || index < 0) {
        return;
    }
    PendingArray& written = pending->second;
    const std::size_t i = static_cast<std::size_t>(index);
    // The time limit belongs to the whole array, so one late read drops the record of all its
    // elements.
    if (std::chrono::steady_clock::now() >= written.until) {
        pendingArrays_.erase(pending);
        return;
    }
    // The element was not changed here or has already been seen, so there is nothing to wait for.
    if (written.unseen.count(i) == 0 || i >= written.elements.size()) {
        return;
    }
    bool ok = false;
    const double shown = text.trimmed().toDouble(&ok);
    const MurakRobot::Value& element = written.elements[i];
    // The text of a float is compared in the float's own precision.
    const bool same = ok && (element.type() == MurakRobot::ValueType::Float
                                 ? static_cast<float>(shown) == element.getFloat()
                                 : static_cast<long double>(shown) == numberOf(element));
    // Compared with the tolerance of showsValue(): without it, the rounding in the read text would
    // look like a change made by the controller and end the wait too early.
    const bool newer = ok && i < written.before.size() && !showsValue(text, written.before[i]);
    if (same || newer) {
        written.unseen.erase(i);
        if (written.unseen.empty()) {
            pendingArrays_.erase(pending);
        }
    }
}

void RbParaModel::applyPending(const QString& key, MurakRobot::Value::Array& elements) {
    // Settling first also ensures that the lengths match and drops indexes past the end, so the
    // ones used below fit both arrays.
    settlePending(key, elements);
    const auto pending = pendingArrays_.find(key);
    if (pending == pendingArrays_.end()) {
        return;
    }
    // Only what this pendant changed and the controller does not show yet: an element the
    // controller changed itself is taken as it shows it.
    for (const std::size_t i : pending->second.unseen) {
        elements[i] = pending->second.elements[i];
    }
}

void RbParaModel::rememberArrays(const std::map<std::string, MurakRobot::Value>& written,
                                 const ChangedElements& changed) {
    // One time limit for all arrays of this write; each further write of an array starts it anew.
    const auto until = std::chrono::steady_clock::now() + kPendingArrayLife;
    for (const auto& entry : written) {
        if (entry.second.type() != MurakRobot::ValueType::Array) {
            continue;
        }
        const QString key = QString::fromStdString(entry.first);
        PendingArray array{entry.second.getArray(), {}, until, {}};
        const auto base = writeBases_.find(key);
        // Without a base of the same length, before stays empty; then only the written value
        // showing up, or the time limit, ends the wait.
        if (base != writeBases_.end() && base->second.size() == array.elements.size()) {
            array.before = base->second;
        }
        const auto named = changed.find(entry.first);
        if (named != changed.end()) {
            array.unseen = named->second;
        } else {
            // Without a list of changes the array was written as a whole, so each of its elements
            // is awaited.
            for (std::size_t i = 0; i < array.elements.size(); ++i) {
                array.unseen.insert(i);
            }
        }
        // Elements still unseen from an earlier write stay unseen, against what the controller
        // showed before that write.
        const auto earlier = pendingArrays_.find(key);
        if (earlier != pendingArrays_.end() && earlier->second.elements.size() == array.elements.size()) {
            for (const std::size_t i : earlier->second.unseen) {
                array.unseen.insert(i);
                if (i < array.before.size() && i < earlier->second.before.size()) {
                    array.before[i] = earlier->second.before[i];
                }
            }
            // The earlier write had no base, so it is unknown what its unseen elements showed
            // before. Dropping the base for the whole array avoids taking an old value for a newer
            // change.
            if (earlier->second.before.empty()) {
                array.before.clear();
            }
        }
        if (array.unseen.empty()) {
            pendingArrays_.erase(key);
        } else {
            pendingArrays_[key] = std::move(array);
        }
    }
}

int RbParaModel::sendValues(const std::map<std::string, MurakRobot::Value>& values,
                            const ChangedElements& changed) {
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    const int code = r->setValues(values);
    // Remembered only when the link accepted the command; otherwise later edits would build on
    // values that were not sent.
    if (code == ResultCode::Success) {
        rememberArrays(values, changed);
    }
    // The bases belong to this one write. They go whatever the result, so that the next write does
    // not compare with an outdated image.
    writeBases_.clear();
    return code;
}

// One element of an array: the variable is taken as the image shows it (or as last written here), the element
// replaced and the array written whole, since a command names the whole variable.
int RbParaModel::writeArrayElement(const RobotPara& row) {
    if (row.key == QLatin1String("robMacPara")) {
        // This array has its own setter, which setValues() reaches through writeRobMacPara().
        return setValues({NamedValue(row.key, row.type, row.value, row.isArray, row.index)});
    }
    const int at = MurakRobot::findRegisterRow(row.key.toStdString());
    if (at < 0 || row.index < 0 || row.index >= MurakRobot::kRegisterRows[at].elementCount()) {
        return ResultCode::Failed;
    }
    MurakRobot::Value element;
    const TextConversion how = valueFromText(row.value, row.type, element);
    if (how == TextConversion::UnknownType) {
        LOG_DEBUG("[RbParaModel::setOneData Unknow Type] type = {}", row.type);
        // Refused, while a scalar of unknown type is still sent: the array needs a real value to
        // put in this place.
        return ResultCode::Failed;
    }
    if (how == TextConversion::NotANumber) {
        LOG_WARN("[RbParaModel::setOneData] no number of type {}: name = {},index = {},value = {}", row.type,
                 row.key, row.index, row.value);
        return ResultCode::Failed;
    }
    MurakRobot::Value::Array elements;
    // Cleared before arrayBase() fills in the base of this array, which sendValues() then needs.
    writeBases_.clear();
    const int code = arrayBase(row.key, elements);
    if (code != ResultCode::Success) {
        return code;
    }
    if (static_cast<std::size_t>(row.index) >= elements.size()) {
        return ResultCode::Failed;
    }
    elements[static_cast<std::size_t>(row.index)] = element;
    // For index 3 of 8 elements all 8 are sent, but only 3 is marked as changed. The other seven
    // follow whatever the controller shows later.
    return sendValues({{row.key.toStdString(), MurakRobot::Value::fromArray(std::move(elements))}},
                      {{row.key.toStdString(), {static_cast<std::size_t>(row.index)}}});
}

bool RbParaModel::refusedRow(const QVector<RobotPara>& rows, RobotPara& refused) {
    for (const RobotPara& row : rows) {
        // Each row by its own limits: a page's confirm or its defaults are checked like an edit.
        if (!row.key.isEmpty() && checkWrite(NamedValue(row.key, row.type, row.value, row.isArray, row.index),
                                             row.minValue, row.maxValue) != ResultCode::Success) {
            // The first offending row is copied out so that the caller can name it; rows without a
            // key are passed over.
            refused = row;
            return true;
        }
    }
    return false;
}

void RbParaModel::forgetWritten(const QString& key) {
    // From here on an edit of this array builds on the status image alone, even if an earlier
    // write has not shown up there yet.
    pendingArrays_.erase(key);
}

void RbParaModel::forgetAllWritten() {
    pendingArrays_.clear();
    writeBases_.clear();
}

int RbParaModel::setData(const QVector<RobotPara>& rows) {
    RobotPara refused;
    // All rows are checked before anything is written, so one bad value keeps the whole page from
    // being sent.
    if (refusedRow(rows, refused)) {
        return ResultCode::Failed;
    }
    QVector<NamedValue> requests;
    requests.reserve(rows.size());
    for (const RobotPara& row : rows) {
        requests.append(NamedValue(row.key, row.type, row.value, row.isArray, row.index));
    }
    // Does not go through setValues(), which would look the limits up in the table again instead
    // of using those of the rows passed in.
    return writeRequests(requests);
}

int RbParaModel::setOneValue(const NamedValue& request) {
    return setValues({request});
}

int RbParaModel::setValues(const QVector<NamedValue>& requests) {
    // A write by name is checked by the limits of the row that shows that element, when one does.
    for (const NamedValue& request : requests) {
        QString minimum;
        QString maximum;
        // The result is not needed: without a matching row both texts stay empty, and an empty
        // text means no limit.
        tableLimits(request.name, request.index, request.isArray, minimum, maximum);
        if (checkWrite(request, minimum, maximum) != ResultCode::Success) {
            return ResultCode::Failed;
        }
    }
    return writeRequests(requests);
}

int RbParaModel::writeRequests(const QVector<NamedValue>& requests) {
    writeBases_.clear();
    if (requests.isEmpty()) {
        return ResultCode::Failed;
    }
    // robMacPara is written whole; only the leading run of its requests goes that way.
    int macCount = 0;
    // For the names robMacPara, robMacPara, x, robMacPara the count is 2; the last one goes with
    // the rest through the general path.
    while (macCount < requests.size() && requests[macCount].name == QLatin1String("robMacPara")) {
        ++macCount;
    }
    ValueMap rest;
    ChangedElements changed;
    if (macCount < requests.size()) {
        // The rest is converted before robMacPara is sent, so a bad value further back stops the
        // batch while nothing has gone out yet.
        const int code = arrayRunsAndValues(requests.mid(macCount), rest, changed);
        if (code != ResultCode::Success) {
            return code;
        }
    }
    if (macCount == 0) {
        return sendValues(rest, changed);
    }
    const int code = writeRobMacPara(requests, macCount);
    // A failure with robMacPara keeps the rest from being sent. The other way round, robMacPara
    // has already been handed over when the rest fails.
    if (code != ResultCode::Success || rest.empty()) {
        return code;
    }
    return sendValues(rest, changed);
}

// A run of one array's elements that is not the whole array from element 0 is put onto the array
// as last written (as a single edit is), so that a page's later part of an array is written too;
// everything else is packed as it comes.
int RbParaModel::arrayRunsAndValues(const QVector<NamedValue>& requests, ValueMap& values,
                                    ChangedElements& changed) {
    QVector<NamedValue> plain;
    ValueMap merged;
    for (int i = 0; i < requests.size();) {
        const NamedValue& first = requests[i];
        int end = i + 1;
        if (first.isArray) {
            while (end < requests.size() && requests[end].isArray && requests[end].name == first.name) {
                ++end;
            }
        }
        bool whole = !first.isArray || first.index == 0;
        if (first.isArray) {
            const int length = arrayLength(first.name);
            // With a length of 6, a run of indexes 0 to 5 counts as whole, while 3 to 5, or six
            // elements out of order, are merged into the existing array instead.
            whole = length > 0 && end - i == length;
            for (int k = i; whole && k < end; ++k) {
                whole = requests[k].index == k - i;
            }
        }
        // An array that the register map does not know has no base to merge into, so it is packed
        // as it comes.
        if (whole || arrayLength(first.name) == 0) {
            for (int k = i; k < end; ++k) {
                plain.append(requests[k]);
            }
        } else {
            MurakRobot::Value::Array elements;
            // A second run of the same array continues on the merged copy. Starting from the image
            // again would lose the elements of the first run.
            const auto known = merged.find(first.name.toStdString());
            if (known != merged.end()) {
                elements = known->second.getArray();
            } else {
                const int code = arrayBase(first.name, elements);
                if (code != ResultCode::Success) {
                    return code;
                }
            }
            for (int k = i; k < end; ++k) {
                MurakRobot::Value element;
                // The index is tested here too, because it addresses the merged copy directly just
                // below.
                if (valueFromText(requests[k].value, first.type, element) != TextConversion::Converted ||
                    requests[k].index < 0 || static_cast<std::size_t>(requests[k].index) >= elements.size()) {
                    LOG_WARN("[RbParaModel::setMultData] element refused: name = {},index = {},value = {}",
                             requests[k].name, requests[k].index, requests[k].value);
                    return ResultCode::Failed;
                }
                elements[static_cast<std::size_t>(requests[k].index)] = element;
                // Only merged arrays get an entry. A whole array has none, which makes
                // rememberArrays() treat all its elements as changed.
                changed[first.name.toStdString()].insert(static_cast<std::size_t>(requests[k].index));
            }
            merged[first.name.toStdString()] = MurakRobot::Value::fromArray(std::move(elements));
        }
        i = end;
    }
    if (!plain.isEmpty()) {
        QVector<PackedWrite> packed;
        int code = packArrayValues(plain, packed);
        if (code == ResultCode::Success) {
            code = valueMapOf(packed, values);
        }
        if (code != ResultCode::Success) {
            return code;
        }
    }
    for (auto& entry : merged) {
        values[entry.first] = std::move(entry.second);
    }
    return ResultCode::Success;
}

int RbParaModel::writeRobMacPara(const QVector<NamedValue>& requests, int count) {
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    std::vector<float> mac = r->controll()->getRobMacPara();
    // Quick edits build on the array as last written here until the status image shows it.
    const QString key = QStringLiteral("robMacPara");
    MurakRobot::Value::Array shown;
    for (float element : mac) {
        shown.emplace_back(element);
    }
    // Stored ahead of the overlay, as in arrayBase(), so that it is the controller's state and not
    // our own pending writes.
    writeBases_[key] = shown;
    applyPending(key, shown);
    for (std::size_t i = 0; i < mac.size() && i < shown.size(); ++i) {
        mac[i] = shown[i].getFloat();
    }
    // Only the index of the first request is used: the run has to be consecutive, since request i
    // goes to element first + i whatever index it carries.
    const int first = requests.first().index;
    // A run that would reach past the array rewrites none of it.
    if (first < 0 || first + count > static_cast<int>(mac.size())) {
        LOG_WARN("[RbParaModel::setValues] robMacPara elements {} to {} pass its {} elements", first,
                 first + count - 1, mac.size());
        return ResultCode::Failed;
    }
    for (int i = 0; i < count; ++i) {
        MurakRobot::Value value;
        // Converted as float whatever type the request names, because the array is held as floats.
        // A bad text returns before the setter is called, so nothing is sent.
        if (valueFromText(requests[i].value, QStringLiteral("float"), value) != TextConversion::Converted) {
            LOG_WARN("[RbParaModel::setValues] no number for robMacPara: index = {},value = {}", first + i,
                     requests[i].value);
            return ResultCode::Failed;
        }
        mac[static_cast<std::size_t>(first + i)] = value.getFloat();
    }
    const int code = r->controll()->setRobMacPara(mac);
    if (code == ResultCode::Success) {
        MurakRobot::Value::Array written;
        for (float element : mac) {
            written.emplace_back(element);
        }
        std::set<std::size_t> changed;
        for (int i = 0; i < count; ++i) {
            changed.insert(static_cast<std::size_t>(first + i));
        }
        // This write does not go through sendValues(), so it has to record its pending elements
        // itself.
        rememberArrays({{key.toStdString(), MurakRobot::Value::fromArray(std::move(written))}},
                       {{key.toStdString(), changed}});
    }
    // Only this array's base goes: those that arrayRunsAndValues() gathered for the other
    // variables are still needed by the sendValues() call that follows.
    writeBases_.erase(key);
    return code;
}

int RbParaModel::packArrayValues(const QVector<NamedValue>& requests, QVector<PackedWrite>& packed) {
    packed.clear();
    if (requests.isEmpty()) {
        return ResultCode::Failed;
    }
    for (const NamedValue& request : requests) {
        // Index 0 opens a new record, which also gives each scalar a record of its own. Other
        // indexes extend the last record if it has the same name, so the elements of an array have
        // to come together, in order and from 0.
        if (request.index == 0) {
            packed.append(PackedWrite{request.name, {request}});
        } else if (!packed.isEmpty() && packed.last().key == request.name) {
            packed.last().elements.append(request);
        }
    }
    return ResultCode::Success;
}

int RbParaModel::setMultData(const QVector<PackedWrite>& packed) {
    ValueMap values;
    const int code = valueMapOf(packed, values);
    if (code != ResultCode::Success) {
        return code;
    }
    // Sent without a list of changes, so each element of these arrays is awaited as written here.
    return sendValues(values);
}

QString RbParaModel::checkCommuField() {
    NamedValue size(QStringLiteral("keyBytesSize"), QStringLiteral("uint32"));
    getOneValue(size);
    // An empty or unreadable text becomes 0, which differs from the local size and therefore
    // yields the mismatch text.
    const std::uint32_t controllerSize = static_cast<std::uint32_t>(size.value.toULong());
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

void RbParaModel::checkVersion(VersionAlarmView* view) {
    // The state the link thread last read: this runs on the GUI thread.
    if (MurakRobot::RobotLinkHolder::getInstance().linkState() != 2) {
        return;
    }
    const QString mismatch = checkCommuField();
    // The log entry and the alarm go together: without a view, or while its alarm view is hidden,
    // neither is made and a later call can still report the mismatch.
    if (mismatch.isEmpty() || view == nullptr || view->alarmViewHidden()) {
        return;
    }
    const QString info = tr("communication error");
    const QString cause =
        tr("The controller version is incompatible with the system screen version.") + mismatch;
    const QString remedy = tr("Update system screen program for controller compatibility.");
    EventLogModel::getInstance()->addOperationLog(LOGLEVEL_ERROR, 100002, info, cause, remedy);
    view->showVersionAlarm(100003, info, cause, remedy);
}

bool RbParaModel::checkRobotType() {
    MurakRobot::Robot* r = robot();
    // Without a robot the type is 0, which differs from a loaded model as well; changeRobotType()
    // then falls back on the saved setting. A result of true thus says that the codes differed,
    // not that the table was rebuilt.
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
        // The controller has the first say; the saved setting counts only when there is no robot
        // or it reports 0.
        if (typeCode == 0) {
            typeCode = GlobalConfig::getInstance()->getValue({"Robot", "curRobotType"}, QVariant()).toInt();
        }
    }
    // Compared before the model is replaced below, otherwise the codes would look equal and the
    // table would not be rebuilt.
    const bool changed = force || typeCode != robotModel_.value().typeCode;
    if (changed) {
        // Rebuilt before the model is set and the signal goes out, so that receivers find the new
        // rows. Row pointers they took earlier are invalid by then.
        buildParamTable(static_cast<qint16>(typeCode));
    }
    const robotModelSt model = robotTypeToRobotModel(typeCode);
    robotModel_.set(model);
    // Emitted also when the type stayed the same; the first argument tells whether the table was
    // rebuilt.
    emit changeCurRobotType(changed, model);
    // In memory only: the settings page saves the file before it switches.
    GlobalConfig::getInstance()->setValue({"Robot", "curRobotType"}, model.typeCode);
    return true;
}

namespace {

// What one read of the message block gave: the text, and the thread and kind words when the
// block said them (a reader's own values stay otherwise).
struct MessageRead {
    QString text;
    bool hasThread = false;
    quint16 thread = 0;
    bool hasKind = false;
    quint16 kind = 0;
    std::string block;  // the words read at the block's start, with the kind
};

constexpr std::uint32_t kMessageRegister = 5000;
constexpr std::uint32_t kMessageBlockBytes = 126;

quint16 wordAt(const std::string& bytes, int i) {
    // Low byte first: the bytes 0x34 0x12 give 0x1234. Going through an unsigned byte keeps values
    // from 0x80 up from being sign-extended.
    return static_cast<quint16>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
}

MessageRead readMessage(MurakRobot::IGeneralEthernet& net, int& refusedLength) {
    constexpr std::uint32_t kBlockRegister = kMessageRegister;
    constexpr std::uint32_t kTextRegister = 5006;
    constexpr std::uint32_t kBlockBytes = kMessageBlockBytes;
    constexpr int kTextOffset = 12;
    MessageRead read;
    std::string block;
    // At least 12 bytes have to arrive, which covers the words read below and keeps the count of
    // available text bytes from going negative.
    if (net.ReadRegister(kBlockRegister, kBlockBytes, block, MurakRobot::Layout::kArea) !=
            ResultCode::Success ||
        block.size() < static_cast<std::size_t>(kTextOffset)) {
        return read;
    }
    auto word = [&block](int i) { return wordAt(block, i); };
    // Without a 2 in the first word nothing is reported, so the reader's kind and thread stay as
    // they are.
    if (word(0) != 2) {
        return read;
    }
    read.hasThread = true;
    read.thread = word(1);
    const int length = word(3);
    // An empty text still reports the thread, but no kind, so it cannot become a message to
    // acknowledge.
    if (length == 0) {
        return read;
    }
    read.hasKind = true;
    read.kind = word(2);
    // Kept in full so that an acknowledgement can tell whether the controller still holds this
    // very message.
    read.block = block;
    // The block has room for 126 - 12 = 114 bytes of text; a longer one takes a second exchange.
    // The smaller of the two counts below also covers a block that arrived short.
    if (length <= static_cast<int>(kBlockBytes) - kTextOffset) {
        const int available = static_cast<int>(block.size()) - kTextOffset;
        read.text = QString::fromUtf8(block.data() + kTextOffset, std::min(length, available));
        return read;
    }
    // The length comes from the controller and sizes a read.
    if (length > RbParaModel::kMessageTextLimit) {
        // Read again every cycle while it waits: one line for it.
        if (refusedLength != length) {
            refusedLength = length;
            LOG_WARN("[RbParaModel::readControllerMessage] message length {} passes the limit {}; not read",
                     length, RbParaModel::kMessageTextLimit);
        }
        // Kind and thread are returned without a text, and handOut() does not mark a read without
        // text for acknowledgement.
        return read;
    }
    std::string text;
    if (net.ReadRegister(kTextRegister, static_cast<std::uint32_t>(length), text,
                         MurakRobot::Layout::kArea) != ResultCode::Success) {
        read.text.clear();
        return read;
    }
    read.text = QString::fromUtf8(text.data(), static_cast<int>(std::min<std::size_t>(text.size(), length)));
    return read;
}

void applyRead(const MessageRead& read, quint16& kind, quint16& thread) {
    if (read.hasThread) {
        thread = read.thread;
    }
    if (read.hasKind) {
        kind = read.kind;
    }
}

// The message block as the link thread last read it, for the GUI thread. One per process, as
// the pendant's robot is.
class MessageCache {
public:
    static MessageCache& instance() {
        static MessageCache cache;
        return cache;
    }
    // Registers the link thread's read of the block once for the robot.
    void watch(MurakRobot::Robot* robot) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Called with each GUI read, but the watch is added only once per robot; adding it again
        // would repeat the exchange in each period.
        if (robot == nullptr || watched_ == robot) {
            return;
        }
        watched_ = robot;
        robot->cmdMgr()->errands().addWatch([this](MurakRobot::IGeneralEthernet& net) { take(net); },
                                            kPeriodMs);
    }
    // The block as last read; a message handed out is the one an acknowledgement clears.
    MessageRead handOut() {
        std::lock_guard<std::mutex> lock(mutex_);
        // A read without text does not replace the remembered message, so an acknowledgement still
        // refers to the last one that was shown.
        if (!last_.text.isEmpty() && last_.hasKind) {
            handedOut_ = last_;
        }
        return last_;
    }
    // The message handed out last is acknowledged: it is no longer handed out, and a read that
    // began before the acknowledgement reached the controller is not kept. False (and nothing
    // changes) when no message was handed out since the last acknowledgement.
    bool acknowledging(MessageRead& shown) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!handedOut_.hasKind) {
            return false;
        }
        shown = handedOut_;
        handedOut_ = MessageRead{};
        // Dropped as well, or the acknowledged text would be handed out again while the clearing
        // is still waiting in the queue.
        last_ = MessageRead{};
        // A counter and not a flag, since a second message can be acknowledged before the first
        // clearing is done; take() stores again only at 0.
        ++acknowledgements_;
        return true;
    }
    void acknowledged() {
        std::lock_guard<std::mutex> lock(mutex_);
        --acknowledgements_;
    }

private:
    static constexpr std::uint64_t kPeriodMs = 100;
    void take(MurakRobot::IGeneralEthernet& net) {
        // The exchange runs outside the lock, so that handOut() on the GUI thread does not wait
        // for the link.
        const MessageRead read = readMessage(net, refusedLength_);
        std::lock_guard<std::mutex> lock(mutex_);
        if (acknowledgements_ == 0) {
            last_ = read;
        }
    }

    mutable std::mutex mutex_;
    MurakRobot::Robot* watched_ = nullptr;
    MessageRead last_;
    MessageRead handedOut_;
    int acknowledgements_ = 0;
    int refusedLength_ = -1;  // the link thread's own
};

}  // namespace

QString RbParaModel::readMessageBlock(MurakRobot::IGeneralEthernet& net, quint16& kind, quint16& thread) {
    // Reads over the given link at once, past the cache. The refused length starts anew with each
    // call, so each over-long message is logged.
    int refused = -1;
    const MessageRead read = readMessage(net, refused);
    applyRead(read, kind, thread);
    return read.text;
}

QString RbParaModel::readControllerMessage(quint16& kind, quint16& thread) {
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return QString();
    }
    MessageCache& cache = MessageCache::instance();
    // The first call only registers the watch, so messages turn up in calls after the link thread
    // has read the block.
    cache.watch(r);
    const MessageRead read = cache.handOut();
    applyRead(read, kind, thread);
    return read.text;
}

int RbParaModel::acknowledgeControllerMessage() {
    MurakRobot::Robot* r = robot();
    if (r == nullptr || r->link() == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    MessageCache& cache = MessageCache::instance();
    MessageRead shown;
    if (!cache.acknowledging(shown)) {
        return ResultCode::Success;  // no message shown since the last one: none to clear
    }
    // Posted to the link thread, so the GUI does not wait. The message is captured by value
    // because the errand runs after this function has returned.
    const bool posted = r->cmdMgr()->errands().post(
        [shown](MurakRobot::IGeneralEthernet& net) {
            // The block is cleared only while it still holds the message shown: one that came
            // after it stays for the next read.
            std::string block;
            const int read =
                net.ReadRegister(kMessageRegister, kMessageBlockBytes, block, MurakRobot::Layout::kArea);
            if (read != ResultCode::Success) {
                return read;
            }
            if (block != shown.block) {
                return static_cast<int>(ResultCode::Success);
            }
            // Two zero bytes overwrite only the first word. That is enough, since readMessage()
            // reports nothing unless this word is 2.
            return net.WriteRegister(kMessageRegister, std::string(2, '\0'), MurakRobot::Layout::kArea);
        },
        [&cache](int code) {
            // Called for failures too, or the cache would stay closed to new reads. After a failed
            // clearing the next read brings the message back.
            cache.acknowledged();
            if (code != ResultCode::Success) {
                LOG_WARN("[RbParaModel::acknowledgeControllerMessage] not written: {}", code);
            }
        });
    // Refused at once only while the link is not up.
    return posted ? int(ResultCode::Success) : int(ResultCode::LinkNotConnected);
}

QList<ExternIOData> RbParaModel::readExtendedIO() {
    QList<ExternIOData> list;
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return list;
    }
    const std::vector<std::uint32_t> words = r->baseHighInfo()->getExternIO();
    // The list ends at the first zero word and holds at most 16 modules, so the position in the
    // list plus one is the module number.
    for (std::size_t i = 0; i < words.size() && i < 16 && words[i] != 0; ++i) {
        ExternIOData item;
        item.module = static_cast<std::uint8_t>(i + 1);
        // A word of 0x00100800 means 8 inputs (bits 8 to 15) and 16 outputs (bits 16 to 23).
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
    // Stored before the signal, so that a receiver calling extendedIOIndex() already counts with
    // the new modules.
    extendedIO_ = list;
    emit changeExtendedIO(list, bits);
    return true;
}

bool RbParaModel::extendedIOIndex(const int& kind, const int& address, int& index, int base) {
    index = 0;
    if (address == 0 || base <= 0) {
        return false;
    }
    // With base 100, kind 1 and two modules whose first has 8 inputs, address 212 gives module 2
    // and rest 12. Octal 12 is 10, and the inputs of module 1 add 8, so the index is 18.
    const int module = address / base;
    const int rest = address % base;
    // The point number is written in octal digits; a digit 8 or 9 makes it 0.
    int point = 0;
    const QString digits = QString::number(rest);
    for (const QChar c : digits) {
        const int d = c.digitValue();
        if (d < 0 || d > 7) {
            point = 0;
            break;
        }
        point = point * 8 + d;
    }
    if (kind != 1 && kind != 2) {
        return false;
    }
    // A module number past the list counts as the last module. The loop adds only the modules
    // before it, so modules 0 and 1 add nothing.
    const int m = std::min(module, static_cast<int>(extendedIO_.size()));
    int sum = 0;
    for (int i = 0; i < m - 1; ++i) {
        sum += kind == 1 ? extendedIO_[i].inputs : extendedIO_[i].outputs;
    }
    index = sum + point;
    return true;
}

int RbParaModel::getToolUserData(const QString& kind, const QString& frameName, QStringList& values) {
    bool ok = false;
    // Only the length of the kind is cut off: "Tool7" with kind "Tool" leaves "7". A failure here
    // returns before the caller's list is cleared.
    const int number = frameName.mid(kind.size()).toInt(&ok);
    if (!ok || number < 0) {
        return ResultCode::Failed;
    }
    values.clear();
    const bool tool = kind == QLatin1String("Tool");
    if (!tool && kind != QLatin1String("User")) {
        return ResultCode::Failed;
    }
    // Frame 0 is six zeros by definition here and needs no link.
    if (number == 0) {
        for (int i = 0; i < 6; ++i) {
            values << QStringLiteral("0");
        }
        return ResultCode::Success;
    }
    if (number > (tool ? 19 : 17)) {
        return ResultCode::Failed;
    }
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    std::vector<float> frames;
    // Each block holds five frames of six values. Tool 7 gives (7 - 1) / 5 = 1, the second block,
    // and starts at 6 * (6 % 5) = 6, so it takes elements 6 to 11.
    switch ((number - 1) / 5) {
        case 0:
            frames = tool ? r->tool()->getTcpCaliPara1st() : r->work()->getUserCaliPara1st();
            break;
        case 1:
            frames = tool ? r->tool()->getTcpCaliPara2nd() : r->work()->getUserCaliPara2nd();
            break;
        case 2:
            frames = tool ? r->tool()->getTcpCaliPara3rd() : r->work()->getUserCaliPara3rd();
            break;
        default:
            frames = tool ? r->tool()->getTcpCaliPara4th() : r->work()->getUserCaliPara4th();
            break;
    }
    return appendFloatTexts(frames, 6 * ((number - 1) % 5), values, 6);
}

int RbParaModel::appendFloatTexts(const std::vector<float>& values, int start, QStringList& out, int count) {
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(start) + static_cast<std::size_t>(i);
        // Never past the elements the link handed over.
        if (start < 0 || at >= values.size()) {
            // Texts appended before the missing element stay in the list, so the caller has to go
            // by the code.
            return ResultCode::Failed;
        }
        const float x = values[at];
        // Magnitudes up to 0.01 are shown as "0", so -0.005 does not appear as a tiny negative
        // number. Otherwise "%g" keeps six significant digits: 123.4567 becomes "123.457".
        out << (std::fabs(x) <= 0.01f ? QStringLiteral("0")
                                      : QString::asprintf("%g", static_cast<double>(x)));
    }
    return ResultCode::Success;
}
