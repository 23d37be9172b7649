/*
 * Keeps a radio button's picture, checked state and style property in step through setSelected,
 * which the constructor also calls to start it off.
 */
#include "widgets/buttons/baseradiobutton.h"
#include "widgets/embeddedicon.h"

#include <QIcon>
#include <QStyle>
#include <QVariant>

BaseRadioButton::BaseRadioButton(const QString& name, const QString& text, QWidget* parent)
    : QRadioButton(text, parent), name_(name) {
    setSelected(false);
}

void BaseRadioButton::showIcon(const QString& path) {
    shownIcon_ = path;
    setIcon(embeddedIcon(path));
}

void BaseRadioButton::setIcons(const QString& onIcon, const QString& offIcon) {
    onIcon_ = onIcon;
    offIcon_ = offIcon;
    // Ignores the checked state, so a button that is already on needs setSelected(true)
    // afterwards.
    showIcon(offIcon_);
}

void BaseRadioButton::setSelected(bool on) {
    const QString& picture = on ? onIcon_ : offIcon_;
    if (!picture.isEmpty()) {
        showIcon(picture);
    }
    setChecked(on);
    if (!name_.isEmpty()) {
        setProperty(name_.toUtf8().constData(), on);
    }
    // Makes the style sheet match its rules against the new property value.
    style()->unpolish(this);
    style()->polish(this);
    update();
}
