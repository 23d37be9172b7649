#include "catalog/ordermodel.h"

OrderModel* OrderModel::getInstance() {
    static OrderModel model;
    return &model;
}

OrderModel::OrderModel() : QObject(nullptr) {
    buildOrders();
}

void OrderModel::buildOrders() {
    // The instruction groups arrive with the instruction catalogue itself; until then there is
    // nothing to translate.
}
