/*
 * Builds four rows of keys under a candidate list and decides for each press whether its text goes
 * straight to the edited widget or into a pinyin buffer. Every key reports through
 * onButtonPressed(), which turns to the buffer only in Chinese mode and outside Latin-only fields.
 * A chosen candidate goes through the base class's delivery and empties the buffer. The mode keys
 * have a second connection that relabels the keys. Function keys are found by their key code, not
 * by stored pointers, so such a key needs the same code in all its modes.
 */
#include "keyboard/keyboard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QRegExp>
#include <QVBoxLayout>

#include <algorithm>

#include "keyboard/chinesewidget.h"
#include "keyboard/keybutton.h"

namespace Murak {

namespace {

// One letter key: lower case, upper case (both send the upper-case letter's code) and its symbol.
struct LetterKey {
    char letter;
    const char* symbol;
    int symbolKey;
    const char* symbolValue;  // null: the label is the symbol itself
};

// The symbol codes are kept as the keyboard always sent them, odd ones included ("!" sends
// Qt::Key_At, ")" the code of "(").
const LetterKey kRow1[] = {{'q', "1", Qt::Key_1, nullptr}, {'w', "2", Qt::Key_2, nullptr},
                           {'e', "3", Qt::Key_3, nullptr}, {'r', "4", Qt::Key_4, nullptr},
                           {'t', "5", Qt::Key_5, nullptr}, {'y', "6", Qt::Key_6, nullptr},
                           {'u', "7", Qt::Key_7, nullptr}, {'i', "8", Qt::Key_8, nullptr},
                           {'o', "9", Qt::Key_9, nullptr}, {'p', "0", Qt::Key_0, nullptr}};
// The label of "&" is doubled because a Qt button takes a single ampersand as a shortcut mark; the
// text sent stays "&".
const LetterKey kRow2[] = {{'a', ".", Qt::Key_unknown, nullptr}, {'s', "?", Qt::Key_unknown, nullptr},
                           {'d', "!", Qt::Key_At, nullptr},      {'f', "*", Qt::Key_NumberSign, nullptr},
                           {'g', "#", Qt::Key_Percent, nullptr}, {'h', "\"", Qt::Key_unknown, nullptr},
                           {'j', "&", Qt::Key_unknown, "&&"},    {'k', "%", Qt::Key_unknown, nullptr},
                           {'l', "@", Qt::Key_unknown, nullptr}};
const LetterKey kRow3[] = {{'z', "(", Qt::Key_ParenLeft, nullptr}, {'x', ")", Qt::Key_ParenLeft, nullptr},
                           {'c', "-", Qt::Key_Minus, nullptr},     {'v', "_", Qt::Key_unknown, nullptr},
                           {'b', ":", Qt::Key_unknown, nullptr},   {'n', ";", Qt::Key_Semicolon, nullptr},
                           {'m', "/", Qt::Key_Slash, nullptr}};

// A null string, unlike an empty one, makes KeyButton use the mode's text as its label.
const QVariant kNullValue = QVariant(QString());

KeyMode plainMode(int key, const QString& text, const QVariant& value = kNullValue) {
    return KeyMode(key, text, 0, value, 0, 0);
}

// The first mode is the one a key starts in, so lower case leads. For 'c' the code is Qt::Key_A +
// 2, that is Qt::Key_C, and the modes send "c", "C" and "-".
QList<KeyMode> letterModes(const LetterKey& k) {
    const int code = Qt::Key_A + (k.letter - 'a');
    const QString lower(QLatin1Char(k.letter));
    const QVariant symbolValue =
        k.symbolValue != nullptr ? QVariant(QString::fromUtf8(k.symbolValue)) : kNullValue;
    return {plainMode(code, lower), plainMode(code, lower.toUpper()),
            plainMode(k.symbolKey, QString::fromUtf8(k.symbol), symbolValue)};
}

// A function key shows no label (an empty, not null, value) and sends no text.
QList<KeyMode> functionModes(int key) {
    return {plainMode(key, QString(), QStringLiteral(""))};
}

}  // namespace

Keyboard::Keyboard(QWidget* parent, int width, int height) : IKeyboardFactory(parent, true) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    resize(width, height);
    setSpecialKeyIcons();

    auto* layout = new QVBoxLayout;
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    // The word list is read when the keyboard first opens, not with the program.
    candidateList_ = new ChineseWidget;
    candidateList_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // With size policies ignored, the stretch factors alone share out the height: 12 + 4 * 15 = 72
    // parts, so a keyboard 720 high gives the candidates 120 and each row of keys 150.
    layout->addWidget(candidateList_, 12);
    layout->addLayout(buildRow1(), 15);
    layout->addLayout(buildRow2(), 15);
    layout->addLayout(buildRow3(), 15);
    layout->addLayout(buildRow4(), 15);
    setLayout(layout);
    // Each chosen character is delivered before the buffer is emptied.
    connect(candidateList_, &ChineseWidget::pressedChanged, this, &IKeyboardFactory::onKeyPressed);
    connect(candidateList_, &ChineseWidget::pressedChanged, this, &Keyboard::clearBufferText);
}

Keyboard::~Keyboard() = default;

KeyButton* Keyboard::makeKey(const QList<KeyMode>& modes) {
    auto* key = new KeyButton(modes, this);
    // The leading 1 is what Qt's SLOT() macro puts before a signature, and Qt drops the const
    // references when it matches it to the signal. A misspelled name shows up only at run time, as
    // a failed connection.
    key->connectPressed(this, QStringLiteral("1onButtonPressed(const int&, const QString&)"));
    key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return key;
}

QHBoxLayout* Keyboard::buildRow1() {
    auto* row = new QHBoxLayout;
    row->setSizeConstraint(QLayout::SetNoConstraint);
    for (const LetterKey& k : kRow1) {
        row->addWidget(makeKey(letterModes(k)), 0);
    }
    return row;
}

QHBoxLayout* Keyboard::buildRow2() {
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    for (const LetterKey& k : kRow2) {
        row->addWidget(makeKey(letterModes(k)), 0);
    }
    row->addSpacing(20);
    return row;
}

QHBoxLayout* Keyboard::buildRow3() {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(makeKey(functionModes(Qt::Key_CapsLock)), 70);
    for (const LetterKey& k : kRow3) {
        row->addWidget(makeKey(letterModes(k)), 69);
    }
    row->addWidget(makeKey(functionModes(Qt::Key_Backspace)), 70);
    return row;
}

QHBoxLayout* Keyboard::buildRow4() {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // The stretch factors of this row add up to 100, so they read as percentages of its width.
    row->addWidget(makeKey({plainMode(Qt::Key_Mode_switch, QString(), QStringLiteral("?123"))}), 12);
    row->addWidget(makeKey({plainMode(Qt::Key_Context1, QString(), QStringLiteral("En")),
                            plainMode(Qt::Key_Context1, QString(), QString::fromUtf8("中"))}),
                   10);
    row->addWidget(makeKey({plainMode(Qt::Key_Space, QStringLiteral(" "), QStringLiteral(""))}), 56);
    row->addWidget(makeKey(functionModes(Qt::Key_Enter)), 22);
    return row;
}

void Keyboard::setSpecialKeyIcons() {
    // Each product is cut to a whole number before the two thirds are taken: a keyboard of 850 by
    // 404 gives 76 * 2 / 3 = 50 by 80 * 2 / 3 = 53.
    const QSize iconSize(int(width() * 0.09) * 2 / 3, int(height() * 0.2) * 2 / 3);
    for (KeyButton* key : findChildren<KeyButton*>()) {
        key->setIconSize(iconSize);
        switch (key->current().key) {
            case Qt::Key_Space:
                key->setIcon(QIcon(QStringLiteral(":/Image/space.png")));
                break;
            case Qt::Key_Backspace:
                key->setIcon(QIcon(QStringLiteral(":/Image/backspace.png")));
                break;
            case Qt::Key_Enter:
                key->setIcon(QIcon(QStringLiteral(":/Image/enter.png")));
                break;
            case Qt::Key_CapsLock:
                key->setIcon(QIcon(QStringLiteral(":/Image/caplock.png")));
                // This method runs again at every resize. Without the unique connection one press
                // would switch the case several times, and an even number of switches would cancel
                // out.
                connect(key, qOverload<>(&QAbstractButton::pressed), this, &Keyboard::switchCapsLock,
                        Qt::UniqueConnection);
                break;
            case Qt::Key_Mode_switch:
                connect(key, qOverload<>(&QAbstractButton::pressed), this, &Keyboard::switchSpecialChar,
                        Qt::UniqueConnection);
                break;
            case Qt::Key_Context1:
                connect(key, qOverload<>(&QAbstractButton::pressed), this, &Keyboard::switchEnOrCh,
                        Qt::UniqueConnection);
                break;
            default:
                break;
        }
    }
}

// The property is asked first, so a widget that is no line edit can be marked too. Every echo mode
// other than Normal counts as a password field, and a null widget does not.
bool Keyboard::takesLatinOnly(const QWidget* widget) {
    if (widget == nullptr) {
        return false;
    }
    if (widget->property("passwordField").toBool()) {
        return true;
    }
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit != nullptr && edit->echoMode() != QLineEdit::Normal;
}

void Keyboard::targetChanged() {
    // Only here does the flag go back to false; onButtonPressed() can only raise it. The Chinese
    // mode itself is not touched, so it applies again in the next ordinary field.
    latinOnly_ = takesLatinOnly(targetWidget());
    if (latinOnly_) {
        pinyinBuffer_.clear();
        candidateList_->clear();
    }
    showLanguageKey();
}

void Keyboard::showLanguageKey() {
    for (KeyButton* key : findChildren<KeyButton*>()) {
        if (key->current().key == Qt::Key_Context1) {
            // The key keeps its mode for the next field; here it says what the keys type.
            key->showValue(latinOnly_ ? QVariant(QStringLiteral("En")) : key->current().value);
            key->setEnabled(!latinOnly_);
        }
    }
}

void Keyboard::onButtonPressed(const int& code, const QString& text) {
    if (!latinOnly_ && takesLatinOnly(QApplication::focusWidget())) {
        // Focus moved to a password field without the keyboard being told.
        latinOnly_ = true;
        showLanguageKey();
    }
    if (!chineseMode_ || latinOnly_) {
        onKeyPressed(code, text);
        pinyinBuffer_.clear();
        return;
    }
    candidateList_->ensureDictionary();
    // A letter starts the buffer, and once it holds something every key but Backspace adds its
    // text. After "n" and "i" it is "ni"; two Backspaces empty it, and a third fails this test and
    // reaches the edited widget. Enter has no text, so it leaves pending pinyin unchanged.
    if (QRegExp(QStringLiteral("[a-zA-Z]")).exactMatch(text) || !pinyinBuffer_.isEmpty()) {
        if (code == Qt::Key_Backspace) {
            pinyinBuffer_.chop(1);
        } else {
            pinyinBuffer_ += text;
        }
        candidateList_->searchPinyin(pinyinBuffer_);
        return;
    }
    onKeyPressed(code, text);
}

void Keyboard::switchCapsLock() {
    for (KeyButton* key : findChildren<KeyButton*>()) {
        key->switchCase();
    }
}

void Keyboard::switchSpecialChar() {
    // The language key's label follows by itself: its modes count as symbols, so switchSymbols()
    // returns it to the mode kept at construction, "En". The flag and the label would disagree if
    // either step were dropped.
    chineseMode_ = false;
    for (KeyButton* key : findChildren<KeyButton*>()) {
        key->switchSymbols();
    }
}

void Keyboard::switchEnOrCh() {
    // In a Latin-only field the key shows "En" whatever its mode is, so its label cannot be used
    // to work out the next mode.
    if (latinOnly_) {
        return;
    }
    for (KeyButton* key : findChildren<KeyButton*>()) {
        if (key->current().key == Qt::Key_Context1) {
            // The label is read before the key advances: "En" means pinyin is now being switched
            // on, and the key then shows "中".
            chineseMode_ = key->text() == QLatin1String("En");
            key->advanceMode();
        }
    }
}

void Keyboard::clearBufferText() {
    pinyinBuffer_.clear();
}

void Keyboard::showEvent(QShowEvent* event) {
    candidateList_->ensureDictionary();
    IKeyboardFactory::showEvent(event);
}

void Keyboard::hideEvent(QHideEvent* event) {
    IKeyboardFactory::hideEvent(event);
    // Pinyin left unfinished must not run into the first letters typed at the next opening.
    pinyinBuffer_.clear();
    candidateList_->clear();
}

void Keyboard::resizeEvent(QResizeEvent* event) {
    // Besides scaling the icons, this connects the mode keys, which do not exist yet when the
    // constructor makes its own call. A hidden widget gets its pending resize event when it is
    // shown, so the connections are in place before the first press.
    setSpecialKeyIcons();
    IKeyboardFactory::resizeEvent(event);
}

void Keyboard::placeNearTarget() {
    if (boundWidget() == nullptr) {
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr ? focus->focusWidget() : nullptr;
    if (target == nullptr) {
        return;
    }
    const QRect t = globalRect(target);
    const QRect b = boundRect();
    const int w = width();
    const int h = height();
    // The keyboard's centre on the edited widget's left edge, inside the bound widget.
    int x = std::max(t.x() - w / 2, b.x() + 6);
    x = std::min(x, b.x() + b.width() - w + 2);
    int y = std::max(t.y() + t.height() + 6, b.y() - 6);
    // Example with a bound widget 768 high at the origin, a keyboard 300 high and a field at top
    // 500 with height 30: y is 536, past the limit of 462, so it becomes 536 - 390 = 146 and the
    // keyboard ends 54 above the field.
    if (y > b.y() + b.height() - h - 6) {
        y -= 3 * t.height() + h;
    }
    move(clearOfSight(keptInArea(QPoint(x, y)), target));
}

}  // namespace Murak
