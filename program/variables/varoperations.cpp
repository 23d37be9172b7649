// ProgramDataModel: creating, changing and deleting variables, initial values of elements, and
// free names.

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"

namespace {
// Every field text of every element, in order; an element that is no list adds nothing.
QStringList flatFieldTexts(const QVariant& value) {
    // The type test is needed because toStringList would turn a bare text into a list of one. From
    // [["1","2"],"7"] only "1" and "2" are taken.
    QStringList texts;
    for (const QVariant& element : value.toList()) {
        if (element.type() == QVariant::List || element.type() == QVariant::StringList) {
            texts << element.toStringList();
        }
    }
    return texts;
}

void showRefusal(const QString& title, const QString& text) {
    RobotRaskModel::showTip(5, title, text, QString(), qtr("affirm"));
}

// Reads the texts up to index 7 unchecked, so the caller must first make sure of the count, as
// checkVarValue does. A shape that is no number reads as 0 and falls to the default, which
// accepts.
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
            // Length 10, side dwells of 1 each and a centre dwell of 0.5 leave 10 - 1 - 1 - 1 = 7,
            // and a quarter of that, 1.75, is accepted. With length 2 the rest is -1 and the test
            // fails. The centre dwell counts twice.
            const float rest = length - dwellLeft - dwellRight - 2 * dwellCentre;
            const double v = static_cast<double>(rest) * 0.25;
            return v >= 1e-6 && v <= 10.0;
        }
        case 4:
            return length <= width;
        case 5: {
            // The fraction is cut off, so 2.9 counts as 2. The small margin makes equality fail:
            // with n = 2 a width of 8 is refused, while width 10 with length 12 passes.
            const int n = static_cast<int>(dwellCentre);
            return !(4 * n + 1e-6 > width || width + 1e-6 > length || n < 0);
        }
        default:
            return true;
    }
}

// The assigned bits come first and the first two are assigned.
bool signalBitsHold(const QStringList& texts) {
    // With a single text only the first condition applies. An empty list is refused here, so at(0)
    // is reached only when there is a text.
    if (texts.isEmpty() || texts.at(0) == QLatin1String("0") ||
        (texts.size() > 1 && texts.at(1) == QLatin1String("0"))) {
        return false;
    }
    // Once a "0" was seen, a later assigned bit is a gap: 5,6,0,0 passes, 5,6,0,7 does not.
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

// Reads the texts up to index 5 unchecked; checkVarValue makes sure of at least six before
// calling.
bool processOutHolds(const QStringList& texts) {
    const int condition = texts.at(0).toUShort();
    const int outType = texts.at(5).toUShort();
    const float outValue = texts.at(2).toFloat();
    const quint32 outIndex = texts.at(3).toUInt();
    // The limits 0 and 100 themselves are allowed. A value of 100.5 is refused under condition 2
    // or 4 but not looked at under condition 1.
    if ((condition == 2 || condition == 4) && (outValue > 100.0f || outValue < 0)) {
        return false;
    }
    // Type 0 accepts an index from 1000 to 2999, type 1 one up to 1024, and other types are not
    // limited. A type text that is no number reads as 0 and so falls under the first range.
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

// Weavedata, SignalGi, SignalGo and ProcessOut have rules here; a value of another type passes
// untested. Where one of the rule functions refuses a value, the user is shown a tip as well.
int ProgramDataModel::checkVarValue(const QString& type, const QString& name, const QVariant& value,
                                    bool isNew) {
    Q_UNUSED(name)
    Q_UNUSED(isNew)
    const QStringList texts = flatFieldTexts(value);
    if (type == QLatin1String("Weavedata")) {
        // Texts must come in groups of nine. This also guards the fixed positions
        // weaveParametersHold reads, so it has to stay ahead of that call.
        if (texts.isEmpty() || texts.size() % 9 != 0) {
            return 0;
        }
        if (!weaveParametersHold(texts)) {
            showRefusal(qtr(QT_TRANSLATE_NOOP("QObject", "PendulumParameters")),
                        qtr(QT_TRANSLATE_NOOP("QObject", "Arc swing parameter detection failed!")));
            return 0;
        }
    } else if (type == QLatin1String("SignalGi") || type == QLatin1String("SignalGo")) {
        if (!signalBitsHold(texts)) {
            const QString title =
                QStringLiteral("Signal") + qtr("Para") + qtr(QT_TRANSLATE_NOOP("QObject", "Change"));
            showRefusal(title, title + qtr(QT_TRANSLATE_NOOP("QObject", "Fail")));
            return 0;
        }
    } else if (type == QLatin1String("ProcessOut")) {
        // The same kind of guard for processOutHolds, with six texts to an element.
        if (texts.isEmpty() || texts.size() % 6 != 0) {
            return 0;
        }
        if (!processOutHolds(texts)) {
            const QString title =
                QStringLiteral("ProcessOut") + qtr("Para") + qtr(QT_TRANSLATE_NOOP("QObject", "Change"));
            showRefusal(title, title + qtr(QT_TRANSLATE_NOOP("QObject", "Fail")));
            return 0;
        }
    }
    return ResultCode::Success;
}

// The file's object is written first and the model's two containers only after that succeeded, so
// a failed write leaves the model as it was.
bool ProgramDataModel::jsonFileInsertVariable(const QString& type, const QString& name, int attribute,
                                              const QStringList& dims, const QVariant& value, int file) {
    if (value.isNull()) {
        return false;
    }
    // The values pair up by position with the three keys below. The attribute is wrapped in a list
    // because the file keeps it as one: 1 becomes ["1"].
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

// An unknown name is only a warning and changes nothing, so delVariable can carry on without
// looking at the result.
int ProgramDataModel::delGlobalName(const QString& name) {
    if (globalNames_.remove(name)) {
        return ResultCode::Success;
    }
    LOG_WARN("[ProgramDataModel::delGlobalName] name = {}", name);
    return ResultCode::NameMissing;
}

// Turns 1-based indices into a 0-based position, last index fastest. out is 0 after each failure
// too, so a caller must test the returned code and not the position.
int ProgramDataModel::flatArrayIndex(int& out, const std::vector<int>& indices,
                                     const std::vector<int>& dims) {
    out = 0;
    // This refuses an index on a plain variable as well as an array named without one: no indices
    // against two dimensions is a mismatch.
    if (indices.size() > 3 || indices.size() != dims.size()) {
        logIndexError("dim not equal with Data.json.");
        return ResultCode::VarDimNotEqual;
    }
    // The sizes were compared above, so dims is empty here too: a plain variable, whose single
    // element is at 0.
    if (indices.empty()) {
        return ResultCode::Success;
    }
    // The upper bounds are tested for the whole list before the lower ones, so [0,9] of a 3 x 4
    // array is reported as VarDimAbove and not as VarDim1Invalid.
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
        // For [2,3] of a 3 x 4 array the first round gives 1 and the second 1 * 4 + 2 = 6. The
        // last element, [3,4], gives 2 * 4 + 3 = 11.
        flat = flat * dims[i] + (indices[i] - 1);
    }
    out = flat;
    LOG_DEBUG("[ProgramDataModel::setVarInitValue] dim index={}", out);
    return ResultCode::Success;
}

// Finds the first recorded use of the variable that lies in a running thread and reports its
// thread and module. Both names are empty when the answer is false.
bool ProgramDataModel::checkVarInRunningThread(const QString& name, QString& threadName,
                                               QString& moduleName) {
    threadName.clear();
    moduleName.clear();
    const auto uses = varUses_.constFind(name);
    if (uses == varUses_.constEnd()) {
        return false;
    }
    QMap<QString, int> runStates;
    // The run states come under a key that first has to be turned into a thread name through the
    // row ranges, since the uses name their threads. A thread without ranges has no name here and
    // therefore counts as not running.
    for (const auto& state : RbParaModel::getInstance()->threadRunStates()) {
        const QVector<ModuleRowRange> ranges = m_moduleRowRanges.value(state.first);
        if (!ranges.isEmpty()) {
            runStates.insert(ranges.first().threadName, state.second);
        }
    }
    for (const QStringList& use : *uses) {
        // A thread without a known state defaults to 0, and only state 1 counts as running.
        // value() gives an empty text for a use with too few parts, where at() would fail.
        if (runStates.value(use.value(1), 0) == 1) {
            threadName = use.value(1);
            moduleName = use.value(2);
            return true;
        }
    }
    return false;
}

// Checks the value, then the name, then the type, and only then writes, so a refused value has
// touched neither the names nor the file.
bool ProgramDataModel::insertVariable(const QString& type, const QString& name, int attribute,
                                      const QStringList& dims, const QVariant& value, bool isNew) {
    if (checkVarValue(type, name, value, isNew) != ResultCode::Success) {
        return false;
    }
    int ret = ResultCode::Success;
    if (isNew) {
        // A new name is entered in the global names before the variable is written, and an
        // existing one must already be there. For a change, NameTaken is therefore the good answer
        // and any other one a failure.
        ret = addGlobalName(name, true);
    } else {
        ret = checkName(name, true) == ResultCode::NameTaken ? ResultCode::Success : ResultCode::Failed;
    }
    if (ret != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::insertVariable] Add VarName Into UsedNames Fail, Name={}, ret={}", name,
                  ret);
        return false;
    }
    if (!varTypeTable_.contains(type)) {
        return false;
    }
    if (!jsonFileInsertVariable(type, name, attribute, dims, value, varTypeTable_.value(type).file)) {
        LOG_ERROR("[ProgramDataModel::insertVariable] Write Attribute Into Json Fail, VarName={}", name);
        // A new name whose write did not reach the file is given back, so that a retry can use it.
        if (isNew) {
            delGlobalName(name);
        }
        return false;
    }
    if (!m_varUseTypeModel.untrackedTypes().contains(type)) {
        addUsedVarType(type);
    }
    // Emitted last, when the file's object and the model's copies already hold the variable, so a
    // receiver that reads it back gets the new state.
    emit ProgramVariableOperation(isNew ? ProgramVariable_Add : ProgramVariable_Change, type, name);
    LOG_DEBUG("[ProgramDataModel::insertVariable] Add/Change Var-> Type = {}; Var-> Name = {}", type, name);
    return true;
}

// The file comes first; the names, the copies and the list of used types follow only when it took
// the change. notice merely chooses which of the two delete operations is announced.
bool ProgramDataModel::delVariable(const QString& type, const QString& name, bool notice) {
    const int file = varTypeEntry(type).file;
    // The type's whole map is fetched, reduced by the name and written back. A name that is not in
    // it leaves the map unchanged.
    QVariantMap vars = getJsonValue({type}, file).toMap();
    vars.remove(name);
    RobotParaBaseJson* json = varFile(file);
    // A removal the file did not take leaves the variable everywhere: after a reopen it would be
    // back, so the caller is told instead.
    if (json == nullptr || !json->setValue({type}, vars, true)) {
        LOG_ERROR("[ProgramDataModel::delVariable] write the variable file fail, type={}, name={}.", type,
                  name);
        return false;
    }
    LOG_DEBUG("[ProgramDataModel::delVariable] Delete variable success, type={}, name={}.", type, name);
    delGlobalName(name);
    varInfos_.remove(name);
    const auto names = typeVarNames_.find(type);
    if (names != typeVarNames_.end()) {
        names->remove(name);
    }
    ObserverStringList& used = m_varUseTypeModel.usedVarType();
    // Tested after the removals above, so that the deleted variable no longer counts. The type
    // leaves the used list only when its last variable is gone.
    if (getVar(type, 0).isEmpty() && used.value().contains(type)) {
        QStringList list = used.value();
        list.removeAll(type);
        used.set(list);
        LOG_DEBUG("[ProgramDataModel::delUsedVarType] Del varType={}", type);
    }
    emit ProgramVariableOperation(notice ? ProgramVariable_Delete : ProgramVariable_DeleteQuiet, type, name);
    return true;
}

// Replaces the value of a variable or of one array element, the name carrying the index as in
// "P1[2,3]". The element is located first, and an error on that way returns before the file or the
// model is changed.
int ProgramDataModel::setVarInitValue(const QString& name, const QString& type, const QStringList& texts) {
    const bool indexed = name.contains(QLatin1Char('['));
    const QString base = name.left(name.indexOf(QLatin1Char('[')));
    std::vector<int> indices;
    if (indexed) {
        // The pattern is static so that it is built once. The lazy match takes the first pair of
        // brackets: "P1[2,3]" captures "2,3".
        static const QRegularExpression kIndex(QStringLiteral("\\[(.*?)\\]"));
        const QRegularExpressionMatch match = kIndex.match(name);
        if (match.hasMatch()) {
            // Empty parts are kept so that positions do not move: [2,,3] reads as 2, 0, 3 and is
            // refused, where dropping the gap would address [2,3].
            const QStringList parts = match.captured(1).split(QLatin1Char(','), Qt::KeepEmptyParts);
            for (int i = 0; i < parts.size() && i < 3; ++i) {
                indices.push_back(parts.at(i).toInt());  // 0 when it is no number
            }
        }
    }
    // The complete entry is fetched because it is written back as a whole, with "Attribute" and
    // "Dim" carried along unchanged.
    QVariantMap var = getVarValue(base, type).toMap();
    if (var.isEmpty()) {
        LOG_ERROR("[ProgramDataModel::setVarInitValue] varName={} not find in Data.json.", name);
        return ResultCode::VarReadFailed;
    }
    if (!var.contains(QStringLiteral("Dim"))) {
        LOG_ERROR("[ProgramDataModel::setVarInitValue] varName={} not find Dim in Data.json.", name);
        return ResultCode::VarDimMissing;
    }
    std::vector<int> dims;
    const QVariantList dimList = var.value(QStringLiteral("Dim")).toList();
    for (int i = 0; i < dimList.size() && i < 3; ++i) {
        const int dim = dimList.at(i).toString().toInt();
        // Unused dimensions are stored as "0" and skipped, so ["3","4","0"] gives 3 and 4, and a
        // plain variable gives an empty list that matches a name without an index.
        if (dim > 0) {
            dims.push_back(dim);
        }
    }
    int flat = 0;
    const int ret = flatArrayIndex(flat, indices, dims);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::setVarInitValue] varName={} get dim index fail, ret={}.", name, ret);
        return ret;
    }
    LOG_DEBUG("[ProgramDataModel::setVarInitValue] varName={}'s array index={}", name, flat);
    if (var.contains(QStringLiteral("Value"))) {
        QVariantList values = var.value(QStringLiteral("Value")).toList();
        const QVariant element(texts);
        if (indexed) {
            // The index was checked against "Dim", but the stored list may be shorter than the
            // dimensions promise, so its real size is tested too.
            if (flat < 0 || flat >= values.size()) {
                LOG_ERROR("[ProgramDataModel::setVarInitValue] array index invalid.");
                return ResultCode::VarIndexInvalid;
            }
            values[flat] = element;
        } else if (m_varUseTypeModel.getTypeList().contains(type)) {
            // Without an index flat is 0, so the single element is replaced. An empty list has no
            // such element and stays as it is.
            if (flat < values.size()) {
                values[flat] = element;
            }
        } else {
            // For the other types the texts are stored bare and replace the whole list, without
            // the inner list the two branches above put around them.
            values.clear();
            for (const QString& text : texts) {
                values << QVariant(text);
            }
        }
        var.insert(QStringLiteral("Value"), values);
        // The variable lives in the file of its type (the I/O types in IOData.json).
        if (RobotParaBaseJson* json = varFile(varTypeEntry(type).file)) {
            json->setValue({type, base}, var, true);
        }
        // The operator creates a blank entry when the model had none. The empty name reveals that,
        // and the type and name are then filled in.
        VarInfo& info = varInfos_[base];
        if (info.name.isEmpty()) {
            info.type = type;
            info.name = base;
        }
        info.value = values;
    }
    // The name is announced as it was given, index included, so a receiver may get "P1[2]" and not
    // only "P1".
    emit ProgramVariableOperation(ProgramVariable_Change, type, name);
    return ResultCode::Success;
}

// Takes a number off the end of the proposal and counts from 1: "P12" becomes the stem "P" and
// "P1" is tried first. The stem and the counter are members because automaticNaming goes on
// changing both.
QString ProgramDataModel::getAutoName(const QString& proposal) {
    autoNameIndex_ = 1;
    automaticName_ = proposal;
    automaticName_.remove(QRegularExpression(QStringLiteral("\\d+$")));
    // A stem of at most 18 characters leaves room for one digit within 19.
    if (automaticName_.size() >= 19) {
        automaticName_ = automaticName_.left(18);
    }
    // A proposal made of digits only, such as "100", leaves nothing after the removal; the
    // underscore gives the name a start that is no digit.
    if (automaticName_.isEmpty()) {
        automaticName_ = QStringLiteral("_");
    }
    return automaticNaming(automaticName_ + QString::number(autoNameIndex_));
}

// The candidate is only the first try. Later ones are built from automaticName_ and
// autoNameIndex_, so getAutoName must have set these before.
QString ProgramDataModel::automaticNaming(const QString& candidate) {
    QString next = candidate;
    // Bounded: a name space without a free name ends the search with an empty name.
    for (int attempt = 0; attempt < kMaxNamingAttempts; ++attempt) {
        QString identifier;
        extractIdentifier(next, identifier);
        if (checkName(identifier, false) == ResultCode::Success) {
            LOG_DEBUG(
                "[ProgramDataModel::automaticNaming] Automatic naming cannot be set with the same "
                "name,newName = {}",
                identifier);
            return identifier;
        }
        if (identifier.size() >= 19) {
            const QString counter = identifier.mid(automaticName_.size());
            // The stem gives up a character only when the counter is about to gain a digit: 18
            // characters and "9" make 19, the next number is "10", so the stem drops to 17 and the
            // length stays 19. With "5" nothing is cut.
            if (QString::number(counter.toLongLong() + 1).size() > counter.size() &&
                !automaticName_.isEmpty()) {
                automaticName_.chop(1);
                LOG_DEBUG(
                    "[ProgramDataModel::automaticNaming] The variable deletes one byte,automaticName_ = {}",
                    automaticName_);
            }
        }
        // The counter keeps rising after the stem was shortened and does not start again at 1.
        ++autoNameIndex_;
        next = automaticName_ + QString::number(autoNameIndex_);
    }
    LOG_ERROR("[ProgramDataModel::automaticNaming] no free name after {} candidates from {}",
              kMaxNamingAttempts, candidate);
    return QString();
}

// name is also an output: when empty it receives the generated name. Without fromRobot the point
// starts with its 18 fields at "0", the same count as kPointRequests.
int ProgramDataModel::addPointVar(QString& name, bool fromRobot) {
    QStringList texts;
    for (int i = 0; i < 18; ++i) {
        texts << QStringLiteral("0");
    }
    if (fromRobot) {
        if (name.isEmpty()) {
            name = getAutoName(m_varUseTypeModel.getNamePrefix(QStringLiteral("Points")));
        }
        // The name is checked before the robot is read, so a name that cannot be used fails
        // without a read. The overload checks it again because it can be called by itself.
        const int checked = checkName(name, true);
        if (checked != ResultCode::Success) {
            return checked;
        }
        const int ret = updatePointPos(texts);
        if (ret != ResultCode::Success) {
            return ret;
        }
    }
    return addPointVar(name, texts);
}

// An empty name is generated here as well, which serves callers that bring their own texts and the
// case without fromRobot above.
int ProgramDataModel::addPointVar(QString& name, const QStringList& texts) {
    if (name.isEmpty()) {
        name = getAutoName(m_varUseTypeModel.getNamePrefix(QStringLiteral("Points")));
    }
    const int ret = checkName(name, true);
    if (ret != ResultCode::Success) {
        return ret;
    }
    // Three "0" dimensions make it a plain variable, and its value is a list with one element that
    // holds the field texts. The final true enters the name as a new one.
    const bool inserted = insertVariable(QStringLiteral("Points"), name, 1,
                                         {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                                         QVariantList{QVariant(texts)}, true);
    return inserted ? ResultCode::Success : ResultCode::Failed;
}

// The name "main" gives "Func main()".
QString ProgramDataModel::makeFuncHeader(const QString& name) {
    return QStringLiteral("Func %1()").arg(name);
}
