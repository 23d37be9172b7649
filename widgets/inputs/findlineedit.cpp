/*
 * A search field that restarts one timer on each text change and announces the text when the timer
 * runs out.
 */
#include "widgets/inputs/findlineedit.h"

#include <QTimer>

#include "widgets/inputs/mylineedit.h"

FindLineEdit::FindLineEdit(const QString& placeholder, QWidget* parent)
    : BaseLineEdit(parent), placeholder_(placeholder), timer_(new QTimer(this)) {
    initDynamicStyle();
    lineEdit_->setPlaceholderText(placeholder_);
    connect(timer_, &QTimer::timeout, this, &FindLineEdit::onTimeout);
    timer_->setInterval(kDebounceMs);
}

FindLineEdit::~FindLineEdit() {
    // No announcement from a field that is going away.
    timer_->stop();
    timer_->setParent(nullptr);
    timer_->deleteLater();
}

void FindLineEdit::updateClearButton(const QString& text) {
    BaseLineEdit::updateClearButton(text);
    timer_->start(kDebounceMs);
}

void FindLineEdit::reset() {
    lineEdit_->setText(QString());
    // Emptying an already empty field changes no text, so the timer is started here too.
    timer_->start(kDebounceMs);
}

void FindLineEdit::onTimeout() {
    // The timer is not single-shot; without the stop it would announce again every interval.
    timer_->stop();
    emit changeText(lineEdit_->text());
}
