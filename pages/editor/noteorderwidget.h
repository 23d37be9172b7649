#pragma once

#include <QString>

#include "widgets/vboxlayout_widget.h"

class NoteOrderTextEdit;
class QPushButton;

// The form of the note order: the comment field with a clear button in its lower right corner,
// shown while the comment holds more than line breaks. The comment is one program line, so line
// breaks are dropped when it is read.
class NoteOrderWidget : public Vboxlayout_Widget {
    Q_OBJECT
public:
    explicit NoteOrderWidget(QWidget* parent = nullptr);

    QString noteText() const;
    void setNoteText(const QString& text);
    void setText(const QString& text) { setNoteText(text); }

    NoteOrderTextEdit* textEdit() const { return textEdit_; }
    QPushButton* clearButton() const { return clearButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The keyboard's delete key: the character before the cursor, in the focused field only.
    void deleteBeforeCursor();

    NoteOrderTextEdit* textEdit_;
    QPushButton* clearButton_;
};
