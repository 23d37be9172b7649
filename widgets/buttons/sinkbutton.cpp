/*
 * Mirrors the mix-in's on/off state in a dynamic property that the style sheet can select on.
 */
#include "widgets/buttons/sinkbutton.h"
#include "widgets/embeddedicon.h"

#include <QIcon>
#include <QStyle>
#include <QVariant>

SinkButton::SinkButton(const QString& iconPath, const QString& text, QWidget* parent) : QPushButton(parent) {
    if (!iconPath.isEmpty()) {
        setIcon(embeddedIcon(iconPath));
    }
    setText(text);
    setObjectName("SinkButton");
}

void SinkButton::setTopState(bool on) {
    if (state() == on) {
        return;
    }
    OpClicked::toggle();
    updateTopColor();
}

void SinkButton::updateTopColor() {
    setProperty("topColor", state() ? QStringLiteral("white") : QString());
    // A changed property does not restyle the widget by itself; polishing it anew makes the style
    // sheet's rules apply again.
    style()->unpolish(this);
    style()->polish(this);
}
