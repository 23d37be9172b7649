#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include "app/core/baseobserver.h"
#include "app/core/observerbool.h"
#include "app/core/singleton.h"
#include "params/externiodata.h"
#include "params/robotmodelst.h"
#include "params/robotpara.h"

class MainWindow;
class QWidget;

// The pendant's model of the controller's status and of the robot model, and the writer of
// parameter rows.
class RbParaModel : public QObject, public Singleton<RbParaModel> {
    Q_OBJECT
public:
    RbParaModel();

    void loadPointerFollow();
    bool pointerFollow() const { return pointerFollow_.value(); }

    int robotMode();         // operateMode: 0 Manual, 1 Fullspeed, 2 Auto
    bool robotMotorState();  // enableStatus
    bool robotMoveThread();  // startStop: a program runs
    int robotMechanical();   // 0 robot, 1 external axis
    const robotModelSt& robotModel() const { return robotModel_.value(); }

    static robotModelSt robotTypeToRobotModel(int typeCode);

    // Row lookups in the parameter table. rowsOfGroup appends references to the group's rows
    // (common joint and position groups cut to the model's axis count); the references stay
    // valid until the next rebuild of the table.
    int rowsOfGroup(const QString& group, QVector<RobotPara*>& rows);
    int findRow(const QString& group, const QString& name, RobotPara*& row);
    int copyRow(int id, RobotPara& row);

    // 0 starts the program, 2 stops it, 1 moves the editor group's run pointer to main.
    int programRunControl(int request, QWidget* editorGroup);
    // Writes the value text of a parameter row to the controller.
    int setOneData(int rowId, const QString& text);

    void checkVersion(MainWindow* window);
    QString checkCommuField();
    bool checkRobotType();
    bool changeRobotType(int typeCode, bool force);
    QList<ExternIOData> readExtendedIO();
    bool updateExtendedIO(int bits);

    static constexpr int kJogModeRow = 10;

signals:
    void changeCurRobotType(bool changeControllerModel, robotModelSt robotModel);
    void changeExtendedIO(QList<ExternIOData> list, int bits);

private:
    ObserverBool pointerFollow_;
    BaseObserver<robotModelSt> robotModel_;
    QList<ExternIOData> extendedIO_;
};
