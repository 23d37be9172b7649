#pragma once

#include <QPointer>
#include <QWidget>

// The floating parameter editor: at most one is open in the program.
namespace DynamicPopup {
QWidget* current();
void setCurrent(QWidget* editor);
}  // namespace DynamicPopup

// Schedules the open editor for deletion and forgets it.
void closeDynamicPopup();
// Schedules the open editor, if another, for deletion and makes the given one current.
void setDynamicPopup(QWidget* editor);
