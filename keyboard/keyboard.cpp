#include "keyboard/keyboard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Murak {

Keyboard::Keyboard(QWidget* parent, int width, int height) : IKeyboardFactory(parent, width, height) {
    setObjectName("Keyboard");
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    auto makeButton = [this](const QString& text, QHBoxLayout* row, int stretch = 1) {
        auto* button = new QPushButton(text, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(button, stretch);
        return button;
    };
    const QStringList letterRows{"1234567890", "qwertyuiop", "asdfghjkl_", "zxcvbnm,.-"};
    for (const QString& keys : letterRows) {
        auto* row = new QHBoxLayout;
        for (QChar key : keys) {
            QPushButton* button = makeButton(QString(key), row);
            if (key.isLetter()) {
                letterKeys_.append(button);
            }
            connect(button, &QPushButton::clicked, this, [this, button] {
                typeText(button->text());
                if (button->text() == "-") {
                    emit clickedMinus(true);
                } else if (button->text() == ".") {
                    emit clickedPeriod(true);
                }
            });
        }
        rows->addLayout(row);
    }
    auto* last = new QHBoxLayout;
    connect(makeButton(tr("Shift"), last), &QPushButton::clicked, this, [this] { setUpper(!upper_); });
    connect(makeButton(tr("Space"), last, 3), &QPushButton::clicked, this, [this] { typeText(" "); });
    connect(makeButton(tr("Del"), last), &QPushButton::clicked, this, [this] {
        typeKey(Qt::Key_Backspace);
        emit clickedDelete();
    });
    connect(makeButton(tr("Clear"), last), &QPushButton::clicked, this, [this] {
        clearTarget();
        emit clickedClear();
    });
    connect(makeButton(tr("Cancel"), last), &QPushButton::clicked, this, [this] {
        restoreTarget();
        hide();
        emit clickedCancel();
    });
    connect(makeButton(tr("OK"), last), &QPushButton::clicked, this, [this] {
        hide();
        emit clickedApply();
    });
    rows->addLayout(last);
}

void Keyboard::setUpper(bool upper) {
    upper_ = upper;
    for (QPushButton* key : letterKeys_) {
        key->setText(upper ? key->text().toUpper() : key->text().toLower());
    }
}

}  // namespace Murak
