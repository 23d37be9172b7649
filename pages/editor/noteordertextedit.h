#pragma once

#include <QPlainTextEdit>

// The comment field of the note order: a touch brings up the letter keyboard, leaving the field
// hides the keyboards, and a hidden field comes back empty.
class NoteOrderTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NoteOrderTextEdit(QWidget* parent = nullptr);

    // Keeps a strip of the given width free of text at the right, for a button in the corner.
    void reserveRight(int width);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
