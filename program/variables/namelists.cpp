// ProgramDataModel: the natural order every listing is shown in.

#include <QCollator>
#include <algorithm>

#include "program/programdatamodel.h"

namespace {
QCollator naturalCollator() {
    QCollator collator;  // the default locale
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setIgnorePunctuation(false);
    return collator;
}

bool startsIoList(const QString& first) {
    return first == QLatin1String("X0") || first == QLatin1String("Y0");
}

bool isExtendedIoName(const QString& name) {
    return name.contains(QLatin1Char('_'));
}

template <typename Item, typename Key>
void naturalSort(QList<Item>& items, Key key, bool ascending) {
    const QCollator collator = naturalCollator();
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        return ascending ? collator.compare(key(a), key(b)) < 0 : collator.compare(key(b), key(a)) < 0;
    });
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
