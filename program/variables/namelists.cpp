// ProgramDataModel: the natural order every listing is shown in.

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <utility>
#include <vector>

#include "catalog/datatypecatalog.h"
#include "program/model/programdatamodel.h"
#include "program/project/functioncode.h"

namespace {
const QCollator& naturalCollator() {
    // The "C" locale collates by code point and ignores the numeric mode (project10 would come
    // before project2): a process started without a language setting sorts as in English.
    QLocale locale;  // the default locale
    if (locale.language() == QLocale::C) {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    // Opening a collator costs more than sorting a short list: one per thread is kept for as
    // long as the default locale stays the same.
    thread_local QLocale cachedLocale(QLocale::C);
    thread_local QCollator cached(cachedLocale);
    if (locale != cachedLocale) {
        QCollator collator(locale);
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setIgnorePunctuation(false);
        cached = collator;
        cachedLocale = locale;
    }
    return cached;
}

bool startsIoList(const QString& first) {
    return first == QLatin1String("X0") || first == QLatin1String("Y0");
}

bool isExtendedIoName(const QString& name) {
    return name.contains(QLatin1Char('_'));
}

template <typename Item, typename Key>
void naturalSort(QList<Item>& items, Key key, bool ascending) {
    if (items.size() > 1) {
        // Each text's collation key is made once; comparing two keys orders them as comparing
        // the two texts with the collator does, at a fraction of its cost.
        const QCollator& collator = naturalCollator();
        std::vector<std::pair<QCollatorSortKey, int>> keyed;
        keyed.reserve(static_cast<std::size_t>(items.size()));
        for (int i = 0; i < items.size(); ++i) {
            keyed.emplace_back(collator.sortKey(key(items.at(i))), i);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? a.first.compare(b.first) < 0 : b.first.compare(a.first) < 0;
        });
        QList<Item> sorted;
        sorted.reserve(items.size());
        for (const auto& entry : keyed) {
            sorted.append(items.at(entry.second));
        }
        items.swap(sorted);
    }
    if (!items.isEmpty() && startsIoList(key(items.first()))) {
        std::stable_partition(items.begin(), items.end(),
                              [&](const Item& item) { return !isExtendedIoName(key(item)); });
    }
}
}  // namespace

void ProgramDataModel::sortNameList(QStringList& names, bool ascending) {
    naturalSort(
        names, [](const QString& name) { return name; }, ascending);
}

void ProgramDataModel::sortRowsByColumn(QList<QStringList>& rows, int column, bool ascending) {
    naturalSort(
        rows, [column](const QStringList& row) { return row.value(column); }, ascending);
}

QStringList ProgramDataModel::getVarTypeList() {
    QStringList types = dataTypeNames();
    sortNameList(types, true);
    return types;
}

bool ProgramDataModel::isVarType(const QString& text) const {
    return dataTypeNames().contains(text);
}

bool ProgramDataModel::isVarOfType(const QString& name, const QString& type) {
    if (name.isEmpty()) {
        return false;
    }
    const QString base = name.left(name.indexOf(QLatin1Char('[')));
    if (!type.isEmpty()) {
        return getVarNames(type, 0).contains(base);
    }
    const QStringList types = getVarTypeList();
    return std::any_of(types.begin(), types.end(), [&](const QString& t) { return isVarOfType(base, t); });
}

QStringList ProgramDataModel::getUsedVarTypeList(const QString& type) const {
    QStringList names = m_varUseTypeModel.getPredefVarNames(type);
    sortNameList(names, true);
    return names;
}

QStringList ProgramDataModel::optionList(const QString& type) {
    if (type == QLatin1String("Logic")) {
        return {QStringLiteral("and"), QStringLiteral("or")};
    }
    const auto is = [&](const char* source) {
        return type == QCoreApplication::translate("QObject", source);
    };
    if (is(QT_TRANSLATE_NOOP("QObject", "DataType"))) {
        return {QStringLiteral("Int"), QStringLiteral("Float"), QStringLiteral("Bool")};
    }
    if (is(QT_TRANSLATE_NOOP("QObject", "Mode"))) {
        return {QStringLiteral("AsServer"), QStringLiteral("AsClient")};
    }
    if (is(QT_TRANSLATE_NOOP("QObject", "RegisterType"))) {
        return {QStringLiteral("HD"), QStringLiteral("M")};
    }
    if (is(QT_TRANSLATE_NOOP("QObject", "ExtSysName"))) {
        return {QStringLiteral("1"), QStringLiteral("2")};
    }
    return {};
}

QStringList ProgramDataModel::getVarNames(const QString& type, int flags) {
    if (flags & VarNamesOptions) {
        const QStringList options = optionList(type);
        if (!options.isEmpty()) {
            return options;
        }
        flags &= ~VarNamesOptions;
    }
    QStringList names;
    if (flags & VarNamesFromFile) {
        if (!varTypeTable_.contains(type)) {
            return {};
        }
        const RobotParaBaseJson* json = varFile(varTypeTable_.value(type).file);
        names = json != nullptr ? json->memberNames({type}) : QStringList();
    } else {
        const auto it = typeVarNames_.constFind(type);
        if (it == typeVarNames_.constEnd()) {
            return {};
        }
        names = it->values();
    }
    if (flags & VarNamesScalars) {
        if (type == QLatin1String("Bool")) {
            names.removeAll(QStringLiteral("false"));
            names.removeAll(QStringLiteral("true"));
        }
        const QStringList scalar = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [&](const QString& name) { return getVarDim(name, type) != scalar; }),
                    names.end());
    }
    if (flags & VarNamesSystem) {
        names << systemVarNames_.value(type).values();
    }
    if (flags & VarNamesNoPredefined) {
        for (const QString& predefined : m_varUseTypeModel.getPredefVarNames(type)) {
            names.removeAll(predefined);
        }
    }
    sortNameList(names, true);
    return names;
}

QVariant ProgramDataModel::getDefaultInitValue(const QString& type) const {
    return defaultInitValues_.value(type, QVariant(QStringLiteral("0")));
}

QStringList ProgramDataModel::getLabelNames(const QString& routine) {
    const auto* function =
        static_cast<FunctionCode*>(m_projectInfo.findComponent(routine, CodeType_Function));
    if (function == nullptr) {
        return {};
    }
    QStringList labels = function->getLabels();
    sortNameList(labels, true);
    return labels;
}
