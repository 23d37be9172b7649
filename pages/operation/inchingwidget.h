#pragma once

#include <QFrame>
#include <QList>
#include <QMetaObject>

#include "program/project/widgetmgr.h"
#include "widgets/gridwidget.h"

class GridWidget_Axis;
class QHBoxLayout;
class ReasonLine;
class QStackedWidget;

// The jog page: the jog settings on the left, on the right the joint, pose or external-axis page
// (position grid and jog buttons), chosen by the mechanical unit and the coordinate system.
// Disabled as a whole while a program runs.
class InchingWidget : public QFrame, public WidgetMgr<GridWidget> {
    Q_OBJECT
public:
    enum Page { JointPage = 0, PosePage = 1, ExternalPage = 2 };
    static constexpr int kCoordinateRow = 8;
    static constexpr int kJointCoordinate = 5;

    explicit InchingWidget(QWidget* parent = nullptr);
    ~InchingWidget() override;

    void changeCoordinate(int coordinate);
    void changeMechanical(int unit);
    void changeMoveThread(bool running);
    // The jog keys work only while the controller answers, reports itself powered, is not in
    // automatic mode and has the servo on; otherwise the page's foot line says why. They come
    // back by themselves with the link, the power and the servo.
    void updateJogKeys();
    // Why the jog keys are locked now; empty while they work.
    static QString jogLockReason();
    ReasonLine* reasonLine() const { return reasonLine_; }

    QStackedWidget* pageStack() const { return stack_; }
    GridWidget_H* settingsGrid() const { return settings_; }
    GridWidget_H* positionGrid(int page) const { return positions_.value(page); }
    GridWidget_Axis* jogGrid(int page) const { return jogs_.value(page); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* createJointPage();
    QWidget* createPosePage();
    QWidget* createExternalPage();
    QWidget* createPage(const char* positionGroup, const char* jogGroup, int jogWidth);
    void dropConnections();

    QHBoxLayout* layout_;
    QStackedWidget* stack_;
    GridWidget_H* settings_ = nullptr;
    QList<GridWidget_H*> positions_;
    QList<GridWidget_Axis*> jogs_;
    QList<QMetaObject::Connection> connections_;
    ReasonLine* reasonLine_ = nullptr;
};
