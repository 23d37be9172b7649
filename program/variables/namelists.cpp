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
// The default locale as the collator takes it.
QLocale collationLocale() {
    QLocale locale;  // the default locale
    if (locale.language() == QLocale::C) {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    return locale;
}

const QCollator& naturalCollator() {
    // The "C" locale collates by code point and ignores the numeric mode (project10 would come
    // before project2): a process started without a language setting sorts as in English.
    const QLocale locale = collationLocale();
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

// The locales whose collation of plain names (below) is the code's own: letters after digits after
// "_", letters without case, runs of digits by their values.
bool collatesPlainNames(const QLocale& locale) {
    const QString name = locale.name();
    return name == QLatin1String("en_US") || name == QLatin1String("zh_CN");
}

// ASCII letters, digits and "_", with no run of more than nine digits.
bool isPlainName(const QString& text) {
    int digits = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u >= '0' && u <= '9') {
            if (++digits > 9) {
                return false;
            }
            continue;
        }
        digits = 0;
        if (u != '_' && !(u >= 'a' && u <= 'z') && !(u >= 'A' && u <= 'Z')) {
            return false;
        }
    }
    return true;
}

int plainClass(ushort u) {
    return u == '_' ? 0 : (u >= '0' && u <= '9' ? 1 : 2);
}

// Two plain names compared as the numeric, case-blind collator of those locales compares them.
int comparePlainNames(const QString& a, const QString& b) {
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        const ushort ca = a.at(i).unicode();
        const ushort cb = b.at(j).unicode();
        const int classA = plainClass(ca);
        const int classB = plainClass(cb);
        if (classA != classB) {
            return classA < classB ? -1 : 1;
        }
        if (classA == 0) {
            ++i;
            ++j;
        } else if (classA == 2) {
            const ushort la = ca | 0x20;
            const ushort lb = cb | 0x20;
            if (la != lb) {
                return la < lb ? -1 : 1;
            }
            ++i;
            ++j;
        } else {
            // A run of digits counts by its value: leading zeros do not count.
            int endA = i;
            while (endA < a.size() && plainClass(a.at(endA).unicode()) == 1) {
                ++endA;
            }
            int endB = j;
            while (endB < b.size() && plainClass(b.at(endB).unicode()) == 1) {
                ++endB;
            }
            while (i < endA && a.at(i) == QLatin1Char('0')) {
                ++i;
            }
            while (j < endB && b.at(j) == QLatin1Char('0')) {
                ++j;
            }
            if (endA - i != endB - j) {
                return endA - i < endB - j ? -1 : 1;
            }
            // Runs of one length: the first digit that differs decides; both end together.
            for (; i < endA; ++i, ++j) {
                if (a.at(i) != b.at(j)) {
                    return a.at(i) < b.at(j) ? -1 : 1;
                }
            }
        }
    }
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}

bool startsIoList(const QString& first) {
    return first == QLatin1String("X0") || first == QLatin1String("Y0");
}

bool isExtendedIoName(const QString& name) {
    return name.contains(QLatin1Char('_'));
}

template <typename Item, typename Key>
bool sortPlainNames(QList<Item>& items, Key key, bool ascending) {
    for (const Item& item : items) {
        if (!isPlainName(key(item))) {
            return false;
        }
    }
    if (!collatesPlainNames(collationLocale())) {
        return false;
    }
    // Opening the collator costs more than sorting many plain names without it.
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        return ascending ? comparePlainNames(key(a), key(b)) < 0 : comparePlainNames(key(b), key(a)) < 0;
    });
    return true;
}

template <typename Item, typename Key>
void naturalSort(QList<Item>& items, Key key, bool ascending) {
    if (items.size() > 1 && !sortPlainNames(items, key, ascending)) {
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
