// ProgramDataModel: the data type of an operand text and the verdict on a variable reference.

#include <algorithm>

#include "catalog/datatypecatalog.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"
#include "robotlink/resultcode.h"

namespace {

// A String constant holds at most 63 bytes between its quotes.
constexpr int kMaxStringConstantBytes = 65;

const QLatin1String kOffsetC("OffsetC(");
const QLatin1String kOffsetJ("OffsetJ(");
const QLatin1String kPallet("Pallet(");

// True only for a text that is exactly one of the prefixes, so offsetArgument() sees it at the
// moment the gathered argument has just taken in the opening parenthesis of a nested call.
bool isNestedPointCall(const QString& text) {
    return text == kOffsetC || text == kOffsetJ || text == kPallet;
}

// The first argument of an OffsetC or OffsetJ call; false when the text ends before it does.
bool offsetArgument(const QString& text, QString& argument) {
    if (!text.startsWith(kOffsetC) && !text.startsWith(kOffsetJ)) {
        return false;
    }
    argument.clear();
    // The parenthesis of the prefix itself is already open, so the ")" that brings the depth back
    // to 0 ends the argument and is not copied.
    int depth = 1;
    int indexDepth = 0;
    // Both prefixes are eight characters long, so the size of one serves for either call. A prefix
    // of another length would need its own start.
    for (int i = kOffsetC.size(); i < text.size(); ++i) {
        const QChar c = text[i];
        bool ended = false;
        if (c == QLatin1Char('(')) {
            ++depth;
            argument += c;
        } else if (c == QLatin1Char(')')) {
            ended = --depth <= 0;
            if (!ended) {
                argument += c;
            }
        } else if (c == QLatin1Char('[') || c == QLatin1Char(']')) {
            // Inside square brackets a comma separates indexes and is kept: "OffsetC(P[1,2],3)"
            // gives "P[1,2]", not "P[1".
            indexDepth += c == QLatin1Char('[') ? 1 : -1;
            argument += c;
        } else if (c == QLatin1Char(',') && indexDepth <= 0) {
            ended = true;
        } else {
            argument += c;
        }
        if (isNestedPointCall(argument)) {
            // The nested call runs to the parenthesis that closes it, or to the end of the text.
            int nested = 1;
            // The first ++i steps past the "(" already copied, which nested counts as 1.
            // "OffsetC(OffsetJ(P1,5),2)" gives "OffsetJ(P1,5)", commas included, and the callers
            // unwrap that again by recursion.
            for (++i; i < text.size() && nested > 0; ++i) {
                nested += text[i] == QLatin1Char('(') ? 1 : text[i] == QLatin1Char(')') ? -1 : 0;
                argument += text[i];
            }
            return true;
        }
        if (ended) {
            return true;
        }
    }
    return false;
}

// The size test keeps a lone quote from counting as both the opening and the closing one.
bool isQuoted(const QString& text) {
    return text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'));
}

// Beyond every dimension and index product, and far from overflowing when multiplied by 10.
constexpr quint64 kSaturated = quint64(1) << 60;

// Dividing first finds a product above the limit before it is formed, so a * b cannot wrap round
// to a small number; the test on b also avoids a division by zero.
quint64 saturatingProduct(quint64 a, quint64 b) {
    return b != 0 && a > kSaturated / b ? kSaturated : a * b;
}

// Digits only, no sign; a large value saturates, which is above every dimension.
bool readUnsigned(const QString& text, quint64& value) {
    if (text.isEmpty()) {
        return false;
    }
    value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
        // Clamping at every digit keeps the next step in range: ten times 2^60 plus 9 still fits
        // in 64 bits, however long the text is.
        value = std::min<quint64>(value * 10 + quint64(c.unicode() - '0'), kSaturated);
    }
    return true;
}

// The first member of the type with this name, case-sensitive; false when there is none.
bool findField(const QString& type, const QString& member, DataTypeField& field) {
    // The field is written only on a match, so a caller may read it only after true.
    for (const DataTypeField& f : dataTypeFields(type)) {
        if (f.member == member) {
            field = f;
            return true;
        }
    }
    return false;
}

QString nameBefore(const QString& text, QChar mark) {
    const int at = text.indexOf(mark);
    return at < 0 ? text : text.left(at);
}

}  // namespace

// Resolves in a fixed order: point calls, member access, declared variable, system variable,
// constant. An empty result means no type was found. Only the name is looked up: whether an index
// is present or in range is left to checkVarReference().
QString ProgramDataModel::getVarType(const QString& text, bool allowMember, bool allowConst) const {
    if (text.isEmpty()) {
        return QString();
    }
    QString argument;
    if (offsetArgument(text, argument)) {
        // The call has the type of its first argument, which may be a member but not a constant.
        // "OffsetC(P1,5)" is typed as "P1" is.
        return getVarType(argument, true, false);
    }
    if (text.startsWith(kPallet)) {
        return QStringLiteral("Points");
    }
    const int dot = text.indexOf(QLatin1Char('.'));
    // Every dotted text returns from this branch when allowMember is set. A constant such as "1.5"
    // can therefore reach the constant checks below only with allowMember off.
    if (dot >= 0 && allowMember) {
        const QString baseType = getVarType(text.left(dot), false, false);
        DataTypeField field;
        if (baseType.isEmpty() || !findField(baseType, text.mid(dot + 1), field) ||
            field.elementType.isEmpty()) {
            return QString();
        }
        // Members are reduced to two types: "float" becomes Float and any other element type that
        // is not empty becomes Int.
        return field.elementType == QLatin1String("float") ? QStringLiteral("Float") : QStringLiteral("Int");
    }
    // The index or member is cut off before the lookup: "P[2]" and, with allowMember off, "P.x"
    // are both looked up as "P".
    const QString name = text.contains(QLatin1Char('[')) ? nameBefore(text, QLatin1Char('['))
                                                         : nameBefore(text, QLatin1Char('.'));
    // Declared variables come first, so one that shares its name with a system variable keeps its
    // declared type.
    const auto info = varInfos_.constFind(name);
    if (info != varInfos_.constEnd()) {
        return info->type;
    }
    const QString systemType = findSystemVarType(name, {});
    if (!systemType.isEmpty()) {
        return systemType;
    }
    if (!allowConst) {
        return QString();
    }
    // Int is tried before Float, so a text that both readers accept is an Int.
    if (codewords::readsAsInt(text)) {
        return QStringLiteral("Int");
    }
    if (codewords::readsAsFloat(text)) {
        return QStringLiteral("Float");
    }
    return isQuoted(text) ? QStringLiteral("String") : QString();
}

// Returns the type and hands the name back through baseName. For "OffsetC(P[2],5)" that name is
// "P[2]" with keepIndex and "P" without. A Pallet call returns Points with an empty baseName,
// while an unknown name returns an empty type with baseName filled, so the two results must be
// read together.
QString ProgramDataModel::getBasePointName(const QString& text, QString& baseName, bool keepIndex) {
    baseName.clear();
    if (text.isEmpty()) {
        return QString();
    }
    QString argument;
    if (offsetArgument(text, argument)) {
        return getBasePointName(argument, baseName, keepIndex);
    }
    if (text.startsWith(kPallet)) {
        return QStringLiteral("Points");
    }
    const QString name = nameBefore(text, QLatin1Char('['));
    baseName = keepIndex ? text : name;
    // Types are tried in the natural order of getVarTypeList(), and the first that holds the name
    // wins.
    for (const QString& type : getVarTypeList()) {
        if (typeVarNames_.value(type).contains(name)) {
            return type;
        }
    }
    return QString();
}

// Returns Success or the code of the first rule broken, so the order of the checks decides which
// error is reported. An empty wantedType accepts a variable of any type.
int ProgramDataModel::checkVarReference(const QString& text, const QString& wantedType, bool allowConst,
                                        bool isLValue) const {
    const int dot = text.indexOf(QLatin1Char('.'));
    // A dot means a member only outside quotes and where constants are not allowed; otherwise it
    // may belong to a constant such as "1.5" and the text is judged whole.
    if (!text.startsWith(QLatin1Char('"')) && dot >= 0 && !allowConst) {
        const QString base = text.left(dot);
        // The base ends before the first dot, so this recursion goes one level deep. It applies
        // the declaration, index and write rules to the part before the member.
        const int code = checkVarReference(base, QString(), false, isLValue);
        if (code != ResultCode::Success) {
            return code;
        }
        const QString baseType = getVarType(base, false, false);
        if (baseType.isEmpty()) {
            return ResultCode::ExpressionTypeUnsupported;
        }
        if (wantedType.isEmpty()) {
            return ResultCode::Success;
        }
        DataTypeField field;
        if (!findField(baseType, text.mid(dot + 1), field)) {
            return ResultCode::FieldMissing;
        }
        // A match by containment and without case: wanted "Float" fits the element type "float",
        // and wanted "Int" fits any element type with "int" in it.
        return field.elementType.contains(wantedType, Qt::CaseInsensitive) ? ResultCode::Success
                                                                           : ResultCode::FieldTypeMismatch;
    }

    const QString name = nameBefore(text, QLatin1Char('['));
    const int open = text.indexOf(QLatin1Char('['));
    const int close = text.indexOf(QLatin1Char(']'));
    // This precedes the declaration check, so writing to a predefined variable is refused with its
    // own code even when it is declared.
    if (isLValue && m_varUseTypeModel.predefVars().contains(name)) {
        return ResultCode::SystemVarWritten;
    }
    if (open > 0 && close < 0) {
        return ResultCode::VarDimMissing;
    }
    // With a wanted type only that type's names count, so a variable of another type goes on as
    // undeclared.
    const bool declared =
        wantedType.isEmpty() ? varInfos_.contains(name) : typeVarNames_.value(wantedType).contains(name);
    if (!declared) {
        if (!isLValue && !findSystemVarType(name, {}).isEmpty()) {
            return ResultCode::Success;  // a reserved name such as "Here" stands for any type
        }
        // String constants are accepted here even when allowConst is false. The limit counts UTF-8
        // bytes with both quotes: 21 characters of three bytes each make 63 and still fit.
        if (wantedType == QLatin1String("String") && !isLValue) {
            return isQuoted(text) && text.toUtf8().size() <= kMaxStringConstantBytes
                       ? ResultCode::Success
                       : ResultCode::VarsInvalid;
        }
        if (!allowConst) {
            return ResultCode::VarsInvalid;
        }
        // With no type to test against, any undeclared text passes as a constant.
        if (wantedType.isEmpty()) {
            return ResultCode::Success;
        }
        if (wantedType == QLatin1String("Int")) {
            return codewords::readsAsInt(text) ? ResultCode::Success : ResultCode::ConstantInvalid;
        }
        if (wantedType == QLatin1String("Float")) {
            return codewords::readsAsFloat(text) ? ResultCode::Success : ResultCode::ConstantInvalid;
        }
        if (wantedType == QLatin1String("Bool")) {
            return text == QLatin1String("false") || text == QLatin1String("true")
                       ? ResultCode::Success
                       : ResultCode::ConstantInvalid;
        }
        return ResultCode::ConstantInvalid;
    }

    // The declared dimensions: of the first three Dim texts, those above 0.
    const QStringList dims = varInfos_.value(name).dims.mid(0, 3);
    int dimCount = 0;
    quint64 dimProduct = 1;
    for (const QString& dim : dims) {
        if (dim.toInt() > 0) {
            ++dimCount;
            dimProduct = saturatingProduct(dimProduct, quint64(dim.toInt()));
        }
    }
    // An array cannot be used whole: without an index only a variable with no dimension above 0
    // passes.
    if (open < 0) {
        return dimCount > 0 ? ResultCode::ArrayWithoutIndex : ResultCode::Success;
    }
    if (text.count(QLatin1Char('[')) > 1) {
        return ResultCode::ArrayNested;
    }
    const QStringList& operators = m_varUseTypeModel.operators();
    if (std::any_of(operators.begin(), operators.end(),
                    [&](const QString& op) { return text.contains(op); })) {
        return ResultCode::ArraySymbolIllegal;
    }
    const QString indexText = close > open ? text.mid(open + 1, close - open - 1) : QString();
    const QStringList parts = indexText.split(QLatin1Char(','));
    // One index is needed for each dimension. For dims "2", "3", "0" the count is 2, so "A[1]"
    // fails here and "A[2,3]" goes on. Empty brackets still give one empty part, which the loop
    // below rejects as IndexNotInt.
    if (parts.size() != dimCount) {
        return ResultCode::VarDimError;
    }
    bool indexVariable = false;
    quint64 indexProduct = 1;
    for (int i = 0; i < parts.size(); ++i) {
        quint64 index = 0;
        if (readUnsigned(parts[i], index)) {
            // Indexes start at 1 and may equal the dimension: with dims "2", "3", "0", "A[2,3]"
            // passes while "A[0,1]" and "A[2,4]" do not.
            if (index == 0 || index > quint64(dims.value(i).toUInt())) {
                return ResultCode::VarDimError;
            }
            indexProduct = saturatingProduct(indexProduct, index);
        } else if (typeVarNames_.value(QStringLiteral("Int")).contains(parts[i])) {
            indexVariable = true;
        } else {
            return ResultCode::IndexNotInt;
        }
    }
    // The value of an Int variable is not known here, so the products are not compared; the
    // numeric indexes beside it have already been checked one by one.
    if (indexVariable) {
        return ResultCode::Success;
    }
    return indexProduct > dimProduct ? ResultCode::ArrayTooLarge : ResultCode::Success;
}

// One fitting type is enough. When none fits, the caller gets the code for the last type in the
// list, and an empty list gives Success.
int ProgramDataModel::checkVarReferenceAny(const QString& text, const QStringList& types, bool allowConst,
                                           bool isLValue) const {
    int code = ResultCode::Success;
    for (const QString& type : types) {
        code = checkVarReference(text, type, allowConst, isLValue);
        if (code == ResultCode::Success) {
            return ResultCode::Success;
        }
    }
    return code;
}

// Returns 1 for a predefined name, 2 for an extra one and 0 for neither; a name in both counts as
// predefined. An empty type searches the names of all types.
int ProgramDataModel::getVarNameKind(const QString& type, const QString& name) const {
    if (type.isEmpty()) {
        if (m_varUseTypeModel.predefVars().contains(name)) {
            return 1;
        }
        return m_varUseTypeModel.extraVars().contains(name) ? 2 : 0;
    }
    if (m_varUseTypeModel.getPredefVarNames(type).contains(name)) {
        return 1;
    }
    return m_varUseTypeModel.getExtraVarNames(type).contains(name) ? 2 : 0;
}
