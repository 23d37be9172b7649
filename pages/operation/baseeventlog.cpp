/*
 * Gives the log pages their level pictures and flat picture buttons through static helpers that
 * need no record.
 */
#include "pages/operation/baseeventlog.h"
#include "widgets/embeddedicon.h"

#include <QIcon>
#include <QPushButton>
#include <algorithm>

BaseEventLog::BaseEventLog(int level, const QString& value, QWidget* parent)
    : QWidget(parent), level_(level), value_(value) {}

QString BaseEventLog::levelIconPath(int level) {
    switch (level) {
        case 1:
            return QStringLiteral(":/image/svg/warning.svg");
        case 2:
            return QStringLiteral(":/image/svg/error.svg");
        default:
            return QStringLiteral(":/image/svg/info.svg");
    }
}

QPushButton* BaseEventLog::createIconButton(QWidget* parent, const QString& iconPath, int width, int height) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("TransparentNone"));
    button->setFlat(true);
    button->setIcon(embeddedIcon(iconPath));
    button->setFixedSize(width, height);
    // The shorter side sets a square picture size: a 40 by 30 button gets 30 by 30, so the picture
    // stays within the button.
    const int side = std::min(width, height);
    button->setIconSize(QSize(side, side));
    return button;
}
