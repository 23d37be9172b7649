#pragma once

#include <array>
#include <cstddef>

#include "catalog/orders/ordergroup.h"

// The order catalogue as one transcribed table, read by OrderModel.
//
// Group titles and parameter labels are source texts of the translation (context "QObject"), each
// translated piece marked for the translation tools.
// A text made of several pieces joins them with '|'; a piece starting with '!' stands as
// written, every other piece is translated: "!Int|Var|Name" is "Int" + tr("Var") + tr("Name").
namespace ordertable {

struct OrderRow {
    int group;
    const char* name;  // never translated
    OrderType kind;
    std::array<const char*, 12> labels;  // in parameter order; unused places are null
};

struct WordKind {
    const char* word;
    OrderType kind;
};

extern const std::array<const char*, 11> kGroupTitles;
extern const std::array<OrderRow, 39> kOrders;
// Order words without a group.
extern const std::array<WordKind, 6> kUngroupedWords;
// Block-closing and clause words, whose kind is told only when asked for.
extern const std::array<WordKind, 7> kEndWords;

}  // namespace ordertable
