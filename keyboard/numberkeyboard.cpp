/*
 * Builds a numeric keypad from columns of KeyButton and turns its presses into input. The keys are
 * made on the first setVisible(true), or earlier through buildKeys(), and each of them reports to
 * onButtonPressed. That slot passes every code except the minus key on to onKeyPressed; the minus
 * key instead turns the sign of the text in the focused QLineEdit. keysBuilt_ keeps a later show
 * from building the columns a second time.
 */
#include "keyboard/numberkeyboard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

#include "keyboard/keybutton.h"

namespace Murak {

namespace {

KeyMode digitMode(int key, const char* text) {
    return KeyMode(key, QString::fromLatin1(text), 0, QVariant(QString()), 0, 0);
}

// The stretch shares out the column's height: with 1, 1 and 2 the Enter key takes two of four
// parts, as much as two digit rows beside it.
KeyMode functionMode(int key, const QString& text, const QString& icon, int stretch) {
    return KeyMode(key, text, stretch, QVariant::fromValue(QIcon(icon)), 0, 1);
}

}  // namespace

NumberKeyboard::NumberKeyboard(QWidget* parent, int width, int height) : IKeyboardFactory(parent, true) {
    resize(width, height);
}

bool NumberKeyboard::buildKeys() {
    if (keysBuilt_) {
        return false;
    }
    keysBuilt_ = true;
    auto* row = new QHBoxLayout;
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->setSpacing(0);
    row->setContentsMargins(5, 5, 5, 5);
    addColumn({digitMode(Qt::Key_1, "1"), digitMode(Qt::Key_4, "4"), digitMode(Qt::Key_7, "7"),
               digitMode(Qt::Key_Period, ".")},
              row);
    addColumn({digitMode(Qt::Key_2, "2"), digitMode(Qt::Key_5, "5"), digitMode(Qt::Key_8, "8"),
               digitMode(Qt::Key_0, "0")},
              row);
    addColumn({digitMode(Qt::Key_3, "3"), digitMode(Qt::Key_6, "6"), digitMode(Qt::Key_9, "9"),
               digitMode(Qt::Key_Minus, "+/-")},
              row);
    addColumn({functionMode(Qt::Key_Backspace, QStringLiteral("Backspace"),
                            QStringLiteral(":/Image/backspace.png"), 1),
               functionMode(Qt::Key_Clear, QStringLiteral(""), QStringLiteral(":/Image/clear.svg"), 1),
               functionMode(Qt::Key_Enter, QStringLiteral("Enter"), QStringLiteral(":/Image/enter.svg"), 2)},
              row);
    setLayout(row);
    return true;
}

void NumberKeyboard::setVisible(bool visible) {
    // Made before the show, so that the keys show with the keypad.
    if (visible) {
        buildKeys();
    }
    IKeyboardFactory::setVisible(visible);
}

void NumberKeyboard::addColumn(const QList<KeyMode>& keys, QHBoxLayout* row) {
    auto* column = new QVBoxLayout;
    column->setSizeConstraint(QLayout::SetNoConstraint);
    for (const KeyMode& mode : keys) {
        auto* key = new KeyButton({mode}, this);
        key->connectPressed(this, QStringLiteral("1onButtonPressed(const int&, const QString&)"));
        // Ignored takes the size hints out of the sharing, so a long caption cannot widen its
        // column or push its neighbours.
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        column->addWidget(key, mode.stretch);
    }
    row->addLayout(column, 0);
}

void NumberKeyboard::onButtonPressed(const int& code, const QString& text) {
    if (code != Qt::Key_Minus) {
        onKeyPressed(code, text);
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (edit == nullptr) {
        // Sends "-" rather than the received text, because this key's mode carries "+/-".
        onKeyPressed(Qt::Key_Minus, QStringLiteral("-"));
        return;
    }
    // The sign toggle: only a leading minus counts, and every minus goes when it is taken away.
    // A field whose validator takes no sign (a whole number of at least 0) keeps its text.
    const QString value = edit->text();
    // "12" becomes "-12", "-12" becomes "12", and an empty field becomes "-".
    QString toggled = value.isEmpty() || !value.startsWith(QLatin1Char('-'))
                          ? QLatin1Char('-') + value
                          : QString(value).remove(QLatin1Char('-'));
    // Only Invalid stops the change; an Intermediate text, such as a lone "-" still waiting for
    // its digits, goes in.
    if (const QValidator* validator = edit->validator()) {
        int position = 0;
        if (validator->validate(toggled, position) == QValidator::Invalid) {
            return;
        }
    }
    edit->setText(toggled);
}

}  // namespace Murak
