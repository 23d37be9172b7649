#include "pages/operation/eventlogitem.h"

#include <QHBoxLayout>
#include <QLabel>

EventLogItem::EventLogItem(const QString& name, int level, const QString& code, const QString& info,
                           const QString& time, QWidget* parent)
    : UnderlineButton(name, QString(), QString(), QString(), parent),
      codeLabel_(new QLabel(code, this)),
      infoLabel_(new QLabel(info, this)),
      timeLabel_(new QLabel(time, this)),
      level_(level) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(40, 10, 40, 12);
    layout->setSpacing(20);
    infoLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(codeLabel_);
    layout->addWidget(infoLabel_);
    layout->addWidget(timeLabel_);
}

void EventLogItem::setTextList(const QStringList& texts) {
    if (!texts.isEmpty()) {
        level_ = texts.at(0).toInt();
    }
    QLabel* labels[] = {codeLabel_, infoLabel_, timeLabel_};
    for (int i = 1; i < 4 && i < texts.size(); ++i) {
        labels[i - 1]->setText(texts.at(i));
    }
}

QStringList EventLogItem::getTextList() {
    return {QString::number(level_), codeLabel_->text(), infoLabel_->text(), timeLabel_->text()};
}
