// The I/O variables (DI, DO, TPDI in IOData.json) and the controller's I/O words behind them, the
// system I/O functions, the row repair of the compile, automatic synchronisation and the
// immediate write of a changed variable value.

#include <QMap>

#include "app/core/log.h"
#include "params/rbparamodel.h"
#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "program/variables/iotypes.h"
#include "robotlink/resultcode.h"

namespace {

// The file number that getJsonValue and setValues take for the I/O entries.
constexpr int kIOFile = 1;
using iotypes::kDI;
using iotypes::kDO;
using iotypes::kTPDI;

// The I/O type told by the name's first letters; empty for any other name.
QString ioTypeOf(const QString& name) {
    // Only the first letters count, so "Xin_1" is a DI just as "X2_11" is. Where the registered
    // type matters, the methods below ask getVarType instead.
    if (name.startsWith(QLatin1Char('X'))) {
        return kDI;
    }
    if (name.startsWith(QLatin1Char('Y'))) {
        return kDO;
    }
    if (name.startsWith(kTPDI)) {
        return kTPDI;
    }
    return QString();
}

// An element of a value: a list of field texts as read from the file or as the model holds it.
bool isList(const QVariant& element) {
    return element.userType() == QMetaType::QVariantList || element.userType() == QMetaType::QStringList;
}

// Only a DI row is written with a fourth field, so the shorter rows of the other types are never
// simulated.
bool isSimulated(const QStringList& row) {
    return row.size() >= 4 && row.at(3) == QLatin1String("1");
}

// The entry every row write leaves: attribute 0, no dimensions, the one row.
QVariantList ioEntry(const QVariantList& row) {
    return {QVariantList{QStringLiteral("0")},
            QVariantList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}, QVariantList{row}};
}

// Paired by position with the three parts of ioEntry; the two orders must stay the same.
const QStringList kEntryKeys = {QStringLiteral("Attribute"), QStringLiteral("Dim"), QStringLiteral("Value")};

MurakRobot::Program* program() {
    return MurakRobot::Program::getInstance();
}

}  // namespace

// Returns the row of an I/O variable: value, remark, then function and simulation flag where the
// type has them. The file supplies the row, and the value is then taken from the source that fits:
// the file for a simulated input, the key states for a TPDI, the variable record while in sync. An
// unknown name gives an empty list.
QStringList ProgramDataModel::getIOValueList(const QString& name) {
    QStringList row;
    if (!varInfos_.contains(name)) {
        return row;
    }
    const QString type = ioTypeOf(name);
    if (type.isEmpty()) {
        return row;
    }
    // The value may be stored as a list holding the row or as the bare fields; both end up as one
    // flat row.
    for (const QVariant& element : getJsonValue({type, name, QStringLiteral("Value")}, kIOFile).toList()) {
        if (isList(element)) {
            for (const QVariant& field : element.toList()) {
                row << field.toString();
            }
        } else {
            row << element.toString();
        }
    }
    if (type == kDI && isSimulated(row)) {
        return row;  // a simulated input's value is the one in the file
    }
    if (type == kTPDI && row.size() >= 2) {
        // The digits after the prefix are the key number, so "TPDI13" looks up key 13. A key
        // without a known state shows an empty value.
        const auto key = m_keyStates.constFind(name.mid(kTPDI.size()).toInt());
        row[0] = key == m_keyStates.constEnd() ? QString() : QLatin1String(key.value() ? "1" : "0");
        return row;
    }
    // In sync the record replaces the whole row, remark and function included; an empty record
    // leaves the file's row in place.
    if (m_codeSynch.value()) {
        const std::vector<QStringList> record = getVarRecord(name, {}, type);
        if (!record.empty() && !record.front().isEmpty()) {
            row = record.front();
        }
    } else if (!row.isEmpty()) {
        // Out of sync no current value is known, so the field is blanked while remark and function
        // still come from the file.
        row[0] = QString();
    }
    return row;
}

// Writes the file only and sends nothing to the controller. The row gets two fields for a TPDI,
// three for a DO and four for a DI; function and simulation are ignored where the type has no
// field for them.
bool ProgramDataModel::setIOValueList(const QString& name, bool value, const QString& remark, int function,
                                      bool simulation) {
    const QString type = ioTypeOf(name);
    if (name.isEmpty() || type.isEmpty()) {
        return false;
    }
    QVariantList row{value ? QStringLiteral("1") : QStringLiteral("0"), remark};
    if (type == kDO || type == kDI) {
        row << QString::number(function);
    }
    if (type == kDI) {
        row << (simulation ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The model's own write is no outside change of the project.
    setWatcherSwitch(false);
    const bool written = setValues({type, name}, kEntryKeys, ioEntry(row), kIOFile);
    // Switched on again before the result is returned, so that a failed write does not leave the
    // watcher off.
    setWatcherSwitch(true);
    return written;
}

// Writes the file first, then the controller, so a value the file refuses is not sent. False can
// also mean that the file holds the new value but the send failed.
bool ProgramDataModel::setIOValue(const QString& name, bool value) {
    const QStringList row = getIOValueList(name);
    // The remark is carried over from field 1, so a row without it cannot be rewritten.
    if (row.size() < 2) {
        return false;
    }
    const int function = row.size() > 2 ? row.at(2).toInt() : 0;
    if (!setIOValueList(name, value, row.at(1), function, isSimulated(row))) {
        return false;
    }
    const QString type = getVarType(name, false, false);
    // A variable not registered under an I/O type has no controller write here, and the file alone
    // decides the result.
    if (type != kDI && type != kDO && type != kTPDI) {
        return true;
    }
    if (program()->SetIOValue(varTypeEntry(type).code, name.toUtf8(), value) != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::setIOValue] program->SetIOValue fail, IOName={}, value={}", name,
                  value);
        return false;
    }
    LOG_DEBUG("[ProgramDataModel::setIOValue] Set IOName={} to value={} success.", name, value);
    return true;
}

namespace {
void logPosted(const QString& name, bool value, int result) {
    if (result != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::setIOValue] program->SetIOValue fail, IOName={}, value={}, result={}",
                  name, value, result);
    }
}
}  // namespace

// The result tells whether the write was posted, not whether the controller took it; a later
// failure only reaches the log. The callback holds its own copies of name and value because it can
// run after this method has returned.
bool ProgramDataModel::postIOValue(const QString& name, bool value) {
    const QString type = getVarType(name, false, false);
    if (type != kDI && type != kDO && type != kTPDI && type != QLatin1String("Bool")) {
        return false;
    }
    const bool posted = program()->postIOValue(varTypeEntry(type).code, name.toUtf8(), value,
                                               [name, value](int result) { logPosted(name, value, result); });
    if (type == kDI || type == kDO) {
        // Queued, so the file is written from the event loop after this call returns. With the
        // model as context object, Qt drops the call if the model is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, name, value] { keepIOValue(name, value); }, Qt::QueuedConnection);
    }
    return posted;
}

// The new state is known only from the reply, so here the file is updated in the callback, on
// success and with the state reported there.
bool ProgramDataModel::postIOToggle(const QString& name) {
    const QString type = getVarType(name, false, false);
    if (type != kDI && type != kDO && type != kTPDI && type != QLatin1String("Bool")) {
        return false;
    }
    const bool file = type == kDI || type == kDO;
    // The callback captures the guiReturn() handle instead of this; the model is touched only
    // inside the posted function, which receives it as a reference.
    return program()->postIOToggle(
        varTypeEntry(type).code, name.toUtf8(), [back = guiReturn(), name, file](int result, bool on) {
            logPosted(name, on, result);
            if (result == ResultCode::Success && file) {
                back.post([name, on](ProgramDataModel& model) { model.keepIOValue(name, on); });
            }
        });
}

// Every outcome ends in ioForceDone, a refusal before sending included, so a listener can wait for
// that signal alone. On success the file is updated before the signal is emitted.
bool ProgramDataModel::postIOForce(const QString& name, bool value) {
    const auto report = [back = guiReturn(), name, value](int result) {
        back.post([name, value, result](ProgramDataModel& model) {
            if (result == ResultCode::Success) {
                model.keepIOValue(name, value);
            } else {
                logPosted(name, value, result);
            }
            emit model.ioForceDone(name, value, result);
        });
    };
    const QString type = getVarType(name, false, false);
    // Without a remark field keepIOValue could not store the forced value, so such a variable is
    // refused before anything is sent.
    if ((type != kDI && type != kDO) || getIOValueList(name).size() < 2) {
        report(ResultCode::Failed);
        return false;
    }
    // Its done runs once, on the link thread or here when the write cannot be posted.
    return program()->postIOValue(varTypeEntry(type).code, name.toUtf8(), value, report);
}

// The file half of a posted write. The row is read again when this runs, so a remark or function
// changed since the posting is kept.
void ProgramDataModel::keepIOValue(const QString& name, bool value) {
    const QStringList row = getIOValueList(name);
    if (row.size() < 2) {
        return;
    }
    const int function = row.size() > 2 ? row.at(2).toInt() : 0;
    if (!setIOValueList(name, value, row.at(1), function, isSimulated(row))) {
        LOG_ERROR("[ProgramDataModel::setIOValue] the file did not take IOName={}, value={}", name, value);
    }
}

// The row is written as a whole, so the other fields are read first and passed back along with the
// new remark.
bool ProgramDataModel::setIORemark(const QString& name, const QString& remark) {
    const QStringList row = getIOValueList(name);
    if (row.size() < 2) {
        return false;
    }
    const int function = row.size() > 2 ? row.at(2).toInt() : 0;
    if (!setIOValueList(name, row.at(0) == QLatin1String("1"), remark, function, isSimulated(row))) {
        return false;
    }
    if (!m_codeSynch.value()) {
        return true;  // the controller takes the remark with the next download
    }
    const int ret =
        program()->setIORemark(varTypeEntry(getVarType(name, false, false)).code, name.toUtf8(), remark);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::setIORemark] program->setIORemark fail, IOName={}, remark={}", name,
                  remark);
        return false;
    }
    return true;
}

// The sendCode tells two failures apart: false with Success means the row was too short or the
// file did not take it, false with another code means the controller write failed.
// setIOSettingValue sorts its failures by this.
bool ProgramDataModel::setIOFunction(const QString& name, const QString& type, int function, int* sendCode) {
    if (sendCode != nullptr) {
        *sendCode = ResultCode::Success;
    }
    const QStringList row = getIOValueList(name);
    // A TPDI row has two fields and no function, so it ends here.
    if (row.size() < 3) {
        return false;
    }
    if (!setIOValueList(name, row.at(0) == QLatin1String("1"), row.at(1), function, isSimulated(row))) {
        return false;
    }
    const int sent =
        program()->setIOFunc(varTypeEntry(type).code, name.toUtf8(), static_cast<quint16>(function));
    if (sendCode != nullptr) {
        *sendCode = sent;
    }
    if (sent != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::setIOFunction] program->setIOFunc fail, IOName={}, value={}", name,
                  function);
        return false;
    }
    return true;
}

// Once the flag is set, getIOValueList returns the file's value for this input, so simulation
// starts from the value written back here.
bool ProgramDataModel::setIOSim(const QString& name, bool state) {
    if (getVarType(name, false, false) != kDI) {
        LOG_ERROR("[ProgramDataModel::setIOSim] dataName={} not a DI Var", name);
        return false;
    }
    const QStringList row = getIOValueList(name);
    if (row.size() < 4) {
        return false;
    }
    if (!setIOValueList(name, row.at(0) == QLatin1String("1"), row.at(1), row.at(2).toInt(), state)) {
        return false;
    }
    if (program()->setDISim(varTypeEntry(kDI).code, name.toUtf8(), state) != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::setIOSim] program->setIOSim fail, IOName={}, value={}", name, state);
        return false;
    }
    LOG_DEBUG("[ProgramDataModel::setIOSim] Set IOName={} Sim={} success.", name, state);
    return true;
}

// Position i of the result holds the variable with function i + 1, or an empty text where none has
// it. Kind 1 lists inputs and kind 2 outputs; any other kind gives an empty list.
QStringList ProgramDataModel::getSystemIOList(int kind) {
    QString type;
    int slotCount = 0;
    if (kind == 1) {
        type = kDI;
        slotCount = 8;
    } else if (kind == 2) {
        type = kDO;
        slotCount = 5;
    }
    QMap<int, QString> assigned;
    // Every slot is filled in advance so that gaps survive: if only function 3 is assigned, its
    // name still stands third.
    for (int function = 1; function <= slotCount; ++function) {
        assigned.insert(function, QString());
    }
    if (!type.isEmpty()) {
        // In name order, so that of two variables with one function the same one wins each time.
        QStringList names = typeVarNames_.value(type).values();
        sortNameList(names, true);
        for (const QString& name : names) {
            const QStringList row = getIOValueList(name);
            const int function = row.size() >= 3 ? row.at(2).toInt() : 0;
            if (function != 0) {
                // The insert replaces an earlier name, so the last one in sort order keeps the
                // slot.
                assigned.insert(function, name);
            }
        }
    }
    return assigned.values();
}

// Gives names[i] the function i + 1 and sets former holders that are no longer listed to 0. With
// X1_0 and X1_1 assigned before and only X1_1 passed now, X1_0 gets 0 and X1_1 gets 1. One failure
// does not stop the rest; an unknown kind changes nothing and returns true.
bool ProgramDataModel::setIOSettingValue(int kind, const QStringList& names, IOSettingOutcome* outcome) {
    if (kind != 1 && kind != 2) {
        return true;
    }
    IOSettingOutcome result;
    const auto apply = [this, &result](const QString& name, const QString& type, int function) {
        int sent = ResultCode::Success;
        if (setIOFunction(name, type, function, &sent)) {
            return;
        }
        if (sent == ResultCode::Success) {
            result.notSaved << name;
        } else {
            // Only the code of the first failed send is kept, while all the failed names are
            // collected.
            if (result.notSent.isEmpty()) {
                result.sendCode = sent;
            }
            result.notSent << name;
        }
    };
    const QString type = kind == 1 ? kDI : kDO;
    QStringList old = getSystemIOList(kind);
    old.removeAll(QString());
    for (const QString& name : names) {
        old.removeAll(name);
    }
    // Dropped holders are cleared first, so that a new holder does not share its function with a
    // variable that has just lost it.
    for (const QString& name : old) {
        apply(name, type, 0);
    }
    for (int i = 0; i < names.size(); ++i) {
        if (!names.at(i).isEmpty()) {
            apply(names.at(i), type, i + 1);
            LOG_DEBUG("[ProgramDataModel::setIOSettingValue] varName = {}; func = {}", names.at(i), i + 1);
        }
    }
    // Read before the move below, which leaves result in an unspecified state.
    const bool complete = result.complete();
    if (outcome != nullptr) {
        *outcome = std::move(result);
    }
    return complete;
}

int ProgramDataModel::getIOFunction(const QString& name) {
    const QStringList row = getIOValueList(name);
    return row.size() >= 3 ? row.at(2).toInt() : 0;
}

// Takes the value from the variable record, not from the file; other types and an empty record
// give an empty text.
QString ProgramDataModel::getVarValueText(const QString& name) {
    const QString type = getVarType(name, false, false);
    if (type != kDI && type != kDO) {
        return QString();
    }
    const std::vector<QStringList> record = getVarRecord(name, {}, type);
    return record.empty() || record.front().isEmpty() ? QString() : record.front().first();
}

// False stands both for a value that is off and for a failed read; a caller cannot tell them
// apart.
bool ProgramDataModel::getBoolValue(const QString& name) {
    bool on = false;
    if (program()->GetIOValue(varTypeEntry(QStringLiteral("Bool")).code, name.toUtf8(), on) !=
        ResultCode::Success) {
        return false;
    }
    return on;
}

bool ProgramDataModel::setBoolValue(const QString& name, bool value) {
    if (name.isEmpty()) {
        return false;
    }
    if (program()->SetIOValue(varTypeEntry(QStringLiteral("Bool")).code, name.toUtf8(), value) !=
        ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::setIOValue] program->SetIOValue fail, IOName={}, value={}", name,
                  value);
        return false;
    }
    return true;
}

// Brings the stored rows to the given number of fields and returns the names it changed. With
// length 4, a row of "1" and "lamp" becomes "1", "lamp", "0", "0"; a longer row loses its last
// fields. Unknown names are skipped.
QStringList ProgramDataModel::loadDataIOEffectiveIO(const QString& type, const QStringList& names,
                                                    int length) {
    QStringList repaired;
    const VarTypeEntry entry = varTypeEntry(type);
    for (const QString& name : names) {
        const auto info = varInfos_.constFind(name);
        if (info == varInfos_.constEnd()) {
            continue;
        }
        QVariantList row;
        for (const QVariant& element : info->value.toList()) {
            if (isList(element)) {
                row << element.toList();
            } else {
                row << element;
            }
        }
        if (row.size() == length) {
            continue;
        }
        while (row.size() < length) {
            row << QStringLiteral("0");
        }
        row = row.mid(0, length);
        setValues({type, name}, kEntryKeys, ioEntry(row), entry.file);
        LOG_WARN("[ProgramDataModel::loadDataIOEffectiveIO] var = {}", name);
        repaired << name;
    }
    return repaired;
}

void ProgramDataModel::setAutoSyncVar(bool on) {
    // Without a change of state nothing happens, so writeRunRowNum runs only on the step from off
    // to on.
    if (program()->isAutoSync() == on) {
        return;
    }
    if (on) {
        RbParaModel::getInstance()->writeRunRowNum(true);
    }
    program()->setAutoSync(on);
}

// Refreshes the image once: synchronisation is switched on, the image is read and synchronisation
// is switched off again.
void ProgramDataModel::updateAutoSyncVar() {
    if (program()->isAutoSync()) {
        return;  // the periodic refresh already reads the image
    }
    setAutoSyncVar(true);
    LOG_DEBUG("[ProgramDataModel::updateAutoSyncVar] SyncValue.");
    program()->readVarImage();
    // Reached only when synchronisation was off on entry, so this restores the state found and
    // does not end a running refresh.
    setAutoSyncVar(false);
}

// Encodes the elements one after another into a single image, so value must list them in order;
// index and dims play no part. Out of sync nothing is sent and result stays untouched.
bool ProgramDataModel::changeOnlineValue(const QString& type, const QString& name, int index,
                                         const QStringList& dims, const QList<QStringList>& value,
                                         int* result) {
    Q_UNUSED(index)
    Q_UNUSED(dims)
    if (!m_codeSynch.value()) {
        return false;
    }
    const int code = varTypeEntry(type).code;
    QByteArray image;
    for (const QStringList& fields : value) {
        QByteArray element;
        MurakRobot::Program::encodeValue(code, fields, element);
        image += element;
    }
    // A refused write is reported: the page would otherwise show a value the controller never took.
    const int written = program()->writeVarToPLC(code, name.toUtf8(), image);
    if (result != nullptr) {
        *result = written;
    }
    return written == ResultCode::Success;
}

// Writes just the elements given, each under its index. All are encoded before anything is sent,
// so one that cannot be encoded stops the whole write. The early returns leave result untouched.
bool ProgramDataModel::changeOnlineElements(const QString& type, const QString& name,
                                            const QMap<int, QStringList>& elements, int* result) {
    if (!m_codeSynch.value() || elements.isEmpty()) {
        return false;
    }
    const int code = varTypeEntry(type).code;
    std::map<int, QByteArray> images;
    for (auto it = elements.constBegin(); it != elements.constEnd(); ++it) {
        QByteArray element;
        if (MurakRobot::Program::encodeValue(code, it.value(), element) != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::changeOnlineElements] var = {}; element {} cannot be encoded", name,
                      it.key());
            return false;
        }
        images[it.key()] = element;
    }
    const int written = program()->writeVarElementsToPLC(code, name.toUtf8(), images);
    if (result != nullptr) {
        *result = written;
    }
    return written == ResultCode::Success;
}
