/*
 * One QPointer holds the program's open floating editor, and the functions here read, replace or
 * drop it. Editors leave through deleteLater, so one can be closed from its own event handler.
 */
#include "widgets/dynamicpopup.h"

#include "app/main/controller.h"
#include "shell/mainwindow.h"

namespace {
// The pointer turns null when the editor is destroyed elsewhere.
QPointer<QWidget>& openEditor() {
    static QPointer<QWidget> editor;
    return editor;
}
}  // namespace

QWidget* DynamicPopup::current() {
    return openEditor().data();
}

void DynamicPopup::setCurrent(QWidget* editor) {
    openEditor() = editor;
}

void closeDynamicPopup() {
    if (QWidget* editor = openEditor().data()) {
        editor->deleteLater();
    }
    openEditor() = nullptr;
}

void setDynamicPopup(QWidget* editor) {
    QWidget* open = openEditor().data();
    if (open != nullptr && open != editor) {
        open->deleteLater();
    }
    openEditor() = editor;
}

void keepInsideMainWindow(QWidget* editor) {
    QWidget* window = Controller::getInstance()->getMainWindow();
    if (window == nullptr || editor->parentWidget() != window) {
        return;
    }
    const int mx = window->mapToGlobal(QPoint(0, 0)).x();
    const int mw = window->width();
    const QPoint here = editor->mapToGlobal(QPoint(0, 0));
    const int w = editor->width();
    // A window ending at 900 and an editor spanning 850 to 970 give a shift of 900 - 120 - 850 =
    // -70.
    if (mx + mw < here.x() + w) {
        editor->move(editor->pos().x() + (mx + mw - w - here.x()), editor->pos().y());
    }
    editor->setFixedSize(editor->width(), editor->height());
}
