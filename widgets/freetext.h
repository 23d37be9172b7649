#pragma once

#include <QList>

class QAbstractItemView;
class QWidget;

// What an operator reads to tell controls apart or to read a value (a name, a caption, a unit, a
// status word, a value, a date) is laid out whole. Only a long free text (a message, a comment)
// may be cut with "…" where it has no room, and it is read whole by a press held on it: these
// mark such places, so that a cut text anywhere else counts as a fault.

// The widget's own text is a free text.
void markFreeText(QWidget* widget);
bool isFreeText(const QWidget* widget);

// The cells of these columns hold free texts.
void setFreeTextColumns(QAbstractItemView* view, const QList<int>& columns);
bool isFreeTextColumn(const QAbstractItemView* view, int column);
