#pragma once

#include <QObject>
#include <QString>

#include "app/core/singleton.h"

// The instruction catalogue of the robot language: its groups of instructions and the parameter
// names of each, translated with the installed translation. One process-wide instance, made on
// first use and kept until the process ends.
class OrderModel : public QObject, public Singleton<OrderModel> {
    Q_OBJECT
    friend struct SingletonFactory<OrderModel>;

public:
    // Rebuilds the translated catalogue; the language loading calls it after the other catalogues.
    void buildOrders();

signals:
    // The favourite mark of the instruction `orderName` is now `collection`.
    void senderCollectionOrder(const QString& orderName, bool collection);

private:
    OrderModel();
};
