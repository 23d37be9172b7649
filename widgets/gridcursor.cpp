/*
 * Steps through the cells of a grid line by line, taking a column count below 1 as 1: with 2
 * columns, (0,1) is followed by (1,0).
 */
#include "widgets/gridcursor.h"

#include <QGridLayout>
#include <algorithm>

void GridCursor::advance(int columns) {
    ++column;
    if (column >= std::max(1, columns)) {
        column = 0;
        ++row;
    }
}

bool GridCursor::place(QGridLayout* layout, QWidget* widget, int columns) {
    if (widget == nullptr) {
        return false;
    }
    while (layout->itemAtPosition(row, column) != nullptr) {
        advance(columns);
    }
    layout->addWidget(widget, row, column);
    advance(columns);
    return true;
}
