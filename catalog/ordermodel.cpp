#include "catalog/ordermodel.h"

OrderModel::OrderModel() : QObject(nullptr) {
    buildOrders();
}

void OrderModel::buildOrders() {
    // The instruction groups arrive with the instruction catalogue itself; until then there is
    // nothing to translate.
}
