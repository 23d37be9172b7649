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
// A floating editor over the main window moves left so that it ends at the window's right edge,
// and keeps the size it has now. Nothing for a widget that is no child of the main window.
void keepInsideMainWindow(QWidget* editor);
