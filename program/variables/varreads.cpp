// ProgramDataModel: reading variables and the texts their values are shown with.

#include "app/core/log.h"
#include "params/decimaltext.h"
#include "program/model/programdatamodel.h"

namespace {

// The number of field texts of a Points element that are shown: position, orientation,
// configuration and hand, then the coordinate, user and tool numbers.
constexpr int kShownPointTexts = 13;
// A single Points value must have exactly this many entries to be shown; the last five are counted
// but not displayed.
constexpr int kPointTexts = 18;

// The entries of a value held as a list; false for any other value.
bool readList(const QVariant& value, QVariantList& list) {
    // The result tells an empty list (true) from a value that is no list (false); the output has
    // no entries in either case.
    const int type = value.userType();
    if (type != QMetaType::QVariantList && type != QMetaType::QStringList) {
        list.clear();
        return false;
    }
    list = value.toList();
    return true;
}

// Each entry is formatted before joining, since rounding works on one number's text and not on a
// bracketed record.
QStringList formattedTexts(const QString& type, const QVariantList& entries) {
    QStringList texts;
    texts.reserve(entries.size());
    for (const QVariant& entry : entries) {
        QString text = entry.toString();
        ProgramDataModel::formatValueText(type, text);
        texts << text;
    }
    return texts;
}

QString recordForm(const QStringList& texts) {
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// At least 13 texts: [[x,y,z][rz,ry,rx][cf1,cf4,cf6,hand][coord,user,tool]].
QString pointsForm(const QStringList& t) {
    // The slices take 3, 3, 4 and 3 texts from positions 0, 3, 6 and 10; later texts are dropped.
    // One arg() call fills all four markers together, so a marker-like text inside a value is not
    // replaced.
    return QStringLiteral("[[%1][%2][%3][%4]]")
        .arg(t.mid(0, 3).join(QLatin1Char(',')), t.mid(3, 3).join(QLatin1Char(',')),
             t.mid(6, 4).join(QLatin1Char(',')), t.mid(10, 3).join(QLatin1Char(',')));
}

}  // namespace

// An indexed name is looked up by its base: P1[2] is searched as P1. The outputs are written only
// on success.
bool ProgramDataModel::varExists(const QString& name, int& attribute, QStringList& dims, QVariant& value) {
    if (name.isEmpty()) {
        return false;
    }
    const auto info = varInfos_.constFind(name.section(QLatin1Char('['), 0, 0));
    if (info == varInfos_.constEnd()) {
        return false;
    }
    attribute = info->attribute;
    dims = info->dims;
    value = info->value;
    return true;
}

// Reads from the variable file, unlike getVarInitValue, which reads varInfos_. Unknown types are
// refused because their default table entry would point at Data.json.
QVariant ProgramDataModel::getVarValue(const QString& name, const QString& type) {
    if (name.isEmpty() || !varTypeTable_.contains(type)) {
        return QVariant();
    }
    return getJsonValue({type, name}, varTypeTable_.value(type).file);
}

// The type only has to be given or found; the lookup itself goes by name alone. An unknown name
// gives an invalid value without a log entry.
QVariant ProgramDataModel::getVarInitValue(const QString& name, const QString& type) {
    const QString varType = type.isEmpty() ? getVarType(name, false, false) : type;
    if (varType.isEmpty()) {
        LOG_ERROR("[ProgramDataModel::getVarInitValue] Var={}'s VarType Is Empty", name);
        return QVariant();
    }
    const auto info = varInfos_.constFind(name);
    return info != varInfos_.constEnd() ? info->value : QVariant();
}

// For a String variable, [a] gives a and [a,b] gives Array. A value without elements, or one that
// is no list, gives an empty text.
QString ProgramDataModel::getVarInitText(const QString& name, const QString& type) {
    const QStringList texts = getValueTexts(type, getVarInitValue(name, type));
    if (texts.isEmpty()) {
        return QString();
    }
    return texts.size() == 1 ? texts.first() : QStringLiteral("Array");
}

// Flattens one level: [[a,b],[c]] gives a, b, c. The texts are not rounded, and an element that is
// no list adds nothing.
QStringList ProgramDataModel::getVarInitValueList(const QString& name, const QString& type) {
    QVariantList elements;
    readList(getVarInitValue(name, type), elements);
    QStringList texts;
    for (const QVariant& element : elements) {
        QVariantList fields;
        if (readList(element, fields)) {
            for (const QVariant& field : fields) {
                texts << field.toString();
            }
        }
    }
    return texts;
}

// Flag 1 gives predefined names alone, 0 gives all three sources in turn, and other flags give
// getVarNames alone. Names found in two sources are not merged.
QStringList ProgramDataModel::getVar(const QString& type, int useFlag) {
    LOG_DEBUG("[ProgramDataModel::getVar] varType={}; varUseType = {}", type, useFlag);
    if (useFlag == 1) {
        return m_varUseTypeModel.getPredefVarNames(type);
    }
    QStringList names = getVarNames(type, 0);
    if (useFlag == 0) {
        names << m_varUseTypeModel.getPredefVarNames(type) << m_varUseTypeModel.getExtraVarNames(type);
    }
    return names;
}

QString ProgramDataModel::getValueTextFromQVariant(const QString& type, const QVariant& value) {
    QVariantList entries;
    readList(value, entries);
    // A plain value or a list of one is shown without brackets and skips the Points length check.
    if (entries.size() < 2) {
        QString text = entries.isEmpty() ? value.toString() : entries.first().toString();
        formatValueText(type, text);
        return text;
    }
    const QStringList texts = formattedTexts(type, entries);
    if (type != QLatin1String("Points")) {
        return recordForm(texts);
    }
    if (texts.size() == kPointTexts) {
        return pointsForm(texts);
    }
    LOG_ERROR(
        "[ProgramDataModel::getValueTextFromQVariant] TargetPos Var's InitValue Is Invalid;varType = {}",
        type);
    return QString();
}

QStringList ProgramDataModel::getValueTexts(const QString& type, const QVariant& value) {
    QVariantList elements;
    readList(value, elements);
    QStringList result;
    for (const QVariant& element : elements) {
        QVariantList entries;
        // A list element is bracketed even with one entry, unlike in getValueTextFromQVariant. For
        // type String, [[a,b],c] gives the texts [a,b] and c.
        if (readList(element, entries) && !entries.isEmpty()) {
            const QStringList texts = formattedTexts(type, entries);
            // A Points element too short for the point form is shown as a record.
            const bool pointForm = type == QLatin1String("Points") && texts.size() >= kShownPointTexts;
            result << (pointForm ? pointsForm(texts) : recordForm(texts));
        } else {
            QString text = element.toString();
            formatValueText(type, text);
            result << text;
        }
    }
    return result;
}

// Changes the text in place; types missing from the type table are rounded too.
void ProgramDataModel::formatValueText(const QString& type, QString& text) {
    // Type names are compared as stored, never translated: a translated "String" would let
    // texts be rounded to numbers.
    if (type != QLatin1String("String") && type != QLatin1String("SignalGo") &&
        type != QLatin1String("SignalGi")) {
        roundDecimalText(text, 2);
    }
}
