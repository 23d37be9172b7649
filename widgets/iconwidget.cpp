/*
 * Puts a picture and a text side by side in a strip of fixed height, then swaps the text or hides
 * the strip as setLinkState is told. The three state texts are translated once, at construction,
 * and reused from there.
 */
#include "widgets/iconwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

IconWidget::IconWidget(const QString& iconPath, const QString& text, QWidget* parent)
    : QFrame(parent),
      layout_(new QHBoxLayout),
      disconnectedText_(QCoreApplication::translate("QObject", "disconnected controller")),
      notPoweredText_(QCoreApplication::translate("QObject", "the controller is not powered on")),
      connectingText_(QCoreApplication::translate("QObject", "Connecting to the controller...")) {
    layout_->setAlignment(Qt::AlignHCenter);
    layout_->setContentsMargins(0, 0, 0, 0);
    setFixedHeight(26);
    auto* iconLabel = new QLabel(this);
    textLabel_ = new QLabel(text.isEmpty() ? disconnectedText_ : text, this);
    textLabel_->setStyleSheet("color: #FFF");
    layout_->addWidget(iconLabel);
    layout_->addWidget(textLabel_);
    iconLabel->setPixmap(QPixmap(iconPath));
    // The layout was created without a parent; this call installs it and gives the widget its
    // ownership.
    setLayout(layout_);
    setStyleSheet("color: #FFF; background:#ff7300;");
}

QString IconWidget::text() const {
    return textLabel_->text();
}

void IconWidget::setLinkState(int state) {
    switch (state) {
        case 0:
            textLabel_->setText(disconnectedText_);
            show();
            break;
        case 1:
            textLabel_->setText(notPoweredText_);
            show();
            break;
        case 2:
            // The label keeps its last text, so text() still returns it while the banner is
            // hidden.
            hide();
            break;
        case 3:
            textLabel_->setText(connectingText_);
            show();
            break;
        default:
            break;
    }
}
