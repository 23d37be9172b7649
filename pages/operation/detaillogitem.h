/*
 * Declares the page that shows one record and asks for its neighbours without knowing the list
 * itself. EventLogMian::showDetail fills it through updateData, and a step request leaves as
 * belowclicked, which EventLogMian connects to the list page.
 */
#pragma once

#include <QLabel>
#include <QString>

#include "pages/operation/baseeventlog.h"
#include "program/project/widgetmgr.h"
#include "store/user_sysinfoevent.h"

class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class ScrollAreaWidget;

// The detail page of one event record: its information, code, time, cause and remedy, and the
// steps to the neighbouring records of the list.
class DetailLogItem : public BaseEventLog, public WidgetMgr<QLabel> {
    Q_OBJECT
public:
    enum Label { InfoLabel = 0, CodeLabel, TimeLabel, CauseLabel, RemedyLabel };

    explicit DetailLogItem(QStackedWidget* parent = nullptr);
    ~DetailLogItem() override = default;

    int position() const { return position_; }
    QString moduleName() const { return moduleName_; }
    QLabel* positionLabel() const { return positionLabel_; }
    QPushButton* lastButton() const { return last_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* closeButton() const { return close_; }

signals:
    void backclicked();
    // true for "next", false for "last".
    void belowclicked(bool flag);
    // Emitted from outside, by EventLogMian::showDetail, with a position counted from one: row 0
    // of 12 arrives as (1, 12).
    void updateBelow(int index, int totalamount);

public slots:
    void setModuleName(const QString& newModuleName);
    // On the way through EventLogMian, pdata points at the record EventLogWidget keeps in opened_,
    // which the next opened row overwrites; copy whatever must outlast that.
    void updateData(int index, User_sysinfoevent* pdata);

private:
    void showPosition(int position, int total);

    QStackedWidget* stack_;
    QVBoxLayout* layout_;
    ScrollAreaWidget* scrollArea_ = nullptr;
    QPushButton* levelButton_ = nullptr;
    QString moduleName_;
    QLabel* positionLabel_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* last_ = nullptr;
    QPushButton* next_ = nullptr;
};
