#include "catalog/orders/ordermodel.h"

namespace {

// One order word of the catalogue: its group (-1 for the words no group shows), its name and its
// kind, groups in display order and orders in their place within the group.
struct OrderWordRow {
    int group;
    const char* name;
    OrderType kind;
};

constexpr OrderWordRow kOrderWords[] = {
    {0, "MoveJ", 10},
    {0, "MoveL", 11},
    {0, "MoveC", 12},
    {0, "Jump", 13},
    {0, "JumpL", 14},
    {0, "JumpJ", 15},
    {1, "ArcLStart", 80},
    {1, "ArcL", 81},
    {1, "ArcLEnd", 82},
    {1, "ArcCStart", 83},
    {1, "ArcC", 84},
    {1, "ArcCEnd", 85},
    {2, "If", 1},
    {2, "For", 3},
    {2, "While", 2},
    {2, "Label", 4},
    {2, "Goto", 5},
    {2, "Call", 7},
    {3, "SetDO", 35},
    {3, "SetGOut", 36},
    {4, "=", 50},
    {4, "GetValue", 51},
    {4, "SetValue", 52},
    {4, "GetCurCPos", 53},
    {4, "GetCurJPos", 54},
    {5, "WaitTime", 40},
    {5, "WaitCondition", 41},
    {6, "//", 60},
    {6, "AskQuestion", 61},
    {6, "Print", 62},
    {6, "Error", 63},
    {6, "Velset", 64},
    {7, "SetPallet", 30},
    {8, "SetExtSys", 90},
    {9, "ClockStart", 70},
    {9, "ClockStop", 71},
    {9, "ClockReset", 72},
    {10, "Retry", 201},
    {10, "TryNext", 202},
    {-1, "SOpenServer", 20},
    {-1, "SOpenClient", 21},
    {-1, "SClose", 22},
    {-1, "SSend", 23},
    {-1, "SRcv", 24},
    {-1, "Func", 200},
};

// The block-closing and clause words, whose kinds are reported only when asked for.
constexpr OrderWordRow kEndWords[] = {
    {-1, "Endif", 1000},  {-1, "Endfunc", 1001}, {-1, "Endwhile", 1002},  {-1, "Endfor", 1003},
    {-1, "Elseif", 1100}, {-1, "Else", 1101},    {-1, "Errorfunc", 1102},
};

}  // namespace

OrderModel::OrderModel()
    : QObject(nullptr),
      beginWords_{"If", "While", "For", "Func"},
      midWords_{"Errorfunc", "Else", "Elseif", "Then", "Do", "From", "To", "Step", "and", "or"},
      endWords_{"Endif", "Endwhile", "Endfor", "Endfunc"},
      smtMark_("<SMT>"),
      expMark_("<EXP>"),
      varMark_("<VAR>") {
    buildOrders();
    allWords_ = allOrders() + midWords_ + endWords_;
    allWords_ << QStringLiteral("Func");
}

void OrderModel::buildOrders() {
    // The translated group titles and parameter labels arrive with the rest of the catalogue;
    // the order words themselves are never translated.
}

OrderType OrderModel::orderType(const QString& word, bool withEnds) {
    for (const OrderWordRow& row : kOrderWords) {
        if (word == QLatin1String(row.name)) {
            return row.kind;
        }
    }
    if (withEnds) {
        for (const OrderWordRow& row : kEndWords) {
            if (word == QLatin1String(row.name)) {
                return row.kind;
            }
        }
    }
    return 0;
}

QStringList OrderModel::allOrders() const {
    QStringList orders;
    for (const OrderWordRow& row : kOrderWords) {
        if (row.group >= 0) {
            orders << QString::fromLatin1(row.name);
        }
    }
    return orders;
}
