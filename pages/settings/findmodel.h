#pragma once

#include <QStringListModel>

// The result rows of the settings search: shown, chosen, never edited in place.
class FindModel : public QStringListModel {
    Q_OBJECT
public:
    using QStringListModel::QStringListModel;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
