#include "widgets/fullscreendialog.h"

FullscreenDialog::FullscreenDialog() : QWidget(nullptr) {
    setObjectName("FullscreenDialog");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("QWidget#FullscreenDialog { background-color: rgba(0, 0, 0, 96); }");
    hide();
}

void FullscreenDialog::cover(QWidget* window) {
    setParent(window);
    if (window != nullptr) {
        setGeometry(window->rect());
    }
    show();
    raise();
}

void FullscreenDialog::release() {
    hide();
    setParent(nullptr);
}
