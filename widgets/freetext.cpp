/*
 * Free-text marks are kept on the widgets themselves: an ElidedLabel holds its mark as its kind,
 * other widgets as a dynamic property, and an item view holds its marked columns as a list
 * property.
 */
#include "widgets/freetext.h"

#include <QAbstractItemView>
#include <QVariant>

#include "widgets/labels/elidedlabel.h"

namespace {
constexpr char kFreeText[] = "freeText";
constexpr char kFreeTextColumns[] = "freeTextColumns";
}  // namespace

void markFreeText(QWidget* widget) {
    if (auto* label = qobject_cast<ElidedLabel*>(widget)) {
        label->setKind(ElidedLabel::FreeText);
    }
    widget->setProperty(kFreeText, true);
}

bool isFreeText(const QWidget* widget) {
    // For an ElidedLabel the kind alone decides; the property set beside it is not consulted.
    if (const auto* label = qobject_cast<const ElidedLabel*>(widget)) {
        return label->kind() == ElidedLabel::FreeText;
    }
    return widget->property(kFreeText).toBool();
}

void setFreeTextColumns(QAbstractItemView* view, const QList<int>& columns) {
    QVariantList list;
    for (int column : columns) {
        list << column;
    }
    view->setProperty(kFreeTextColumns, list);
}

bool isFreeTextColumn(const QAbstractItemView* view, int column) {
    return view->property(kFreeTextColumns).toList().contains(column);
}
