#pragma once

class QGridLayout;
class QWidget;

// The row-major fill of a grid layout: the next cell, moving right and after the last column to
// column 0 of the next row; cells that already hold an item are skipped.
struct GridCursor {
    int row = 0;
    int column = 0;

    // Puts the widget in the next free cell and moves on; false for no widget.
    bool place(QGridLayout* layout, QWidget* widget, int columns);
    void advance(int columns);
};
