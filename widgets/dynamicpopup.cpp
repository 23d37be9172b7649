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
