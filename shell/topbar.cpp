/*
 * Lays out one row of labels, with the program name at the left and the user, link state and clock
 * pushed to the right by a stretch. The setters write straight into the labels, and no second copy
 * of the shown values is kept: linkStateText() without an argument reads its label back. The clock
 * has no timer here, so it moves on when updateClock() is called.
 */
#include "shell/topbar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVariant>

TopBar::TopBar(QWidget* parent)
    : QWidget(parent), user_(new QLabel(this)), link_(new QLabel(this)), clock_(new QLabel(this)) {
    setObjectName("TopBar");
    setAttribute(Qt::WA_StyledBackground);
    auto* name = new QLabel(QStringLiteral("Tolvane"), this);
    name->setStyleSheet("font-weight: bold;");
    link_->setObjectName("LinkStateLabel");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addWidget(name);
    layout->addStretch();
    layout->addWidget(user_);
    layout->addSpacing(16);
    layout->addWidget(link_);
    layout->addSpacing(16);
    layout->addWidget(clock_);
    // Goes through the setter so that the text and the linkState property agree from the start.
    setLinkState(TCPState_NotConnect);
    updateClock();
}

// A value other than stop and run reads as not connected, so an unknown code never leaves the
// label blank.
QString TopBar::linkStateText(int state) {
    switch (state) {
        case TCPState_Stop:
            return tr("Controller stopped");
        case TCPState_Run:
            return tr("Controller running");
        default:
            return tr("Controller not connected");
    }
}

QString TopBar::linkStateText() const {
    return link_->text();
}

void TopBar::setLinkState(int state) {
    link_->setText(linkStateText(state));
    link_->setProperty("linkState", state);
    // Re-polish so that the style sheet's [linkState=...] rule follows the new value.
    link_->style()->unpolish(link_);
    link_->style()->polish(link_);
}

void TopBar::setUserName(const QString& name) {
    // Users are stored by their English names and shown by their translations.
    user_->setText(QCoreApplication::translate("QObject", name.toUtf8().constData()));
}

void TopBar::updateClock() {
    clock_->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}
