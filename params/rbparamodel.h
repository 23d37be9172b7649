#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/baseobserver.h"
#include "app/core/observerbool.h"
#include "app/core/observerint.h"
#include "app/core/singleton.h"
#include "params/externiodata.h"
#include "params/namedvalue.h"
#include "params/robotmodelst.h"
#include "params/robotpara.h"
#include "params/robotstatus.h"
#include "params/runcontrolpeers.h"
#include "robotlink/value.h"

class CodeEditerGroup;
namespace MurakRobot {
class IGeneralEthernet;
}

// What the compatibility check needs of the window that shows its alarm.
class VersionAlarmView {
public:
    virtual ~VersionAlarmView() = default;
    virtual bool alarmViewHidden() const = 0;
    virtual void showVersionAlarm(int code, const QString& info, const QString& cause,
                                  const QString& remedy) = 0;
};

// The pages' door to controller data: the parameter rows and their values as text, the robot's
// status block and its change signals, the robot model, the controller's message block, the
// extended I/O list and the frame values. GUI thread only.
class RbParaModel : public QObject, public Singleton<RbParaModel> {
    Q_OBJECT
public:
    RbParaModel();

    // Start-up: clears the status block, connects the status update, the step-run tag's receiver
    // and the follow switch's saver, switches to the robot model and reads the follow switch.
    void init();

    // The status block, filled by updateRobotStatus.
    void updateRobotStatus(int rowId, const QString& valueText);
    void updateRobotStatusRow(const RobotPara& row);
    bool robotMotorState() const { return status_.enableStatus; }
    bool robotMoveThread() const { return status_.startStop; }
    // Run mode: 0 single step, 1 cycle, 2 cycle run.
    int robotRunMode() const { return status_.runMode; }
    int robotMode() const { return status_.operateMode; }
    int robotMechanical() const { return status_.mechanicalUnit; }
    int robotErrorCode() const { return status_.robErrorCode; }
    int robotCoordinate() const { return status_.coord; }
    RobotStatus robotStatus() const { return status_; }
    bool pointerFollow() const { return pointerFollow_.value(); }
    void setPointerFollow(bool on) { pointerFollow_.set(on); }
    // The controller offers no virtual-robot switch: the state always reads on, and a change is
    // neither kept nor sent.
    bool virtualState() const { return true; }
    void setVirtualState(bool) {}

    const robotModelSt& robotModel() const { return robotModel_.value(); }
    static robotModelSt robotTypeToRobotModel(int typeCode);

    // Row lookups in the parameter table. rowsOfGroup appends references to the group's rows
    // (common joint and position groups cut to the model's axis count); the references stay
    // valid until the next rebuild of the table.
    int rowsOfGroup(const QString& group, QVector<RobotPara*>& rows);
    int findRow(const QString& group, const QString& name, RobotPara*& row);
    int copyRow(int id, RobotPara& row);

    // Reads as text from the status image the link thread keeps current, never an exchange on the
    // caller's thread. A float read is rounded to the decimals given. A read the link cannot
    // vouch for (link not up, image not yet the connected controller's: 50106) leaves the text it
    // would have filled as it was.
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
    // A write of the variable that the controller never took: later changes of its array build
    // on what the controller shows, not on that write.
    void forgetWritten(const QString& key);
    // Every such write: the link now leads to a controller that holds none of them.
    void forgetAllWritten();
    // The first of the rows whose value its limits (or its type) refuse; false when none is.
    bool refusedRow(const QVector<RobotPara>& rows, RobotPara& refused);
    int setOneValue(const NamedValue& request);
    int setValues(const QVector<NamedValue>& requests);
    // Requests with index 0 start a record; another index joins a record of the same key just
    // before it, or is dropped.
    static int packArrayValues(const QVector<NamedValue>& requests, QVector<PackedWrite>& packed);
    int setMultData(const QVector<PackedWrite>& packed);

    // ---- Program run control and run pointers ----
    // 0 starts the program, 1 moves the run thread's pointer to its main routine (after a
    // question; the editor group, when given, follows), 2 stops it; other values do nothing.
    // 0 start, 1 run pointer back to the main routine, 2 stop. The result is the write's or the
    // compile's; 50001 too when an operator question was put up instead; 50002 for another kind
    // or a reset while messages are pending.
    int programRunControl(int operation, CodeEditerGroup* editor);
    // "1" starts, unless the code or the variables are out of sync (then it offers the download);
    // anything else stops.
    int startStop(QString value);
    int runPointerToMain(CodeEditerGroup* editor);
    // The download handshake word plcRunStop: bit 0 the pendant's request, bit 1 the controller's
    // answer, bit 2 the run pointers written. The writes change their bit only; a failed read
    // writes nothing and returns its code.
    bool readPLCRunStopBit1();
    // The controller's answer bit asked of the controller itself: one request through the link,
    // not the status image. Any thread, touching no member; it waits on the exchange, so never
    // call it on the GUI thread. The link's code of the read; answered is false unless it read.
    static int readPLCRunStopFresh(bool& answered);
    int writePLCRunStopBit0(const bool& tag);
    int writePLCRunStopBit2(const bool& tag);
    // The controller's runRowNum as 1 or 0; the program-data model sets it before switching on the
    // automatic refresh of the variable image.
    int writeRunRowNum(const bool& on);
    // Rows by controller thread index (0 to 4; others are ignored) into prgRow; nothing is written
    // while the map lacks the run thread.
    int writeRunPointer(const QMap<int, int>& rows);
    QVector<int> readProgramPointers();
    quint16 readSportRow();
    // 0 when the read fails.
    quint16 readOpenAskQuestion();
    // The threads' run states (bit i of threadRunning for threads 0 to 4); a failed read leaves
    // the map empty.
    int readThreadRunning(ThreadRunStates& states);
    // Stores the states read now and announces them when they differ from the stored ones.
    void updateThreadRunState();
    ThreadRunStates threadRunStates() const { return threadRunStates_; }
    // The run-pointer step of each status poll: the step-run tag is raised while a program runs or
    // the run thread's row moved, and lowered again at the end of the pass.
    void updateRunPointer();
    // On the tag's falling edge the program model takes the controller's rows.
    void stepRunTagChanged();
    const ObserverBool& programStepRunTag() const { return programStepRunTag_; }
    const ObserverInt& readRunPointer() const { return readRunPointer_; }
    // The program model, message box and editor as the run control sees them; the default
    // forwards to the program model and shows nothing.
    void setRunControlPeers(std::unique_ptr<RunControlPeers> peers);

    // The robot model switch: rebuilds the table when forced or the code changed, announces
    // every call. Code 0 takes the controller's robType, then the configured one.
    bool changeRobotType(int typeCode, bool force);
    bool checkRobotType();
    // Empty when the controller's register block has the size of our status image.
    QString checkCommuField();
    // While running: a size mismatch is logged as an event and shown on the view unless hidden.
    void checkVersion(VersionAlarmView* view);

    // The controller's message block as the link thread last read it (it reads the block at
    // register 5000 on its own cycle, every 100 ms at most): an empty text when none waits, the
    // read failed or the message was acknowledged since. No exchange on the caller's thread.
    QString readControllerMessage(quint16& kind, quint16& thread);
    // Acknowledges the message last handed out: the link thread writes 0 into the block's first
    // word if the block still holds that message (one that came after it stays). 50001 once
    // queued, or when no message was handed out since the last acknowledgement; 50106 while the
    // link is not up. The acknowledged message is no longer handed out.
    int acknowledgeControllerMessage();
    // One live read of the message block (the link thread's, or a test's); an empty text as above.
    static QString readMessageBlock(MurakRobot::IGeneralEthernet& net, quint16& kind, quint16& thread);

    QList<ExternIOData> readExtendedIO();
    bool updateExtendedIO(int bits);
    bool extendedIOIndex(const int& kind, const int& address, int& index, int base);

    // The six values of frame "Tool<n>" (0 to 19) or "User<n>" (0 to 17) as texts.
    int getToolUserData(const QString& kind, const QString& frameName, QStringList& values);
    static int appendFloatTexts(const std::vector<float>& values, int start, QStringList& out, int count);

    static constexpr int kJogModeRow = 10;
    // The text of a message block may not pass this many bytes.
    static constexpr int kMessageTextLimit = 4000;

signals:
    // A bound control took a new value for its row, confirmed by the controller or restored.
    void changeRealValue(RobotPara paraData);
    void changeToolNumer(int toolNumner);
    void changeRobotMode(RobotMode robotMode);
    void changeRobotMotorSate(bool state);
    void changeRobotMove(bool rbMove);
    void changeRobotMechanical(int value);
    void changeRobotCoordinate(int value);
    void changeRobotMoveThread(bool value);
    void changeRobotErrorCode(int value);
    void changeRobotOperation(int value);
    void changeExtendedIO(QList<ExternIOData> externIOData, int bits);
    void changeCurRobotType(bool changeControllerModel, robotModelSt robotModel);
    void updatedRunPointerWhenStepRun();
    void threadRunStateChanged(ThreadRunStates value);

private:
    RunControlPeers& runPeers();
    unsigned plcRunStopBase(unsigned read);
    int writePLCRunStopBit(unsigned bit, bool on);
    // 50002 for a text that is no number of its type, a number outside the limits given (empty
    // ones are none) or an element past its array.
    static int checkWrite(const NamedValue& request, const QString& minimum, const QString& maximum);
    int writeArrayElement(const RobotPara& row);
    int writeRobMacPara(const QVector<NamedValue>& requests, int count);
    int writeRequests(const QVector<NamedValue>& requests);
    using ChangedElements = std::map<std::string, std::set<std::size_t>>;
    int arrayRunsAndValues(const QVector<NamedValue>& requests,
                           std::map<std::string, MurakRobot::Value>& values, ChangedElements& changed);
    // The array to change: as the controller shows it, or as last written here while it does not.
    int arrayBase(const QString& key, MurakRobot::Value::Array& elements);
    // The batch write; the arrays in it become the last written ones, with the elements this
    // pendant changed (every element of an array that `changed` does not name).
    int sendValues(const std::map<std::string, MurakRobot::Value>& values,
                   const ChangedElements& changed = {});
    void rememberArrays(const std::map<std::string, MurakRobot::Value>& written,
                        const ChangedElements& changed);
    // A read of the array (or of one element of it) that shows an element as written here settles
    // that element; an array with no unsettled element left, or whose time is up, is forgotten.
    void settlePending(const QString& key, const MurakRobot::Value::Array& shown);
    void settlePendingElement(const QString& key, qint16 index, const QString& text);
    // The array as shown, with the elements written here that it does not show yet.
    void applyPending(const QString& key, MurakRobot::Value::Array& elements);

    RobotStatus status_;
    QList<ExternIOData> extendedIO_;
    BaseObserver<robotModelSt> robotModel_;
    ObserverBool pointerFollow_;
    ObserverInt readRunPointer_;
    ObserverBool programStepRunTag_;
    ThreadRunStates threadRunStates_;
    std::unique_ptr<RunControlPeers> runPeers_;
    // The plcRunStop word last written while no read has shown its pendant bits yet.
    int plcRunStopWritten_ = -1;
    // Arrays last written while the controller does not show them yet, each for a while at most.
    struct PendingArray {
        MurakRobot::Value::Array elements;
        std::set<std::size_t> unseen;  // the elements changed here that no read has shown yet
        std::chrono::steady_clock::time_point until;
        // What the controller showed when they were written (empty: not known); a read showing
        // an element as neither is the controller's own newer value, which the element yields to.
        MurakRobot::Value::Array before;
    };
    static constexpr std::chrono::seconds kPendingArrayLife{3};
    std::map<QString, PendingArray> pendingArrays_;
    // The arrays as the controller showed them to the write being built (the `before` above).
    std::map<QString, MurakRobot::Value::Array> writeBases_;
};
