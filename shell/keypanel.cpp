/*
 * Turns a fixed table of key codes into push buttons and reports each press and release of a
 * button as one virtualKey signal with the code and the new state. The constructor walks the table
 * once, so the table's order is also the order on the screen. Each button carries its code as a
 * dynamic property, and the lookup by code searches for that property later.
 */
#include "shell/keypanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

// Built on the first call and shared from then on, so the returned reference stays valid. The
// labels are only marked for translation here; the constructor translates them.
const std::vector<KeyPanel::Key>& KeyPanel::keys() {
    // Codes 1 to 21 are the single keys; 10005-10010 and 20005-20010 the combined jog keys,
    // which select an axis and jog it in one press.
    static const std::vector<Key> list = {
        {1, QT_TR_NOOP("Start"), "StartKey"}, {2, QT_TR_NOOP("Stop"), "StopKey"},
        {3, QT_TR_NOOP("Row up"), ""},        {4, QT_TR_NOOP("Row down"), ""},
        {5, QT_TR_NOOP("Axis 1"), ""},        {6, QT_TR_NOOP("Axis 2"), ""},
        {7, QT_TR_NOOP("Axis 3"), ""},        {8, QT_TR_NOOP("Axis 4"), ""},
        {9, QT_TR_NOOP("Axis 5"), ""},        {10, QT_TR_NOOP("Axis 6"), ""},
        {11, QT_TR_NOOP("Coord"), ""},        {12, QT_TR_NOOP("Jog mode"), ""},
        {13, QT_TR_NOOP("F1"), ""},           {14, QT_TR_NOOP("F2"), ""},
        {15, QT_TR_NOOP("F3"), ""},           {16, QT_TR_NOOP("F4"), ""},
        {17, QT_TR_NOOP("Jog +"), ""},        {18, QT_TR_NOOP("Jog -"), ""},
        {19, QT_TR_NOOP("Servo"), ""},        {20, QT_TR_NOOP("Speed +"), ""},
        {21, QT_TR_NOOP("Speed -"), ""},      {20005, QT_TR_NOOP("J1 -"), ""},
        {10005, QT_TR_NOOP("J1 +"), ""},      {20006, QT_TR_NOOP("J2 -"), ""},
        {10006, QT_TR_NOOP("J2 +"), ""},      {20007, QT_TR_NOOP("J3 -"), ""},
        {10007, QT_TR_NOOP("J3 +"), ""},      {20008, QT_TR_NOOP("J4 -"), ""},
        {10008, QT_TR_NOOP("J4 +"), ""},      {20009, QT_TR_NOOP("J5 -"), ""},
        {10009, QT_TR_NOOP("J5 +"), ""},      {20010, QT_TR_NOOP("J6 -"), ""},
        {10010, QT_TR_NOOP("J6 +"), ""},
    };
    return list;
}

KeyPanel::KeyPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("KeyPanel");
    // Without this attribute a QWidget subclass does not paint a background set by a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    auto* title = new QLabel(tr("Pendant keys"), this);
    grid->addWidget(title, 0, 0, 1, 4);
    int single = 0;
    int combined = 0;
    // The 21 single keys fill rows 1 to 6, the last row with one key. A 25th single key would land
    // in row 7, where the combined keys begin.
    const int singleRows = 6;
    for (const Key& key : keys()) {
        auto* button = new QPushButton(tr(key.label), this);
        button->setProperty("keyCode", key.code);
        if (key.objectName[0] != '\0') {
            button->setObjectName(key.objectName);
        }
        // A click must not take the keyboard focus away from the widget in use.
        button->setFocusPolicy(Qt::NoFocus);
        const int code = key.code;
        connect(button, &QPushButton::pressed, this, [this, code] { emit virtualKey(code, true); });
        connect(button, &QPushButton::released, this, [this, code] { emit virtualKey(code, false); });
        // The single keys four to a row; below them the combined jog keys as minus/plus pairs.
        if (code < 100) {
            grid->addWidget(button, 1 + single / 4, single % 4);
            ++single;
        } else {
            // Each key spans two of the four columns. Code 20006 is the third combined key, so
            // combined is 2 and it goes to row 8, column 0; its plus key follows in column 2.
            grid->addWidget(button, 1 + singleRows + combined / 2, (combined % 2) * 2, 1, 2);
            ++combined;
        }
    }
}

// Null for a code that the table does not hold. The panel keeps ownership of the button.
QPushButton* KeyPanel::button(int code) const {
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b->property("keyCode").toInt() == code) {
            return b;
        }
    }
    return nullptr;
}
