#pragma once

#include <QPushButton>
#include <QString>

class QLabel;

// One answer button of the message panel: the text sits in a word-wrapping child label, so a
// long answer breaks into lines; the button itself has no text.
class FuncButton : public QPushButton {
    Q_OBJECT
public:
    explicit FuncButton(const QString& text, QWidget* parent = nullptr);

    QString labelText() const;
    void setLabelText(const QString& text);
    QLabel* label() const { return label_; }

private:
    QLabel* label_;
};
