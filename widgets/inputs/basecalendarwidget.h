#pragma once

#include <QCalendarWidget>
#include <QDate>

// The date picker of the pendant: 2020 to 2033, no week numbers, weekends in black, today in red
// and underlined, only the shown month's days drawn. Every show jumps to today.
class BaseCalendarWidget : public QCalendarWidget {
    Q_OBJECT
public:
    explicit BaseCalendarWidget(QWidget* parent = nullptr);

signals:
    void changeCalendar(QDate currentDate);

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;
    void showEvent(QShowEvent* event) override;
};
