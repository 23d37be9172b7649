#pragma once

#include <QString>
#include <QStringList>

// Kind number of an order word; 0 for a word that is no order word.
using OrderType = int;

// One group of the order catalogue: its translated title and its order names in display order.
struct OrderGroup {
    QString title;
    QStringList orders;
};
