#include "keyboard/numberkeyboard.h"

#include <QGridLayout>
#include <QPushButton>

namespace Murak {

NumberKeyboard::NumberKeyboard(QWidget* parent, int width, int height)
    : IKeyboardFactory(parent, width, height) {
    setObjectName("NumberKeyboard");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    auto add = [&](const QString& text, int row, int column, auto action) {
        auto* button = new QPushButton(text, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(button, &QPushButton::clicked, this, action);
        grid->addWidget(button, row, column);
    };
    const char* digits = "789456123";
    for (int i = 0; i < 9; ++i) {
        const QString digit(QChar::fromLatin1(digits[i]));
        add(digit, i / 3, i % 3, [this, digit] { typeText(digit); });
    }
    add("-", 3, 0, [this] {
        typeText("-");
        emit clickedMinus(true);
    });
    add("0", 3, 1, [this] { typeText("0"); });
    add(".", 3, 2, [this] {
        typeText(".");
        emit clickedPeriod(true);
    });
    add(tr("Del"), 0, 3, [this] {
        typeKey(Qt::Key_Backspace);
        emit clickedDelete();
    });
    add(tr("Clear"), 1, 3, [this] {
        clearTarget();
        emit clickedClear();
    });
    add(tr("Cancel"), 2, 3, [this] {
        restoreTarget();
        hide();
        emit clickedCancel();
    });
    add(tr("OK"), 3, 3, [this] {
        hide();
        emit clickedApply();
    });
}

}  // namespace Murak
