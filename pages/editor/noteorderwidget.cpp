/*
 * Keeps a clear button and the shared keyboard's delete key in step with one text field. Changes
 * of the text drive the button's visibility and resizes drive its position, while noteText and
 * setNoteText work on the field directly.
 */
#include "pages/editor/noteorderwidget.h"

#include <QIcon>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/main/keyboardmodel.h"
#include "pages/editor/noteordertextedit.h"

namespace {
constexpr int kClearButtonSide = 40;
}  // namespace

NoteOrderWidget::NoteOrderWidget(QWidget* parent)
    : Vboxlayout_Widget(parent),
      textEdit_(new NoteOrderTextEdit(this)),
      clearButton_(new QPushButton(textEdit_)) {
    clearButton_->setIcon(QIcon(":/image/svg/reject_686868.svg"));
    clearButton_->setObjectName("CleartButton");
    // With focus, a tap on the button would take it from the field, whose focusOutEvent hides the
    // keyboard.
    clearButton_->setFocusPolicy(Qt::NoFocus);
    // A finger-sized button in the field's corner, beside the text rather than over it.
    clearButton_->setFixedSize(kClearButtonSide, kClearButtonSide);
    textEdit_->reserveRight(kClearButtonSide);
    layout_->addWidget(textEdit_);
    connect(KeyboardModel::getInstance(), &KeyboardModel::clickedDelete, this,
            &NoteOrderWidget::deleteBeforeCursor);
    connect(clearButton_, &QPushButton::clicked, textEdit_, &QPlainTextEdit::clear);
    // Goes by noteText(), so a field with nothing but line breaks hides the button too.
    connect(textEdit_, &QPlainTextEdit::textChanged, this,
            [this] { clearButton_->setVisible(!noteText().isEmpty()); });
}

QString NoteOrderWidget::noteText() const {
    return textEdit_->toPlainText().remove('\n');
}

void NoteOrderWidget::setNoteText(const QString& text) {
    textEdit_->setPlainText(text);
}

void NoteOrderWidget::resizeEvent(QResizeEvent* event) {
    Vboxlayout_Widget::resizeEvent(event);
    textEdit_->show();
    clearButton_->move(textEdit_->width() - clearButton_->width(),
                       textEdit_->height() - clearButton_->height());
}

void NoteOrderWidget::deleteBeforeCursor() {
    if (!textEdit_->hasFocus()) {
        return;
    }
    QTextCursor cursor = textEdit_->textCursor();
    cursor.deletePreviousChar();
    // textCursor() returned a copy, so the changed cursor is handed back.
    textEdit_->setTextCursor(cursor);
}
