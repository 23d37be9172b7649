#include "keyboard/ikeyboardfactory.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace Murak {

IKeyboardFactory::IKeyboardFactory(QWidget* parent, int width, int height)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(width, height);
}

IKeyboardFactory::~IKeyboardFactory() = default;

void IKeyboardFactory::setBoundWidget(QWidget* widget) {
    bound_ = widget;
    placeInBound();
}

void IKeyboardFactory::setTargetWidget(QWidget* widget) {
    target_ = widget;
    savedText_.clear();
    if (widget == nullptr) {
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        savedText_ = edit->text();
    }
}

void IKeyboardFactory::typeText(const QString& text) {
    if (target_ == nullptr || text.isEmpty()) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QApplication::sendEvent(target_, &press);
    QApplication::sendEvent(target_, &release);
}

void IKeyboardFactory::typeKey(int key) {
    if (target_ == nullptr) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target_, &press);
    QApplication::sendEvent(target_, &release);
}

void IKeyboardFactory::clearTarget() {
    if (auto* edit = qobject_cast<QLineEdit*>(target_.data())) {
        edit->clear();
    }
}

void IKeyboardFactory::restoreTarget() {
    if (auto* edit = qobject_cast<QLineEdit*>(target_.data())) {
        edit->setText(savedText_);
    }
}

void IKeyboardFactory::placeInBound() {
    if (bound_ == nullptr) {
        return;
    }
    // Bottom centre of the bound widget, in global coordinates since the keyboard is a window.
    const QRect area(bound_->mapToGlobal(QPoint(0, 0)), bound_->size());
    move(area.center().x() - width() / 2, area.bottom() - height());
}

}  // namespace Murak
