/*
 * Builds one clickable row for an event and exchanges its contents as a list of strings. The
 * strings have a fixed order that setTextList and getTextList share, so what one returns the other
 * can take back. The level is kept as a number beside its picture, because the number cannot be
 * read back from the picture.
 */
#include "pages/operation/eventlogitem.h"

#include <QHBoxLayout>
#include <QLabel>

#include "pages/operation/baseeventlog.h"
#include "widgets/labels/backdroplabel.h"
#include "widgets/labels/elidedlabel.h"

namespace {
constexpr int kIconSide = 24;
}

EventLogItem::EventLogItem(const QString& name, int level, const QString& code, const QString& info,
                           const QString& time, QWidget* parent)
    : UnderlineButton(name, QString(), QString(), QString(), parent),
      layout_(new QHBoxLayout(this)),
      levelIcon_(new BackdropLabel(BaseEventLog::levelIconPath(level), kIconSide, kIconSide, this)),
      codeLabel_(new QLabel(code, this)),
      // A message longer than its column is cut with "…"; a press held on the row reads it whole.
      infoLabel_(new ElidedLabel(info, this, ElidedLabel::FreeText)),
      timeLabel_(new QLabel(time, this)),
      level_(level) {
    // The row's height goes to the texts: a glyph is never cut at the top or bottom.
    layout_->setContentsMargins(40, 2, 40, 2);
    layout_->setSpacing(20);
    // Expanding gives the information text the width the other columns leave over.
    infoLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Mouse events pass through the children to the row, so a click anywhere on it counts as a
    // click on the button.
    for (QLabel* label : {codeLabel_, static_cast<QLabel*>(infoLabel_), timeLabel_}) {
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
    // The picture is set again only when the level differs, so refilling a row with an equal level
    // costs no icon work.
    if (level != level_) {
        level_ = level;
        levelIcon_->setLabelPicture(BaseEventLog::levelIconPath(level), kIconSide, kIconSide);
    }
}

// A short list changes only the columns it has: two strings set level and code and leave
// information and time as they were. A level that is not a number becomes 0 through toInt.
void EventLogItem::setTextList(const QStringList& texts) {
    if (!texts.isEmpty()) {
        setLevel(texts.at(0).toInt());
    }
    if (texts.size() > 1) {
        codeLabel_->setText(texts.at(1));
    }
    if (texts.size() > 2) {
        infoLabel_->setText(texts.at(2));
    }
    if (texts.size() > 3) {
        timeLabel_->setText(texts.at(3));
    }
}

QStringList EventLogItem::getTextList() {
    // The information is given uncut, not as the shortened text on screen.
    // EventLogWidget::detailedLogPageDisplayed uses the string at index 3, the time, to look the
    // record up.
    return {QString::number(level_), codeLabel_->text(), infoLabel_->fullText(), timeLabel_->text()};
}
