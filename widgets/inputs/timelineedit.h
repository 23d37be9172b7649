#pragma once

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include "widgets/dynamicbase.h"

class BaseCalendarWidget;
class CreateDialogs;
class QPushButton;
class QTimeEdit;

// The date and time field: a flat button showing "yyyy/MM/dd HH:mm" that opens the "Setting
// Time" dialog with a month calendar and a time editor. The dialog's use button takes the chosen
// moment and announces it with setTime; the stored value does not follow the dialog.
class TimeLineEdit : public QWidget, public DynamicBase {
    Q_OBJECT
public:
    explicit TimeLineEdit(QWidget* parent = nullptr);

    // Shows the text on the button as it stands; the chosen moment stays.
    int setDynamicValue(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;

    QPushButton* button() const { return button_; }
    // The dialog opened last and its parts; null once it has closed.
    CreateDialogs* dialog() const;
    QTimeEdit* timeEdit() const;
    BaseCalendarWidget* calendar() const;

signals:
    void setTime(QDateTime dateTime);

public slots:
    void showCalendar();
    // A moment up to 2020-01-01 00:00 stands for an unset clock: the current time is taken.
    void setDateTime(QDateTime time);
    QDateTime getDateTime();

private slots:
    // The day with the open dialog's time; without an open dialog, with the chosen moment's time.
    void setDateTimeByDate(QDate date);

private:
    void take(const QDateTime& moment);

    QPushButton* button_;
    QPointer<QTimeEdit> timeEdit_;
    QPointer<CreateDialogs> dialog_;
    QPointer<BaseCalendarWidget> calendar_;
    QDateTime dateTime_;
};
