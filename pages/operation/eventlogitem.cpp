#include "pages/operation/eventlogitem.h"

#include <QHBoxLayout>
#include <QLabel>

#include "pages/operation/baseeventlog.h"
#include "widgets/labels/backdroplabel.h"

namespace {
constexpr int kIconSide = 24;
}

EventLogItem::EventLogItem(const QString& name, int level, const QString& code, const QString& info,
                           const QString& time, QWidget* parent)
    : UnderlineButton(name, QString(), QString(), QString(), parent),
      layout_(new QHBoxLayout(this)),
      levelIcon_(new BackdropLabel(BaseEventLog::levelIconPath(level), kIconSide, kIconSide, this)),
      codeLabel_(new QLabel(code, this)),
      infoLabel_(new QLabel(info, this)),
      timeLabel_(new QLabel(time, this)),
      level_(level) {
    layout_->setContentsMargins(40, 10, 40, 12);
    layout_->setSpacing(20);
    infoLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (QLabel* label : {codeLabel_, infoLabel_, timeLabel_}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    levelIcon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout_->addWidget(levelIcon_);
    layout_->addWidget(codeLabel_);
    layout_->addWidget(infoLabel_);
    layout_->addWidget(timeLabel_);
    auto* arrow = new BackdropLabel(QStringLiteral(":/image/svg/rightarrow.svg"), kIconSide, kIconSide, this);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout_->addWidget(arrow);
}

void EventLogItem::setLevel(int level) {
    if (level != level_) {
        level_ = level;
        levelIcon_->setLabelPicture(BaseEventLog::levelIconPath(level), kIconSide, kIconSide);
    }
}

void EventLogItem::setTextList(const QStringList& texts) {
    if (!texts.isEmpty()) {
        setLevel(texts.at(0).toInt());
    }
    QLabel* labels[] = {codeLabel_, infoLabel_, timeLabel_};
    for (int i = 1; i < 4 && i < texts.size(); ++i) {
        labels[i - 1]->setText(texts.at(i));
    }
}

QStringList EventLogItem::getTextList() {
    return {QString::number(level_), codeLabel_->text(), infoLabel_->text(), timeLabel_->text()};
}
