#pragma once

#include <QString>
#include <QStringList>

#include "widgets/buttons/basebutton.h"

class BackdropLabel;
class QHBoxLayout;
class ElidedLabel;
class QLabel;

// One row of the event-log list: level picture, code, information, time and an arrow.
class EventLogItem : public UnderlineButton {
    Q_OBJECT
public:
    EventLogItem(const QString& name, int level, const QString& code, const QString& info,
                 const QString& time, QWidget* parent = nullptr);
    ~EventLogItem() override = default;

    // 0 level (as a number), 1 code, 2 information, 3 time; each only when the list has it.
    void setTextList(const QStringList& texts) override;
    QStringList getTextList() override;
    int level() const { return level_; }

private:
    void setLevel(int level);

    QHBoxLayout* layout_;
    BackdropLabel* levelIcon_;
    QLabel* codeLabel_;
    ElidedLabel* infoLabel_;
    QLabel* timeLabel_;
    int level_;
};
