#pragma once

#include <QObject>
#include <QString>

// The instruction catalogue of the robot language: its groups of instructions and the parameter
// names of each, translated with the installed translation. One process-wide instance.
class OrderModel : public QObject {
    Q_OBJECT

public:
    static OrderModel* getInstance();

    // Rebuilds the translated catalogue; the language loading calls it after the other catalogues.
    void buildOrders();

signals:
    // The favourite mark of the instruction `orderName` is now `collection`.
    void senderCollectionOrder(const QString& orderName, bool collection);

private:
    OrderModel();
};
