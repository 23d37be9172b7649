#pragma once

#include <QFrame>
#include <QString>
#include <QVector>
#include <functional>

#include "params/robotpara.h"
#include "program/project/widgetmgr.h"
#include "widgets/basedynamicgroup.h"
#include "widgets/dynamicwidget.h"
#include "widgets/gridcursor.h"

class QGridLayout;
class QHBoxLayout;
class ScrollAreaWidget;

// The parameter view of one group: its rows as DynamicWidgets in a grid inside a scroll area,
// under an optional title, read from the controller at the group's rate while shown, with the
// group operations pages call (cancel, affirm, restore defaults, enable, a new robot model).
// The row widgets and the rows correspond by position.
class GridWidget : public QFrame, public WidgetMgr<DynamicWidget>, public BaseDynamicGroup {
    Q_OBJECT
public:
    static constexpr int kDefaultRate = 3;

    GridWidget(const QString& group, QWidget* parent);
    ~GridWidget() override;

    virtual void build(bool stretch = true);
    // The widget of one row, made a child of the grid; none for grids that show no row widgets.
    virtual QWidget* createDynamicWidget(RobotPara* row) = 0;
    // After a write of every row: kept on success, dropped otherwise.
    virtual void applyWriteResult(int code);

    void setEnableState(bool enabled) override;
    bool isModified() override;
    bool cancel() override;
    bool valueDynamicChange() override;
    bool setDynamicDefaultValue() override;
    bool updateCurRobotTypeView() override;
    int refresh() override;

    // Puts the widget in the next free cell, row by row; false for no widget.
    bool addToGrid(QWidget* widget);
    DynamicWidget* dynamicWidgetById(int id) const;
    DynamicWidget* dynamicWidgetAt(int position) const;

    QGridLayout* gridLayout() const { return gridLayout_; }
    QHBoxLayout* headLayout() const { return headLayout_; }
    ScrollAreaWidget* scrollArea() const { return scrollArea_; }
    int columns() const { return columns_; }
    void setColumns(int columns) { columns_ = columns; }

public slots:
    void onRobotTypeChanged(bool changed);

signals:
    void getData(QString type, QVector<RobotPara*>& rows, int scale);
    void addtask(std::function<int()> task, std::function<void(int)> result);
    void changeScale(int scale);
    void threadSignals(int code);
    void setDataSignals(int code);
    void setText(QString text);
    // After cancel (0), affirm (1) and restore defaults (2).
    void changeValueUpdate(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Faded as a whole (see markStale), still usable.
    void showStale(bool stale) override;

    // The shared tick by updateRate_, while shown; every earlier tick connection dropped.
    void connectTick();
    void disconnectTick();
    // A grid floating over the main window stays inside its right edge.
    void keepFloatingInside();
    // Copies of the widgets' rows holding the given value of each, for one group write.
    QVector<RobotPara> rowCopies(const std::function<QString(DynamicWidget*)>& value) const;
    int pairedCount() const;
    // Takes a new row widget into the lists (the row when not yet there).
    QWidget* adopt(RobotPara* row, DynamicWidget* widget);

    QHBoxLayout* headLayout_;
    ScrollAreaWidget* scrollArea_ = nullptr;
    QGridLayout* gridLayout_;
    int columns_ = 1;
    GridCursor cursor_;
};

// The grid of the settings pages: titles beside the controls, all labels as wide as the widest.
class GridWidget_H : public GridWidget {
    Q_OBJECT
public:
    GridWidget_H(const QString& group, QWidget* parent);

    QWidget* createDynamicWidget(RobotPara* row) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// The grid of the multi-group pages: titles above the controls.
class GridWidget_V : public GridWidget {
    Q_OBJECT
public:
    GridWidget_V(const QString& group, QWidget* parent);

    QWidget* createDynamicWidget(RobotPara* row) override;
};
