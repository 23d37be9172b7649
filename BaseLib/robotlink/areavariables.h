/*
 * Expands ten lists of variable names into the virtual accessors of the area classes and into the
 * data the build checks. A list yields nothing until a caller hands it a two-argument macro: the
 * declaring macros at the end produce class members, while areavariables.cpp passes its own to
 * build an array of row indexes and the asserts over it. At run time a getter copies its value out
 * of CmdMgr's status image and a setter queues a command through CmdMgr, so a get straight after a
 * set need not return the new value.
 */
#pragma once

// The accessors of every area object, one line per controller variable, in the order of the
// register table (which is also the order of the virtual slots). Only the accessor's name is
// written here; its type, image offset, element count and group code are taken from the row of
// kRegisterRows with the quoted name, and areavariables.cpp proves at compile time that these
// lists cover every row but the status block's change counter once, in table order, each in the
// class its group belongs to.
//
// Each line X(Suffix, "name") gives, in a class with setters,
//     virtual int set<Suffix>(const T& value);
//     virtual T get<Suffix>() const;
// where T is the row's type: a scalar, std::vector of the element type for an array, or
// std::string for a text field (see areatypes.h).

#include "robotlink/areatypes.h"

// Status rows carry group 0, and writeVariable refuses that group at compile time, so this list
// can only be used with getters. The first line must be row 1, because row 0 is the change
// counter; swapping RobCf1 and RobCf4 would put row 7 where row 6 is expected and stop the build.
// Without a CmdMgr an array getter returns an empty vector, not one of row.count zeros, so callers
// must check the size before indexing.
#define MURAK_BASEHIGHINFO_VARIABLES(X) \
    X(KeyBytesSize, "keyBytesSize") \
    X(RobCurrentPos, "robCurrentPos") \
    X(RobCurrentAngel, "robCurrentAngel") \
    X(RobTargetPos, "robTargetPos") \
    X(RobTargetAngel, "robTargetAngel") \
    X(RobCf1, "robCf1") \
    X(RobCf4, "robCf4") \
    X(RobCf6, "robCf6") \
    X(RobCurrentToolNum, "robCurrentToolNum") \
    X(RobCurrentPosType, "robCurrentPosType") \
    X(RobCurrentCoordNum, "robCurrentCoordNum") \
    X(RobCurrentWorkNum, "robCurrentWorkNum") \
    X(RobErrorCode, "robErrorCode") \
    X(RobAxisCode, "robAxisCode") \
    X(RobErrorType, "robErrorType") \
    X(RobwarnType, "robwarnType") \
    X(RobMoving, "robMoving") \
    X(RobTargetSpeed, "robTargetSpeed") \
    X(RobCurrentMoveType, "robCurrentMoveType") \
    X(ExtAxisTargetTheta, "extAxisTargetTheta") \
    X(ExtAxisFeedbackTheta, "extAxisFeedbackTheta") \
    X(ExtAxisTargetSpeed, "extAxisTargetSpeed") \
    X(RbcurrentPluse, "rbcurrentPluse") \
    X(ExternIO, "externIO") \
    X(PostionerZeroStatus, "postionerZeroStatus") \
    X(RobOverRunAxisIndex, "robOverRunAxisIndex") \
    X(RobAxisMaxSpeed, "robAxisMaxSpeed") \
    X(RobAxisSpeed, "robAxisSpeed") \
    X(MotorRealMaxSpeed, "motorRealMaxSpeed") \
    X(MotorRealSpeed, "motorRealSpeed") \
    X(MotorRealMaxTorque, "motorRealMaxTorque") \
    X(MotorRealTorque, "motorRealTorque") \
    X(RbMaxLoadRate, "rbMaxLoadRate") \
    X(RbLoadRate, "rbLoadRate")


// The 34 status lines before it make updateIndex2 row 35; unlike updateIndex, it gets an accessor.
// Rows of two groups, 1000 and 1001, share this class, and each setter sends the group of its own
// row, so callers never choose one.
#define MURAK_AXIS_VARIABLES(X) \
    X(UpdateIndex2, "updateIndex2") \
    X(EnableType, "enableType") \
    X(RobOrExtAxis, "robOrExtAxis") \
    X(EnableStatus, "enableStatus") \
    X(MechanicalUnit, "mechanicalUnit") \
    X(Coord, "coord") \
    X(ToolNum, "toolNum") \
    X(UserNum, "userNum") \
    X(JogMode, "jogMode") \
    X(AxisNum, "axisNum") \
    X(AxiStep, "axiStep") \
    X(AxisSpeed, "axisSpeed") \
    X(AxisAccPer, "axisAccPer") \
    X(AxisStopTime, "axisStopTime") \
    X(CoordStep, "coordStep") \
    X(CoordSpeed, "coordSpeed") \
    X(CoordAccPer, "coordAccPer") \
    X(CoordStopTime, "coordStopTime") \
    X(ExtStep, "extStep") \
    X(ExtSpeed, "extSpeed") \
    X(ExtAccPer, "extAccPer") \
    X(ExtStopTime, "extStopTime") \
    X(JogSpeed, "jogSpeed") \
    X(PressFlag, "pressFlag")


// The blank inside "robSetJump " belongs to the name that is looked up, while the suffix check
// strips it, which is why the accessor is plain RobSetJump. Names with and without _t, such as
// axisMaxSpeed and axisMaxSpeed_t, are separate rows, and setting one queues no command for the
// other.
#define MURAK_CONTROLL_VARIABLES(X) \
    X(RobType, "robType") \
    X(RobMacPara, "robMacPara") \
    X(RobRedRation, "robRedRation") \
    X(RobDHMacPara, "robDHMacPara") \
    X(RobMaxAngle, "robMaxAngle") \
    X(RobMinAngle, "robMinAngle") \
    X(RobMoveDirLogic, "robMoveDirLogic") \
    X(PlusePerCircle, "plusePerCircle") \
    X(AxisMaxSpeed, "axisMaxSpeed") \
    X(CoordAxisMaxSpeed, "coordAxisMaxSpeed") \
    X(AxisMaxAcc, "axisMaxAcc") \
    X(AxisMaxJump, "axisMaxJump") \
    X(CoordMaxSpeed, "coordMaxSpeed") \
    X(CoordMaxAcc, "coordMaxAcc") \
    X(CoordMaxJump, "coordMaxJump") \
    X(OrientMaxSpeed, "orientMaxSpeed") \
    X(OrientMaxAcc, "orientMaxAcc") \
    X(OrientMaxJerk, "orientMaxJerk") \
    X(CoordAxisMaxSpeed_t, "coordAxisMaxSpeed_t") \
    X(AxisMaxSpeed_t, "axisMaxSpeed_t") \
    X(AxisMaxAcc_t, "axisMaxAcc_t") \
    X(AxisMaxJump_t, "axisMaxJump_t") \
    X(CoordMaxSpeed_t, "coordMaxSpeed_t") \
    X(CoordMaxAcc_t, "coordMaxAcc_t") \
    X(CoordMaxJump_t, "coordMaxJump_t") \
    X(RobSetJump, "robSetJump ") \
    X(CoordJogStep, "coordJogStep") \
    X(CoordJogSpeed, "coordJogSpeed") \
    X(CoordJogAcc, "coordJogAcc") \
    X(AxisJogStep, "axisJogStep") \
    X(AxisJogSpeed, "axisJogSpeed") \
    X(AxisJogAcc, "axisJogAcc") \
    X(RobCompleteWide, "robCompleteWide") \
    X(RobtrajMode, "robtrajMode") \
    X(RobCPUnifTimePct, "robCPUnifTimePct") \
    X(ExtConfigure, "extConfigure") \
    X(ExtSysId, "extSysId") \
    X(ExtMoveType, "extMoveType") \
    X(ExtAheadEnable, "extAheadEnable") \
    X(ExtMaxTheta, "extMaxTheta") \
    X(ExtMinTheta, "extMinTheta") \
    X(ExtMachineType, "extMachineType") \
    X(Rob2GanTryType, "rob2GanTryType") \
    X(ExtMaxSpeed, "extMaxSpeed") \
    X(ExtMaxAcc, "extMaxAcc") \
    X(ExtMaxJerk, "extMaxJerk") \
    X(MotorMaxSpeed, "motorMaxSpeed") \
    X(MotorMaxTorque, "motorMaxTorque") \
    X(MotorRatedTorque, "motorRatedTorque") \
    X(RobVersionMajor_t, "robVersionMajor_t") \
    X(RobVersionSub_t, "robVersionSub_t") \
    X(RobVersionBug_t, "robVersionBug_t") \
    X(RobVersionTmp_t, "robVersionTmp_t") \
    X(RobBuildData, "robBuildData")


// Entries stand side by side with no separator, so the macro passed as X has to end its own
// output: MURAK_ROW_OF adds a comma, the declaring macros a semicolon. The last entry has no
// backslash, and a line appended after it needs one added there.
#define MURAK_PROGRAMMGR_VARIABLES(X) \
    X(StartStop, "startStop") \
    X(RunMode, "runMode") \
    X(OperateMode, "operateMode") \
    X(RunSpeed, "runSpeed") \
    X(StopRow, "stopRow") \
    X(RunRowNum, "runRowNum") \
    X(PrgRow, "prgRow") \
    X(SportRow, "sportRow") \
    X(UpdateRowFlag, "updateRowFlag") \
    X(IsCompile, "isCompile") \
    X(MovePointName, "movePointName") \
    X(MovePointFlag, "movePointFlag") \
    X(MovePointToolName, "movePointToolName") \
    X(PlcRunStop, "plcRunStop") \
    X(ThreadRunning, "threadRunning") \
    X(OpenAskQuestion, "openAskQuestion") \
    X(ButtonIndex, "buttonIndex")


// Every setter queues a command for its one variable. Filling tcpCaliPara1st to tcpCaliPara4th
// therefore takes four calls, each with its own result to check, and a failure in a later call
// does not take back the earlier ones.
#define MURAK_TOOL_VARIABLES(X) \
    X(CaliMethod, "caliMethod") \
    X(PoseCalitrigger, "poseCalitrigger") \
    X(TcpRePotFlag, "tcpRePotFlag") \
    X(TcpGoTarFlag, "tcpGoTarFlag") \
    X(TcpCaliEnable, "tcpCaliEnable") \
    X(TcpPointNum, "tcpPointNum") \
    X(TcpAppToolNum, "tcpAppToolNum") \
    X(TcpPotStatus, "tcpPotStatus") \
    X(TcpCaliPara1st, "tcpCaliPara1st") \
    X(TcpCaliPara2nd, "tcpCaliPara2nd") \
    X(TcpCaliPara3rd, "tcpCaliPara3rd") \
    X(TcpCaliPara4th, "tcpCaliPara4th") \
    X(TcpError, "tcpError") \
    X(TcpExit, "tcpExit")


// Spellings such as postionerDHPara are lookup keys. Changing the quoted name without the table
// leaves no matching row, and CheckedRow stops the build; changing only the suffix fails the name
// check.
#define MURAK_EXTRA_VARIABLES(X) \
    X(TrackPara, "trackPara") \
    X(PostionerDHPara, "postionerDHPara") \
    X(ExtRedRation, "extRedRation") \
    X(WorkPieceCaliPara, "workPieceCaliPara") \
    X(PostionerCaliErr, "postionerCaliErr") \
    X(NextPointAngle, "nextPointAngle") \
    X(GantryCaliPara, "gantryCaliPara") \
    X(PostionerMethod, "postionerMethod") \
    X(PostionerToZero, "postionerToZero") \
    X(ExtRePotFlag, "extRePotFlag") \
    X(ExtGoTarFlag, "extGoTarFlag") \
    X(ExtPointNum, "extPointNum") \
    X(ExtPotStatus, "extPotStatus") \
    X(PostionerEnable, "postionerEnable") \
    X(AppExtSysId, "appExtSysId") \
    X(CheckPrecision, "checkPrecision") \
    X(ExtExit, "extExit")


// The macro's own name matters too: MURAK_CHECK_GROUPS pastes WORK between MURAK_ and _VARIABLES
// to find this list, so a rename must be carried into areavariables.cpp.
#define MURAK_WORK_VARIABLES(X) \
    X(UserCaliPara1st, "userCaliPara1st") \
    X(UserCaliPara2nd, "userCaliPara2nd") \
    X(UserCaliPara3rd, "userCaliPara3rd") \
    X(UserCaliPara4th, "userCaliPara4th") \
    X(CalcUserCaliPara, "calcUserCaliPara") \
    X(UserRePotFlag, "userRePotFlag") \
    X(UserGoTarFlag, "userGoTarFlag") \
    X(UserPointNum, "userPointNum") \
    X(UserPotStatus, "userPotStatus") \
    X(UserEnable, "userEnable") \
    X(AppUserId, "appUserId") \
    X(UserExit, "userExit")


// Only the first letter of a name is raised, and the rest must match exactly: rbselectAxisChx
// gives RbselectAxisChx, and RbSelectAxisChx would fail the build. Groups 1007 and 1008 both
// belong to this class.
#define MURAK_STATEMGR_VARIABLES(X) \
    X(SelfRePotFlag, "selfRePotFlag") \
    X(SelfCaliEnable, "selfCaliEnable") \
    X(SelfPointNum, "selfPointNum") \
    X(SeltApp, "seltApp") \
    X(SelfPotStatus, "selfPotStatus") \
    X(SelfToZero, "selfToZero") \
    X(SelfError, "selfError") \
    X(SelfPreTreatment, "selfPreTreatment") \
    X(SelfExit, "selfExit") \
    X(ClearError, "clearError") \
    X(SetDataTime, "setDataTime") \
    X(SoftStart, "softStart") \
    X(RbselectAxisChx, "rbselectAxisChx") \
    X(RbconfirmModify, "rbconfirmModify") \
    X(RbzeroPluse, "rbzeroPluse") \
    X(RbzeroAngle, "rbzeroAngle") \
    X(RbsetZeroBtn, "rbsetZeroBtn") \
    X(RbupdataZeroBtn, "rbupdataZeroBtn") \
    X(RbgoZeroBtn, "rbgoZeroBtn") \
    X(ExselectAxisChx, "exselectAxisChx") \
    X(ExsetZeroBtn, "exsetZeroBtn") \
    X(ExgoZeroBtn, "exgoZeroBtn") \
    X(RbPointAddr, "rbPointAddr") \
    X(RbPointDataType, "rbPointDataType") \
    X(RbAxisSim, "rbAxisSim") \
    X(SingularitySwitch, "singularitySwitch") \
    X(SingularityPara, "singularityPara") \
    X(MotionPlanMode, "motionPlanMode") \
    X(MotionplanTime, "motionplanTime") \
    X(AdjustSpeed, "adjustSpeed") \
    X(AdjustSpeedPara, "adjustSpeedPara")


// A new row of group 1009 goes at its table position in this list; placing it under another class
// fails that class's group check.
#define MURAK_WELD_VARIABLES(X) \
    X(WeldStart, "weldStart") \
    X(TrackStart, "trackStart") \
    X(WeaveStart, "weaveStart") \
    X(EnableWeldSpeed, "enableWeldSpeed") \
    X(GoAheadWireFeed, "goAheadWireFeed") \
    X(GoBackwardWireFeed, "goBackwardWireFeed") \
    X(ConstWireFeed, "constWireFeed") \
    X(ProtectiveGas, "protectiveGas") \
    X(WeldMechMode, "weldMechMode") \
    X(WeldConnectStatus, "weldConnectStatus")


// This list closes the table, so its last line must be the last register row. A further list would
// also have to be added to the checks in areavariables.cpp, or the row count would no longer
// agree.
#define MURAK_HANDWHEEL_VARIABLES(X) \
    X(HandWheelAxisIO, "handWheelAxisIO") \
    X(HandWheelSpeedIO, "handWheelSpeedIO") \
    X(HandWheelCountIO, "handWheelCountIO") \
    X(HandWheelEnable, "handWheelEnable") \
    X(HandWheelFilter, "handWheelFilter") \
    X(HandWheelStep, "handWheelStep")

// Declarations inside the area classes.
#define MURAK_DECLARE_GETTER(Suffix, name) \
    virtual ::MurakRobot::Area::Var<MURAK_ROW(name)> get##Suffix() const;
// Declares the setter before the getter, so each variable takes two neighbouring virtual slots and
// an inserted line shifts all later ones; code compiled against the header has to be rebuilt
// together. The setter returns CmdValueTooLong for an array with more than row.count elements and
// Failed without a robot or CmdMgr, otherwise the result of setVariable. Shorter arrays and text
// of any length pass through without a length check here.
#define MURAK_DECLARE_ACCESSORS(Suffix, name)                                               \
    virtual int set##Suffix(const ::MurakRobot::Area::Var<MURAK_ROW(name)>& value); \
    MURAK_DECLARE_GETTER(Suffix, name)
