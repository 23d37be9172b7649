#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include "app/core/baseobserver.h"
#include "app/core/observerbool.h"
#include "app/core/singleton.h"
#include "params/externiodata.h"
#include "params/namedvalue.h"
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

    // Reads as text, each element one live exchange with the controller. A float read is rounded
    // to the decimals given. A failed read leaves the text it would have filled as it was.
    int getDataSub(const QString& group, QVector<RobotPara*>& rows, int decimals);
    int readRows(QVector<RobotPara*>& rows, int decimals);
    int getOneData(int id, QString& text, int decimals);
    int getRowData(RobotPara& row, int decimals);
    int getOneValue(NamedValue& request);
    int getValues(QVector<NamedValue>& requests);

    // Writes of value texts, converted by their element type and queued for the controller in one
    // batch per call. A text that is no number of its type fails the call and sends nothing.
    int setOneData(int rowId, const QString& text);
    int setOneData(const RobotPara& row);
    int setData(const QVector<RobotPara>& rows);
    int setOneValue(const NamedValue& request);
    int setValues(const QVector<NamedValue>& requests);
    // Requests with index 0 start a record; another index joins a record of the same key just
    // before it, or is dropped.
    static int packArrayValues(const QVector<NamedValue>& requests, QVector<PackedWrite>& packed);
    int setMultData(const QVector<PackedWrite>& packed);

    // 0 starts the program, 2 stops it, 1 moves the editor group's run pointer to main.
    int programRunControl(int request, QWidget* editorGroup);

    void checkVersion(MainWindow* window);
    QString checkCommuField();
    bool checkRobotType();
    bool changeRobotType(int typeCode, bool force);
    QList<ExternIOData> readExtendedIO();
    bool updateExtendedIO(int bits);

    static constexpr int kJogModeRow = 10;

signals:
    // A bound control took a new value for its row, confirmed by the controller or restored.
    void changeRealValue(RobotPara row);
    void changeCurRobotType(bool changeControllerModel, robotModelSt robotModel);
    void changeExtendedIO(QList<ExternIOData> list, int bits);

private:
    int writeArrayElement(const RobotPara& row);
    int writeRobMacPara(const QVector<NamedValue>& requests, int count);

    ObserverBool pointerFollow_;
    BaseObserver<robotModelSt> robotModel_;
    QList<ExternIOData> extendedIO_;
};
