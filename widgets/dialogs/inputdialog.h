#pragma once

#include <QString>

#include "widgets/dialogs/basedialog.h"

class QPushButton;

// Asks for one line of text and waits in a local event loop, so the pendant keeps running while
// it is open. Made with a title it deletes itself once closed; one getText call per dialog.
class InputDialog : public BaseDialog {
    Q_OBJECT
public:
    InputDialog(QWidget* parent, bool withTitle);

    // Returns the last text of the field, whichever way the dialog ended; *accepted tells whether
    // the second button ended it.
    virtual QString getText(const QString& prompt, bool* accepted, const QString& text,
                            const QString& firstText, const QString& secondText);

private:
    void buttonClicked(QPushButton* button);

    QPushButton* firstButton_ = nullptr;
    QPushButton* secondButton_ = nullptr;
    // The answer of this dialog alone; getText copies it out before the dialog can go.
    QString text_;
    bool accepted_ = false;
};
