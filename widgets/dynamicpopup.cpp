#include "widgets/dynamicpopup.h"

namespace {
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
