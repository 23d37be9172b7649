#pragma once

#include <QByteArray>
#include <QCborMap>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/core/observerbool.h"
#include "app/core/observerint.h"
#include "app/core/robotparabasejson.h"
#include "app/core/singleton.h"
#include "app/core/tiphandle.h"
#include "catalog/orders/operandtyping.h"
#include "params/externiodata.h"
#include "params/namedvalue.h"
#include "program/image/programlayout.h"
#include "program/image/programlink.h"
#include "program/model/guireturn.h"
#include "program/model/tcpstate.h"
#include "program/modulerowrange.h"
#include "program/project/codetype.h"
#include "program/project/projectcode.h"
#include "program/project/threadfiles.h"
#include "program/variables/customizekeyinfo.h"
#include "program/variables/programvariable.h"
#include "program/variables/varinfo.h"
#include "program/variables/varusetypemodel.h"
#include "robotlink/resultcode.h"

class ProjectWatcher;
class ThreadCode;
namespace MurakRobot {
class Program;
}
class QEventLoop;
class QTimer;

// The program-data model: the open project's code tree, variables and I/O values, the
// synchronisation state with the controller's program area, and the wiring that keeps them
// current when project files change on disk. GUI thread only.
class ProgramDataModel : public QObject,
                         public Singleton<ProgramDataModel, SingletonFactory<ProgramDataModel>>,
                         public OperandTyping {
    Q_OBJECT
public:
    ProgramDataModel();
    ~ProgramDataModel() override;

    // The way back to this model for a worker thread's outcome (see GuiReturn). GUI thread.
    GuiReturn<ProgramDataModel> guiReturn() { return GuiReturn<ProgramDataModel>(this, life_); }

    // Start-up, once the link started: connects the watcher, the run state, the pendant keys and
    // the extended-I/O list, answers the order catalogue's operand typing and opens (compiles)
    // the current project.
    void init();
    // Adds the thread and module nodes of the project folder to the code tree; removes nothing.
    void buildCodeTree(const QString& projectPath);
    // Whether the controller's variable digest matches the project's variables; with `write` not
    // 0 a differing digest is written to the controller.
    bool syncVarDigest(const int& write);
    // The text whose digest stands for the variables: names, types, dimensions and the values of
    // every type but Int, Float, Bool, DO and DI, in name order.
    QString varDigestText() const;

    // Flags of getVarNames, combined as bits.
    enum VarNamesFlag {
        VarNamesScalars = 1,        // no arrays; for Bool without "false" and "true"
        VarNamesFromFile = 2,       // the names of the type's file instead of the model's tables
        VarNamesOptions = 4,        // the fixed option lists of order parameters
        VarNamesSystem = 8,         // with the reserved system names of the type
        VarNamesNoPredefined = 16,  // without the controller's predefined names
    };
    QStringList getVarNames(const QString& typeName, int flags = 0);
    // ---- I/O variables (DI, DO, TPDI of IOData.json) and their controller words ----
    // The value row [value, remark, function, simulation] as now known; the type by the name's
    // prefix (X DI, Y DO, TPDI). Empty for no I/O variable.
    QStringList getIOValueList(const QString& name);
    // Rewrites the whole entry (Attribute ["0"]) with the watcher off; true when the file was written.
    bool setIOValueList(const QString& name, bool value, const QString& remark, int function,
                        bool simulation);
    bool setIOValue(const QString& name, bool value);
    // The pendant keys' write of an I/O or Bool variable: the controller's word is handed to the
    // link thread (in the order posted, never waited for; a failure is logged), and a DI or DO
    // row of the project's file follows in a later turn of the event loop, so that neither the
    // exchange nor the disk holds the key up. A TPDI variable's value is its key's held state,
    // which setKeyState keeps: no file write. False when it cannot even be posted.
    bool postIOValue(const QString& name, bool value);
    // The negation of the value the controller holds, read and written on the link thread; the
    // file row follows the value written, as above.
    bool postIOToggle(const QString& name);
    // The file's row of a DI or DO variable with the value, its other fields kept.
    void keepIOValue(const QString& name, bool value);
    // The I/O page's force of a DI or DO variable: the controller's word is written by the link
    // thread, never waited for here; once it is done, the file's row follows a write that went
    // through and ioForceDone reports the result, on the GUI thread, exactly once per call. False
    // when it could not be posted (the result follows all the same).
    bool postIOForce(const QString& name, bool value);
    bool setIORemark(const QString& name, const QString& remark);
    // False when the project's file or the controller did not take it; sendCode, when given,
    // receives the controller's result (50001 when the file already refused).
    bool setIOFunction(const QString& name, const QString& type, int function, int* sendCode = nullptr);
    bool setIOSim(const QString& name, bool state);
    // Kind 1: the DI of system functions 1 to 8, kind 2: the DO of 1 to 5; "" where none.
    QStringList getSystemIOList(int kind);
    // What an assignment did not reach: the variables whose function the project's file did not
    // take, those the controller did not take, and the controller's first refusal code.
    struct IOSettingOutcome {
        QStringList notSaved;
        QStringList notSent;
        int sendCode = ResultCode::Success;
        bool complete() const { return notSaved.isEmpty() && notSent.isEmpty(); }
    };
    // True when every function reached both the file and the controller.
    bool setIOSettingValue(int kind, const QStringList& names, IOSettingOutcome* outcome = nullptr);
    int getIOFunction(const QString& name);
    // The controller's first value text of a DI or DO variable; "" for every other type.
    QString getVarValueText(const QString& name);
    bool getBoolValue(const QString& name);
    bool setBoolValue(const QString& name, bool value);
    // Rows of the wrong length padded with "0" or cut; the names repaired.
    QStringList loadDataIOEffectiveIO(const QString& type, const QStringList& names, int length);
    void setAutoSyncVar(bool on);
    // One read of the controller's variable image while the periodic refresh is off.
    void updateAutoSyncVar();
    // Writes the whole variable into the controller while synchronised; true when the write passed.
    // `result`, when given, gets the link's ResultCode of the write (Success before any write).
    bool changeOnlineValue(const QString& type, const QString& name, int index, const QStringList& dims,
                           const QList<QStringList>& value, int* result = nullptr);
    // Writes only these elements (by position) into the controller while synchronised; the others
    // stay as the controller holds them. True when the write passed; `result` as above.
    bool changeOnlineElements(const QString& type, const QString& name,
                              const QMap<int, QStringList>& elements, int* result = nullptr);

    // The assignment of user key 1 to 4; an entry never stored, or out of range, reads as no function.
    CustomizeKeyInfo getCustomizeKeys(int index);
    // Stores one key's six values and saves the configuration; true when the values were set.
    bool saveCustomizeKey(const CustomizeKeyInfo& info);

    // Keeps the DI and DO variables of the controller's extended I/O modules in step with the list:
    // every point gets its variable; those of points gone are deleted while the link runs.
    void changeExtendedIO(const QList<ExternIOData>& modules);
    // A module point's whole name: the letter, a module of one to three digits, "_" and an octal
    // point of one to three digits (one line end may follow, as a "$" of a pattern allows).
    static bool isModulePointName(const QString& name, QChar letter);
    // Signal numbers of SignalGi (inputs, kind 0) and SignalGo (outputs, kind 1) values:
    // module * 10000 + the point's octal digits read as decimal; 0 stands for "<EXP>".
    static bool numberToExtIOName(quint16 kind, quint32 number, QString& text);
    static bool extIONameToNumber(const QString& text, quint32& number);
    // "[1_Y1,2_Y2]" for the numbers of the text; "" for an empty text.
    static QString getSignalDisplayText(const QString& type, const QString& text);
    static QVariantList getSignalDisplayValue(const QString& type, const QVariant& value);
    // One stored signal text as shown: the point's name, or the text itself when it names no point
    // (a number the module list does not explain stays readable and is written back unchanged).
    static QString signalNameOf(const QString& type, const QString& text);
    // One shown signal item as stored: a point's number, a plain number as it stands, else "0".
    static QString signalNumberOf(const QString& text);
    // Every run of decimal digits as a number; a run too large for 32 bits gives 0.
    static QList<quint32> extractNumbers(const QString& text);

    QStringList getVarTypeList();
    bool isVarType(const QString& text) const;
    // Whether the name, cut at its first "[", is a variable of the type (of any type when empty).
    bool isVarOfType(const QString& name, const QString& type);
    QStringList getUsedVarTypeList(const QString& type) const;
    // The default initial value of the type; "0" for a type without one.
    QVariant getDefaultInitValue(const QString& type) const;
    QStringList getLabelNames(const QString& routine);
    // The three Dim texts of the variable in its type's file; the type of the name when empty.
    QStringList getVarDim(const QString& name, const QString& type);

    // The data type of an operand text: a variable (with index or field), a point function or,
    // with allowConst, a constant; empty when it cannot be told.
    QString getVarType(const QString& text, bool allowMember, bool allowConst) const;
    // The type of the variable behind a point operand, whose name (index kept on request) goes
    // into baseName.
    QString getBasePointName(const QString& text, QString& baseName, bool keepIndex) override;
    // 50001 when the text is a valid reference of the type (any declared variable when empty),
    // else the compiler's code of the fault.
    int checkVarReference(const QString& text, const QString& wantedType, bool allowConst,
                          bool isLValue) const;
    // 50001 when one of the types fits (also for no types), else the code of the last one.
    int checkVarReferenceAny(const QString& text, const QStringList& types, bool allowConst,
                             bool isLValue) const;
    // 1 a predefined controller variable, 2 an extra name, 0 any other; of the type when given.
    int getVarNameKind(const QString& type, const QString& name) const;

    // The entry of the name, an index part ignored; the outputs stay untouched when missing.
    bool varExists(const QString& name, int& attribute, QStringList& dims, QVariant& value);
    // The variable's object in its type's file: "Attribute", "Dim" and "Value".
    QVariant getVarValue(const QString& name, const QString& type);
    // The value held by the model; the type, found from the name when empty, only has to exist.
    QVariant getVarInitValue(const QString& name, const QString& type);
    // The display text of the value; "Array" for more than one element.
    QString getVarInitText(const QString& name, const QString& type);
    // Every field text of every element, in order.
    QStringList getVarInitValueList(const QString& name, const QString& type);
    // Use flag 0: the type's variables with the predefined and extra names; 1: the predefined
    // names alone; any other: the variables alone.
    QStringList getVar(const QString& type, int useFlag);
    // The display text of one element; null for a Points element without its 18 texts.
    QString getValueTextFromQVariant(const QString& type, const QVariant& value);
    // One display text per element of the value.
    QStringList getValueTexts(const QString& type, const QVariant& value);
    // Numeric texts keep at most two decimals; String, SignalGo and SignalGi texts stay as they are.
    static void formatValueText(const QString& type, QString& text);

    // The type table, the reserved names and the default values; filled once at start-up.
    void initVarTypeTable();
    void initDefaultInitValues();
    QVariant typeDefaultInitValue(const QString& type) const;
    // Code and file of a type; an unknown type reads as code 0 in Data.json.
    VarTypeEntry varTypeEntry(const QString& type) const;

    // Opens Data.json of the current project and the IOData.json of all projects, each made
    // from its embedded default when missing; true when both are open.
    bool loadVarFiles();
    // File 0 is Data.json, 1 IOData.json; every write is saved at once.
    bool setValues(const QStringList& keys, const QStringList& names, const QVariantList& values, int file);
    QVariant getJsonValue(const QStringList& keys, int file);
    QVariant getVarsOfType(const QString& type);

    // ---- Variable operations ----
    // Creates (isNew) or changes a variable: value check, name registry, file, tables, used
    // types, then ProgramVariableOperation (2 added, 0 changed).
    bool insertVariable(const QString& type, const QString& name, int attribute, const QStringList& dims,
                        const QVariant& value, bool isNew);
    // Always true; announces 1, or 3 with the notice flag clear.
    bool delVariable(const QString& type, const QString& name, bool notice);
    // The initial value of a variable or of one element (name[i] or name[i,j]), in its type's file.
    int setVarInitValue(const QString& name, const QString& type, const QStringList& texts);
    // A free name from the proposal: its stem (no trailing digits, at most 18 characters, "_"
    // when empty) and a counter from 1; never longer than 19 characters.
    QString getAutoName(const QString& proposal);
    QString automaticNaming(const QString& candidate);
    // A new Points variable, named automatically when `name` is empty, from the robot's position
    // when `fromRobot` is set.
    int addPointVar(QString& name, bool fromRobot);
    // The same with the element's 18 texts given (a position read beforehand).
    int addPointVar(QString& name, const QStringList& texts);
    // 50001 when the value passes the checks of its type; 0 (after an operator message where
    // the check has one) when refused.
    int checkVarValue(const QString& type, const QString& name, const QVariant& value, bool isNew);
    // Writes {Attribute, Dim, Value} into the file and, on success, into the tables.
    bool jsonFileInsertVariable(const QString& type, const QString& name, int attribute,
                                const QStringList& dims, const QVariant& value, int file);
    int delGlobalName(const QString& name);
    // The 0-based element of 1-based indices, the first index slowest; every index must lie in
    // 1..its dimension (52034, 52035, 52038 for the first, 52039 for the others).
    static int flatArrayIndex(int& out, const std::vector<int>& indices, const std::vector<int>& dims);
    // Whether a controller thread that uses the variable runs now; its thread and module.
    bool checkVarInRunningThread(const QString& name, QString& threadName, QString& moduleName);
    // One place where a module of the project uses a variable: its thread, module and row (from 0).
    struct VariableUse {
        QString thread;
        QString module;
        int row = 0;
    };
    // The places where the project's modules name the variable, read from their files in the code
    // tree's order, at most `limit` of them. Comments and string constants do not count; a module
    // that cannot be read or is no UTF-8 text is passed over.
    QVector<VariableUse> variableUses(const QString& name, int limit);
    static QString makeFuncHeader(const QString& name);

    // ---- Hand-over to and from the program image ----
    int SaveVarType(const QJsonObject& vars, int code);
    int SetOneVarInfo(const QJsonObject& var, const QString& name, int code);
    static std::vector<QStringList> decodeVarImage(const MurakRobot::VarHeader& header,
                                                   const QByteArray& image);
    static VarInfo makeVarInfo(const QString& type, const MurakRobot::VarHeader& header,
                               const QByteArray& image);
    // The stored record's elements: all, or the one element that the files address under three
    // 1-based index texts (the indices of the declared dimensions are used).
    std::vector<QStringList> getVarRecord(const QString& name, const QStringList& indexTexts,
                                          const QString& type);
    VarInfo getPlcVarInfo(const QString& name, const QString& type);
    void updateIOVarInfos();
    // The variables of one file (0 Data.json, 1 IOData.json) rebuilt from the program image; the
    // file is written once at the end when save is set.
    int loadJsonData(int file, MurakRobot::Program& program, bool save = true);
    // The name under which the program image keeps a variable (its header's name field).
    static QByteArray imageVarName(const QString& name);

    // ---- Position recording ----
    // The 18 field texts of a Points element from the robot's current position, or the six
    // joint angles; 52031 (and no texts) when the controller values cannot be read.
    int updatePointPos(QStringList& texts);
    int updateJointPos(QStringList& texts);
    // Stores the position as the initial value of a Points variable or of one of its elements.
    int recordPointPos(const QString& name);
    // The same with the 18 texts already read.
    int recordPointPos(const QString& name, const QStringList& texts);
    // The robot's position as a status read that began after `since` (steady-clock ms, the
    // operator's tap) found it, handed to `done` with 50001 and the 18 texts of a Points element.
    // The GUI thread never waits: the link's reads are polled on a short timer, and a notice says
    // so when it takes long. A link that is down gives 50106 at once; no such read within the
    // stale bound, or values not current, give 52031. `done` runs once, on the GUI thread.
    using PointPosReady = std::function<void(int result, const QStringList& texts)>;
    void freshPointPos(std::uint64_t since, PointPosReady done);
    // A fresh position recorded into the variable; `done` gets the result.
    void recordFreshPointPos(const QString& name, std::uint64_t since, std::function<void(int)> done);

    // Names that exist for a type without a declaration ("Here" for "Points").
    bool addSystemVarNames(const QString& type, const QStringList& names);
    QString findSystemVarType(const QString& name, const QStringList& types) const;
    QStringList allSystemVarNames() const;
    QStringList systemVarNamesOf(const QString& type) const;

    VarUseTypeModel& varUseTypeModel() { return m_varUseTypeModel; }

    // The synchronisation state with the controller. Anything that marks code or variables as
    // changed clears m_codeSynch; only setCodeSynch(true) sets it.
    void setCodeChange(bool value);
    void setVarIsSynced(int value);
    void setCodeSynch(bool value);
    bool getCodeChange() const { return m_CodeChange.value(); }
    bool getProjectSynch() const { return m_codeSynch.value(); }
    int getVarIsSynced() const { return m_varIsSynced.value(); }

    // The code tree of the open project.
    ProjectCode* getProjectCode() { return &m_projectInfo; }

    // Tree updates after the project store changed folders or files; each announces the change
    // with changeComponent only when the tree took it.
    void addThread(const QString& threadName);
    void addModule(const QString& threadName, const QString& moduleName);
    void delModule(const QString& threadName, const QString& moduleName);
    void delThread(const QString& threadName);
    void renameThread(const QString& oldName, const QString& newName);
    void renameModule(const QString& threadName, const QString& oldName, const QString& newName);
    void renameProject(const QString& newName);
    // Emits both forms of changeComponent.
    void announceComponent(CodeType codeType, CodeOperation operation, const QString& operationName,
                           const QString& changeName);

    // Row ranges of the modules inside each controller thread's code text.
    void addModuleRowRange(const int& threadIndex, const QString& threadName, const QString& moduleName,
                           const int& firstRow, const int& lastRow);
    QMap<int, QVector<ModuleRowRange>> moduleRowRanges() const { return m_moduleRowRanges; }

    // The module and its row at a row of a controller thread's code text; false (names empty,
    // row 0) when no range of the index holds the row.
    bool getRunPointer(int threadIndex, int threadRow, QString& threadName, QString& moduleName,
                       int& row) const;
    // The controller thread index and thread row of a module row; found by module name alone.
    bool getPointerInfoToPLC(const QString& threadName, const QString& moduleName, int row, int& threadIndex,
                             int& threadRow) const;
    // The first thread index, in ascending order, whose first module range carries the name; -1 when none.
    int getThreadIndex(const QString& threadName) const;
    // Hands a thread's changed settings to the controller: the code digest blanked and the words
    // of the thread's code block written; the code is marked changed. 50002 for a thread not built.
    int setThreadInfoInPLC(const QString& threadName, quint16 enable, quint16 type, quint16 runTime);

    // ---- Run pointers: per thread [module name, row]; the run thread and the motion row ----
    void setRunPointer(const QString& threadName, const QString& moduleName, const int& row);
    bool getThreadRunPointer(const QString& threadName, QString& moduleName, int& row) const;
    // Replaces the map by the controller's prgRow rows (by thread index); with commit the map
    // also counts as what the controller holds.
    void updateRunPointers(const QVector<int>& rows, const bool& commit);
    // The map's rows into prgRow, then bit 2 of plcRunStop; 50001 at once for an empty map,
    // 50002 for an entry that does not translate.
    int writeRunPointer();
    QMap<QString, QStringList> runPointers() const { return m_runPointer; }
    QMap<QString, QStringList> syncedRunPointers() const { return m_syncedRunPointer; }
    // The run thread: the single motion thread of the thread table and its module with main.
    void updateRunThreadModuleInfo();
    // The thread's modules with a routine beginning with "main"; the editor's thread when empty.
    QStringList findMainModule(const QString& threadName);
    // The run thread's pointer to the first row of its main routine (sent by the next download).
    void setRunPointerToMain();
    QString getRunThreadName() const { return m_runThreadName; }
    // The run thread's controller thread index; -1 when there is none.
    int getRunThreadIndex() const;
    // The current project, the run thread and its main module; returns that module's path.
    QString getCurrentLocation(QString& projectName, QString& threadName, QString& moduleName) const;
    // The motion pointer's row (sportRow, cached); -1 while the code is changed.
    int getMotionRow();
    void setMotionRow(const int& row);
    // Whether the controller runs the thread; false whenever that cannot be told.
    bool checkThreadIsRunning(const QString& threadName);

    // ---- Download to the controller (selection bits: 1 code, 2 Data.json, 4 IOData.json, -1 all) ----
    // With async the download runs on the next 100 ms tick and this returns 50001.
    int downProject(const int& bits, const bool& async);
    // Everything, on the next tick.
    int downCurProject();
    // The variable images of the selected files (bit 0 Data.json, bit 1 IOData.json, -1 all)
    // rebuilt from the model and written; 50002 when the image would not fit, nothing written.
    int syncVariableBaseInfo(const int& bits);
    // The variable part of a download; the selected bits join m_varIsSynced once written.
    // `extend` only marks the log line.
    bool synchronousProgramData(const int& bits, bool extend);
    // The code images of the thread table's threads, in its slots, with the module row ranges;
    // true when the controller already holds exactly this code. A thread that does not fit its
    // block gets an empty one and a text in codeImageFaults_.
    bool buildCodeImages();
    // The elements of the selected files (bit 0 Data.json, bit 1 IOData.json) that cannot be
    // encoded and would reach the controller as zeros, one text each: variable, element, field.
    QStringList unencodableElements(int varBits);
    // The field texts of one element of a variable file's "Value" list, as the hand-over reads them.
    static QStringList elementFieldTexts(const QJsonValue& entry);
    // The handshake over plcRunStop: request bit set, the controller's answer awaited in a nested
    // loop, step(bits) run only when it answered, request bit cleared. Every 100 ms tick asks the
    // controller itself, off the GUI thread, unless the last question is still unanswered; the
    // wait ends after 22 answered polls without the answer, after 22 tries when reads failed, or
    // when the link goes down. A second handshake while one is under way is refused with 50002,
    // touching nothing.
    int stopRunningThread(const std::function<bool(int)>& step, const int& bits, bool popErrorTip);
    // The timeouts of m_syncTimer (the answer poll) and m_delayTimer (the 20 ms pause).
    void syncTimerFunc();
    void delayTimerFunc();
    // The polls of the running handshake the controller answered.
    int answeredPolls() const { return m_syncTimerNum; }
    // How far the running load or download has come, in bytes; null while none runs.
    std::shared_ptr<const MurakRobot::ProgramLink::TransferProgress> transferProgress() const {
        return transferProgress_;
    }
    // Whether a load or a download is under way (from its start to its end, not while scheduled).
    bool isTransferring() const { return transferring_; }
    // Sends a changed run pointer through the handshake; true when unchanged or sent.
    bool reCompileTagFalse(const bool& showTip);
    // Whether a handshake is under way (between its request and its end).
    bool isHandshaking() const { return handshaking_; }

    // ---- Loading back from the controller (the download's selection bits) ----
    // Asks the operator; on affirm the whole project is loaded on the next 100 ms tick when the
    // controller holds a variable image, else the failure is shown.
    void askLoadProject();
    // Replaces the open project's files by what the controller holds, then compiles; with async
    // the load runs on the next 100 ms tick and this returns 50001.
    int loadProject(const int& bits, const bool& async);
    // The thread folders and module files rebuilt from the controller's code blocks. Nothing is
    // deleted until the blocks are read and every readable thread and module can be created.
    int loadCode();
    // What a load writes, once everything was read and checked: the thread folders with Data.json
    // (bit 0, one replace of the project folder), Data.json alone (bit 1), IOData.json (bit 2).
    int writeLoad(int bits, const QVector<ThreadFiles>& threads);
    // The controller's threads read and checked as creating them would check them; lastResult
    // tells whether the last thread's header could be read (skipped otherwise).
    int readCodePlan(QVector<ThreadFiles>& plan, int& lastResult);

    // A letter or "_" followed by letters, digits and "_", at most 19 ASCII characters.
    static bool isIdentifier(const QString& text);
    static bool extractIdentifier(const QString& text, QString& identifier);

    // The one name space of the program: 50001 when the name is free, 52026 (begins with "main"
    // while `mainTest` is set), 52027 (no identifier) or 52028 (taken).
    int checkName(const QString& name, const bool& mainTest);
    int addGlobalName(const QString& name, const bool& mainTest);
    bool isCodeTreeName(const QString& name) const;
    // Flag bits of addFunction.
    enum AddFunctionFlag {
        AddFunctionCheck = 1,   // add only when the name check passes
        AddFunctionNoMain = 2,  // the name check refuses names beginning with "main"
        AddFunctionAlways = 4,  // add even when the check fails
    };
    // An empty module name stands for the module the program editor has open.
    int addFunction(const QString& name, const QString& moduleName, int flags);
    int addLabel(const QString& label, const QString& routine);
    // With `noMain` the new name is refused when it begins with "main", as addFunction's
    // AddFunctionNoMain refuses it for a new routine.
    bool changeFuncName(const QString& oldName, const QString& newName, const QString& moduleName,
                        bool noMain = false);
    bool delFunction(const QString& name, const QString& moduleName);
    // The module's routines read again from its text, after a change of the text that passed the
    // model by (a revoke or a recovery of a routine's rows): a routine whose head went goes, one
    // whose head came back comes with its labels, in the text's order. Each change is announced
    // with changeComponent; true when there was one.
    bool readModuleFuncNames(const QString& moduleName, const QString& text);
    bool delLabel(const QString& label);
    QStringList getModuleFuncNames(const QString& moduleName);
    // An empty thread name stands for the thread of the editor's module.
    QStringList getThreadFuncNames(const QString& threadName);
    void registerExtendedIONames();
    void addUsedVarType(const QString& type);
    QSet<QString> globalNames() const { return globalNames_; }

    // Natural order: digits by value, letters without regard to case, punctuation kept; an I/O
    // list that starts with X0 or Y0 keeps the extended names (with "_") behind the others.
    static void sortNameList(QStringList& names, bool ascending);
    static void sortRowsByColumn(QList<QStringList>& rows, int column, bool ascending);

    // ---- Compile ----
    // Bits of compileCode's value (only its lowest byte is read).
    enum CompileFlag {
        CompileShowErrors = 1,     // a failed compile's error text goes to the main window
        CompileAsync = 2,          // compile on the next 500-tick, with a notice while pending
        CompileStartProgram = 4,   // start the program after a successful compile
        CompileForceUpdateIO = 8,  // emit forceUpdateIO after a successful compile
        CompileShowSuccess = 16,   // a successful compile says so to the operator
    };
    // What a compile needs of the views; program/ includes no widgets, so the shell and the
    // Controller install these. A failed compile that shows errors hands its text to the sink.
    using CompileErrorSink = std::function<void(const QString&)>;
    static void setCompileErrorSink(CompileErrorSink sink);
    // Hands an error text to the sink; dropped while none is set.
    static void showCompileError(const QString& text);
    // The program editor: the path of the module it shows ("" for none) and a reload of its text.
    struct CodeEditorHook {
        std::function<QString()> filePath;
        std::function<void(const QString&)> loadCodeText;
    };
    static void setCodeEditorHook(CodeEditorHook hook);
    // Why no edit may ever reach a module's file (its text is not UTF-8, so a save would replace its
    // bytes for good), in the compile's own words; empty when edits may. The editor opens such a
    // module read-only with this text.
    static QString untouchableModuleText(const QString& moduleName, const QString& path);
    // The notice of a module larger than one thread's code block holds: it stays editable, so that
    // rows can be deleted until it fits. Empty while it fits.
    static QString oversizeModuleText(const QString& moduleName, qint64 moduleBytes);
    // The same notice, only for the save that takes the module past the limit.
    static QString crossedLimitText(const QString& moduleName, qint64 bytesBefore, qint64 bytesAfter);
    // The compile behind a refusal of re-entry; watcher off during it, on after it.
    bool CompilingCode(const bool& showErrors, bool updateProjectSynchTag);
    bool compileCodeSub(const bool& showErrors);
    // Starts the program when the motors are on, else tells the operator; always true.
    bool startProgramAfterCompile();
    // A stop of the program: a start that a scheduled compile was still to make is not made.
    void cancelScheduledStart();
    bool isCompiling() const { return m_isCompiling.load(); }
    // The synchronisation state after a compile or a download: held by the controller exactly when
    // the code images match its code digest and bits 0 and 1 of m_varIsSynced are set.
    void updateCodeSynch();

    // The compile's error text: an entry is a header of the non-empty names joined by "-" (with
    // ":\n" when not empty) and one numbered line; a line below 0 gives the form without line.
    void appendErrorText(const QString& message, int& errorNumber, QString& errorText, const QString& first,
                         const QString& second, const QString& third, int line, int location);
    void appendAlarmError(int code, int& errorNumber, QString& errorText, const QString& first,
                          const QString& second, const QString& third, int line, int location);
    static QString errorHeader(const QString& first, const QString& second, const QString& third);
    static QString errorLine(int number, const QString& message, int line, int location);
    // One step of the call chains: every chain continued by each call made in its last routine.
    static QSet<QStringList> expandCallChains(const QSet<QStringList>& chains,
                                              const QSet<QStringList>& records);
    // Calls nested deeper than the expansion rounds allow: 52018 once per call site of the thread.
    void checkCallNesting(const QSet<QStringList>& records, int& errorNumber, QString& errorText,
                          const QString& projectName, const QString& threadName);
    // The variable's record as a compile reads it from its type's file.
    VarInfo makeVarRecord(const QString& name, const QString& type);
    static void readVarAttributes(const QVariantMap& entry, VarInfo& info);
    // The same from the entry as the file holds it; what it leaves in `info` is what the form above
    // leaves for the entry's map.
    static void readVarAttributes(const QCborMap& entry, VarInfo& info);

    // The variable types an assignment target may have.
    QStringList expressionTypes() const { return expressionTypes_; }

    // Rows of the lines beginning with `orderName` inside the routine (Func to Endfunc) that holds
    // `row` of `codeText`.
    QVector<int> findFuncOrder(int row, const QString& orderName, const QString& codeText);

    // True when a routine of the code tree defines the label.
    bool isLabelDefined(const QString& name) const;

    // Records one use of the variable in `text` (an array index dropped) by a module of a thread.
    void addVarUse(const QString& text, const QString& moduleName, const QString& threadName);
    // Every recorded use by variable name: {name, thread, module} in the order recorded.
    QMap<QString, QVector<QStringList>> varUses() const { return varUses_; }

signals:
    void ProgramVariableOperation(ProgramVariable Operation, QString type, QString name);
    void changeComponent(CodeType codeType, CodeOperation operation, QString operationName,
                         QString changeName);
    void changeComponent(CodeType codeType, CodeOperation operation, QString operationName);
    void usedVarTypeChanged(QStringList usedList);
    void forceUpdateIO();
    void changeCodeSynch(bool tag);
    void updateProjectFile();
    void compileDone();
    void changedMotionPointer();
    void projectDown(int tag);
    void projectLoad(int tag);
    // The controller's variable image, read in the background, is in (result: its ResultCode).
    void varImageRead(int result);
    // What became of a postIOForce: result is a ResultCode (50001 written).
    void ioForceDone(const QString& name, bool value, int result);
    // A poll of the handshake the controller answered without its answer bit; polls counted so far.
    void handshakePolled(int polls);

public slots:
    // The thread of the module the program editor has open; empty when none.
    QString getCurOpenThreadName();
    void update_network_status(TCPState new_status);
    // On the GUI thread, once a background read of the variable image has ended.
    void onVarImageRead(int result);
    // Opens a project: code tree, variable files, thread table, then compileCode(value).
    void initProject(QString projectName, QString projectPath, int value = 0);
    // Bits of CompileFlag; true at once when asynchronous, else the compile's result.
    bool compileCode(const int& value = 0);
    // Forgets the names, variables, used types and uses of the last compile; bit 0 also forgets
    // the run pointers and marks the project changed.
    void clearProjectVariable(int level = 0);
    void deleteWatcherAllPath();
    void setWatcherPath(QString projectPath);
    void setWatcherSwitch(bool tag);

public:
    // Reactions to the project watcher, the extended-I/O list and the controller's run state.
    void directoryChangedReaction(const QString& path);
    void fileChangedReaction(const QString& path);
    void extendedIOReaction(const QList<ExternIOData>& externIOData, int bits);
    void runStateReaction(bool running);
    // The pendant keys: pressed state by key code; a key never pressed has no entry.
    void setKeyState(int key, bool pressed);
    QMap<int, bool> keyStates() const { return m_keyStates; }
    int motionRow() const { return m_motionRow; }
    ProjectWatcher* projectWatcher() const { return m_projectWatcher; }

private slots:
    // The pendant keys, connected by signature: program/ links no part of the application.
    void keyPressed(int key) { setKeyState(key, true); }
    void keyReleased(int key) { setKeyState(key, false); }

private:
    // Tests reach the tables through a class of this name defined on their side.
    friend class ProgramDataModelProbe;

    // MykeyPress and MykeyRelease of the application's key source to the key states.
    void connectKeySource();
    // The steps of a compile.
    void afterCompile(int flags);
    void registerReservedNames(int& errorNumber, QString& errorText);
    void registerVariables(int& errorNumber, QString& errorText, const QString& projectName);
    void compileThread(ThreadCode& thread, int& errorNumber, QString& errorText, const QString& projectName);

    // The download's two steps run inside the handshake, and its 20 ms pause.
    bool downCodeAndVarStep(int bits);
    // Lists the elements that would go as zeros and waits for the operator's answer; true only
    // on affirm (cancel, a cleared box or no one to ask writes nothing).
    bool askUnencodable(const QStringList& elements);
    bool downVarStep(int varBits);
    void syncPause();
    // The answer of one poll of the handshake, back on the GUI thread.
    void pollAnswered(int round, int code, bool answered);
    // Runs link work on a thread of its own and returns its result; meanwhile the GUI thread goes
    // on with its events (the pendant keys, timers, the notice), the transfer's bytes counted into
    // transferProgress_. The work touches no model, file or widget.
    int runOffGui(const std::function<int()>& work);
    // A load or download that starts while another one runs is refused with its reason.
    bool beginTransfer(QString& refusal);
    // What a download of the selection will move, as far as the pendant can tell beforehand.
    void expectDownload(int selected);
    void endTransfer();
    // Ends the transfer begun when it goes, whichever way the transfer returns.
    struct TransferEnd {
        ProgramDataModel* model;
        ~TransferEnd() { model->endTransfer(); }
    };
    // What the notice of a scheduled load or download shows once it outlived its patience: how
    // far the transfer running now has come, never less than it showed before.
    std::function<int()> shownProgress();
    // Runs `task` on the next 100 ms tick (a scheduled download or load), then closes the task's
    // notice, and hands a result other than success to `failed`.
    void runOnNextTick(const TipHandle& notice, std::function<int()> task, std::function<void(int)> failed);

    int readPosTexts(QVector<NamedValue> requests, QStringList& texts, const char* failure);
    RobotParaBaseJson* varFile(int file);
    static QStringList optionList(const QString& type);
    // The module the program editor has open (global/compileFile) when `moduleName` is empty.
    static QString moduleOrOpen(const QString& moduleName);

    QSet<QString> globalNames_;
    QString automaticName_;
    int autoNameIndex_ = 0;
    VarUseTypeModel m_varUseTypeModel;
    ProjectWatcher* m_projectWatcher;
    int m_expandRounds = 3;
    QString m_runThreadName;
    QString m_runModuleName;
    QString m_runModulePath;
    QMap<int, QVector<ModuleRowRange>> m_moduleRowRanges;
    std::atomic<bool> m_isCompiling{false};
    ObserverBool m_CodeChange;
    ObserverBool m_codeSynch;
    ObserverInt m_varIsSynced;
    int m_syncTimerNum = 0;
    QEventLoop* m_syncLoop;
    QTimer* m_syncTimer;
    QTimer* m_delayTimer;
    bool m_syncTag = false;
    bool handshaking_ = false;
    // The running handshake's wait ended because the link went down.
    bool syncLinkLost_ = false;
    // A poll's read is out; its thread is joined when the answer is back.
    bool pollInFlight_ = false;
    int pollRound_ = 0;    // which handshake a poll's answer belongs to
    int failedPolls_ = 0;  // polls of the running handshake whose read failed, the link up
    std::thread pollThread_;
    // Outlives the model only in the weak copies workers hold (guiReturn).
    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
    bool transferring_ = false;
    std::shared_ptr<MurakRobot::ProgramLink::TransferProgress> transferProgress_;
    // Stops asked for so far; a scheduled compile starts the program only when none came since.
    int stopsAsked_ = 0;
    // Why the last buildCodeImages could not build every thread's block; empty when it could.
    QStringList codeImageFaults_;
    // Why the running download failed, for its failure message; empty when no step said why.
    QString downloadFailReason_;
    QMap<QString, QStringList> m_runPointer;
    QMap<QString, QStringList> m_syncedRunPointer;
    QMap<QString, QVariant> defaultInitValues_;
    int m_motionRow = -1;
    QMap<int, bool> m_keyStates;
    // The link state last reported by the Controller; stale extended I/O is deleted only while it runs.
    TCPState linkState_ = TCPState_NotConnect;
    QMap<QString, QVector<QStringList>> varUses_;
    QMap<QString, QSet<QString>> typeVarNames_;
    QMap<QString, VarInfo> varInfos_;
    QMap<QString, QSet<QString>> systemVarNames_;
    QMap<QString, VarTypeEntry> varTypeTable_;
    ProjectCode m_projectInfo;
    RobotParaBaseJson dataJson_;
    RobotParaBaseJson ioDataJson_;
    // What the last load found wrong with the controller's program area, for the operator.
    QString loadFault_;
    // Why the last load did not start (another transfer ran); empty when it started.
    QString loadRefusal_;
    QStringList expressionTypes_{"Bool",  "Int",  "Float",    "Points",    "Arch",  "Seamdata",
                                 "Speed", "Zone", "Welddata", "Weavedata", "String"};
};
