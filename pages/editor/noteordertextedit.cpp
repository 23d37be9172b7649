/*
 * Ties a plain text field to the shared on-screen keyboard through its press, focus-out and hide
 * events.
 */
#include "pages/editor/noteordertextedit.h"

#include "app/main/keyboardmodel.h"

NoteOrderTextEdit::NoteOrderTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void NoteOrderTextEdit::reserveRight(int width) {
    setViewportMargins(0, 0, width, 0);
}

void NoteOrderTextEdit::mousePressEvent(QMouseEvent* event) {
    // The base class places the cursor first, before the keyboard is opened for this field.
    QPlainTextEdit::mousePressEvent(event);
    KeyboardModel::getInstance()->showKeyboard(1, this);
}

void NoteOrderTextEdit::focusOutEvent(QFocusEvent* event) {
    KeyboardModel::getInstance()->hideKeyboard();
    QPlainTextEdit::focusOutEvent(event);
}

void NoteOrderTextEdit::hideEvent(QHideEvent* event) {
    clear();
    QPlainTextEdit::hideEvent(event);
}
